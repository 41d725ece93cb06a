#pragma once

#include "panels/EntryPanel.h"
#include "platform/Font.h"
#include "platform/Surface.h"

#include <string>

class QMouseEvent;

namespace kosha {

// The modal panel (template 151) in which the user searches the entry table for English text. It follows the
// script panel's design: a query field (without key conversion), a category box, a status line that names the
// query, a result list filled by the main window through the close request, and a letter pad of 27 keys that
// inserts one character per click. Its query is the typed text reduced as EntrySearch::ReduceLatinQuery says.
class LatinEntryPanel final : public EntryPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 151;
    static constexpr int QueryNotifyId = 101;
    // The hint below the search button.
    static constexpr int HintId = 1023;

    // The letter pad: 27 keys, 9 to a row, each in a 30 x 30 cell of the window area from (22, 56) to (292, 146).
    static constexpr int PadLeft = 22;
    static constexpr int PadTop = 56;
    static constexpr int PadRight = 292;
    static constexpr int PadBottom = 146;
    static constexpr int PadKeyCount = 27;

    // Character k is the character of pad key k; the two offset strings give its digit offsets in the key.
    static constexpr const char* PadKeys = "abcdefghijklmnopqrstuvwxyz-";
    static constexpr const char* PadOffsetsX = "888888898888788888888878889";
    static constexpr const char* PadOffsetsY = "443444444443444444344444444";

    explicit LatinEntryPanel(QWidget* parent = nullptr);

    // The pad key under window point (x, y), or -1 outside the pad area.
    static int PadKeyAt(int x, int y);
    const Surface& PadImage() const { return padImage; }

protected:
    bool OnInitDialog() override;
    void CaptureQuery() override;
    const char* EmptyQueryRequest() const override;
    std::string ResultStatus(int count) const override;
    // The Latin panel also measures its columns anew before it shows the rows.
    void ShowResults() override;
    void OnPaint(Surface& surface) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawPad();
    // A press inside the pad: shows the key pressed and inserts its character.
    void PressKey(int key);
    // Presses the pad key under a left-button press; false when the press is not on a key.
    bool PressKeyAt(QMouseEvent* event);

    Surface padImage;
    Font padFont;
};

} // namespace kosha
