// MainDialog: the entry list and its query box. Wiring at construction, placement and set-up of the
// list during initialisation, LoadEntries, which fills the list from the embedded entry block (and its
// headwords from the article block), and the find that follows what the user types into the query box.

#include "mainwindow/MainDialog.h"

#include "common/ProgramTexts.h"
#include "data/ArticleBlock.h"
#include "data/EntryBlock.h"
#include "data/EntryKeyMap.h"
#include "data/EntryListLoader.h"
#include "data/EntryListTexts.h"
#include "data/HeadwordFold.h"
#include "panels/ColumnCaptions.h"
#include "panels/LatinCellFont.h"
#include "platform/MessageBox.h"
#include "platform/ProcessExit.h"
#include "platform/Resources.h"

namespace kosha {

namespace {

// Places of the query box in the banner: x 100, 26 pixels above the banner's lower edge.
constexpr int QueryLeft = 100;
constexpr int QueryAbove = 26;
constexpr int QueryWidth = 140;
constexpr int QueryHeight = 22;
// The no-match mark: right of the menu button (or of the query box), as tall as the box.
constexpr int MarkGap = 8;
constexpr const char* NoMatchText = "No match";

// The entry list's columns, as the loader fills them.
constexpr int SerialColumn = EntryListLoader::SerialColumn;
constexpr int KeyColumn = EntryListLoader::KeyColumn;
constexpr int MainTextColumn = EntryListLoader::MainTextColumn;
constexpr int FurtherTextColumn = EntryListLoader::FurtherTextColumn;
constexpr int CategoryColumn = EntryListLoader::CategoryColumn;
constexpr int SecondKeyColumn = EntryListLoader::SecondKeyColumn;
constexpr int MainKeyColumn = EntryListLoader::MainKeyColumn;
constexpr int FoldedKeyColumn = EntryListLoader::FoldedKeyColumn;
constexpr int ColumnCount = EntryListLoader::ColumnCount;

MainDialog::EntryBlockSource& CurrentEntryBlockSource()
{
    static MainDialog::EntryBlockSource source;
    return source;
}

MainDialog::EntryBlockSource& CurrentArticleBlockSource()
{
    static MainDialog::EntryBlockSource source;
    return source;
}

std::optional<std::string_view> LoadBlock(const MainDialog::EntryBlockSource& source, int id)
{
    if (source) {
        return source();
    }
    return LoadResourceBytes(DataResourceType, id);
}

} // namespace

MainDialog::EntryBlockSource MainDialog::SetEntryBlockSource(EntryBlockSource source)
{
    EntryBlockSource previous = std::move(CurrentEntryBlockSource());
    CurrentEntryBlockSource() = std::move(source);
    return previous;
}

MainDialog::EntryBlockSource MainDialog::SetArticleBlockSource(EntryBlockSource source)
{
    EntryBlockSource previous = std::move(CurrentArticleBlockSource());
    CurrentArticleBlockSource() = std::move(source);
    return previous;
}

void MainDialog::DoDataExchange()
{
    BindControl(QueryInputId, queryInput);
}

void MainDialog::WireEntryList()
{
    queryInput.SetTarget(this, QueryInputId, false);
    entryList.AttachInput(&queryInput);
    entryList.SetNotifyTarget(this);
    // A double-click on a row, or Enter in the list, opens the entry's details; letters typed in the list still
    // go to the query box.
    entryList.SetNoActivate(false);
    entryList.onRowActivated = [this](int row) { ShowEntryDetails(entryList, row); };
    entryList.onCopyRow = [this](int row) { CopyEntryRow(entryList, row); };
    noMatchMark.setText(QString::fromLatin1(NoMatchText));
    noMatchMark.setAlignment(Qt::AlignCenter);
    // Red on the parchment of the banner's plates, so that it reads on the saffron band.
    noMatchMark.setStyleSheet("QLabel { background: #fcf6ea; color: #b00018; border: 1px solid #b00018;"
                              " border-radius: 4px; padding: 0 6px; font-weight: bold; }");
    noMatchMark.setAccessibleName(QString::fromLatin1(NoMatchText));
    noMatchMark.hide();
    WireMeaningNotes();
}

void MainDialog::SetKeyMap()
{
    KeyMapFrom = EntryKeyMap::FromText;
    KeyMapTo = EntryKeyMap::ToText;
}

void MainDialog::SetEntryListHeaderImage()
{
    entryList.SetHeaderImage(&headerImageSurface);
}

void MainDialog::PlaceEntryList()
{
    // The list between the banner and the footer; Relayout places it again at every size change.
    const Rect client = ClientRect();
    entryList.setParent(this);
    entryList.setGeometry(1, BannerHeight, client.Width() - 2,
                          std::max(client.Height() - BannerHeight - FooterHeight, 0));
    entryList.show();
    queryInput.setGeometry(QueryLeft, BannerHeight - QueryAbove, QueryWidth, QueryHeight);
    noMatchMark.setParent(this);
    noMatchMark.hide();
}

void MainDialog::PlaceNoMatchMark()
{
    const QWidget* menu = ControlWidget(MenuButtonId);
    const QRect beside = menu != nullptr ? menu->geometry() : queryInput.geometry();
    const QRect box = queryInput.geometry();
    // The mark, or the note that takes its place, as wide as its text within the window.
    const int left = beside.right() + 1 + MarkGap;
    for (QLabel* label : {&noMatchMark, &formsNote}) {
        const int shown = std::min(label->sizeHint().width(), std::max(width() - left - MarkGap, 0));
        label->setGeometry(left, box.top(), shown, box.height());
    }
}

void MainDialog::SetUpEntryList()
{
    const int width = ClientRect().Width();
    entryList.SetGridFont(21, smallScreen ? 6 : 7, 100, 0, FaceRole::ScriptFace);
    const int rowHeight = smallScreen ? 21 : 23;
    entryList.SetHeaderHeight(rowHeight);
    entryList.SetRowHeight(rowHeight);
    entryList.SetColumnCount(ColumnCount);
    entryList.SetColumnMargins(SerialColumn, 5, 3);
    entryList.SetColumnMargins(KeyColumn, 15, 3);
    entryList.SetColumnMargins(MainTextColumn, 15, 3);
    entryList.SetColumnMargins(FurtherTextColumn, 5, 3);
    entryList.SetColumnMargins(CategoryColumn, 5, 3);

    // The list draws on a picture 100 pixels wider than the window and a row taller than the list; the list
    // grows it when the window grows.
    const int surfaceHeight = entryList.height() + rowHeight;
    listSurface.Create(width + 100, surfaceHeight);
    listSurface.SetTransparentBackground(true);
    entryList.SetSurface(&listSurface, width + 100, surfaceHeight);
    entryList.SetSurfaceGrows(true);

    entryList.SetColumn(SerialColumn, 70, EntryListCaption(0), TextCentre);
    entryList.SetColumn(KeyColumn, 200, EntryListCaption(1), TextLeft);
    entryList.SetColumn(MainTextColumn, width - 450, EntryListCaption(2), TextLeft);
    entryList.SetColumn(FurtherTextColumn, 0, EntryListCaption(3), TextLeft);
    entryList.SetColumn(CategoryColumn, 100, EntryListCaption(4), TextLeft);
    entryList.SetColumn(SecondKeyColumn, 0, "", TextLeft);
    entryList.SetColumn(MainKeyColumn, 0, "", TextLeft);
    entryList.SetColumn(FoldedKeyColumn, 0, "", TextLeft);
    // The English name of each column beside its Hindi caption, and the meaning column takes what the others
    // leave of the window's width.
    for (int column = SerialColumn; column <= CategoryColumn; ++column) {
        entryList.SetColumnSecondCaption(column, EnglishColumnCaption(column), &LatinHeaderFont());
    }
    entryList.SetStretchColumn(MainTextColumn, MinimumMeaningWidth, MaximumMeaningWidth);

    LoadEntries();
}

void MainDialog::LoadEntries()
{
    // The busy pointer only while the window shows: at start-up, loading the pointer shapes would only delay the
    // first frame (the arrow comes after it, MainDialog.cpp).
    const bool showing = isVisible();
    if (showing) {
        setCursor(waitCursor);
    }

    // The block is built with the program, but it is checked against its real size before anything
    // reads it: a count or a length that runs past the end ends the program with a clear message
    // instead of reading memory that is not the block's.
    const std::optional<std::string_view> found = LoadBlock(CurrentEntryBlockSource(), DataResource);
    if (!found) {
        ShowMessage(this, EntryMissingText, ErrorCaption, MessageIcon::Stop);
        ExitProcess(ExitDataError);
        return;
    }
    // The article block is optional: one that is missing, fails its check or belongs to other entries is left
    // aside, and the rows show their keys and the details the column texts.
    std::string_view checked;
    if (const std::optional<std::string_view> block = LoadBlock(CurrentArticleBlockSource(), ArticleResource);
        block && ArticleBlock::Check(*block).empty()) {
        checked = *block;
    }
    // The loader checks each record before it reads it, in the same pass that fills the list, and leaves
    // the list empty when it finds a fault.
    const bool sound =
        EntryListLoader::Load(entryList.Model(), *found, EntryKeyMap(KeyMapFrom, KeyMapTo), checked).empty();
    articles = sound && EntryListLoader::ArticlesFit(checked, *found) ? checked : std::string_view();
    if (sound) {
        MakeMeaningEngines(*found);
    }
    entryList.RowsReplaced();
    if (!sound) {
        ShowMessage(this, EntryDamagedText, ErrorCaption, MessageIcon::Stop);
        ExitProcess(ExitDataError);
        return;
    }

    const Font& latinFont = LatinCellFont();
    entryList.SetColumnFont(KeyColumn, &latinFont);
    entryList.SetColumnFont(SerialColumn, &latinFont);
    entryList.SetColumnFont(CategoryColumn, &latinFont);

    ScrollInfo scroll = entryList.GetScrollInfo(Qt::Vertical);
    scroll.page = 5;
    entryList.SetScrollInfo(Qt::Vertical, scroll);

    entryList.RecalcRows();
    // At start-up the list is drawn when the window is first shown, at its real size; drawn here as well, it
    // would be drawn twice.
    if (entryList.isVisible()) {
        entryList.Redraw(true);
    }
    if (showing) {
        setCursor(arrowCursor);
    }
}

void MainDialog::FindEntry()
{
    // Case, spaces (or the key's underscores), hyphens and apostrophes do not separate a match: the typed text
    // and the keys are compared in their folded forms. The folded keys ascend, so a binary search finds the
    // first row whose folded key is not below the query: of several entries with one headword (a noun and a
    // verb) the first, and with no equal key the first that the query begins. With none of those, the binary
    // search's neighbour, and the mark that says so.
    const std::string typed = queryInput.Text();
    const ListGridPool& keys = entryList.Model().Pool();
    const HeadwordFind found = FindHeadword(
        keys.GetRowCount(), [&keys](int row) { return keys.CellView(row, FoldedKeyColumn); }, typed);
    const bool begins = found.match != HeadwordFind::Match::None;
    const std::string folded = FoldHeadword(typed);
    // A word without an entry of its own may be a form of one (waters, ran): the list lands on the base word. With
    // nothing that begins with it either, the mark offers the nearest headwords (MainDialogForms.cpp).
    const int meant = FindMeantEntry(typed, found.match);
    const int row = meant >= 0 ? meant : begins ? found.row : entryList.FindRow(FoldedKeyColumn, folded);
    if (row >= 0) {
        entryList.SelectRow(row);
    }
    const bool noMatch = meant < 0 && !begins && !folded.empty();
    if (noMatch) {
        PlaceNoMatchMark();
        noMatchMark.raise();
    }
    noMatchMark.setVisible(noMatch);
}

} // namespace kosha
