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
#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

// The size of the result lists' shared picture when a panel first opens: wider and taller than a result list of a
// panel at its first size.
constexpr int PanelSurfaceWidth = 900;
constexpr int PanelSurfaceHeight = 700;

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
        EntrySearch::Latin(entryList.Model(), searchColumns, latinPanel.query, FilterFor(latinPanel.category),
                           [&](int n, int row) { AppendResult(entryList, row, results, n); });
        // Nothing found: the rows of the base word, or of the nearest headwords, with a status line that says so
        // (MainDialogForms.cpp).
        std::string status;
        if (results.GetRowCount() == 0) {
            int n = 0;
            for (int row : MeantRows(latinPanel.query, FilterFor(latinPanel.category), status)) {
                AppendResult(entryList, row, results, n++);
            }
        }
        latinPanel.ResultsReady();
        if (!status.empty()) {
            latinPanel.SetControlText(EntryPanel::StatusId, status);
        }
        return true;
    }
    if (scriptPanel.searchRequested) {
        scriptPanel.searchRequested = false;
        const std::string& query = scriptPanel.query;
        ListGrid& results = scriptPanel.resultList;
        // Hindi typed as it sounds (pani, khana) is found by the sound of the meanings (MainDialogForms.cpp).
        std::string status;
        if (scriptPanel.typeAsItSounds) {
            int n = 0;
            for (int row : RomanisedRows(query, FilterFor(scriptPanel.category), scriptPanel.matchAtStart, status)) {
                AppendResult(entryList, row, results, n++);
            }
        } else {
            const std::string folded = NormaliseQuery(query);
            EntrySearch::Script(entryList.Model(), searchColumns, query, folded, FilterFor(scriptPanel.category),
                                scriptPanel.mainTextOnly, scriptPanel.matchAtStart,
                                [&](int n, int row) { AppendResult(entryList, row, results, n); });
        }
        scriptPanel.ResultsReady();
        if (!status.empty()) {
            scriptPanel.SetControlText(EntryPanel::StatusId, status);
        }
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
    // The topic browser ties each Hindi line of an entry to the headwords it translates.
    topicBrowser.englishFor = [this](std::string_view codes) { return HeadwordsMeaning(codes); };
}

std::vector<std::string> MainDialog::HeadwordsMeaning(std::string_view codes) const
{
    // The Hindi search over the entries: the headwords with a meaning that is exactly the text, or else those
    // with a meaning of which it is whole words; each headword once, at most TiedHeadwords of them.
    constexpr std::size_t TiedHeadwords = 3;
    const std::string query(codes);
    const std::string folded = NormaliseQuery(query);
    const ListGridModel& model = entryList.Model();
    std::vector<std::string> ranked[2];
    EntrySearch::Script(model, searchColumns, query, folded, std::nullopt, false, false, [&](int, int row) {
        const EntrySearch::Rank rank =
            EntrySearch::ScriptRank(model.CellView(row, EntrySearch::MainKeyColumn),
                                    model.CellView(row, EntrySearch::SecondKeyColumn), query, folded);
        if (rank == EntrySearch::Rank::Other) {
            return;
        }
        std::vector<std::string>& list = ranked[rank == EntrySearch::Rank::Exact ? 0 : 1];
        std::string headword(model.CellView(row, EntrySearch::LatinColumn));
        if (list.size() < TiedHeadwords && std::find(list.begin(), list.end(), headword) == list.end()) {
            list.push_back(std::move(headword));
        }
    });
    return !ranked[0].empty() ? ranked[0] : ranked[1];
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
    // Made when a panel first opens rather than at start-up: a picture that a session without a search never
    // draws on. A result list that outgrows it (a panel made larger) grows it.
    if (!panelListSurface.IsCreated()) {
        panelListSurface.Create(PanelSurfaceWidth, PanelSurfaceHeight);
        panelListSurface.SetTransparentBackground(true);
    }
}

void MainDialog::SetPanelSurfaces()
{
    const int width = PanelSurfaceWidth;
    const int height = PanelSurfaceHeight;
    // Both panels draw on the one shared surface; only one of them is ever open at a time.
    scriptPanel.resultList.SetSurface(&panelListSurface, width, height);
    latinPanel.resultList.SetSurface(&panelListSurface, width, height);
}

} // namespace kosha
