#pragma once

#include "chart/CharacterChart.h"
#include "listgrid/ListGrid.h"
#include "typing/QueryInput.h"
#include "platform/Dialog.h"
#include "platform/Font.h"

#include <functional>
#include <string>

namespace kosha {

// The modal panel (template 149) in which the user searches the entry table for Hindi text: typed through the
// phonetic key conversion or picked from the embedded character chart, narrowed to one category and by two
// options. The panel does not search by itself: its search command stores the query and options, sets
// `searchRequested` and sends the main window its close request, whose handler fills the result list and calls
// ResultsReady before the request returns.
class ScriptEntryPanel final : public Dialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 149;
    static constexpr int QueryId = 1001;
    static constexpr int QueryNotifyId = 102;
    static constexpr int CategoryBoxId = 1007;
    static constexpr int StatusId = 1008;
    static constexpr int ChartFrameId = 1010;
    static constexpr int MainTextBoxId = 1011;
    static constexpr int StartBoxId = 1012;
    // The search button; it is also the default button, so Enter in the query field searches.
    static constexpr int SearchButtonId = 1020;

    explicit ScriptEntryPanel(QWidget* parent = nullptr);

    // The panel's search command.
    void StartSearch();
    // Called by the main window once it has filled the result list for a requested search.
    void ResultsReady();

    bool OnCommand(int id, int code) override;

    QueryInput queryInput;
    ListGrid resultList;
    // The check boxes as they were at the last search command.
    bool mainTextOnly = false;
    bool matchAtStart = false;
    CharacterChart chart;
    // The main window; receives the close request that carries a search. Not owned.
    Dialog* mainWindow = nullptr;
    // Run first whenever the panel opens, before its controls are set up: the main window makes the result
    // list's drawing surface there, when it is first needed.
    std::function<void()> beforeOpen;
    // True from the search command until the main window has taken the request.
    bool searchRequested = false;
    // The query as captured by the search command, unchanged.
    std::string query;
    // The selected item of the category box at the last search command (0 or -1: every category).
    int category = 0;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;

private:
    Font inputFont;
};

} // namespace kosha
