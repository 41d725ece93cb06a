#include "panels/LatinEntryPanel.h"

#include "data/EntrySearch.h"
#include "panels/PanelResultList.h"
#include "panels/PanelTexts.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/TextConversion.h"

#include <QComboBox>
#include <QIcon>
#include <QMouseEvent>
#include <cstdio>
#include <vector>

namespace kosha {

namespace {

// The italic Latin font of the number and key columns, shared by every Latin panel and kept for the life of
// the program.
const Font& ResultsFont()
{
    static const Font* font = new Font(FontDescription{
        .height = 18, .width = 9, .weight = 400, .italic = true, .pitchAndFamily = 0x30, .face = FaceRole::LatinFace});
    return *font;
}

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
    : Dialog(TemplateId, parent),
      padFont(
          FontDescription{.height = 16, .width = 6, .weight = 200, .pitchAndFamily = 0x30, .face = FaceRole::GridFace}),
      inputFont(FontDescription{.height = 16, .width = 6, .weight = 300, .face = FaceRole::GridFace})
{
    queryInput.SetTarget(this, QueryNotifyId, false);
    searchRequested = false;
    resultList.SetGridFont(21, 7, 100, 0, FaceRole::ScriptFace);
    resultList.SetColumnCount(5);
    resultList.SetColumnMargins(0, 3, 3);
    resultList.SetColumnMargins(1, 8, 3);
    resultList.SetColumnMargins(2, 8, 3);
    resultList.SetColumnFont(0, &ResultsFont());
    resultList.SetColumnFont(1, &ResultsFont());
    resultList.AllocateRows(1000, 100000);
}

void LatinEntryPanel::DoDataExchange()
{
    BindControl(QueryId, queryInput);
}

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
    if (beforeOpen) {
        beforeOpen();
    }
    Dialog::OnInitDialog();
    searchRequested = false;
    setWindowIcon(QIcon(LoadIconResource(128)));
    queryInput.SetFieldFont(inputFont);

    SetUpPanelResultList(resultList, *this, 310, 33, 410, 415);

    // The pad image is made anew at every opening.
    padImage.Release();
    padImage.Create(276, 180);
    padImage.SetTransparentBackground(true);
    padImage.SelectFont(padFont);
    padImage.SetTextColour(Rgb(0, 55, 150));
    padImage.FillRect(Rect{0, 0, 276, 180}, Brush::Solid(SystemColour(ColourButtonFace)));

    if (auto* box = Control<QComboBox>(CategoryBoxId)) {
        box->setCurrentIndex(0);
    }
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

void LatinEntryPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        const int key = PadKeyAt(p.x(), p.y());
        if (key >= 0) {
            PressKey(key);
            return;
        }
    }
    Dialog::mousePressEvent(event);
}

void LatinEntryPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double-click on a key inserts its character again.
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        const int key = PadKeyAt(p.x(), p.y());
        if (key >= 0) {
            PressKey(key);
            return;
        }
    }
    Dialog::mouseDoubleClickEvent(event);
}

void LatinEntryPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Invalidate(Rect{PadLeft, PadTop, PadRight, PadBottom});
    }
    Dialog::mouseReleaseEvent(event);
}

bool LatinEntryPanel::OnCommand(int id, int code)
{
    if (id == SearchButtonId && code == NotifyClicked) {
        StartSearch();
        return true;
    }
    return Dialog::OnCommand(id, code);
}

void LatinEntryPanel::StartSearch()
{
    resultList.ClearRows();
    query = EntrySearch::ReduceLatinQuery(queryInput.Text());
    const auto* box = Control<QComboBox>(CategoryBoxId);
    category = box != nullptr ? box->currentIndex() : -1;
    SetControlText(StatusId, SearchingText);
    searchRequested = true;
    if (mainWindow != nullptr) {
        mainWindow->RequestClose();
    }
}

void LatinEntryPanel::ResultsReady()
{
    const int n = resultList.GetRowCount();
    if (n == 0) {
        SetControlText(StatusId, Format(NoResultsFormat, query.c_str()));
    } else {
        SetControlText(StatusId, Format(ResultCountQueryFormat, n, query.c_str()));
    }
    resultList.RecalcColumns();
    resultList.RecalcRows();
    resultList.Redraw(false);
    resultList.Invalidate();
    if (n >= 1000) {
        ShowMessage(this, ListFullText, ListFullCaption, MessageIcon::Warning);
    }
}

} // namespace kosha
