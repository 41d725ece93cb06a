#pragma once

#include "data/EntryBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {

// Every record of an entry block, read one after another as its header counts them; the test fails where
// the records do not end exactly at the end of the block.
inline std::vector<EntryRecord> ReadAll(const std::string& block)
{
    std::vector<EntryRecord> records;
    std::size_t p = EntryBlock::HeaderSize;
    for (int r = 0; r < EntryBlock::EntryCount(block); ++r) {
        EntryRecord record;
        p = EntryBlock::ReadRecord(block, p, record);
        records.push_back(record);
    }
    EXPECT_EQ(p, block.size());
    return records;
}

} // namespace kosha
