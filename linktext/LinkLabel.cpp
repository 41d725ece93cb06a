/*
 * Implements the link label. After PrepareImage and ReserveLinks, RenderMarkup runs LinkMarkup
 * over an ImageCanvas that draws into imageContext and stores each link through AddLink, and
 * painting copies that image. Pointer moves hit-test the link rectangles and draw a hovered label
 * straight onto the window, and the next repaint erases it. A left click acts on the last hovered
 * link according to its target's first character.
 */
#include "linktext/LinkLabel.h"

#include "common/ProgramTexts.h"
#include "linktext/LinkMarkup.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/TextConversion.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace kosha {

namespace {

constexpr int InitialLinkCapacity = 3;

// LinkMarkup's drawing target: the label's image and its link table.
class ImageCanvas final : public LinkMarkup::Canvas
{
public:
    explicit ImageCanvas(LinkLabel& label) : label(label) {}

    int TextWidth(std::string_view text) override { return label.imageContext.TextExtent(text).cx; }
    void DrawText(int x, int y, std::string_view text) override { label.imageContext.TextOut(x, y, text); }
    void SetTextColour(std::uint32_t colour) override { label.imageContext.SetTextColour(colour); }
    void AddLink(const std::string& text, const std::string& target, int left, int top, int right, int bottom) override
    {
        label.AddLink(text, target, Rect{left, top, right, bottom});
    }

private:
    LinkLabel& label;
};

} // namespace

LinkLabel::LinkLabel(QWidget* parent)
    : Window(parent), linkLabels(InitialLinkCapacity), linkTargets(InitialLinkCapacity), linkRects(InitialLinkCapacity)
{
    // Without tracking, Qt delivers move events only while a button is held, so hovering would
    // never highlight.
    setMouseTracking(true);
}

void LinkLabel::PrepareImage()
{
    const Rect client = ClientRect();
    imageWidth = client.Width();
    imageHeight = client.Height();
    imageContext.Create(imageWidth, imageHeight);
    imageContext.SelectBrush(Brush::Hollow());
    imageContext.SetTransparentBackground(true);
    imageContext.SetTextColour(Rgb(0, 0, 0));
    imageContext.FillSolidRect(Rect{0, 0, imageWidth, imageHeight}, SystemColour(ColourButtonFace));
    // Clearing the hovered link together with the table keeps a stale index from being activated.
    linkCount = 0;
    hotLink = -1;
}

void LinkLabel::ReserveLinks(int n)
{
    // Zero or negative n becomes 1; assign discards any existing links.
    const auto size = static_cast<std::size_t>(std::max(1, n));
    linkLabels.assign(size, std::string());
    linkTargets.assign(size, std::string());
    linkRects.assign(size, Rect{});
    // The count stays as it is (the owner reserves while the table is empty); it must still
    // never point past the new table.
    linkCount = std::min(linkCount, static_cast<int>(size));
}

void LinkLabel::RenderMarkup(std::string text, int top, int lineStep)
{
    ImageCanvas canvas(*this);
    LinkMarkup::Render(std::move(text), top, lineStep, canvas);
}

void LinkLabel::AddLink(const std::string& label, const std::string& target, const Rect& rect)
{
    if (linkCount < 0 || linkCount >= LinkCapacity()) {
        return;
    }
    const auto i = static_cast<std::size_t>(linkCount);
    linkLabels[i] = label;
    linkTargets[i] = LinkMarkup::RewriteTarget(target);
    linkRects[i] = rect;
    ++linkCount;
}

void LinkLabel::OnPaint(Surface& surface)
{
    // Only the image is copied, so a hover highlight drawn on the window lasts until the next
    // paint.
    surface.BlockCopy(0, 0, imageWidth, imageHeight, imageContext, 0, 0);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    PointerMoved(Point{p.x(), p.y()});
}

void LinkLabel::PointerMoved(Point point)
{
    // Table order decides overlaps: the first rectangle containing the point wins.
    for (int i = 0; i < linkCount; ++i) {
        const Rect& rect = linkRects[static_cast<std::size_t>(i)];
        if (rect.Contains(point)) {
            Surface& window = WindowSurface();
            window.SelectFont(imageContext.CurrentFont());
            window.SetTransparentBackground(true);
            window.SetTextColour(HotLinkColour);
            window.TextOut(rect.left, rect.top, linkLabels[static_cast<std::size_t>(i)]);
            hotLink = i;
            return;
        }
    }
    // Off every link, the repaint from the image erases any highlight; this runs on each such
    // move.
    hotLink = -1;
    Invalidate();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Repainting first clears the highlight before the link's action runs.
    Invalidate();
    if (event->button() == Qt::LeftButton) {
        Activate();
    }
    Window::mousePressEvent(event);
}

void LinkLabel::Activate()
{
    if (hotLink < 0 || hotLink >= linkCount) {
        return;
    }
    const std::string target = linkTargets[static_cast<std::size_t>(hotLink)];
    const std::string payload = target.empty() ? std::string() : target.substr(1);
    if (!target.empty() && target[0] == 'h') {
        ShellOpen(payload, window());
    } else {
        ShowMessage(this, payload, std::string(DisplayName), MessageIcon::Information);
    }
}

} // namespace kosha
