#pragma once

#include "listgrid/ListGridModel.h"
#include "platform/Colour.h"
#include "platform/Font.h"
#include "platform/Surface.h"
#include "platform/TextZoom.h"
#include "platform/Window.h"

#include <QCursor>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kosha {

class CommandTarget;
class QueryInput;

// The program's list control: an owner-drawn, scrollable list of text rows in up to 255 columns under a
// header line of captions. It keeps every cell text in one growing byte pool (its model's ListGridPool), renders
// the whole list into an off-screen surface that its owner lends it and shows it with one block copy, and
// handles selection, scrolling, column resizing and keyboard navigation itself. Letters typed while it has
// the focus go into the attached query input. What a row means is its owner's business: the grid hands an
// activated or copied row to the owner's callbacks (onRowActivated, onCopyRow).
class ListGrid final : public Window
{
    Q_OBJECT

public:
    // Command notification sent to the notify target after a press, double-click or right release on a row.
    static constexpr int RowClickedId = 159;
    static constexpr int RowClickedCode = 159;
    // Resource id of the column-resize cursor.
    static constexpr int ResizeCursorId = 160;
    // Width of one header tile taken from the header image.
    static constexpr int HeaderTileWidth = 90;
    // The fixed text of the box that a right click on the list shows.
    static constexpr const char* RightClickText = "Kosha";

    explicit ListGrid(QWidget* parent = nullptr);
    ~ListGrid() override;

    // Configuration.
    void SetColumnCount(std::uint8_t count);
    bool SetColumn(int column, int width, std::string_view caption, std::int8_t format);
    void SetColumnMargins(int column, int marginX, int marginY);
    // The column that takes the width the others leave, within minWidth and maxWidth (ListGridModel).
    void SetStretchColumn(int column, int minWidth, int maxWidth);
    void SetColumnBackColour(int column, Colour colour);
    void SetColumnTextColour(int column, Colour colour);
    void SetColumnHeaderTextColour(int column, Colour colour);
    // The column's cell font and caption font; the grid does not own them. nullptr returns to the grid font.
    void SetColumnFont(int column, const Font* font);
    void SetColumnHeaderFont(int column, const Font* font);
    // A second caption drawn after the column's caption in its own font (the English name beside the Hindi one);
    // the grid does not own the font. An empty text draws nothing.
    void SetColumnSecondCaption(int column, std::string_view text, const Font* font);
    // Re-creates the grid's own font (escapement 0, no underline or strike-out, modern pitch and family).
    void SetGridFont(int height, int width, int weight, std::uint8_t italic, FaceRole face);
    void SetHeaderHeight(int pixels);
    void SetRowHeight(int pixels);
    // A picture tiled across the header; nullptr for the plain header colour. Not owned.
    void SetHeaderImage(const Surface* image);
    // The owner's off-screen surface and the size the owner states for it. Not owned.
    void SetSurface(Surface* surface, int width, int height);
    // Lets the grid make the lent surface larger whenever the window outgrows it (100 pixels wider than the
    // window and a row taller), so that a window the user enlarges still shows its rows. Off by default: the
    // grid then draws only what the surface holds.
    void SetSurfaceGrows(bool grows) { surfaceGrows = grows; }

    // Rows and texts.
    void AllocateRows(int rowCapacity, int poolBytes);
    void InsertRow(int row, std::string_view text) { model.InsertRow(row, text); }
    bool SetCellText(int row, int column, std::string_view text) { return model.SetCellText(row, column, text); }
    std::string GetCellText(int row, int column) const { return model.GetCellText(row, column); }
    std::string_view CellView(int row, int column) const noexcept { return model.CellView(row, column); }
    void RemoveRow(int row) { model.RemoveRow(row); }
    void ClearRows();
    int GetRowCount() const noexcept { return model.GetRowCount(); }
    int GetSelection() const noexcept { return model.GetSelection(); }
    void SelectRow(int row);
    int FindRow(int column, std::string_view key) const { return model.FindRow(column, key); }

    // Geometry and drawing.
    void RecalcRows();
    void RecalcColumns();
    // Renders the list into the off-screen surface; `full` includes the header. The window is not touched.
    void Redraw(bool full);

    // Wiring.
    void AttachInput(QueryInput* input) { this->input = input; }
    void SetNotifyTarget(CommandTarget* target) { notifyTarget = target; }
    // With noActivate on, neither a double-click nor Enter activates a row.
    void SetNoActivate(bool noActivate) { this->noActivate = noActivate; }
    // Called with the row that the user activates: a double-click on a row, or Enter (without modifiers) while a
    // row is selected. Without it, or with noActivate on, nothing is activated and Enter is left to the window
    // around the grid (a dialog's default button). Set by the owner, for example to show the row's details.
    std::function<void(int row)> onRowActivated;
    // Called with the selected row when the user copies it (Ctrl+C, or the platform's copy key); the owner puts
    // the row on the clipboard. Without a selection it is not called and the clipboard stays as it was.
    std::function<void(int row)> onCopyRow;

    // The model, for the searches and the tests.
    const ListGridModel& Model() const noexcept { return model; }
    // For loaders that allocate and fill the rows through the model's bulk calls; they call RowsReplaced
    // afterwards (it sets the scroll bars as AllocateRows does), then RecalcRows and Redraw as after any fill.
    ListGridModel& Model() noexcept { return model; }
    void RowsReplaced();

    // Event handlers with the platform's arguments (window coordinates of the client area). The Qt events
    // call them; they are public so that owners and tests can drive the grid the way the platform does.
    void OnSizeChange(int width, int height);
    void OnPointerMove(int x, int y);
    void OnPress(int x, int y);
    void OnDoubleClick(int x, int y);
    void OnRelease(int x, int y);
    void OnRightRelease(int x, int y);
    void OnVerticalScroll(int code, int position);
    void OnHorizontalScroll(int code, int position);
    // A navigation key code (33 to 40) as ListGridModel::Navigate takes it, with the redraw it needs; false for
    // any other code. The owner's query box hands its Up, Down, Page Up, Page Down, Home and End here.
    bool NavigateByKey(int key);
    // A key press for typing: Backspace (8) or a letter key (65 to 90) goes into the attached input.
    bool OnTypingKey(int key);
    // Hands the selected row to onCopyRow. False, with nothing called, when no row is selected or no callback
    // is set.
    bool CopySelection();

    bool IsResizing() const noexcept { return resizing; }
    bool IsHeaderPressed() const noexcept { return headerPressed; }

protected:
    void OnPaint(Surface& window) override;
    bool PaintDirect(QPainter& painter, const QRect& area) override;
    void OnScroll(Qt::Orientation orientation, int code, int thumbPosition) override;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct ColumnFonts
    {
        const Font* font = nullptr;
        const Font* headerFont = nullptr;
        const Font* secondCaptionFont = nullptr;
        std::string secondCaption;
        // The margins as the owner set them, at the designed text size.
        std::optional<std::pair<int, int>> designedMargins;
    };

    void Initialise();
    // Lays the rows out again for the text size that the user set (TextZoom.h).
    void FollowTextZoom();
    // The widest the stretching column may be at the current text size.
    int StretchMaximum() const;
    void ApplyScrollBars();
    void SettleClientArea();
    void SendRowClicked();
    void ActivateRow(int row);

    void DrawHeader();
    void DrawColumn(int column);
    void DrawPressedHeader(int column, int rightEdge);
    // The column's caption, and its second caption after it, laid out in the rectangle by the column's format.
    void DrawCaptions(Surface& target, int column, const Rect& rect);
    // Grows the lent surface when the window outgrows it, so that the rendering always covers the window.
    bool GrowSurface(int width, int height);
    // The rows follow a change of topRow that a recalculation made: the picture is drawn again.
    void FollowTopRow();
    // The focus mark's rectangle in the window, or nothing while the list has no focus or no selected row shows.
    std::optional<QRect> FocusMarkRect() const;
    bool DragRepaint(int column, int x);
    void DrawColumnLive(Surface& target, int column, int right);
    // The texts of the first `rows` slots of a column between x `left` and `right`, and the selection when it is
    // in one of them or in the slot below; each text's rectangle ends `bottomMargin` above its slot's bottom.
    void DrawCells(Surface& target, int column, int left, int right, int rows, int bottomMargin);
    const Font& CellFont(int column) const;
    const Font& HeaderFont(int column) const;

    ListGridModel model;
    std::vector<ColumnFonts> columnFonts;
    Font gridFont;
    Surface* surface = nullptr;
    const Surface* headerImage = nullptr;

    // Fixed drawing resources, read from the system colours at construction.
    Colour lightColour;
    Colour shadowColour;
    Colour lineColour;
    Colour headerColour;
    Colour windowColour;
    Colour highlightColour;
    Colour highlightTextColour;
    Colour windowTextColour;

    QCursor resizeCursor;
    QCursor arrowCursor;

    bool surfaceGrows = false;
    QueryInput* input = nullptr;
    CommandTarget* notifyTarget = nullptr;
    bool noActivate = false;

    bool initialised = false;
    bool overBorder = false;
    bool resizing = false;
    int dragColumn = 0;
    int dragX = 0;
    bool headerPressed = false;
    bool activatePending = false;
    // Whether the thumb was dragged since it was pressed; a release without a drag keeps the list where it is.
    bool thumbTracked = false;
    int settleDepth = 0;
    // Counts size changes, so that one can tell whether a nested one (from settling the scroll bars) ran.
    unsigned sizeChanges = 0;
    // The top row of the last rendering, and the wheel's turn not yet taken as whole steps.
    int drawnTopRow = 0;
    // The column widths the header was last drawn with: a rendering of the rows with other widths draws the
    // header too.
    std::vector<int> headerWidths;
    int wheelRemainder = 0;
    // The text size the model's rows, columns and margins are laid out for, and what the owner set at the designed
    // size.
    int zoomedAt = TextZoom::Percent();
    int designedRowHeight = 0;
    int designedHeaderHeight = 0;
    std::pair<int, int> designedStretch{0, 0};
    int wheelRemainderX = 0;
};

} // namespace kosha
