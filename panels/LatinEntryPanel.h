#pragma once

#include "listgrid/ListGrid.h"
#include "typing/QueryInput.h"
#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/Surface.h"

#include <functional>
#include <string>

class QMouseEvent;

namespace kosha {

// The modal panel (template 151) in which the user searches the entry table for English text. It follows the
// script panel's design: a query field (without key conversion), a category box, a status line that names the
// query, a result list filled by the main window through the close request, and a letter pad of 27 keys that
// inserts one character per click.
class LatinEntryPanel final : public Dialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 151;
    static constexpr int QueryId = 1001;
    static constexpr int QueryNotifyId = 101;
    static constexpr int CategoryBoxId = 1007;
    static constexpr int StatusId = 1008;
    // The search button; it is also the default button, so Enter in the query field searches.
    static constexpr int SearchButtonId = 1020;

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

    // The panel's search command.
    void StartSearch();
    // Called by the main window once it has filled the result list for a requested search.
    void ResultsReady();

    bool OnCommand(int id, int code) override;

    // The pad key under window point (x, y), or -1 outside the pad area.
    static int PadKeyAt(int x, int y);
    const Surface& PadImage() const { return padImage; }

    QueryInput queryInput;
    ListGrid resultList;
    // The main window; receives the close request that carries a search. Not owned.
    Dialog* mainWindow = nullptr;
    // Run first whenever the panel opens, before its controls are set up: the main window makes the result
    // list's drawing surface there, when it is first needed.
    std::function<void()> beforeOpen;
    // True from the search command until the main window has taken the request.
    bool searchRequested = false;
    // The reduced query of the last search command.
    std::string query;
    // The selected item of the category box at the last search command (0 or -1: every category).
    int category = 0;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnPaint(Surface& surface) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawPad();
    // A press inside the pad: shows the key pressed and inserts its character.
    void PressKey(int key);

    Surface padImage;
    Font padFont;
    Font inputFont;
};

} // namespace kosha
