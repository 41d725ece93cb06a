#include "dialogs/EntryDetailsDialog.h"

#include "data/EntryUnicodeText.h"
#include "platform/TextConversion.h"
#include "platform/TextZoom.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace kosha {

namespace {

FontDescription DetailsFont(int height, int width, FaceRole face, bool zooms = false)
{
    FontDescription d;
    d.zooms = zooms;
    d.height = height;
    d.width = width;
    d.weight = 400;
    d.pitchAndFamily = 0x30;
    d.face = face;
    return d;
}

// The margins of the window around the view or the fields, and the buttons' size and gap, as template 162 has
// them.
constexpr int Margin = 16;
constexpr int BottomMargin = 12;
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 30;
constexpr int ButtonGap = 10;
// The indent of a sense's meanings and of its examples, in pixels.
constexpr int SenseIndent = 30;

// Colours of the article's parts: the headword in the banner's maroon, the pronunciation and the examples in
// greys, the part of speech in blue.
const QColor HeadwordColour(0x7a, 0x1f, 0x2b);
const QColor PronunciationColour(0x55, 0x55, 0x55);
const QColor PartOfSpeechColour(0x24, 0x50, 0x8a);
const QColor TextColour(0x1a, 0x1a, 0x1a);
const QColor ExampleColour(0x3a, 0x3a, 0x3a);

QTextCharFormat LatinFormat(const QFont& base, int pixels, bool bold, bool italic, const QColor& colour)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(colour);
    return format;
}

QTextCharFormat ScriptFormat(const QFont& font, const QColor& colour)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(colour);
    return format;
}

} // namespace

const std::array<const char*, 5> EntryDetailsDialog::LabelTexts{"Entry no.", "English", "Hindi", "Also means", "Class"};

EntryDetailsDialog::EntryDetailsDialog(QWidget* parent)
    : Dialog(TemplateId, parent), latinFont(DetailsFont(18, 9, FaceRole::LatinFace)),
      scriptFont(DetailsFont(21, 7, FaceRole::ScriptFace)),
      // The labels are English words, so they take the Latin face at the size of the script fields; in the
      // script face their letters would be drawn as unrelated glyph codes.
      labelFont(DetailsFont(21, 7, FaceRole::LatinFace)), articleLatinFont(Font::FamilyOf(FaceRole::LatinFace)),
      articleScriptFont(DetailsFont(26, 0, FaceRole::ScriptFace, true)),
      articleExampleFont(DetailsFont(21, 7, FaceRole::ScriptFace, true)), articleView(this)
{
    columnTexts.fill(BlankText);
    setMinimumSize(MinimumWidth, MinimumHeight);
    setSizeGripEnabled(true);
    articleView.setReadOnly(true);
    // The view only shows: a selection would copy glyph codes, which mean nothing to other programs. Ctrl+C and
    // the Copy button copy the whole article as Unicode instead; the keys still scroll the view.
    articleView.setTextInteractionFlags(Qt::NoTextInteraction);
    articleView.setFocusPolicy(Qt::StrongFocus);
    articleView.setAccessibleName(QStringLiteral("Entry"));
    articleView.installEventFilter(this);
    articleView.hide();
    // The article follows the text size: it is laid out again at the new size, at the same place.
    connect(&TextZoom::Instance(), &TextZoom::Changed, this, [this] {
        if (!showsArticle || article.empty()) {
            return;
        }
        QScrollBar* bar = articleView.verticalScrollBar();
        const double place = bar->maximum() > 0 ? static_cast<double>(bar->value()) / bar->maximum() : 0.0;
        FillArticle();
        bar->setValue(static_cast<int>(place * bar->maximum() + 0.5));
    });
}

void EntryDetailsDialog::RaiseInitial(std::string& text)
{
    if (!text.empty() && static_cast<signed char>(text[0]) >= 97) {
        text[0] = static_cast<char>(text[0] - 32);
    }
}

std::string EntryDetailsDialog::ClipboardText() const
{
    if (!article.empty()) {
        return EntryUnicodeText::ComposeArticle(article);
    }
    std::array<std::string_view, 5> columns;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        columns[column] = columnTexts[column];
    }
    return EntryUnicodeText::Compose(columns);
}

void EntryDetailsDialog::CopyEntry() const
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(ClipboardText()));
}

bool EntryDetailsDialog::OnCommand(int id, int code)
{
    if (id == CopyButtonId && code == NotifyClicked) {
        CopyEntry();
        return true;
    }
    return Dialog::OnCommand(id, code);
}

bool EntryDetailsDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    showsArticle = !article.empty();
    RaiseInitial(columnTexts[1]);
    RaiseInitial(columnTexts[4]);

    for (int column = 0; column < 5; ++column) {
        if (QWidget* label = ControlWidget(LabelIds[column])) {
            label->setFont(labelFont.QtFont());
            label->setVisible(!showsArticle);
        }
        const bool script = column == 2 || column == 3;
        if (QWidget* field = ControlWidget(FieldIds[column])) {
            field->setFont(script ? scriptFont.QtFont() : latinFont.QtFont());
            field->setVisible(!showsArticle);
        }
    }
    for (int column = 0; column < 5; ++column) {
        SetControlText(LabelIds[column], LabelTexts[column]);
    }
    for (int column = 0; column < 5; ++column) {
        const bool script = column == 2 || column == 3;
        SetControlText(FieldIds[column], columnTexts[column], script ? FaceRole::ScriptFace : FaceRole::LatinFace);
    }

    articleView.setVisible(showsArticle);
    if (showsArticle) {
        FillArticle();
        if (!articleSized) {
            articleSized = true;
            resize(ArticleWidth, ArticleHeight);
        }
        articleView.setFocus(Qt::OtherFocusReason);
    } else if (const LayoutTemplate* layout = Template()) {
        // The fields need at least the template's room.
        resize(std::max(width(), layout->width), std::max(height(), layout->height));
    }
    PlaceControls();
    return true;
}

void EntryDetailsDialog::FillArticle()
{
    QTextDocument& document = *articleView.document();
    document.clear();
    // Sizes, indents and gaps are those of the designed text size, scaled to the size the user set.
    const auto px = [](int pixels) { return TextZoom::Scaled(pixels); };
    document.setDocumentMargin(px(10));

    const QTextCharFormat headword = LatinFormat(articleLatinFont, px(26), true, false, HeadwordColour);
    const QTextCharFormat pronunciation = LatinFormat(articleLatinFont, px(17), false, false, PronunciationColour);
    const QTextCharFormat partOfSpeech = LatinFormat(articleLatinFont, px(16), false, true, PartOfSpeechColour);
    const QTextCharFormat note = LatinFormat(articleLatinFont, px(16), false, false, TextColour);
    const QTextCharFormat number = LatinFormat(articleLatinFont, px(17), true, false, TextColour);
    const QTextCharFormat example = LatinFormat(articleLatinFont, px(15), false, true, ExampleColour);
    const QTextCharFormat meaning = ScriptFormat(articleScriptFont.QtFont(), TextColour);
    const QTextCharFormat hindiExample = ScriptFormat(articleExampleFont.QtFont(), ExampleColour);
    const int senseIndent = px(SenseIndent);

    QTextCursor cursor(&document);
    bool first = true;
    const auto startBlock = [&](int indent, int hanging, int above) {
        QTextBlockFormat block;
        block.setLeftMargin(indent);
        block.setTextIndent(-hanging);
        block.setTopMargin(px(above));
        if (first) {
            cursor.setBlockFormat(block);
            first = false;
        } else {
            cursor.insertBlock(block);
        }
    };
    const auto insertRuns = [&](const ArticleLine& line, const QTextCharFormat& latin, const QTextCharFormat& script) {
        for (const ArticleRun& run : line.runs) {
            if (run.script) {
                cursor.insertText(ToQString(run.text, FaceRole::ScriptFace), script);
            } else {
                cursor.insertText(QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size())), latin);
            }
        }
    };

    // The head: the headword as printed and its pronunciation, then the part of speech in words.
    startBlock(0, 0, 0);
    bool named = false;
    for (const ArticleLine& line : article) {
        if (line.kind == ArticleLineKind::Headword) {
            insertRuns(line, headword, meaning);
            named = true;
        }
    }
    if (!named) {
        cursor.insertText(ToQString(columnTexts[1], FaceRole::LatinFace), headword);
    }
    for (const ArticleLine& line : article) {
        if (line.kind == ArticleLineKind::Pronunciation && !ArticleBlock::LineText(line).empty()) {
            cursor.insertText(QStringLiteral("   /"), pronunciation);
            insertRuns(line, pronunciation, meaning);
            cursor.insertText(QStringLiteral("/"), pronunciation);
        }
    }
    for (const ArticleLine& line : article) {
        if (line.kind == ArticleLineKind::PartOfSpeech) {
            startBlock(0, 0, 2);
            cursor.insertText(QString::fromStdString(EntryUnicodeText::PartOfSpeechWords(ArticleBlock::LineText(line))),
                              partOfSpeech);
        }
    }

    // The body in the article's order: notes, then each sense with its examples.
    int sense = 0;
    for (const ArticleLine& line : article) {
        switch (line.kind) {
        case ArticleLineKind::Note:
            startBlock(0, 0, 6);
            insertRuns(line, note, meaning);
            break;
        case ArticleLineKind::Sense:
            ++sense;
            startBlock(senseIndent, senseIndent, 10);
            cursor.insertText(QStringLiteral("%1.\t").arg(sense), number);
            insertRuns(line, number, meaning);
            break;
        case ArticleLineKind::Example:
            startBlock(senseIndent, 0, 2);
            insertRuns(line, example, hindiExample);
            break;
        default:
            break;
        }
    }
    // The sense's number stands in the hanging indent: its tab goes to where the meanings begin.
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(senseIndent);
    document.setDefaultTextOption(option);
    articleView.moveCursor(QTextCursor::Start);
    articleView.verticalScrollBar()->setValue(0);
}

void EntryDetailsDialog::PlaceControls()
{
    const int w = width();
    const int h = height();
    const int buttonTop = h - BottomMargin - ButtonHeight;
    if (QWidget* close = ControlWidget(CloseButtonId)) {
        close->setGeometry(w - Margin - ButtonWidth, buttonTop, ButtonWidth, ButtonHeight);
    }
    if (QWidget* copy = ControlWidget(CopyButtonId)) {
        copy->setGeometry(w - Margin - 2 * ButtonWidth - ButtonGap, buttonTop, ButtonWidth, ButtonHeight);
    }
    if (showsArticle) {
        articleView.setGeometry(Margin, Margin, w - 2 * Margin, buttonTop - BottomMargin - Margin);
        return;
    }
    // The fields that reach the template's right margin reach the window's.
    const LayoutTemplate* layout = Template();
    if (layout == nullptr) {
        return;
    }
    for (int id : FieldIds) {
        const ControlTemplate* field = layout->Find(id);
        QWidget* widget = ControlWidget(id);
        if (field == nullptr || widget == nullptr) {
            continue;
        }
        const Rect& r = field->rect;
        const bool stretches = r.right == layout->width - Margin;
        widget->setGeometry(r.left, r.top, stretches ? std::max(r.Width(), w - Margin - r.left) : r.Width(),
                            r.Height());
    }
}

void EntryDetailsDialog::resizeEvent(QResizeEvent* event)
{
    Dialog::resizeEvent(event);
    PlaceControls();
}

void EntryDetailsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyEntry();
        event->accept();
        return;
    }
    Dialog::keyPressEvent(event);
}

void EntryDetailsDialog::hideEvent(QHideEvent* event)
{
    // Closed, not only hidden with its owner by the window system.
    if (!event->spontaneous()) {
        article.clear();
    }
    Dialog::hideEvent(event);
}

bool EntryDetailsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The view would take Ctrl+C for its own (empty) selection; the dialog copies the article.
    if (watched == &articleView && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopyEntry();
        return true;
    }
    return Dialog::eventFilter(watched, event);
}

} // namespace kosha
