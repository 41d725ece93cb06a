#pragma once

#include "listgrid/ListGrid.h"
#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/FontDescription.h"
#include "platform/Geometry.h"
#include "typing/QueryInput.h"

#include <functional>
#include <string>

namespace kosha {

// What the two entry panels share: a query field, a category box, a search button, a status line and a result
// list of six columns (number, headword, meaning and category showing, the meaning taking the width the others
// leave; further meanings and the entry's running number hidden). The panels do not
// search by themselves: the search command stores the query and options, sets `searchRequested` and sends the
// main window its close request, whose handler fills the result list and calls ResultsReady before the request
// returns.
class EntryPanel : public Dialog
{
    Q_OBJECT

public:
    static constexpr int QueryId = 1001;
    static constexpr int CategoryBoxId = 1007;
    static constexpr int StatusId = 1008;
    // The search button; it is also the default button, so Enter in the query field searches.
    static constexpr int SearchButtonId = 1020;

    // The panel's search command.
    void StartSearch();
    // Called by the main window once it has filled the result list for a requested search.
    void ResultsReady();

    bool OnCommand(int id, int code) override;

    QueryInput queryInput;
    ListGrid resultList;
    // The main window; receives the close request that carries a search. Not owned.
    Dialog* mainWindow = nullptr;
    // Run first whenever the panel opens, before its controls are set up: the main window makes the result
    // list's drawing surface there, when it is first needed.
    std::function<void()> beforeOpen;
    // True from the search command until the main window has taken the request.
    bool searchRequested = false;
    // The query of the last search command, as the panel's CaptureQuery took it from the field.
    std::string query;
    // The selected item of the category box at the last search command (0 or -1: every category).
    int category = 0;

protected:
    // What sets one entry panel apart from the other when it is made and opened.
    struct Setup
    {
        int templateId = 0;
        // The id under which the query field reports to the panel.
        int queryNotifyId = 0;
        // Whether typed keys go through the phonetic key conversion.
        bool transliterate = false;
        // The left margin of the number column.
        int numberMargin = 0;
        FontDescription inputFont;
        // The result list's place in the panel.
        Rect resultPlace;
    };

    EntryPanel(const Setup& setup, QWidget* parent);

    void DoDataExchange() override;
    // The opening shared by both panels: the main window's preparation, the icon, the query field's font, the
    // result list in its place and the category box back at every category. Derived panels call it first.
    bool OnInitDialog() override;

    // Reads the query field (and any options of the panel) into `query` for a search command.
    virtual void CaptureQuery() = 0;
    // The status line's request for text when the captured query has nothing to search for, or nullptr when it
    // has: a search without text would list every entry.
    virtual const char* EmptyQueryRequest() const = 0;
    // The status line once a search has found `count` rows.
    virtual std::string ResultStatus(int count) const = 0;
    // Makes the result list show the rows the main window has just filled.
    virtual void ShowResults();
    // The result list grows with the panel; the anchored controls follow by themselves.
    void OnSizeChange(int dx, int dy) override;
    // Up, Down, Page Up, Page Down, Home and End in the query field move the result list.
    bool OnNavigationKey(int code);

private:
    // The result list's place for the panel's size.
    Rect ResultRect() const;
    // Makes the result list's rows, once.
    void EnsureResultRows();
    Font inputFont;
    Rect resultPlace;
    bool resultRowsMade = false;
};

} // namespace kosha
