// MainDialog: the entry list and its query box. Wiring at construction, placement and set-up of the
// list during initialisation, LoadEntries, which fills the list from the embedded entry block, and the
// find that follows what the user types into the query box.

#include "mainwindow/MainDialog.h"

#include "common/ProgramTexts.h"
#include "data/EntryBlock.h"
#include "data/EntryKeyMap.h"
#include "data/EntryListLoader.h"
#include "data/EntryListTexts.h"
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

// The entry list's columns, as the loader fills them.
constexpr int SerialColumn = EntryListLoader::SerialColumn;
constexpr int KeyColumn = EntryListLoader::KeyColumn;
constexpr int MainTextColumn = EntryListLoader::MainTextColumn;
constexpr int FurtherTextColumn = EntryListLoader::FurtherTextColumn;
constexpr int CategoryColumn = EntryListLoader::CategoryColumn;
constexpr int SecondKeyColumn = EntryListLoader::SecondKeyColumn;
constexpr int MainKeyColumn = EntryListLoader::MainKeyColumn;
constexpr int ColumnCount = EntryListLoader::ColumnCount;

MainDialog::EntryBlockSource& CurrentEntryBlockSource()
{
    static MainDialog::EntryBlockSource source;
    return source;
}

std::optional<std::string_view> LoadEntryBlock()
{
    if (const MainDialog::EntryBlockSource& source = CurrentEntryBlockSource()) {
        return source();
    }
    return LoadResourceBytes(DataResourceType, DataResource);
}

} // namespace

MainDialog::EntryBlockSource MainDialog::SetEntryBlockSource(EntryBlockSource source)
{
    EntryBlockSource previous = std::move(CurrentEntryBlockSource());
    CurrentEntryBlockSource() = std::move(source);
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
    entryList.SetNoActivate(true);
    entryList.onCopyRow = [this](int row) { CopyEntryRow(entryList, row); };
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
    const Rect client = ClientRect();
    const int bannerHeight = LayoutUnits(BannerUnits);
    entryList.setParent(this);
    entryList.setGeometry(1, bannerHeight, client.Width() - 2, LayoutUnits(ListUnits));
    entryList.show();
    queryInput.setGeometry(QueryLeft, bannerHeight - QueryAbove, QueryWidth, QueryHeight);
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

    const int surfaceHeight = LayoutUnits(ListSurfaceUnits);
    listSurface.Create(width + 100, surfaceHeight);
    listSurface.SetTransparentBackground(true);
    entryList.SetSurface(&listSurface, width + 100, surfaceHeight);

    entryList.SetColumn(SerialColumn, 70, EntryListCaption(0), TextCentre);
    entryList.SetColumn(KeyColumn, 200, EntryListCaption(1), TextLeft);
    entryList.SetColumn(MainTextColumn, width - 450, EntryListCaption(2), TextLeft);
    entryList.SetColumn(FurtherTextColumn, 0, EntryListCaption(3), TextLeft);
    entryList.SetColumn(CategoryColumn, 100, EntryListCaption(4), TextLeft);
    entryList.SetColumn(SecondKeyColumn, 0, "", TextLeft);
    entryList.SetColumn(MainKeyColumn, 0, "", TextLeft);

    LoadEntries();
}

void MainDialog::LoadEntries()
{
    setCursor(waitCursor);

    // The block is built with the program, but it is checked against its real size before anything
    // reads it: a count or a length that runs past the end ends the program with a clear message
    // instead of reading memory that is not the block's.
    const std::optional<std::string_view> found = LoadEntryBlock();
    if (!found) {
        ShowMessage(this, EntryMissingText, ErrorCaption, MessageIcon::Stop);
        ExitProcess(ExitDataError);
        return;
    }
    // The loader checks each record before it reads it, in the same pass that fills the list, and leaves
    // the list empty when it finds a fault.
    const bool sound = EntryListLoader::Load(entryList.Model(), *found, EntryKeyMap(KeyMapFrom, KeyMapTo)).empty();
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
    entryList.Redraw(true);
    setCursor(arrowCursor);
}

void MainDialog::FindEntry()
{
    std::string key = queryInput.Text();
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // The first row whose key equals the typed text or, with none, the first that it begins: of several
    // entries with one headword (a noun and a verb), the first. Otherwise the binary search's neighbour.
    const ListGridPool& keys = entryList.Model().Pool();
    const int first = keys.LowerBound(KeyColumn, key);
    const bool begins = first >= 0 && first < keys.GetRowCount() && keys.CellView(first, KeyColumn).starts_with(key);
    const int row = begins ? first : entryList.FindRow(KeyColumn, key);
    if (row >= 0) {
        entryList.SelectRow(row);
    }
}

} // namespace kosha
