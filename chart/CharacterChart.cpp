/*
 * Renders the 11 x 8 character chart into an offscreen image and lets the user press its cells by
 * mouse or keyboard, sending each cell's text to the `target` query field. DrawLayout paints the
 * grid, key symbols and cell texts into `image`, and OnPaint only copies that image to the window
 * and adds the focus frame. Clicks go through CellAt to PressCell, and arrow keys move
 * `focusedCell` before Enter or Space reach PressCell. OnInitDialog must create the image before
 * any paint; SetLayout keeps the button checks and the drawing in step.
 */
#include "chart/CharacterChart.h"

#include "chart/ChartTables.h"
#include "platform/Colour.h"
#include "platform/Resources.h"
#include "typing/QueryInput.h"

#include <QFocusEvent>

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace kosha {

namespace {

// Builds a font description from the given metrics and face role; only height, width, weight and
// face vary between the chart's two fonts.
FontDescription ChartFont(int height, int width, int weight, FaceRole face)
{
    FontDescription d;
    d.height = height;
    d.width = width;
    d.weight = weight;
    d.pitchAndFamily = 0x30;
    d.face = face;
    return d;
}

} // namespace

// backgroundBrush and erasePen are built from backgroundColour, and gridPen from gridColour, which
// works because the header declares those colours before them.
CharacterChart::CharacterChart(QWidget* parent)
    : Dialog(TemplateId, parent), groupColours{Rgb(0, 0, 250), Rgb(250, 0, 0), Rgb(0, 0, 0)},
      backgroundColour(SystemColour(ColourButtonFace)), backgroundBrush(Brush::Solid(backgroundColour)),
      gridColour(Rgb(150, 150, 150)), gridPen(Pen::Solid(gridColour)), highlightPen(Pen::Solid(Rgb(255, 255, 255))),
      keyPen(Pen::Solid(Rgb(40, 40, 40))), cellFont(ChartFont(24, 8, 100, FaceRole::ScriptFace)),
      keyFont(ChartFont(18, 9, 800, FaceRole::ChartKeyFace)), focusPen(Pen::Solid(SystemColour(ColourHighlight), 2)),
      hollowBrush(Brush::Hollow()), selectionPen(Pen::Solid(Rgb(255, 55, 55), 2)),
      erasePen(Pen::Solid(backgroundColour, 2))
{
    // Tab reaches the chart; a click on a cell leaves the focus where it is (in the query field, mostly).
    setFocusPolicy(Qt::TabFocus);
}

std::string CharacterChart::CellText(int layoutIndex, int cell)
{
    return ChartTables::CellText(layoutIndex, cell);
}

// y equal to ImageTop is excluded, so the top grid line is not a cell.
int CharacterChart::CellAt(int x, int y)
{
    // The cells span y from 71 to 293 and x from 0 to 263; the rows of the image begin 70 pixels lower on the
    // window than in the image.
    if (y <= ImageTop || y >= ImageTop + CellHeight * Rows || x < 0 || x >= CellWidth * Columns) {
        return -1;
    }
    // Example: x 50, y 100 gives column 50 / 24 = 2 and row (100 - 70) / 28 = 1, so cell 2 + 1 *
    // 11 = 13.
    return x / CellWidth + ((y - ImageTop) / CellHeight) * Columns;
}

bool CharacterChart::OnInitDialog()
{
    Dialog::OnInitDialog();
    // Releasing first lets a repeated init recreate the image at the fixed size.
    image.Release();
    image.Create(ImageWidth, ImageHeight);
    // Layout 3 is drawn to match the default `layout`, while every button is left unchecked.
    DrawLayout(3);
    for (std::size_t i = 0; i < LayoutButtonIds.size(); ++i) {
        if (auto* button = Control<QPushButton>(LayoutButtonIds[i])) {
            button->setCheckable(true);
            button->setChecked(false);
            const QPixmap icon = LoadIconResource(LayoutIconIds[i]);
            button->setIcon(QIcon(icon));
            if (!icon.isNull()) {
                button->setIconSize(icon.size());
            }
        }
    }
    return true;
}

void CharacterChart::SetLayout(std::uint8_t newLayout)
{
    for (int id : LayoutButtonIds) {
        if (auto* button = Control<QPushButton>(id)) {
            button->setChecked(false);
        }
    }
    // Values above 2 select button 3, so the index into LayoutButtonIds stays within its four
    // entries.
    const int index = newLayout <= 2 ? newLayout : 3;
    if (auto* button = Control<QPushButton>(LayoutButtonIds[static_cast<std::size_t>(index)])) {
        button->setChecked(true);
    }
    DrawLayout(newLayout);
    Invalidate();
}

void CharacterChart::DrawLayout(int newLayout)
{
    // The raw value is stored; only `shown` folds negatives and values above 2 into layout 3.
    layout = static_cast<std::uint8_t>(newLayout);
    const int shown = newLayout >= 0 && newLayout <= 2 ? newLayout : 3;
    setToolTip(QString::fromUtf8(ChartTables::LayoutLegend(shown)));
    if (!image.IsCreated()) {
        image.Create(ImageWidth, ImageHeight);
    }
    image.FillRect(Rect{0, 0, 270, 227}, backgroundBrush);

    // The light lines sit one pixel right of and below the grid lines drawn later, giving each
    // cell a lit edge.
    image.SelectPen(highlightPen);
    for (int i = 0; i <= 8; ++i) {
        image.MoveTo(1, 28 * i + 1);
        image.LineTo(264, 28 * i + 1);
    }
    for (int i = 0; i <= 11; ++i) {
        image.MoveTo(24 * i + 1, 1);
        image.LineTo(24 * i + 1, 330);
    }
    // The backspace key: a closed arrow pointing left, drawn dark on the grey like the letters.
    image.SelectPen(keyPen);
    image.MoveTo(260, 12);
    for (const Point p : {Point{253, 12}, Point{253, 9}, Point{247, 15}, Point{253, 21}, Point{253, 18}, Point{260, 18},
                          Point{260, 12}}) {
        image.LineTo(p.x, p.y);
    }
    // The Enter key: a bent stem and an arrow head pointing left.
    image.MoveTo(260, 36);
    image.LineTo(260, 45);
    image.LineTo(253, 45);
    image.MoveTo(248, 45);
    image.LineTo(253, 40);
    image.LineTo(253, 50);
    image.LineTo(248, 45);

    // The grid lines are drawn after the light lines so they lie on top where the two meet.
    image.SelectPen(gridPen);
    for (int i = 0; i <= 8; ++i) {
        image.MoveTo(0, 28 * i);
        image.LineTo(264, 28 * i);
    }
    for (int i = 0; i <= 11; ++i) {
        image.MoveTo(24 * i, 1);
        image.LineTo(24 * i, 224);
    }

    image.SetTransparentBackground(true);
    image.SelectFont(shown == 3 ? keyFont : cellFont);
    // k picks the text colour from groupColours and cycles 0, 1, 2. It advances at each blank cell
    // other than the two key cells, and in layout 0 also at cells 28 and 63. Example in layout 0:
    // blank cell 15 turns k to 1, so ट onwards is red, and cell 28 turns it to 2, so न onwards is
    // black.
    int k = 0;
    for (int i = 0; i < CellCount; ++i) {
        const std::string text = CellText(shown, i);
        if (shown == 0 && (i == 28 || i == 63)) {
            k = (k + 1) % 3;
        }
        if ((text.empty() || text[0] == ' ') && i != BackspaceCell && i != EnterCell) {
            k = (k + 1) % 3;
        }
        image.SetTextColour(groupColours[static_cast<std::size_t>(k)]);
        const ChartTables::Offset offset = ChartTables::CellOffset(shown, i);
        // A sign is centred by its measured width and ignores dx. Example: a width of 15 adds (23
        // - 15) / 2 = 4; a sign wider than 23 starts at the cell edge.
        if (const std::string sign = ChartTables::SignOnCircle(shown, i); !sign.empty()) {
            // A vowel sign or a mark is drawn on a dotted circle, as it would sit on a letter, and centred.
            const int width = image.TextExtent(sign).cx;
            image.TextOut(24 * (i % 11) + 1 + std::max(0, (23 - width) / 2), 28 * (i / 11) + 1 + offset.dy, sign);
        } else {
            // Cell i lies in column i % 11 and row i / 11; cell 13 starts at x 24 * 2 + 1 + dx.
            image.TextOut(24 * (i % 11) + 1 + offset.dx, 28 * (i / 11) + 1 + offset.dy, text);
        }
    }
}

void CharacterChart::OnPaint(Surface& surface)
{
    // The image is placed ImageTop pixels down, below the layout buttons.
    surface.BlockCopy(0, ImageTop, 270, 226, image, 0, 0);
    if (hasFocus()) {
        surface.SelectBrush(hollowBrush);
        surface.SelectPen(focusPen);
        // The frame is drawn only while focused; focusInEvent and focusOutEvent repaint so it
        // appears and disappears.
        surface.DrawRectangle(FocusFrame(focusedCell));
    }
}

Rect CharacterChart::FocusFrame(int cell)
{
    // Example: cell 13 gives column 2 and row 1, so Rect{49, 99, 72, 126}.
    const int c = cell % Columns;
    const int r = cell / Columns;
    return Rect{CellWidth * c + 1, ImageTop + CellHeight * r + 1, CellWidth * c + CellWidth,
                ImageTop + CellHeight * r + CellHeight};
}

bool CharacterChart::OnCommand(int id, int code)
{
    if (code == NotifyClicked) {
        for (std::size_t i = 0; i < LayoutButtonIds.size(); ++i) {
            // A button's position in LayoutButtonIds is the layout number it selects.
            if (id == LayoutButtonIds[i]) {
                SetLayout(static_cast<std::uint8_t>(i));
                return true;
            }
        }
    }
    return Dialog::OnCommand(id, code);
}

bool CharacterChart::PressAt(int x, int y)
{
    const int cell = CellAt(x, y);
    // A press off the cells returns true, so the dialog's default handling still runs.
    if (cell < 0) {
        return true;
    }
    return PressCell(cell);
}

bool CharacterChart::PressCell(int cell)
{
    if (enterDisabled && cell == EnterCell) {
        return false;
    }
    // Values above 2 read layout 3, the same table DrawLayout shows for them.
    const std::string text = CellText(layout <= 2 ? layout : 3, cell);
    // Backspace sends a '\b' character, returns false and leaves the selection frame where it was.
    if (cell == BackspaceCell) {
        if (target) {
            target->InsertText(std::string(1, '\b'));
        }
        return false;
    }
    // Only the first byte of the cell text is tested.
    if (ignoreSpaceCells && !text.empty() && text[0] == ' ') {
        return false;
    }
    if (ignoreDigitCells && !text.empty() && text[0] >= '0' && text[0] <= '9') {
        return false;
    }
    if (target) {
        // The Enter cell sends '\n' instead of its table text.
        target->InsertText(cell == EnterCell ? std::string(1, '\n') : text);
    }

    // The selection frame goes straight onto the window, so that a click never re-renders the chart; the next
    // repaint copies the image over it.
    Surface& window = WindowSurface();
    window.SelectBrush(hollowBrush);
    // The old frame is erased by redrawing it in the background colour. Example: for cell 13 the
    // frame is Rect{51, 101, 72, 126}, three pixels inside the cell.
    if (selectedCell >= 0) {
        const int c = selectedCell % Columns;
        const int r = selectedCell / Columns;
        window.SelectPen(erasePen);
        window.DrawRectangle(Rect{24 * c + 3, 28 * r + 73, 24 * c + 24, 28 * r + 98});
    }
    const int c = cell % Columns;
    const int r = cell / Columns;
    window.SelectPen(selectionPen);
    window.DrawRectangle(Rect{24 * c + 3, 28 * r + 73, 24 * c + 24, 28 * r + 98});
    // selectedCell changes only for a press that got this far.
    selectedCell = cell;
    return true;
}

void CharacterChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        // A false answer stops the event here, so the dialog never handles it.
        if (!PressAt(p.x(), p.y())) {
            return;
        }
    }
    Dialog::mousePressEvent(event);
}

void CharacterChart::keyPressEvent(QKeyEvent* event)
{
    // Each move stays inside the grid: Right in column 10 and Down from row 7 (cells 77 to 87)
    // leave the cell unchanged.
    int cell = focusedCell;
    switch (event->key()) {
    case Qt::Key_Left:
        cell = cell % Columns > 0 ? cell - 1 : cell;
        break;
    case Qt::Key_Right:
        cell = cell % Columns < Columns - 1 ? cell + 1 : cell;
        break;
    case Qt::Key_Up:
        cell = cell >= Columns ? cell - Columns : cell;
        break;
    case Qt::Key_Down:
        cell = cell + Columns < CellCount ? cell + Columns : cell;
        break;
    case Qt::Key_Home:
        cell -= cell % Columns;
        break;
    case Qt::Key_End:
        // Example: from cell 13 End adds 11 - 1 - 2 = 8, reaching cell 21, the last cell of row 1.
        cell += Columns - 1 - cell % Columns;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Only plain or keypad presses press the cell; with another modifier the key goes to the
        // dialog.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            PressCell(focusedCell);
            return;
        }
        Dialog::keyPressEvent(event);
        return;
    default:
        Dialog::keyPressEvent(event);
        return;
    }
    // The window is repainted only when the focus frame actually moves.
    if (cell != focusedCell) {
        focusedCell = cell;
        Invalidate();
    }
}

void CharacterChart::focusInEvent(QFocusEvent* event)
{
    Dialog::focusInEvent(event);
    Invalidate();
}

void CharacterChart::focusOutEvent(QFocusEvent* event)
{
    Dialog::focusOutEvent(event);
    Invalidate();
}

void CharacterChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double-click counts as another press, so it inserts the text again.
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        if (!PressAt(p.x(), p.y())) {
            return;
        }
    }
    Dialog::mouseDoubleClickEvent(event);
}

} // namespace kosha
