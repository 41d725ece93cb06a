#pragma once

#include "platform/Geometry.h"
#include "platform/Surface.h"
#include "platform/Window.h"

#include <string>
#include <vector>

namespace kosha {

// A child control that shows formatted text with clickable links (mark-up: LinkMarkup). The
// owner renders its texts once into the control's image; painting only copies the image. A link
// under the pointer is redrawn in blue straight onto the window; a click opens an `h` target
// with the desktop, or shows any other target's text in a message box.
class LinkLabel final : public Window
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Creates the image at the control's current size, filled with the button face colour,
    // with a transparent text background and the hollow brush; empties the link table.
    void PrepareImage();
    // Replaces the link table with one of n empty entries (n >= 1; smaller values count as 1).
    // Call it while the table is empty.
    void ReserveLinks(int n);
    // Draws text into the image from y = top, lineStep pixels per line, in the font and colour
    // currently selected in imageContext, and appends its links to the table.
    void RenderMarkup(std::string text, int top, int lineStep);
    // Rewrites the target's escapes and stores the link at linkCount. When the table is full the
    // link is dropped: the owner sizes the table for its texts (ReserveLinks), and a link beyond
    // it stays drawn as text but never reacts.
    void AddLink(const std::string& label, const std::string& target, const Rect& rect);

    int LinkCount() const { return linkCount; }
    int LinkCapacity() const { return static_cast<int>(linkLabels.size()); }
    int HotLink() const { return hotLink; }
    const std::string& LinkLabelText(int i) const { return linkLabels.at(static_cast<std::size_t>(i)); }
    const std::string& LinkTarget(int i) const { return linkTargets.at(static_cast<std::size_t>(i)); }
    const Rect& LinkRect(int i) const { return linkRects.at(static_cast<std::size_t>(i)); }

    // The image and its drawing state; the owner selects its font here and may draw into it.
    Surface imageContext;

    // The highlight colour of a link under the pointer (blue).
    static constexpr Colour HotLinkColour = 0x00FA0000;

protected:
    void OnPaint(Surface& surface) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PointerMoved(Point point);
    void Activate();

    int imageWidth = 0;
    int imageHeight = 0;
    int hotLink = -1;
    std::vector<std::string> linkLabels;
    std::vector<std::string> linkTargets;
    std::vector<Rect> linkRects;
    int linkCount = 0;
};

} // namespace kosha
