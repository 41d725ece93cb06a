/*
 * Turns an entry block into rows of the entry list in a single pass. Records are read one after
 * another from just past the header, and each gives one row. Its cells take the record's texts,
 * its category's name and two of its texts passed through the key map.
 */
#include "mainwindow/EntryListLoader.h"

#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/EntryKeyMap.h"
#include "listgrid/ListGrid.h"

#include <charconv>

namespace kosha {

namespace {

// The list's column indexes: each record field goes to the column named here.
constexpr int SerialColumn = 0;
constexpr int KeyColumn = 1;
constexpr int MainTextColumn = 2;
constexpr int FurtherTextColumn = 3;
constexpr int CategoryColumn = 4;
constexpr int SecondKeyColumn = 5;
constexpr int MainKeyColumn = 6;

} // namespace

void EntryListLoader::Fill(ListGrid& list, std::string_view block, const EntryKeyMap& keyMap)
{
    const int count = EntryBlock::EntryCount(block);
    list.AllocateRows(count + SpareRows, EntryBlock::TextVolume(block) + SparePool);

    // The mapped keys are made in a buffer of their own: the mapping works on copies.
    char mapped[256];
    char number[16];
    // ReadRecord returns the offset of the next record, so records must be read strictly in order.
    std::size_t p = EntryBlock::HeaderSize;
    for (int r = 0; r < count; ++r) {
        // Rows are numbered from 1, so row 0 shows "1".
        const char* numberEnd = std::to_chars(number, number + sizeof number, r + 1).ptr;
        list.InsertRow(r, number, 0, static_cast<int>(numberEnd - number));
        EntryRecord record;
        p = EntryBlock::ReadRecord(block, p, record);
        list.SetCellText(r, CategoryColumn, CategoryNames::At(EntryBlock::CategoryIndex(record.code)));
        list.SetCellText(r, KeyColumn, record.text1);
        list.SetCellText(r, MainTextColumn, record.text2);
        keyMap.MapInto(record.text2, mapped);
        // The mapped key is cut to its source text's length, one byte for each byte.
        list.SetCellText(r, MainKeyColumn, mapped, 0, static_cast<int>(record.text2.size()));
        list.SetCellText(r, FurtherTextColumn, record.text3);
        keyMap.MapInto(record.text4, mapped);
        list.SetCellText(r, SecondKeyColumn, mapped, 0, static_cast<int>(record.text4.size()));
    }
}

} // namespace kosha
