#include "panels/LatinEntryPanel.h"

#include "data/EntrySearch.h"
#include "data/HeadwordFold.h"
#include "panels/PanelTexts.h"
#include "platform/Colour.h"

#include <QMouseEvent>
#include <cstdio>
#include <vector>

namespace kosha {

namespace {

// printf-style formatting of the status texts; the query may be long, so the buffer is sized to fit.
template <class... Args> std::string Format(const char* format, Args... args)
{
    const int size = std::snprintf(nullptr, 0, format, args...);
    if (size <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, args...);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

} // namespace

LatinEntryPanel::LatinEntryPanel(QWidget* parent)
    : EntryPanel(
          Setup{
              .templateId = TemplateId,
              .queryNotifyId = QueryNotifyId,
              .transliterate = false,
              .numberMargin = 3,
              .inputFont = FontDescription{.height = 16, .width = 6, .weight = 300, .face = FaceRole::GridFace},
              .resultPlace = Rect{310, 33, 884, 448},
          },
          parent),
      padFont(
          FontDescription{.height = 16, .width = 6, .weight = 200, .pitchAndFamily = 0x30, .face = FaceRole::GridFace})
{}

int LatinEntryPanel::PadKeyAt(int x, int y)
{
    // The gaps between keys belong to the key on their left or above: the whole 30 x 30 cell selects it.
    if (x < PadLeft || x >= PadRight || y < PadTop || y >= PadBottom) {
        return -1;
    }
    return (x - PadLeft) / 30 + 9 * ((y - PadTop) / 30);
}

bool LatinEntryPanel::OnInitDialog()
{
    EntryPanel::OnInitDialog();
    SetControlText(HintId, LatinSearchHintText);

    // The pad image is made anew at every opening.
    padImage.Release();
    padImage.Create(276, 180);
    padImage.SetTransparentBackground(true);
    padImage.SelectFont(padFont);
    padImage.SetTextColour(Rgb(0, 55, 150));
    padImage.FillRect(Rect{0, 0, 276, 180}, Brush::Solid(SystemColour(ColourButtonFace)));
    DrawPad();
    return true;
}

void LatinEntryPanel::DrawPad()
{
    for (int k = 0; k < PadKeyCount; ++k) {
        const int c = k % 9;
        const int r = k / 9;
        const int dx = PadOffsetsX[k] - '0';
        const int dy = PadOffsetsY[k] - '0';
        padImage.TextOut(30 * c + 1 + dx, 30 * r + dy, std::string_view(PadKeys + k, 1));
        // White above and left, black below and right: the key stands raised.
        padImage.DrawFrame3D(30 * c, 30 * r, 25, 26, Rgb(255, 255, 255), Rgb(0, 0, 0));
    }
}

void LatinEntryPanel::OnPaint(Surface& surface)
{
    surface.BlockCopy(PadLeft, PadTop, 270, 90, padImage, 0, 0);
}

void LatinEntryPanel::PressKey(int key)
{
    // Black above and left, white below and right, straight onto the window: the key looks pressed until the
    // release repaints the pad from its image.
    WindowSurface().DrawFrame3D(PadLeft + 30 * (key % 9), PadTop + 30 * (key / 9), 25, 26, Rgb(0, 0, 0),
                                Rgb(255, 255, 255));
    queryInput.InsertText(std::string_view(PadKeys + key, 1));
}

bool LatinEntryPanel::PressKeyAt(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    const QPoint p = event->position().toPoint();
    const int key = PadKeyAt(p.x(), p.y());
    if (key < 0) {
        return false;
    }
    PressKey(key);
    return true;
}

void LatinEntryPanel::mousePressEvent(QMouseEvent* event)
{
    if (!PressKeyAt(event)) {
        EntryPanel::mousePressEvent(event);
    }
}

void LatinEntryPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double-click on a key inserts its character again.
    if (!PressKeyAt(event)) {
        EntryPanel::mouseDoubleClickEvent(event);
    }
}

void LatinEntryPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Invalidate(Rect{PadLeft, PadTop, PadRight, PadBottom});
    }
    EntryPanel::mouseReleaseEvent(event);
}

void LatinEntryPanel::CaptureQuery()
{
    query = EntrySearch::ReduceLatinQuery(queryInput.Text());
}

const char* LatinEntryPanel::EmptyQueryRequest() const
{
    // What the search compares: the folded query, in which case, spaces, hyphens and apostrophes do not count.
    return FoldHeadword(query).empty() ? EmptyQueryText : nullptr;
}

std::string LatinEntryPanel::ResultStatus(int count) const
{
    return count == 0 ? Format(NoResultsFormat, query.c_str()) : Format(ResultCountQueryFormat, count, query.c_str());
}

void LatinEntryPanel::ShowResults()
{
    resultList.RecalcColumns();
    EntryPanel::ShowResults();
}

} // namespace kosha
