#include "tools/entry-block/EntryBlockBuilder.h"

#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"

#include <algorithm>

namespace kosha {

namespace {

// The parts of one numbered meaning: FreeDict separates synonyms inside a numbered line with commas.
std::vector<std::string_view> SplitMeaning(std::string_view meaning)
{
    std::vector<std::string_view> parts;
    while (!meaning.empty()) {
        const std::size_t comma = meaning.find(',');
        std::string_view part = meaning.substr(0, comma);
        while (!part.empty() && part.front() == ' ') {
            part.remove_prefix(1);
        }
        while (!part.empty() && part.back() == ' ') {
            part.remove_suffix(1);
        }
        if (!part.empty()) {
            parts.push_back(part);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        meaning.remove_prefix(comma + 1);
    }
    return parts;
}

// Appends units to `text`, separated by `separator`, as long as they fit into `limit` bytes; stops at the
// first unit that does not fit, so that what is kept is always a leading run of whole units. Returns
// whether every unit went in.
bool AppendWhileFits(std::string& text, const std::vector<std::string>& units, std::string_view separator,
                     std::size_t limit)
{
    for (const std::string& unit : units) {
        const std::size_t needed = (text.empty() ? 0 : separator.size()) + unit.size();
        if (text.size() + needed > limit) {
            return false;
        }
        if (!text.empty()) {
            text += separator;
        }
        text += unit;
    }
    return true;
}

// A single meaning too long for text2 is cut between words: a space is never inside a letter cluster.
std::vector<std::string> Words(const std::string& codes)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= codes.size()) {
        const std::size_t space = codes.find(' ', start);
        const std::size_t end = space == std::string::npos ? codes.size() : space;
        if (end > start) {
            words.push_back(codes.substr(start, end - start));
        }
        if (space == std::string::npos) {
            break;
        }
        start = space + 1;
    }
    return words;
}

} // namespace

std::string EntryBlockBuilder::MeaningSeparator()
{
    return ", ";
}

std::string EntryBlockBuilder::LatinKey(std::string_view headword)
{
    std::string key;
    key.reserve(headword.size());
    for (char c : headword) {
        if (c >= 'A' && c <= 'Z') {
            key.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if ((c >= 'a' && c <= 'z') || c == '-') {
            key.push_back(c);
        } else if (c == ' ') {
            key.push_back('_');
        }
    }
    return key;
}

void EntryBlockBuilder::Add(const DictionaryEntry& entry)
{
    Record record;
    record.text1 = LatinKey(entry.headword);
    // Every meaning, split into its comma-separated parts and encoded; a part that holds a character
    // without a glyph (a Latin word, say) is dropped.
    std::vector<std::vector<std::string>> meanings;
    for (const std::string& meaning : entry.meanings) {
        std::vector<std::string> units;
        for (std::string_view part : SplitMeaning(meaning)) {
            ScriptEncodeResult encoded = ScriptCodec::Encode(part);
            if (encoded.ok && !encoded.codes.empty()) {
                units.push_back(std::move(encoded.codes));
            } else {
                ++unencodable;
            }
        }
        if (!units.empty()) {
            meanings.push_back(std::move(units));
        }
    }
    if (record.text1.empty() || meanings.empty()) {
        ++counts.leftOut;
        return;
    }

    bool cut = false;
    if (record.text1.size() > MaxKeyLength) {
        record.text1.resize(MaxKeyLength);
        cut = true;
    }

    const std::string separator = MeaningSeparator();
    if (!AppendWhileFits(record.text2, meanings.front(), separator, EntryBlock::MaxScriptTextLength)) {
        cut = true;
        if (record.text2.empty()) {
            AppendWhileFits(record.text2, Words(meanings.front().front()), " ", EntryBlock::MaxScriptTextLength);
        }
    }

    std::vector<std::string> further;
    for (std::size_t m = 1; m < meanings.size(); ++m) {
        further.insert(further.end(), meanings[m].begin(), meanings[m].end());
    }
    if (!AppendWhileFits(record.text3, further, separator, EntryBlock::MaxScriptTextLength)) {
        cut = true;
    }

    // Each part is folded on its own: the folding moves marks across neighbouring glyphs, and a mark must
    // not move across the separator into the next meaning.
    std::vector<std::string> folded;
    for (const std::vector<std::string>& units : meanings) {
        for (const std::string& unit : units) {
            folded.push_back(NormaliseQuery(unit));
        }
    }
    if (!AppendWhileFits(record.text4, folded, separator, EntryBlock::MaxScriptTextLength)) {
        cut = true;
    }

    record.code = static_cast<std::uint8_t>(10 + CategoryNames::IndexOfPartOfSpeech(entry.partOfSpeech));
    if (cut) {
        ++counts.cut;
    }
    records.push_back(std::move(record));
}

std::string EntryBlockBuilder::Build()
{
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.text1 < b.text1; });
    std::vector<EntryRecord> views;
    views.reserve(records.size());
    for (const Record& record : records) {
        views.push_back({record.code, record.text1, record.text2, record.text3, record.text4});
    }
    std::string block = EntryBlock::Build(views);
    counts.written = records.size();
    return block;
}

} // namespace kosha
