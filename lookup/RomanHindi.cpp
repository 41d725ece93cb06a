#include "lookup/RomanHindi.h"

#include "data/EntryBlock.h"
#include "data/ScriptCodec.h"
#include "lookup/SoundKey.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <unordered_map>

namespace kosha {

namespace {

// The meanings of one of a row's texts (UTF-8): the stretches between commas and semicolons, without notes in
// brackets and without the spaces around them.
std::vector<std::string> Meanings(std::string_view text)
{
    std::vector<std::string> meanings;
    std::string current;
    int depth = 0;
    const auto flush = [&] {
        const auto first = current.find_first_not_of(' ');
        if (first != std::string::npos) {
            const auto last = current.find_last_not_of(' ');
            meanings.push_back(current.substr(first, last - first + 1));
        }
        current.clear();
    };
    for (char c : text) {
        if (c == '[' || c == '{' || c == '(') {
            ++depth;
        } else if (c == ']' || c == '}' || c == ')') {
            depth = std::max(0, depth - 1);
        } else if (depth > 0) {
            continue;
        } else if (c == ',' || c == ';') {
            flush();
        } else {
            current.push_back(c);
        }
    }
    flush();
    return meanings;
}

// The words of a meaning: the runs of bytes from 128 up (Devanagari), anything else parts them.
std::vector<std::string_view> Words(std::string_view meaning)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= meaning.size(); ++i) {
        if (i == meaning.size() || static_cast<unsigned char>(meaning[i]) < 0x80) {
            if (i > start) {
                words.push_back(meaning.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return words;
}

bool IsLatinLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

struct RomanHindi::Index
{
    std::unique_ptr<icu::Transliterator> transliterator;
    std::unordered_map<std::string, std::string> wordKeys;
    // Every meaning's key, one after the other.
    std::string keys;
    struct Item
    {
        std::uint32_t offset;
        std::uint32_t length;
        std::int32_t row;
        std::int32_t frequency; // how many meanings of the dictionary are this text
        std::int32_t text;      // which text: meanings with one text have one number
        bool main;              // one of the row's first sense, not of its further ones
    };
    std::vector<Item> items;
    int rowCount = 0;
    int textCount = 0;

    const std::string& WordKey(std::string_view word)
    {
        auto it = wordKeys.find(std::string(word));
        if (it != wordKeys.end()) {
            return it->second;
        }
        icu::UnicodeString text =
            icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
        transliterator->transliterate(text);
        std::string latin;
        text.toUTF8String(latin);
        return wordKeys.emplace(std::string(word), SoundKey::OfTransliteration(latin)).first->second;
    }

    std::string MeaningKey(std::string_view meaning)
    {
        std::string key;
        for (std::string_view word : Words(meaning)) {
            const std::string& wordKey = WordKey(word);
            if (wordKey.empty()) {
                continue;
            }
            if (!key.empty()) {
                key.push_back(' ');
            }
            key += wordKey;
        }
        return key;
    }
};

RomanHindi::RomanHindi(std::string_view entryBlock) : block(entryBlock) {}

RomanHindi::~RomanHindi() = default;

bool RomanHindi::Load()
{
    std::call_once(loaded, [this] { LoadOnce(); });
    return on;
}

bool RomanHindi::IsOn()
{
    return Load();
}

const std::string& RomanHindi::Message()
{
    Load();
    return message;
}

std::size_t RomanHindi::MeaningCount()
{
    Load();
    return index->items.size();
}

std::size_t RomanHindi::KeyBytes()
{
    Load();
    return index->keys.size();
}

std::string_view RomanHindi::PackedKeys()
{
    Load();
    return index->keys;
}

void RomanHindi::LoadOnce()
{
    const auto start = std::chrono::steady_clock::now();
    index = std::make_unique<Index>();
    UErrorCode status = U_ZERO_ERROR;
    index->transliterator.reset(icu::Transliterator::createInstance("Devanagari-Latin", UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !index->transliterator) {
        index->transliterator.reset();
        message = std::string("Hindi typed in Latin letters is off: ICU has no Devanagari-Latin transliterator (") +
                  u_errorName(status) + ").";
        return;
    }
    struct Pending
    {
        std::string text;
        int row;
        bool main;
    };
    std::vector<Pending> meanings;
    int row = 0;
    const std::string problem = EntryBlock::Walk(block, [&](const EntryRecord& record) {
        for (std::string_view codes : {record.text2, record.text3}) {
            for (std::string& meaning : Meanings(ScriptCodec::Decode(codes))) {
                meanings.push_back({std::move(meaning), row, codes.data() == record.text2.data()});
            }
        }
        ++row;
    });
    if (!problem.empty()) {
        message = "Hindi typed in Latin letters is off: the dictionary's entries are damaged (" + problem + ").";
        return;
    }
    index->rowCount = row;
    index->textCount = 0;
    // Each distinct text: its number and how many meanings have it.
    std::unordered_map<std::string, std::pair<int, int>> texts;
    for (const Pending& meaning : meanings) {
        auto [it, added] = texts.try_emplace(meaning.text, static_cast<int>(texts.size()), 0);
        ++it->second.second;
    }
    index->items.reserve(meanings.size());
    for (const Pending& meaning : meanings) {
        const std::string key = index->MeaningKey(meaning.text);
        if (key.empty()) {
            continue;
        }
        const std::pair<int, int>& text = texts[meaning.text];
        index->textCount = std::max(index->textCount, text.first + 1);
        index->items.push_back({static_cast<std::uint32_t>(index->keys.size()), static_cast<std::uint32_t>(key.size()),
                                meaning.row, text.second, text.first, meaning.main});
        index->keys += key;
    }
    index->keys.shrink_to_fit();
    index->wordKeys = {}; // the words' keys are only needed while the index is built
    on = true;
    loadMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool RomanHindi::IsRoman(std::string_view typed)
{
    bool letter = false;
    for (char c : typed) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
        letter = letter || IsLatinLetter(c);
    }
    return letter;
}

std::string RomanHindi::KeyOf(std::string_view devanagari)
{
    if (!Load()) {
        return {};
    }
    return index->MeaningKey(devanagari);
}

std::vector<RomanHindi::Match> RomanHindi::Find(std::string_view typed, std::size_t limit)
{
    if (!IsRoman(typed) || !Load() || limit == 0) {
        return {};
    }
    const SoundPattern pattern(typed);
    if (pattern.IsEmpty()) {
        return {};
    }
    struct Best
    {
        int fit;
        int closeness;
        int frequency;
        int length;
        int text;
        int row;
        int further; // 0 for a meaning of the row's first sense, 1 for a further one
        int Group() const { return (closeness == 0 ? 0 : 16) + fit; }
        bool operator<(const Best& other) const
        {
            if (Group() != other.Group()) {
                return Group() < other.Group();
            }
            if (closeness != other.closeness) {
                return closeness < other.closeness;
            }
            // An entry that means it first comes before one that means it only among its further senses.
            if (further != other.further) {
                return further < other.further;
            }
            if (frequency != other.frequency) {
                return frequency > other.frequency;
            }
            if (length != other.length) {
                return length < other.length;
            }
            if (text != other.text) {
                return text < other.text;
            }
            return row < other.row;
        }
    };
    constexpr int None = static_cast<int>(SoundPattern::Fit::None);
    std::vector<Best> best(static_cast<std::size_t>(index->rowCount), Best{None, 0, 0, 0, 0, 0, 0});
    std::vector<int> rows;
    const std::string_view keys = index->keys;
    for (const Index::Item& item : index->items) {
        const std::string_view key = keys.substr(item.offset, item.length);
        const SoundPattern::Fit fit = pattern.Match(key);
        if (fit == SoundPattern::Fit::None) {
            continue;
        }
        const Best candidate{static_cast<int>(fit),
                             pattern.Closeness(key, fit),
                             item.frequency,
                             static_cast<int>(item.length),
                             item.text,
                             item.row,
                             item.main ? 0 : 1};
        Best& current = best[static_cast<std::size_t>(item.row)];
        if (current.fit == None) {
            rows.push_back(item.row);
            current = candidate;
        } else if (candidate < current) {
            current = candidate;
        }
    }
    std::vector<Best> ranked;
    ranked.reserve(rows.size());
    for (int r : rows) {
        ranked.push_back(best[static_cast<std::size_t>(r)]);
    }
    std::sort(ranked.begin(), ranked.end());
    // Within a group, one row of each meaning before a second row of any: the rows go round by round, each round
    // in the order above.
    std::vector<int> seen(static_cast<std::size_t>(index->textCount), 0);
    std::vector<std::pair<std::pair<int, int>, std::size_t>> order;
    order.reserve(ranked.size());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const int round = seen[static_cast<std::size_t>(ranked[i].text)]++;
        order.push_back({{ranked[i].Group(), round}, i});
    }
    std::sort(order.begin(), order.end());
    const std::size_t count = std::min(limit, ranked.size());
    std::vector<Match> matches;
    matches.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Best& chosen = ranked[order[i].second];
        const auto fit = static_cast<SoundPattern::Fit>(chosen.fit);
        const Rank rank = fit == SoundPattern::Fit::Whole         ? Rank::Whole
                          : fit == SoundPattern::Fit::BeginsWords ? Rank::Begins
                                                                  : Rank::Contains;
        matches.push_back({chosen.row, rank, chosen.closeness != 0});
    }
    return matches;
}

} // namespace kosha
