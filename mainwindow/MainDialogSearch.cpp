// The searches that the main window runs on behalf of the two entry panels, the main window's part in
// setting up the panels' result lists, and what the lists do with an activated or copied row. A panel never
// reads the entry table: it stores its query, sets `searchRequested` and sends this window its close request,
// and the close handler calls ServePanelSearch before anything else.

#include "mainwindow/MainDialog.h"

#include "data/CategoryNames.h"
#include "data/EntrySearch.h"
#include "data/EntryUnicodeText.h"
#include "data/NormaliseQuery.h"

#include <QClipboard>
#include <QGuiApplication>
#include <array>
#include <string>

namespace kosha {

namespace {

// The category filter of a panel's request: index 0 or a negative index means every category, any other the
// exact name that CategoryNames gives it.
EntrySearch::CategoryFilter FilterFor(int category)
{
    if (category <= 0) {
        return std::nullopt;
    }
    return CategoryNames::At(category);
}

// Appends entry row `row` as result number n (0-based): its running number, then columns 1 to 4 of the entry.
// The texts go from the entry list's pool straight into the result list's pool; nothing else is copied.
void AppendResult(const ListGrid& entries, int row, ListGrid& results, int n)
{
    results.InsertRow(n, std::to_string(n + 1));
    for (int column = 1; column <= 4; ++column) {
        results.SetCellText(n, column, entries.CellView(row, column));
    }
}

} // namespace

bool MainDialog::ServePanelSearch()
{
    // The Latin panel's request is served first; only one request is taken per close request.
    if (latinPanel.searchRequested) {
        latinPanel.searchRequested = false;
        ListGrid& results = latinPanel.resultList;
        EntrySearch::Latin(entryList.Model(), latinPanel.query, FilterFor(latinPanel.category),
                           [&](int n, int row) { AppendResult(entryList, row, results, n); });
        latinPanel.ResultsReady();
        return true;
    }
    if (scriptPanel.searchRequested) {
        scriptPanel.searchRequested = false;
        const std::string& query = scriptPanel.query;
        const std::string folded = NormaliseQuery(query);
        ListGrid& results = scriptPanel.resultList;
        EntrySearch::Script(entryList.Model(), query, folded, FilterFor(scriptPanel.category), scriptPanel.mainTextOnly,
                            scriptPanel.matchAtStart,
                            [&](int n, int row) { AppendResult(entryList, row, results, n); });
        scriptPanel.ResultsReady();
        return true;
    }
    return false;
}

void MainDialog::WirePanels()
{
    scriptPanel.mainWindow = this;
    latinPanel.mainWindow = this;
    scriptPanel.beforeOpen = [this] { CreatePanelSurface(); };
    latinPanel.beforeOpen = [this] { CreatePanelSurface(); };
    for (ListGrid* list : {&scriptPanel.resultList, &latinPanel.resultList}) {
        list->onRowActivated = [this, list](int row) { ShowEntryDetails(*list, row); };
        list->onCopyRow = [list](int row) { CopyEntryRow(*list, row); };
    }
}

void MainDialog::ShowEntryDetails(const ListGrid& list, int row)
{
    for (std::size_t c = 0; c < detailsDialog.columnTexts.size(); ++c) {
        detailsDialog.columnTexts[c] = list.GetCellText(row, static_cast<int>(c));
    }
    detailsDialog.RunModal(list.window());
}

void MainDialog::CopyEntryRow(const ListGrid& list, int row)
{
    // Columns 0 to 4 hold an entry in every list of the program.
    std::array<std::string_view, 5> columns;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        columns[c] = list.CellView(row, static_cast<int>(c));
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(EntryUnicodeText::Compose(columns)));
}

void MainDialog::SetPanelHeaderImages()
{
    scriptPanel.resultList.SetHeaderImage(&headerImageSurface);
    latinPanel.resultList.SetHeaderImage(&headerImageSurface);
}

void MainDialog::SetPanelColumnColours()
{
    for (ListGrid* list : {&scriptPanel.resultList, &latinPanel.resultList}) {
        list->SetColumnBackColour(1, Rgb(240, 240, 250));
        list->SetColumnBackColour(0, Rgb(250, 240, 240));
        list->SetColumnBackColour(2, Rgb(240, 250, 240));
    }
}

void MainDialog::CreatePanelSurface()
{
    // Made when a panel first opens rather than at start-up: a picture of the screen's width that a session
    // without a search never draws on.
    if (!panelListSurface.IsCreated()) {
        panelListSurface.Create(ClientRect().Width() + 100,
                                LayoutUnits(ListSurfaceUnits) + LayoutUnits(PanelSurfaceExtraUnits));
        panelListSurface.SetTransparentBackground(true);
    }
}

void MainDialog::SetPanelSurfaces(int width, int height)
{
    // Both panels draw on the one shared surface; only one of them is ever open at a time.
    scriptPanel.resultList.SetSurface(&panelListSurface, width, height);
    latinPanel.resultList.SetSurface(&panelListSurface, width, height);
}

} // namespace kosha
