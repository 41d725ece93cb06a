// MainDialog: the layout. The window opens over the screen's available area (maximised, so that a window
// manager fits it below its title bar), and from then on lays itself out again at every size change: the banner
// keeps its height and is drawn anew for the width, the footer stays at the bottom, the entry list fills the
// band between them and its meaning column takes what the other columns leave. The banner's pictures are named
// for screen readers and show their names as tooltips.

#include "mainwindow/MainDialog.h"

#include "platform/Screen.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <utility>

namespace kosha {

namespace {

// A banner picture as a screen reader meets it: a button with the picture's name, pressed through the
// accessibility interface. It draws nothing and lets the pointer through to the window, which lights and clicks
// the pictures itself.
class BannerButton final : public QAbstractButton
{
public:
    explicit BannerButton(QWidget* parent) : QAbstractButton(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Tells its owner when a watched widget is shown, hidden, moved or resized.
class PlaceWatcher final : public QObject
{
public:
    PlaceWatcher(QObject* parent, std::function<void()> changed) : QObject(parent), changed(std::move(changed)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            changed();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> changed;
};

constexpr const char* BannerButtonNames[] = {
    "Search in Hindi (Alt+H)",      "About Kosha (Alt+I)", "Search in English (Alt+E)",
    "Hindi-English topics (Alt+T)", "Exit Kosha",
};

} // namespace

const char* MainDialog::BannerButtonName(int i)
{
    return i >= 0 && i < static_cast<int>(std::size(BannerButtonNames)) ? BannerButtonNames[i] : "";
}

void MainDialog::PlaceInScreen()
{
    // The whole available area, and maximised: on a desktop the window manager then fits the window, title bar
    // and all, into that area; without one the window simply covers it.
    const Rect area = AvailableScreenRect();
    setMinimumSize(std::min(MinimumWidth, std::max(area.Width(), 1)),
                   std::min(MinimumHeight, std::max(area.Height(), 1)));
    if (!isVisible()) {
        move(area.left, area.top);
        resize(std::max(area.Width(), minimumWidth()), std::max(area.Height(), minimumHeight()));
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void MainDialog::SetLayoutRects()
{
    const Rect client = ClientRect();
    const int width = client.Width();
    const int footerTop = std::max(BannerHeight, client.Height() - FooterHeight);
    const Rect banner{0, 0, width, BannerHeight};
    const Rect footer{0, footerTop, width, std::max(client.Height(), footerTop)};
    // The pictures are made anew only when their size changes.
    if (!(banner == bannerRect) || !bannerSurface.IsCreated()) {
        bannerRect = banner;
        bannerSurface.Create(std::max(bannerRect.Width(), 1), bannerRect.Height());
    }
    if (!(footer == footerRect) || !footerSurface.IsCreated()) {
        footerRect = footer;
        footerSurface.Create(std::max(footerRect.Width(), 1), std::max(footerRect.Height(), 1));
    }
}

void MainDialog::Relayout()
{
    if (!laidOut) {
        return;
    }
    SetLayoutRects();
    const Rect client = ClientRect();
    entryList.setGeometry(1, bannerRect.Height(), std::max(client.Width() - 2, 0),
                          std::max(footerRect.top - bannerRect.Height(), 0));
    if (noMatchMark.isVisible() || formsNote.isVisible()) {
        PlaceNoMatchMark();
    }
    // The pictures keep what was drawn for their size: the resize that follows the first showing, for one, finds
    // them drawn already. (A change of what lies beside the banner's texts draws the banner by itself.)
    if (!(footerRect == drawnFooterRect)) {
        DrawFooter(false);
        drawnFooterRect = footerRect;
    }
    if (!(bannerRect == drawnBannerRect)) {
        DrawBanner();
        drawnBannerRect = bannerRect;
    }
    hoverActive = false;
    Invalidate();
}

void MainDialog::resizeEvent(QResizeEvent* event)
{
    Dialog::resizeEvent(event);
    Relayout();
}

void MainDialog::CreateBannerButtons()
{
    for (int i = 0; i < static_cast<int>(buttonRects.size()); ++i) {
        auto* button = new BannerButton(this);
        const QString name = QString::fromLatin1(BannerButtonName(i));
        button->setText(name);
        button->setAccessibleName(name);
        button->setToolTip(name);
        button->setGeometry(buttonRects[static_cast<std::size_t>(i)].ToQRect());
        connect(button, &QAbstractButton::clicked, this, [this, i] { RunBannerButton(i); });
    }
    // The banner's source line keeps clear of the mark and the note beside the menu button, whatever their text:
    // when one of them shows, hides or changes its size, the banner is drawn again around it.
    auto* watcher = new PlaceWatcher(this, [this] {
        int right = 0;
        for (const QLabel* label : {&noMatchMark, &formsNote}) {
            if (label->isVisibleTo(this)) {
                right = std::max(right, label->geometry().right() + 1);
            }
        }
        if (right != bandLabelsRight && laidOut) {
            bandLabelsRight = right;
            DrawBanner();
            Invalidate(bannerRect);
        }
        bandLabelsRight = right;
    });
    noMatchMark.installEventFilter(watcher);
    formsNote.installEventFilter(watcher);
}

int MainDialog::BannerButtonAt(Point p) const
{
    for (int i = 0; i < static_cast<int>(buttonRects.size()); ++i) {
        if (buttonRects[static_cast<std::size_t>(i)].Contains(p)) {
            return i;
        }
    }
    return -1;
}

bool MainDialog::event(QEvent* event)
{
    // The pointer left the window (into a panel it opened, say): no picture stays lit.
    if ((event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate) && hoverActive) {
        Invalidate(buttonRects[static_cast<std::size_t>(hoverButton)]);
        hoverActive = false;
    }
    // The banner's pictures name their actions in a tooltip.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int button = BannerButtonAt(Point{help->pos().x(), help->pos().y()});
        if (button >= 0) {
            QToolTip::showText(help->globalPos(), QString::fromLatin1(BannerButtonName(button)), this,
                               buttonRects[static_cast<std::size_t>(button)].ToQRect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return Dialog::event(event);
}

} // namespace kosha
