#pragma once

#include "platform/Dialog.h"
#include "platform/DrawingTools.h"
#include "platform/Font.h"
#include "platform/Surface.h"

#include <array>
#include <cstdint>
#include <string>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace kosha {

class QueryInput;

// The on-screen chart of 11 x 8 character cells (template 154). Clicking a cell inserts its text at the caret
// of `target`; cell 10 is a backspace key and cell 21 an Enter key in every layout. The chart is also a keyboard
// control: Tab reaches it, the arrow keys (and Home, End) move a focus frame from cell to cell, and Enter or
// Space presses the focused cell as a click would. Four layouts come from the
// chart tables; the buttons 1009 to 1012 switch between them. The chart is a child window of its owner, which
// sets `target` and the three switches before creating it.
class CharacterChart final : public Dialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 154;
    static constexpr int Columns = 11;
    static constexpr int Rows = 8;
    static constexpr int CellCount = Columns * Rows;
    static constexpr int CellWidth = 24;
    static constexpr int CellHeight = 28;
    // The chart image shows at this window y; the layout buttons lie above it.
    static constexpr int ImageTop = 70;
    static constexpr int ImageWidth = 270;
    static constexpr int ImageHeight = 250;
    static constexpr int BackspaceCell = 10;
    static constexpr int EnterCell = 21;
    // Layout buttons of layouts 0 to 3, and the icon each shows.
    static constexpr std::array<int, 4> LayoutButtonIds{1009, 1010, 1011, 1012};
    static constexpr std::array<int, 4> LayoutIconIds{156, 157, 158, 155};

    explicit CharacterChart(QWidget* parent = nullptr);

    // Receives every text the chart delivers; not owned.
    QueryInput* target = nullptr;
    // When true the Enter cell ignores clicks.
    bool enterDisabled = false;
    // When true a click on a cell whose text begins with a space is ignored.
    bool ignoreSpaceCells = false;
    // When true a click on a cell whose text begins with a digit 0 to 9 is ignored.
    bool ignoreDigitCells = false;
    // The layout last drawn (0 to 3).
    std::uint8_t layout = 3;

    // Checks the button of the layout (any value above 2 means layout 3), draws it and repaints.
    void SetLayout(std::uint8_t newLayout);
    // Renders the chart image for the layout without touching the buttons or repainting.
    void DrawLayout(int newLayout);

    // The text of a cell in a layout: entry `cell` of the layout's table, or for layout 3 the one character.
    static std::string CellText(int layoutIndex, int cell);
    // The cell under window point (x, y), or -1 when the point is not on a cell.
    static int CellAt(int x, int y);

    int SelectedCell() const { return selectedCell; }
    // The cell that Enter or Space presses while the chart has the keyboard focus.
    int FocusedCell() const { return focusedCell; }
    const Surface& ChartImage() const { return image; }

    bool OnCommand(int id, int code) override;

protected:
    bool OnInitDialog() override;
    void OnPaint(Surface& surface) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Presses a cell: inserts its text into the target (or what its key does) and frames it as the selection.
    // Answers as PressAt does.
    bool PressCell(int cell);
    // The window rectangle of the focus frame around a cell.
    static Rect FocusFrame(int cell);

    // A left press (or double-click) at window point (x, y). Answers whether the platform's default handling
    // follows: true for a press off the cells and for one that delivered a text, false when the press was
    // ignored or was the backspace key.
    bool PressAt(int x, int y);

    std::array<Colour, 3> groupColours;
    Surface image;
    Colour backgroundColour;
    Brush backgroundBrush;
    Colour gridColour;
    Pen gridPen;
    Pen highlightPen;
    Pen keyPen;
    Font cellFont;
    Font keyFont;
    int selectedCell = -1;
    int focusedCell = 0;
    Pen focusPen;
    Brush hollowBrush;
    Pen selectionPen;
    Pen erasePen;
};

} // namespace kosha
