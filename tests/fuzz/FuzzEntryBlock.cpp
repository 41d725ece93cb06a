// The entry block as the main window receives it: Check decides, and only a block that passes is
// read record by record into a list model the way the entry list is filled. Whatever the bytes,
// Check must either refuse them with a message or let every read that follows stay inside them.
#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/EntryKeyMap.h"
#include "listgrid/ListGridModel.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kosha;
    const std::string_view block(reinterpret_cast<const char*>(data), size);
    const std::string problem = EntryBlock::Check(block);
    if (!problem.empty()) {
        return 0;
    }

    const int count = EntryBlock::EntryCount(block);
    const int volume = EntryBlock::TextVolume(block);
    if (count < 0 || volume < 0) {
        std::abort();
    }

    // The loader's pass: seven columns, sized from the header with the same spare room, the two
    // hidden keys mapped through a buffer of the longest script text.
    ListGridModel list;
    list.SetColumnCount(7);
    list.AllocateRows(count + 1000, volume + 500000);
    const EntryKeyMap keyMap(EntryKeyMap::FromText, EntryKeyMap::ToText);
    char mapped[EntryBlock::MaxScriptTextLength + 1];
    std::size_t p = EntryBlock::HeaderSize;
    for (int r = 0; r < count; ++r) {
        const std::string number = std::to_string(r + 1);
        list.InsertRow(r, number);
        EntryRecord record;
        p = EntryBlock::ReadRecord(block, p, record);
        if (p > block.size() || !EntryBlock::IsValidCode(record.code)) {
            std::abort();
        }
        const int category = EntryBlock::CategoryIndex(record.code);
        if (category < 0 || category >= static_cast<int>(CategoryNames::Count)) {
            std::abort();
        }
        if (record.text1.size() > EntryBlock::MaxText1Length || record.text2.size() > EntryBlock::MaxScriptTextLength ||
            record.text3.size() > EntryBlock::MaxScriptTextLength ||
            record.text4.size() > EntryBlock::MaxScriptTextLength) {
            std::abort();
        }
        list.SetCellText(r, 4, CategoryNames::At(category));
        list.SetCellText(r, 1, record.text1);
        list.SetCellText(r, 2, record.text2);
        keyMap.MapInto(record.text2, mapped);
        list.SetCellText(r, 6, mapped, 0, static_cast<int>(record.text2.size()));
        list.SetCellText(r, 3, record.text3);
        keyMap.MapInto(record.text4, mapped);
        list.SetCellText(r, 5, mapped, 0, static_cast<int>(record.text4.size()));
    }
    if (list.GetRowCount() != count) {
        std::abort();
    }
    // The type-ahead search runs on the loaded keys.
    if (count > 0) {
        list.FindRow(1, list.CellView(count / 2, 1));
    }
    return 0;
}
