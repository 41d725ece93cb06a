#include "listgrid/ListGrid.h"

#include "common/KeyCodes.h"
#include "platform/CommandTarget.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "typing/QueryInput.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWheelEvent>

namespace kosha {

namespace {

// The navigation and typing key codes of a Qt key, in the numbering the grid's rules use; 0 for other keys.
int VirtualKey(int qtKey)
{
    static constexpr struct
    {
        Qt::Key qtKey;
        int key;
    } keys[] = {
        {Qt::Key_Backspace, BackspaceKey},
        {Qt::Key_PageUp, PageUpKey},
        {Qt::Key_PageDown, PageDownKey},
        {Qt::Key_End, EndKey},
        {Qt::Key_Home, HomeKey},
        {Qt::Key_Left, LeftKey},
        {Qt::Key_Up, UpKey},
        {Qt::Key_Right, RightKey},
        {Qt::Key_Down, DownKey},
    };
    for (const auto& entry : keys) {
        if (entry.qtKey == qtKey) {
            return entry.key;
        }
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 'A' + (qtKey - Qt::Key_A);
    }
    return 0;
}

unsigned FormatFlags(std::int8_t format)
{
    return static_cast<std::uint8_t>(format);
}

// The grid's lines are one pixel wide and run right or down from their start, with the end point left out:
// exactly the pixels of a one-pixel rectangle, which the surface fills in one operation instead of pixel by pixel.
void HorizontalLine(Surface& surface, int x0, int x1, int y, Colour colour)
{
    surface.FillRect(Rect{x0, y, x1, y + 1}, Brush::Solid(colour));
}

void VerticalLine(Surface& surface, int x, int y0, int y1, Colour colour)
{
    surface.FillRect(Rect{x, y0, x + 1, y1}, Brush::Solid(colour));
}

} // namespace

ListGrid::ListGrid(QWidget* parent)
    : Window(parent), lightColour(Rgb(255, 255, 255)), shadowColour(SystemColour(ColourButtonShadow)),
      lineColour(SystemColour(ColourInactiveBorder)), headerColour(SystemColour(ColourButtonFace)),
      windowColour(SystemColour(ColourWindow)), highlightColour(SystemColour(ColourHighlight)),
      highlightTextColour(SystemColour(ColourHighlightText)), windowTextColour(SystemColour(ColourWindowText)),
      resizeCursor(LoadCursorResource(ResizeCursorId)), arrowCursor(ArrowCursor())
{
    // Every owner replaces this font before the grid is shown.
    SetGridFont(16, 6, 100, 0, FaceRole::GridFace);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Owners give each list a name of its own; this one stands until they do.
    setAccessibleName(QStringLiteral("Entries"));
    connect(&TextZoom::Instance(), &TextZoom::Changed, this, [this] { FollowTextZoom(); });
}

ListGrid::~ListGrid() = default;

void ListGrid::SetColumnCount(std::uint8_t count)
{
    model.SetColumnCount(count, windowColour, windowTextColour);
    columnFonts.assign(count, ColumnFonts{});
}

bool ListGrid::SetColumn(int column, int width, std::string_view caption, std::int8_t format)
{
    if (!model.SetColumn(column, TextZoom::Scaled(width), caption, format)) {
        return false;
    }
    ApplyScrollBars();
    return true;
}

void ListGrid::SetColumnMargins(int column, int marginX, int marginY)
{
    if (column >= 0 && column < model.GetColumnCount()) {
        columnFonts[static_cast<std::size_t>(column)].designedMargins = {marginX, marginY};
    }
    model.SetColumnMargins(column, TextZoom::Scaled(marginX), TextZoom::Scaled(marginY));
}

void ListGrid::SetStretchColumn(int column, int minWidth, int maxWidth)
{
    designedStretch = {minWidth, maxWidth};
    model.SetStretchColumn(column, TextZoom::Scaled(minWidth), StretchMaximum());
    ApplyScrollBars();
}

void ListGrid::SetColumnBackColour(int column, Colour colour)
{
    model.SetColumnBackColour(column, colour);
}

void ListGrid::SetColumnTextColour(int column, Colour colour)
{
    model.SetColumnTextColour(column, colour);
}

void ListGrid::SetColumnHeaderTextColour(int column, Colour colour)
{
    model.SetColumnHeaderTextColour(column, colour);
}

void ListGrid::SetColumnFont(int column, const Font* font)
{
    if (column >= 0 && column < model.GetColumnCount()) {
        columnFonts[static_cast<std::size_t>(column)].font = font;
    }
}

void ListGrid::SetColumnHeaderFont(int column, const Font* font)
{
    if (column >= 0 && column < model.GetColumnCount()) {
        columnFonts[static_cast<std::size_t>(column)].headerFont = font;
    }
}

void ListGrid::SetColumnSecondCaption(int column, std::string_view text, const Font* font)
{
    if (column >= 0 && column < model.GetColumnCount()) {
        ColumnFonts& fonts = columnFonts[static_cast<std::size_t>(column)];
        fonts.secondCaption.assign(text);
        fonts.secondCaptionFont = font;
    }
}

void ListGrid::SetGridFont(int height, int width, int weight, std::uint8_t italic, FaceRole face)
{
    FontDescription description;
    description.height = height;
    description.width = width;
    description.weight = weight;
    description.italic = italic != 0;
    description.pitchAndFamily = 0x30;
    description.face = face;
    description.zooms = true;
    gridFont.Create(description);
}

void ListGrid::SetHeaderHeight(int pixels)
{
    designedHeaderHeight = pixels;
    model.SetHeaderHeight(TextZoom::Scaled(pixels));
    ApplyScrollBars();
}

void ListGrid::SetRowHeight(int pixels)
{
    designedRowHeight = pixels;
    model.SetRowHeight(TextZoom::Scaled(pixels));
    ApplyScrollBars();
}

int ListGrid::StretchMaximum() const
{
    // Larger text widens the column that takes the rest; smaller text leaves it its designed room, so that the
    // window is still filled.
    return std::max(TextZoom::Scaled(designedStretch.second), designedStretch.second);
}

void ListGrid::FollowTextZoom()
{
    const int percent = TextZoom::Percent();
    if (percent == zoomedAt) {
        return;
    }
    // Heights and margins come from their designed sizes; a column's width is scaled from what it is now, so that
    // a width the user dragged stays in proportion. The fonts follow by themselves (Font.h).
    for (int c = 0; c < model.GetColumnCount(); ++c) {
        const ListGridModel::Column& column = model.GetColumn(c);
        if (c != model.GetStretchColumn()) {
            const auto width =
                static_cast<int>((static_cast<long long>(column.width) * percent + zoomedAt / 2) / zoomedAt);
            model.SetColumn(c, width, std::string(column.caption), column.format);
        }
        const auto& margins = columnFonts[static_cast<std::size_t>(c)].designedMargins;
        if (margins) {
            model.SetColumnMargins(c, TextZoom::Scaled(margins->first), TextZoom::Scaled(margins->second));
        }
    }
    zoomedAt = percent;
    if (model.GetStretchColumn() >= 0) {
        model.SetStretchColumn(model.GetStretchColumn(), TextZoom::Scaled(designedStretch.first), StretchMaximum());
    }
    model.SetHeaderHeight(TextZoom::Scaled(designedHeaderHeight));
    model.SetRowHeight(TextZoom::Scaled(designedRowHeight));
    headerWidths.clear();
    // The selected row stays in view, and everything is drawn again at the new size.
    const int selected = model.GetSelection();
    const Rect client = ClientRect();
    OnSizeChange(client.Width(), client.Height());
    if (selected >= 0) {
        model.SelectRow(selected);
        SetScrollPos(Qt::Vertical, model.GetTopRow());
    }
    if (initialised) {
        Redraw(true);
    }
    Invalidate();
}

void ListGrid::SetHeaderImage(const Surface* image)
{
    headerImage = image;
}

void ListGrid::SetSurface(Surface* newSurface, int width, int height)
{
    surface = newSurface;
    model.SetSurfaceSize(width, height);
}

void ListGrid::AllocateRows(int rowCapacity, int poolBytes)
{
    model.AllocateRows(rowCapacity, poolBytes);
    RowsReplaced();
}

void ListGrid::RowsReplaced()
{
    SetScrollRange(Qt::Vertical, 0, model.GetVScrollMax());
    SetScrollPos(Qt::Vertical, 0);
}

void ListGrid::ClearRows()
{
    model.ClearRows();
    Redraw(false);
}

void ListGrid::SelectRow(int row)
{
    model.SelectRow(row);
    SetScrollPos(Qt::Vertical, model.GetTopRow());
    Redraw(false);
    Invalidate();
}

void ListGrid::RecalcRows()
{
    model.RecalcRows();
    ApplyScrollBars();
}

void ListGrid::RecalcColumns()
{
    model.RecalcColumns();
    ApplyScrollBars();
}

void ListGrid::ApplyScrollBars()
{
    ShowScrollBar(Qt::Vertical, model.IsVScrollShown());
    ShowScrollBar(Qt::Horizontal, model.IsHScrollShown());
    SetScrollRange(Qt::Vertical, 0, model.GetVScrollMax());
    SetScrollPos(Qt::Vertical, model.GetTopRow());
    SetScrollRange(Qt::Horizontal, 0, model.GetHScrollMax());
    SetScrollPos(Qt::Horizontal, model.GetHScrollPos());
    SettleClientArea();
    FollowTopRow();
}

void ListGrid::FollowTopRow()
{
    // A recalculation that moved the rows (a shorter range after a resize, say) must show them moved: the rows
    // under the pointer are then always the rows drawn.
    if (!initialised || settleDepth > 0 || model.GetTopRow() == drawnTopRow) {
        return;
    }
    Redraw(false);
    Invalidate();
}

bool ListGrid::GrowSurface(int width, int height)
{
    if (!surfaceGrows || surface == nullptr || !surface->IsCreated()) {
        return false;
    }
    // The owners lend a surface 100 pixels wider than the window, which a dragged border may use.
    const int wantWidth = width + 100;
    const int wantHeight = height + model.GetRowHeight();
    if (model.GetSurfaceWidth() >= wantWidth && model.GetSurfaceHeight() >= wantHeight) {
        return false;
    }
    const int newWidth = std::max(model.GetSurfaceWidth(), wantWidth);
    const int newHeight = std::max(model.GetSurfaceHeight(), wantHeight);
    if (surface->Width() < newWidth || surface->Height() < newHeight) {
        surface->Create(std::max(surface->Width(), newWidth), std::max(surface->Height(), newHeight));
        surface->SetTransparentBackground(true);
    }
    model.SetSurfaceSize(newWidth, newHeight);
    return true;
}

void ListGrid::SettleClientArea()
{
    // Showing or hiding a scroll bar changes the client area, which is a size change of its own. Three rounds
    // are enough for the two bars to agree with the area they leave.
    if (!initialised || settleDepth >= 3) {
        return;
    }
    const Rect client = ClientRect();
    if (client.Width() == model.GetClientWidth() && client.Height() == model.GetClientHeight()) {
        return;
    }
    ++settleDepth;
    OnSizeChange(client.Width(), client.Height());
    --settleDepth;
}

void ListGrid::Initialise()
{
    model.Initialise();
    ShowScrollBar(Qt::Horizontal, true);
    ShowScrollBar(Qt::Vertical, true);
    SetScrollRange(Qt::Horizontal, 0, model.GetHScrollMax());
    SetScrollRange(Qt::Vertical, 0, model.GetVScrollMax());
    SetScrollPos(Qt::Horizontal, 0);
    SetScrollPos(Qt::Vertical, 0);
    arrowCursor = ArrowCursor();
    setCursor(arrowCursor);
    initialised = true;
    const Rect client = ClientRect();
    OnSizeChange(client.Width(), client.Height());
}

void ListGrid::OnSizeChange(int width, int height)
{
    const unsigned changesBefore = ++sizeChanges;
    const bool wider = width != model.GetClientWidth();
    const bool grown = GrowSurface(width, height);
    model.Resize(width, height);
    ApplyScrollBars();
    // A scroll bar that appeared or went changed the client area again, and the size change that this
    // started has drawn the rows for the final size already: drawing them again here would give the same
    // picture.
    if (sizeChanges != changesBefore) {
        return;
    }
    if (initialised) {
        // A new width or a new surface shows more of the header too.
        Redraw(wider || grown);
    }
    Invalidate();
}

void ListGrid::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (!initialised) {
        Initialise();
    }
}

void ListGrid::resizeEvent(QResizeEvent* event)
{
    Window::resizeEvent(event);
    const Rect client = ClientRect();
    OnSizeChange(client.Width(), client.Height());
}

const Font& ListGrid::CellFont(int column) const
{
    const Font* font = columnFonts[static_cast<std::size_t>(column)].font;
    return font != nullptr ? *font : gridFont;
}

const Font& ListGrid::HeaderFont(int column) const
{
    const Font* font = columnFonts[static_cast<std::size_t>(column)].headerFont;
    return font != nullptr ? *font : gridFont;
}

void ListGrid::Redraw(bool full)
{
    if (model.GetColumnCount() == 0 || surface == nullptr) {
        return;
    }
    const int surfaceWidth = model.GetSurfaceWidth();
    const int surfaceHeight = model.GetSurfaceHeight();
    const int headerHeight = model.GetHeaderHeight();
    drawnTopRow = model.GetTopRow();
    surface->SetTransparentBackground(true);
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(model.GetColumnCount()));
    for (int c = 0; c < model.GetColumnCount(); ++c) {
        widths.push_back(model.GetColumn(c).width);
    }
    if (widths != headerWidths) {
        full = true;
        headerWidths = std::move(widths);
    }
    if (full) {
        surface->FillRect(Rect{0, 0, surfaceWidth, surfaceHeight}, Brush::Solid(windowColour));
        DrawHeader();
    } else {
        surface->FillRect(Rect{0, headerHeight, surfaceWidth, surfaceHeight}, Brush::Solid(windowColour));
    }
    for (int c = 0; c < model.GetColumnCount(); ++c) {
        DrawColumn(c);
    }
    const int m = model.LinesDrawn();
    for (int i = 1; i <= m; ++i) {
        HorizontalLine(*surface, 0, surfaceWidth, model.SlotTop(i), lineColour);
    }
    for (int c = 0; c < model.GetColumnCount(); ++c) {
        const ListGridModel::Column& column = model.GetColumn(c);
        VerticalLine(*surface, column.left + column.width - 1, headerHeight, model.SlotTop(m), lineColour);
    }
}

std::optional<QRect> ListGrid::FocusMarkRect() const
{
    // A dotted frame around the selected row while the list has the keyboard focus, drawn over the rendering.
    const int selection = model.GetSelection();
    const int k = selection - model.GetTopRow();
    if (!hasFocus() || selection < 0 || selection >= model.GetRowCount() || k < 0 || k > model.RowsDrawn()) {
        return std::nullopt;
    }
    const Rect client = ClientRect();
    const int right = std::min(model.GetTotalWidth() - model.GetHScrollPos(), client.Width());
    const QRect row(0, model.SlotTop(k), right, model.GetRowHeight());
    return row.intersected(client.ToQRect());
}

void ListGrid::DrawHeader()
{
    const int surfaceWidth = model.GetSurfaceWidth();
    const int headerHeight = model.GetHeaderHeight();
    if (headerImage == nullptr || !headerImage->IsCreated()) {
        surface->FillRect(Rect{0, 0, surfaceWidth, headerHeight}, Brush::Solid(headerColour));
    } else {
        // Each tile starts at the image's left edge and runs on over the tiles after it, so the image's first
        // 90 pixels repeat and the last tile reaches the right edge.
        for (int i = 0; i < surfaceWidth / HeaderTileWidth; ++i) {
            surface->BlockCopy(HeaderTileWidth * i, 0, HeaderTileWidth * (i + 1), headerHeight, *headerImage, 0, 0);
        }
    }
    int x = 0;
    for (int c = 0; c < model.GetColumnCount(); ++c) {
        const ListGridModel::Column& column = model.GetColumn(c);
        if (column.width == 0) {
            continue;
        }
        surface->DrawFrame3D(x, 0, column.width, headerHeight - 1, lightColour, shadowColour);
        surface->DrawFrame3D(x, 0, column.width - 1, headerHeight, lightColour, shadowColour);
        surface->SetTextColour(column.headerTextColour);
        DrawCaptions(
            *surface, c,
            Rect{x + column.marginX, column.marginY, x + column.width - column.marginX, headerHeight - column.marginY});
        x += column.width;
    }
    surface->DrawFrame3D(x, 0, surfaceWidth - x, headerHeight - 1, lightColour, shadowColour);
    surface->DrawFrame3D(x, 0, surfaceWidth - x - 1, headerHeight, lightColour, shadowColour);
}

void ListGrid::DrawColumn(int c)
{
    const ListGridModel::Column& column = model.GetColumn(c);
    if (column.width == 0) {
        return;
    }
    const int n = model.RowsDrawn();
    surface->FillRect(Rect{column.left, model.GetHeaderHeight(), column.left + column.width, model.SlotTop(n)},
                      Brush::Solid(column.backColour));
    DrawCells(*surface, c, column.left, column.left + column.width, n, 0);
}

void ListGrid::DrawCells(Surface& target, int c, int left, int right, int rows, int bottomMargin)
{
    const ListGridModel::Column& column = model.GetColumn(c);
    const int topRow = model.GetTopRow();
    const unsigned format = FormatFlags(column.format);
    const auto textRect = [&](int k) {
        return Rect{left + column.marginX, model.SlotTop(k) + column.marginY, right - column.marginX,
                    model.SlotTop(k + 1) - bottomMargin};
    };
    target.SelectFont(CellFont(c));
    target.SetTextColour(column.textColour);
    for (int k = 0; k < rows; ++k) {
        target.DrawText(model.CellView(topRow + k, c), textRect(k), format);
    }
    // The selection is drawn also in the slot below the rows of text, the partly visible one.
    const int selection = model.GetSelection();
    if (topRow <= selection && selection <= topRow + rows) {
        const int k = selection - topRow;
        target.FillRect(Rect{left, model.SlotTop(k), right, model.SlotTop(k + 1)}, Brush::Solid(highlightColour));
        target.SetTextColour(highlightTextColour);
        target.DrawText(model.CellView(selection, c), textRect(k), format);
    }
}

void ListGrid::DrawPressedHeader(int c, int rightEdge)
{
    const ListGridModel::Column& column = model.GetColumn(c);
    const int headerHeight = model.GetHeaderHeight();
    const int width = column.width;
    Surface& window = WindowSurface();
    window.SetTransparentBackground(true);
    window.FillRect(Rect{rightEdge - width, 0, rightEdge, headerHeight}, Brush::Solid(headerColour));
    window.DrawFrame3D(rightEdge - width, 0, width, headerHeight, shadowColour, shadowColour);
    window.SetTextColour(column.headerTextColour);
    DrawCaptions(window, c,
                 Rect{rightEdge - width + column.marginX + 1, column.marginY + 1, rightEdge - 1, headerHeight - 1});
}

void ListGrid::DrawCaptions(Surface& target, int c, const Rect& rect)
{
    const ListGridModel::Column& column = model.GetColumn(c);
    const ColumnFonts& fonts = columnFonts[static_cast<std::size_t>(c)];
    target.SelectFont(HeaderFont(c));
    if (fonts.secondCaption.empty() || fonts.secondCaptionFont == nullptr) {
        target.DrawText(column.caption, rect, FormatFlags(column.format));
        return;
    }
    // The two captions side by side, as one text would stand by the column's format; the second keeps the
    // baseline of the first.
    constexpr int Gap = 6;
    const Size first = target.TextExtent(column.caption);
    target.SelectFont(*fonts.secondCaptionFont);
    const Size second = target.TextExtent(fonts.secondCaption);
    const int total = first.cx + Gap + second.cx;
    int x = rect.left;
    if (FormatFlags(column.format) & TextCentre) {
        x = rect.left + std::max(0, (rect.Width() - total) / 2);
    } else if (FormatFlags(column.format) & TextRight) {
        x = std::max(rect.left, rect.right - total);
    }
    target.SelectFont(HeaderFont(c));
    target.DrawText(column.caption, Rect{x, rect.top, rect.right, rect.bottom}, TextLeft);
    const QFontMetrics firstMetrics(HeaderFont(c).QtFont());
    const QFontMetrics secondMetrics(fonts.secondCaptionFont->QtFont());
    // On the first caption's baseline, unless that would cut the second one off at the header's lower edge.
    const int baselineTop = rect.top + std::max(0, firstMetrics.ascent() - secondMetrics.ascent());
    const int top = std::max(rect.top, std::min(baselineTop, rect.bottom + column.marginY - second.cy));
    target.SelectFont(*fonts.secondCaptionFont);
    target.DrawText(fonts.secondCaption, Rect{x + first.cx + Gap, top, rect.right, rect.bottom + column.marginY},
                    TextLeft);
}

bool ListGrid::DragRepaint(int c, int x)
{
    if (surface == nullptr || !model.DragAccepted(c, x)) {
        return false;
    }
    const ListGridModel::Column& column = model.GetColumn(c);
    Surface& window = WindowSurface();
    // The columns right of the dragged border follow the pointer.
    window.BlockCopy(x, 0, model.GetClientWidth() - x, model.GetClientHeight(), *surface, column.left + column.width,
                     0);
    DrawColumnLive(window, c, x);
    return true;
}

void ListGrid::DrawColumnLive(Surface& target, int c, int right)
{
    const ListGridModel::Column& column = model.GetColumn(c);
    const int x = column.left - model.GetHScrollPos();
    const int headerHeight = model.GetHeaderHeight();
    const int clientHeight = model.GetClientHeight();
    target.FillRect(Rect{x, headerHeight, right, clientHeight}, Brush::Solid(column.backColour));
    target.SetTransparentBackground(true);
    // The live column keeps its texts off the bottom margin too, and draws as many rows as lines.
    const int m = model.LinesDrawn();
    DrawCells(target, c, x, right, m, column.marginY);
    for (int i = 1; i <= m; ++i) {
        HorizontalLine(target, x, right, model.SlotTop(i), lineColour);
    }
    VerticalLine(target, right, headerHeight, clientHeight, lineColour);
    // The live header cell is always plain, also when the header shows an image.
    target.FillRect(Rect{x, 0, right, headerHeight}, Brush::Solid(headerColour));
    target.DrawFrame3D(x, 0, right - x, headerHeight - 1, lightColour, shadowColour);
    target.DrawFrame3D(x, 0, right - x - 1, headerHeight, lightColour, shadowColour);
    target.SetTextColour(column.headerTextColour);
    DrawCaptions(target, c,
                 Rect{x + column.marginX, column.marginY, right - column.marginX, headerHeight - column.marginY});
}

void ListGrid::OnPaint(Surface& window)
{
    const Rect client = ClientRect();
    if (surface == nullptr) {
        window.FillRect(client, Brush::Solid(windowColour));
        return;
    }
    // A surface smaller than the window leaves the rest in the window colour rather than an old picture.
    const int hScrollPos = model.GetHScrollPos();
    if (surface->Width() - hScrollPos < client.Width() || surface->Height() < client.Height()) {
        window.FillRect(client, Brush::Solid(windowColour));
    }
    window.BlockCopy(0, 0, client.Width(), client.Height(), *surface, hScrollPos, 0);
    if (const std::optional<QRect> mark = FocusMarkRect()) {
        window.DrawFocusRect(Rect::FromQRect(*mark), highlightTextColour);
    }
}

bool ListGrid::PaintDirect(QPainter& painter, const QRect& area)
{
    // The window shows its rendering as it is: straight from the off-screen surface, without a second copy
    // in the window's own picture, whenever the surface covers the client area.
    const Rect client = ClientRect();
    const int hScrollPos = model.GetHScrollPos();
    if (surface == nullptr || !surface->IsCreated() || surface->Width() - hScrollPos < client.Width() ||
        surface->Height() < client.Height()) {
        return false;
    }
    const QRect shown = surface->PaintBlock(painter, area.intersected(client.ToQRect()), 0, 0, client.Width(),
                                            client.Height(), hScrollPos, 0);
    for (const QRect& rest : QRegion(area) - QRegion(shown)) {
        painter.fillRect(rest, ToQColor(BackgroundColour()));
    }
    if (const std::optional<QRect> mark = FocusMarkRect()) {
        Surface::PaintFocusRect(painter, *mark, highlightTextColour);
    }
    return true;
}

void ListGrid::SendRowClicked()
{
    if (notifyTarget != nullptr) {
        notifyTarget->OnCommand(RowClickedId, RowClickedCode);
    }
}

void ListGrid::ActivateRow(int row)
{
    if (onRowActivated) {
        onRowActivated(row);
    }
}

void ListGrid::OnPointerMove(int x, int y)
{
    overBorder = false;
    if (resizing) {
        // Past the widest border that fits the surface, the border stops at it.
        const std::optional<int> border = model.DragPosition(dragColumn, x);
        if (border.has_value() && DragRepaint(dragColumn, *border)) {
            dragX = *border;
        }
        return;
    }
    if (y < model.GetHeaderHeight()) {
        const int column = model.BorderAt(x);
        if (column >= 0) {
            setCursor(resizeCursor);
            overBorder = true;
            dragColumn = column;
        }
    }
}

void ListGrid::OnPress(int x, int y)
{
    // Qt holds the pointer for the pressed button until its release, which is the capture a press takes.
    setFocus(Qt::MouseFocusReason);
    if (overBorder) {
        resizing = true;
        dragX = x;
        setCursor(resizeCursor);
        return;
    }
    int rightEdge = 0;
    const int column = model.HeaderCellAt(x, y, rightEdge);
    if (column >= 0) {
        headerPressed = true;
        resizing = false;
        DrawPressedHeader(column, rightEdge);
        return;
    }
    if (y < model.GetHeaderHeight()) {
        return;
    }
    const int row = model.RowAt(y);
    if (row < 0) {
        return;
    }
    if (activatePending) {
        activatePending = false;
        ActivateRow(row);
    } else {
        model.SetSelection(row);
        Redraw(false);
        Invalidate();
    }
    SendRowClicked();
}

void ListGrid::OnDoubleClick(int x, int y)
{
    activatePending = !noActivate;
    OnPress(x, y);
    // A double-click that found no row must not turn the next single press into an activation.
    activatePending = false;
}

void ListGrid::OnRelease(int, int)
{
    if (resizing) {
        resizing = false;
        setCursor(arrowCursor);
        if (!model.FinishDrag(dragColumn, dragX)) {
            return;
        }
        Redraw(true);
        Invalidate();
    } else if (headerPressed) {
        headerPressed = false;
        overBorder = false;
        Invalidate();
        return;
    }
    RecalcColumns();
}

void ListGrid::OnRightRelease(int x, int y)
{
    OnPress(x, y);
    Invalidate();
    ShowMessage(this, RightClickText, RightClickText, MessageIcon::Information);
}

void ListGrid::OnVerticalScroll(int code, int position)
{
    if (code == ScrollThumbTrack) {
        thumbTracked = true;
    } else if (code == ScrollThumbPosition) {
        // Qt reports a release also when the thumb was only clicked; without a drag there is no tracked
        // position to go to, and the list stays where it is.
        if (!thumbTracked) {
            SetScrollPos(Qt::Vertical, model.GetTopRow());
            return;
        }
        thumbTracked = false;
    }
    if (!model.VerticalScroll(code, position)) {
        return;
    }
    Redraw(false);
    SetScrollPos(Qt::Vertical, model.GetTopRow());
    Invalidate();
}

void ListGrid::OnHorizontalScroll(int code, int position)
{
    if (!model.HorizontalScroll(code, position)) {
        return;
    }
    SetScrollPos(Qt::Horizontal, model.GetHScrollPos());
    Invalidate();
}

void ListGrid::OnScroll(Qt::Orientation orientation, int code, int thumbPosition)
{
    if (orientation == Qt::Vertical) {
        OnVerticalScroll(code, thumbPosition);
    } else {
        OnHorizontalScroll(code, thumbPosition);
    }
}

bool ListGrid::NavigateByKey(int key)
{
    switch (model.Navigate(key)) {
    case ListGridModel::NavigationResult::NotNavigation:
        return false;
    case ListGridModel::NavigationResult::Vertical:
        SetScrollPos(Qt::Vertical, model.GetTopRow());
        Redraw(false);
        Invalidate();
        return true;
    case ListGridModel::NavigationResult::Horizontal:
        SetScrollPos(Qt::Horizontal, model.GetHScrollPos());
        Invalidate();
        return true;
    }
    return false;
}

bool ListGrid::OnTypingKey(int key)
{
    if (input == nullptr || (key != BackspaceKey && (key < 'A' || key > 'Z'))) {
        return false;
    }
    // Backspace goes in as code 8, which the input takes as a deletion of the query's last letter. A letter, as
    // its lower case, starts a new query: whoever typed it in the list has moved on from the query the field
    // holds, as when a search field's text is selected and typing replaces it.
    if (key == BackspaceKey) {
        input->InsertText(std::string(1, '\b'));
    } else {
        input->SetText("");
        input->InsertText(std::string(1, static_cast<char>(key + 32)));
    }
    if (input->Target() != nullptr) {
        input->Target()->OnCommand(input->Id(), QueryInput::TextEditedCode);
    }
    input->setFocus(Qt::OtherFocusReason);
    return true;
}

bool ListGrid::CopySelection()
{
    const int row = model.GetSelection();
    if (row < 0 || row >= model.GetRowCount() || !onCopyRow) {
        return false;
    }
    onCopyRow(row);
    return true;
}

void ListGrid::wheelEvent(QWheelEvent* event)
{
    // Ctrl with the wheel belongs to the window around the list (the text size).
    if (event->modifiers() & Qt::ControlModifier) {
        event->ignore();
        return;
    }
    QPoint delta = event->angleDelta();
    // Shift turns the wheel sideways, as in other desktop lists.
    if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0) {
        delta = QPoint(delta.y(), 0);
    }
    constexpr int Notch = 120;
    wheelRemainder += delta.y();
    wheelRemainderX += delta.x();
    const int notches = wheelRemainder / Notch;
    const int notchesX = wheelRemainderX / Notch;
    wheelRemainder -= notches * Notch;
    wheelRemainderX -= notchesX * Notch;
    if (notches != 0 && model.ScrollRows(-notches * QApplication::wheelScrollLines())) {
        SetScrollPos(Qt::Vertical, model.GetTopRow());
        Redraw(false);
        Invalidate();
    }
    if (notchesX != 0 && model.HorizontalScroll(ScrollThumbTrack, model.GetHScrollPos() -
                                                                      notchesX * 3 * ListGridModel::ColumnScrollStep)) {
        SetScrollPos(Qt::Horizontal, model.GetHScrollPos());
        Invalidate();
    }
    event->accept();
}

void ListGrid::focusInEvent(QFocusEvent* event)
{
    Window::focusInEvent(event);
    // The focus mark is drawn over the rendering at every paint.
    Invalidate();
}

void ListGrid::focusOutEvent(QFocusEvent* event)
{
    Window::focusOutEvent(event);
    Invalidate();
}

void ListGrid::mouseMoveEvent(QMouseEvent* event)
{
    // The cursor query comes before every pointer move: the resize cursor stays only while dragging or while
    // the move below finds a border under the pointer.
    setCursor(resizing ? resizeCursor : arrowCursor);
    const QPoint at = event->position().toPoint();
    OnPointerMove(at.x(), at.y());
}

void ListGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        OnPress(at.x(), at.y());
    }
    event->accept();
}

void ListGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        OnDoubleClick(at.x(), at.y());
    }
    event->accept();
}

void ListGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        OnRelease(at.x(), at.y());
    } else if (event->button() == Qt::RightButton) {
        OnRightRelease(at.x(), at.y());
    }
    event->accept();
}

void ListGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = VirtualKey(event->key());
    // Ctrl+Home and Ctrl+End go to the ends as Home and End do; with Alt, a navigation key is a command.
    if (key >= PageUpKey && key <= DownKey && (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) == 0) {
        NavigateByKey(key);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        event->accept();
        return;
    }
    // Enter activates the selected row as a double-click does, so that activation is reachable from the keyboard
    // alone; in a list that activates nothing it is left to the dialog (its default button).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && !noActivate && onRowActivated && model.GetSelection() >= 0 &&
        model.GetSelection() < model.GetRowCount()) {
        ActivateRow(model.GetSelection());
        event->accept();
        return;
    }
    // A key pressed with Ctrl, Alt or Meta held is a command, never typing.
    const Qt::KeyboardModifiers shortcuts = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event->modifiers() & shortcuts) == 0 && OnTypingKey(key)) {
        event->accept();
        return;
    }
    Window::keyPressEvent(event);
}

} // namespace kosha
