#pragma once

#include "data/EntryBlock.h"
#include "data/ScriptCodec.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace kosha::lookup_test {

// The entry block that the program embeds, read once.
inline const std::string& RealEntryBlock()
{
    static const std::string block = [] {
        std::ifstream in(KOSHA_ENTRY_BLOCK_FILE, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return block;
}

// A small entry block: each row a headword (code 11, a noun) and its meanings in Unicode Devanagari, encoded
// to glyph codes. Rows must be given in the order of their folded headwords.
inline std::string SmallEntryBlock(const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::deque<std::string> codes;
    std::vector<EntryRecord> records;
    for (const auto& [headword, meanings] : rows) {
        codes.push_back(ScriptCodec::Encode(meanings).codes);
        records.push_back({11, headword, codes.back(), {}, {}});
    }
    return EntryBlock::Build(records);
}

} // namespace kosha::lookup_test
