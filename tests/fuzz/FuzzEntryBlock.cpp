// The entry block as the main window receives it: the loader checks and fills the entry list's model in one
// pass. Whatever the bytes, its verdict must be Check's, a refused block must leave no rows, and a sound one
// must give exactly the rows that a plain record-by-record read of the block gives, with every cell inside
// the pool.
#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/EntryKeyMap.h"
#include "data/EntryListLoader.h"
#include "listgrid/ListGridModel.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kosha;
    const std::string_view block(reinterpret_cast<const char*>(data), size);
    const EntryKeyMap keyMap(EntryKeyMap::FromText, EntryKeyMap::ToText);

    ListGridModel list;
    list.SetColumnCount(7);
    const std::string problem = EntryListLoader::Load(list, block, keyMap);
    if (problem != EntryBlock::Check(block)) {
        std::abort();
    }
    if (!problem.empty()) {
        if (list.GetRowCount() != 0) {
            std::abort();
        }
        return 0;
    }

    const int count = EntryBlock::EntryCount(block);
    if (list.GetRowCount() != count) {
        std::abort();
    }
    std::size_t p = EntryBlock::HeaderSize;
    for (int r = 0; r < count; ++r) {
        EntryRecord record;
        p = EntryBlock::ReadRecord(block, p, record);
        if (p > block.size()) {
            std::abort();
        }
        const std::string_view category = CategoryNames::At(EntryBlock::CategoryIndex(record.code));
        const bool same = list.CellView(r, 0) == std::to_string(r + 1) && list.CellView(r, 1) == record.text1 &&
                          list.CellView(r, 2) == record.text2 && list.CellView(r, 3) == record.text3 &&
                          list.CellView(r, 4) == category && list.CellView(r, 5) == keyMap.Map(record.text4) &&
                          list.CellView(r, 6) == keyMap.Map(record.text2);
        if (!same) {
            std::abort();
        }
    }
    // The type-ahead search runs on the loaded keys.
    if (count > 0) {
        list.FindRow(1, list.CellView(count / 2, 1));
    }
    return 0;
}
