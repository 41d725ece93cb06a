// The searches that the main window runs on behalf of the two entry panels, the main window's part in
// setting up the panels' result lists, and what the three lists do with an activated or copied row. A panel never
// reads the entry table: it stores its query, sets `searchRequested` and sends this window its close request,
// and the close handler calls ServePanelSearch before anything else.

#include "mainwindow/MainDialog.h"

#include "data/ArticleBlock.h"
#include "data/CategoryNames.h"
#include "data/EntryListLoader.h"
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

// The hidden column of a result list that holds the running number of the entry the row stands for.
constexpr int ResultEntryColumn = 5;

// Appends entry row `row` as result number n (0-based): its running number, then columns 1 to 4 of the entry,
// and the entry's own running number in the hidden column. The texts go from the entry list's pool straight
// into the result list's pool; nothing else is copied.
void AppendResult(const ListGrid& entries, int row, ListGrid& results, int n)
{
    results.InsertRow(n, std::to_string(n + 1));
    for (int column = 1; column <= 4; ++column) {
        results.SetCellText(n, column, entries.CellView(row, column));
    }
    results.SetCellText(n, ResultEntryColumn, entries.CellView(row, EntryListLoader::SerialColumn));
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
        list->onCopyRow = [this, list](int row) { CopyEntryRow(*list, row); };
    }
}

int MainDialog::EntryRowOf(const ListGrid& list, int row) const
{
    if (row < 0 || row >= list.GetRowCount()) {
        return -1;
    }
    if (&list == &entryList) {
        return row;
    }
    // A result row names its entry by the entry's running number.
    int number = 0;
    const std::string_view digits = list.CellView(row, ResultEntryColumn);
    for (char c : digits) {
        if (c < '0' || c > '9' || number > entryList.GetRowCount()) {
            return -1;
        }
        number = 10 * number + (c - '0');
    }
    return number >= 1 && number <= entryList.GetRowCount() ? number - 1 : -1;
}

void MainDialog::PrepareEntryDetails(const ListGrid& list, int row)
{
    for (std::size_t c = 0; c < detailsDialog.columnTexts.size(); ++c) {
        detailsDialog.columnTexts[c] = list.GetCellText(row, static_cast<int>(c));
    }
    const int entry = EntryRowOf(list, row);
    detailsDialog.article = entry >= 0 && !articles.empty()
                                ? ArticleBlock::Article(articles, static_cast<std::size_t>(entry))
                                : std::vector<ArticleLine>();
}

void MainDialog::ShowEntryDetails(const ListGrid& list, int row)
{
    PrepareEntryDetails(list, row);
    detailsDialog.RunModal(list.window());
}

void MainDialog::CopyEntryRow(const ListGrid& list, int row) const
{
    // With an article block, the whole article; without one, columns 0 to 4, which hold an entry in every list
    // of the program.
    const int entry = EntryRowOf(list, row);
    std::string text;
    if (entry >= 0 && !articles.empty()) {
        text = EntryUnicodeText::ComposeArticle(ArticleBlock::Article(articles, static_cast<std::size_t>(entry)));
    }
    if (text.empty()) {
        std::array<std::string_view, 5> columns;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            columns[c] = list.CellView(row, static_cast<int>(c));
        }
        text = EntryUnicodeText::Compose(columns);
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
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
