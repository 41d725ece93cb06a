/*
 * Builds a dialog's Qt widgets from its layout template and turns their signals into synchronous
 * OnCommand(id, code) calls. Construction only sizes and titles the window; EnsureCreated builds
 * the controls once and records each in the id map that ControlWidget, BindControl and the text
 * accessors share. Every run goes PrepareRun, Initialise, then exec or show, so the template
 * controls are back in their template state before OnInitDialog, whose first call runs
 * DoDataExchange. Resizes place the anchored controls against the template size before
 * OnSizeChange, and Enter, Escape, the close box, accept and reject all become commands.
 */
#include "platform/Dialog.h"

#include "platform/Font.h"
#include "platform/KeyState.h"
#include "platform/Screen.h"
#include "platform/TextConversion.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTreeWidget>

namespace kosha {

namespace {

// Dynamic property that tags each created or bound widget with its template id.
const char* const ControlIdProperty = "koshaControlId";

// A negative height is an em height in pixels, so this is a 12-pixel Latin face of normal weight.
QFont DialogFont()
{
    return Font::MakeQFont(FontDescription{.height = -12, .weight = 400, .face = FaceRole::LatinFace});
}

} // namespace

Dialog::Dialog(int templateId, QWidget* parent) : Dialog(FindLayoutTemplate(templateId), templateId, parent) {}

Dialog::Dialog(const LayoutTemplate& layout, QWidget* parent) : Dialog(&layout, layout.id, parent) {}

// A null template is accepted: the window then keeps Qt's default size and title and gets no
// controls.
Dialog::Dialog(const LayoutTemplate* layout, int templateId, QWidget* parent)
    : QDialog(parent), templateId(templateId), layout(layout), canvas(*this, SystemColour(ColourButtonFace))
{
    TrackKeyState();
    // The canvas paints the whole window, so Qt does not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(DialogFont());
    if (layout != nullptr) {
        // The template size is the reference from which every resize measures its dx and dy.
        resize(layout->width, layout->height);
        setWindowTitle(Latin1252ToQString(layout->caption));
    }
}

Dialog::~Dialog() = default;

void Dialog::EnsureCreated()
{
    if (created) {
        return;
    }
    // Set before the controls are built, because PlaceAnchoredControls returns early until it is
    // true.
    created = true;
    if (layout != nullptr) {
        for (const ControlTemplate& control : layout->controls) {
            CreateControl(control);
        }
    }
    LinkLabels();
    PlaceAnchoredControls();
}

void Dialog::PlaceAnchoredControls()
{
    if (layout == nullptr || !created) {
        return;
    }
    // For a 400 by 300 template shown at 460 by 300, dx is 60 and dy 0.
    const int dx = width() - layout->width;
    const int dy = height() - layout->height;
    for (const ControlTemplate& control : layout->controls) {
        // Top-left anchored controls keep the template rectangle they got at creation, so only the
        // others are looked up and moved.
        QWidget* widget = control.anchor == AnchorTopLeft ? nullptr : ControlWidget(control.id);
        if (widget != nullptr) {
            widget->setGeometry(AnchoredRect(control.rect, control.anchor, dx, dy).ToQRect());
        }
    }
}

void Dialog::OnSizeChange(int, int) {}

void Dialog::resizeEvent(QResizeEvent* event)
{
    // Anchored controls are placed first, so OnSizeChange sees them in their new places.
    QDialog::resizeEvent(event);
    PlaceAnchoredControls();
    if (layout != nullptr) {
        OnSizeChange(width() - layout->width, height() - layout->height);
    }
}

void Dialog::CreateControl(const ControlTemplate& control)
{
    // Template captions are Windows-1252 bytes.
    const QString caption = Latin1252ToQString(control.caption);
    const int id = control.id;
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Static: {
        auto* label = new QLabel(caption, this);
        Qt::Alignment align = Qt::AlignTop;
        // Centring wins over right alignment; with neither flag the text is left-aligned.
        align |= (control.style & StyleCentre)       ? Qt::AlignHCenter
                 : (control.style & StyleRightAlign) ? Qt::AlignRight
                                                     : Qt::AlignLeft;
        label->setAlignment(align);
        label->setWordWrap(true);
        widget = label;
        break;
    }
    case ControlKind::Edit:
        if (control.style & StyleMultiLine) {
            auto* edit = new QPlainTextEdit(caption, this);
            edit->setReadOnly(control.style & StyleReadOnly);
            if (!(control.style & StyleVScroll)) {
                edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            }
            widget = edit;
        } else {
            auto* edit = new QLineEdit(caption, this);
            edit->setReadOnly(control.style & StyleReadOnly);
            // Only single-line fields report edits, and only edits by the user (textEdited), so
            // text set from code sends no NotifyEditChange; multi-line fields send no edit command
            // at all.
            connect(edit, &QLineEdit::textEdited, this, [this, id]() { OnCommand(id, NotifyEditChange); });
            widget = edit;
        }
        break;
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(caption, this);
        connect(box, &QCheckBox::clicked, this, [this, id]() { OnCommand(id, NotifyClicked); });
        widget = box;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(caption, this);
        // Not auto-default, so a focused button does not take Enter; keyPressEvent picks Enter's
        // button from the template.
        button->setAutoDefault(false);
        button->setCheckable(control.style & StyleCheckable);
        connect(button, &QPushButton::clicked, this, [this, id]() { OnCommand(id, NotifyClicked); });
        widget = button;
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(this);
        // activated fires only on the user's choice, not on setCurrentIndex from code.
        connect(combo, &QComboBox::activated, this, [this, id]() { OnCommand(id, NotifySelChange); });
        widget = combo;
        break;
    }
    case ControlKind::TreeView: {
        auto* tree = new QTreeWidget(this);
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
        // currentItemChanged also fires for changes made from code, so the handler can get
        // NotifySelChange without a user action.
        connect(tree, &QTreeWidget::currentItemChanged, this, [this, id]() { OnCommand(id, NotifySelChange); });
        widget = tree;
        break;
    }
    case ControlKind::GroupBox:
        widget = new QGroupBox(caption, this);
        break;
    case ControlKind::Custom:
        // A custom control is a hidden placeholder that holds the template's place, id and Tab
        // position until BindControl replaces it with the real member.
        widget = new QWidget(this);
        widget->hide();
        break;
    }
    // A captioned control is named by its caption for screen readers (without the mnemonic sign).
    if (control.kind != ControlKind::Static && !caption.isEmpty()) {
        QString name = caption;
        // The single ampersand is the mnemonic sign: "&Find" reads "Find", and "A&&B" keeps one
        // ampersand as "A&B".
        name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        widget->setAccessibleName(name);
    }
    widget->setProperty(ControlIdProperty, id);
    widget->setGeometry(control.rect.ToQRect());
    widget->setEnabled(!(control.style & StyleDisabled));
    // Custom placeholders stay hidden whatever the style; BindControl gives the bound member the
    // template's visibility instead.
    if (control.kind != ControlKind::Custom) {
        widget->setVisible(!(control.style & StyleHidden));
    }
    if (control.kind == ControlKind::GroupBox) {
        // Group boxes go to the bottom of the stacking order so that the controls they frame draw
        // over them.
        widget->lower();
    }
    // A repeated id replaces the earlier widget in the map, while that widget stays a child of the
    // dialog.
    controls[id] = widget;
}

void Dialog::ResetControls()
{
    if (layout == nullptr) {
        return;
    }
    // Line and multi-line edits get their template caption back, check boxes and checkable buttons
    // go unchecked, drop-downs are refilled from the template's items, and trees are emptied;
    // labels keep what code set on them. Bound members are reset too when they are of one of these
    // kinds.
    for (const ControlTemplate& control : layout->controls) {
        QWidget* widget = ControlWidget(control.id);
        if (widget == nullptr) {
            continue;
        }
        const QString caption = Latin1252ToQString(control.caption);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(caption);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            text->setPlainText(caption);
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setChecked(false);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->clear();
            for (const std::string& item : control.items) {
                combo->addItem(Latin1252ToQString(item));
            }
            // Index -1 leaves the refilled drop-down with no item chosen.
            combo->setCurrentIndex(-1);
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            tree->clear();
        } else if (auto* button = qobject_cast<QPushButton*>(widget); button != nullptr && button->isCheckable()) {
            button->setChecked(false);
        }
    }
}

QWidget* Dialog::ControlWidget(int id) const
{
    const auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
}

void Dialog::BindControl(int id, QWidget& member)
{
    // Binding can happen before the first run, so the template controls are created first to give
    // the member a placeholder to replace.
    EnsureCreated();
    QWidget* placeholder = ControlWidget(id);
    member.setParent(this);
    member.setProperty(ControlIdProperty, id);
    member.setProperty("koshaBound", true);
    if (layout != nullptr) {
        if (const ControlTemplate* control = layout->Find(id)) {
            // The rectangle is anchored for the window's current size, as PlaceAnchoredControls
            // would place it.
            member.setGeometry(
                AnchoredRect(control->rect, control->anchor, width() - layout->width, height() - layout->height)
                    .ToQRect());
            member.setVisible(!(control->style & StyleHidden));
        }
    }
    if (placeholder != nullptr && placeholder != &member) {
        // A line-edit placeholder's connections to the dialog are cut first, so it sends no more
        // NotifyEditChange under this id.
        if (auto* edit = qobject_cast<QLineEdit*>(placeholder)) {
            edit->disconnect(this);
        }
        // Stacking and Tab order are both taken relative to the placeholder, so they must be set
        // before it is deleted.
        member.stackUnder(placeholder);
        // The member takes the placeholder's place in the Tab order too.
        QWidget::setTabOrder(placeholder, &member);
        delete placeholder;
    }
    controls[id] = &member;
    // Linked again so that a static text before this id names and focuses the member rather than
    // the deleted placeholder.
    LinkLabels();
}

void Dialog::LinkLabels()
{
    if (layout == nullptr) {
        return;
    }
    // A static text directly before a field in the template is that field's label: screen readers
    // read it as the field's name, and its mnemonic, if any, moves the focus there.
    for (std::size_t i = 0; i + 1 < layout->controls.size(); ++i) {
        const ControlTemplate& label = layout->controls[i];
        const ControlTemplate& field = layout->controls[i + 1];
        // Custom controls count as fields because a bound member takes their place.
        const bool named = field.kind == ControlKind::Edit || field.kind == ControlKind::ComboBox ||
                           field.kind == ControlKind::TreeView || field.kind == ControlKind::Custom;
        if (label.kind != ControlKind::Static || !named) {
            continue;
        }
        auto* text = qobject_cast<QLabel*>(ControlWidget(label.id));
        QWidget* target = ControlWidget(field.id);
        if (text != nullptr && target != nullptr) {
            text->setBuddy(target);
        }
    }
}

void Dialog::SetControlText(int id, std::string_view text, FaceRole face)
{
    QWidget* widget = ControlWidget(id);
    const QString s = ToQString(text, face);
    // An absent id, or a control with no case here such as a drop-down or tree, is left unchanged.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(s);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(s);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(s);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(s);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(s);
    }
}

std::string Dialog::ControlText(int id, FaceRole face) const
{
    QWidget* widget = ControlWidget(id);
    QString s;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        s = edit->text();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        s = plain->toPlainText();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        s = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        s = button->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        s = combo->currentText();
    }
    return FromQString(s, face);
}

void Dialog::SetTitle(std::string_view text)
{
    setWindowTitle(Latin1252ToQString(text));
}

bool Dialog::OnInitDialog()
{
    // Initialise calls this on every run, but the members are bound only on the first.
    if (!exchanged) {
        exchanged = true;
        DoDataExchange();
    }
    return true;
}

void Dialog::PrepareRun(QWidget* owner)
{
    // Reparenting happens only for a different owner; adding Qt::Dialog keeps the dialog its own
    // window rather than a child widget.
    if (owner != nullptr && parentWidget() != owner) {
        setParent(owner, windowFlags() | Qt::Dialog);
    }
    Initialise();
    if (FitsScreenOnRun()) {
        // The minimum size applies only when the template gives both a positive width and a
        // positive height.
        if (layout != nullptr && layout->minimumWidth > 0 && layout->minimumHeight > 0) {
            setMinimumSize(layout->minimumWidth, layout->minimumHeight);
        }
        FitToScreen(*this);
    }
}

void Dialog::Initialise()
{
    EnsureCreated();
    // Controls are reset before OnInitDialog, so what the handler sets on them is not overwritten.
    ResetControls();
    OnInitDialog();
    canvas.Invalidate();
}

int Dialog::RunModal(QWidget* owner)
{
    PrepareRun(owner);
    return exec();
}

void Dialog::ShowModeless(QWidget* owner)
{
    PrepareRun(owner);
    show();
}

void Dialog::CreateChild(QWidget* parent, Point at)
{
    // Qt::Widget makes it a plain child, which keyPressEvent then treats as not a window.
    setParent(parent, Qt::Widget);
    move(at.x, at.y);
    Initialise();
    show();
}

void Dialog::EndDialog(int result)
{
    // While done runs, any close event it raises is accepted instead of becoming a new close
    // request to OnClose.
    ending = true;
    done(result);
    ending = false;
}

bool Dialog::OnCommand(int id, int)
{
    if (id == IdOk) {
        OnOK();
        return true;
    }
    if (id == IdCancel) {
        OnCancel();
        return true;
    }
    if (id == IdHelp) {
        OnHelp();
        return true;
    }
    return false;
}

void Dialog::paintEvent(QPaintEvent* event)
{
    canvas.Paint(
        event, [this](Surface& surface) { OnPaint(surface); },
        [this](QPainter& painter, const QRect& area) { return PaintDirect(painter, area); });
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // A child dialog leaves Enter and Escape to the dialog window that holds it.
    if (!isWindow()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The last push button the template marks as default wins; with none, Enter sends IdOk.
        int id = IdOk;
        if (layout != nullptr) {
            for (const ControlTemplate& control : layout->controls) {
                if (control.kind == ControlKind::PushButton && (control.style & StyleDefaultButton)) {
                    id = control.id;
                }
            }
        }
        OnCommand(id, NotifyClicked);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Escape always sends IdCancel, whatever the template.
        OnCommand(IdCancel, NotifyClicked);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    if (ending) {
        event->accept();
        return;
    }
    // The close box and Alt+F4 are the close request; the handler decides whether to end.
    event->ignore();
    OnClose();
}

void Dialog::reject()
{
    // Qt's own cancel and accept paths go through OnCommand as well, so a derived handler sees
    // every end of the dialog.
    OnCommand(IdCancel, NotifyClicked);
}

void Dialog::accept()
{
    OnCommand(IdOk, NotifyClicked);
}

} // namespace kosha
