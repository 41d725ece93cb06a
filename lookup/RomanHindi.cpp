#include "lookup/RomanHindi.h"

#include "data/EntryBlock.h"
#include "data/ScriptCodec.h"
#include "lookup/ReturnFreedMemory.h"
#include "lookup/SoundKey.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <unordered_map>

namespace kosha {

namespace {

// Calls `meaning` with each meaning of one of a row's texts (UTF-8): the stretches between commas and
// semicolons, without notes in brackets and without the spaces around them. `current` is the caller's scratch.
template <class Meaning> void ForEachMeaning(std::string_view text, std::string& current, Meaning&& meaning)
{
    current.clear();
    int depth = 0;
    const auto flush = [&] {
        const auto first = current.find_first_not_of(' ');
        if (first != std::string::npos) {
            const auto last = current.find_last_not_of(' ');
            meaning(std::string_view(current).substr(first, last - first + 1));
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
    // Made once, for the index and for KeyOf.
    std::unique_ptr<icu::Transliterator> transliterator;
    // The key of every distinct meaning text, one after the other.
    std::string keys;
    struct Text
    {
        std::uint32_t offset; // of its key in `keys`
        std::uint32_t length;
        std::int32_t frequency; // how many meanings of the dictionary are this text
    };
    // The distinct texts that have a key, numbered in the order of their first meaning.
    std::vector<Text> texts;
    // Every meaning, in the order of the rows.
    struct Item
    {
        std::int32_t row;
        std::uint32_t text : 31;
        std::uint32_t main : 1; // one of the row's first sense, not of its further ones
    };
    std::vector<Item> items;
    int rowCount = 0;

    std::string_view KeyOfText(const Text& text) const
    {
        return std::string_view(keys).substr(text.offset, text.length);
    }

    // The words' keys already made while the index is built: a word's bytes (a view into text that outlives the
    // cache) and the place of its key in `bytes`.
    struct WordCache
    {
        std::unordered_map<std::string_view, std::pair<std::uint32_t, std::uint32_t>> places;
        std::string bytes;
    };

    std::string WordKey(std::string_view word) const
    {
        icu::UnicodeString text =
            icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
        transliterator->transliterate(text);
        std::string latin;
        text.toUTF8String(latin);
        return SoundKey::OfTransliteration(latin);
    }

    // The key of a meaning: its words' keys parted by spaces. With a cache, each word is transliterated once.
    std::string MeaningKey(std::string_view meaning, WordCache* cache) const
    {
        std::string key;
        for (std::string_view word : Words(meaning)) {
            std::string made;
            std::string_view wordKey;
            if (cache == nullptr) {
                made = WordKey(word);
                wordKey = made;
            } else {
                auto [it, added] = cache->places.try_emplace(word);
                if (added) {
                    const std::string fresh = WordKey(word);
                    it->second = {static_cast<std::uint32_t>(cache->bytes.size()),
                                  static_cast<std::uint32_t>(fresh.size())};
                    cache->bytes += fresh;
                }
                wordKey = std::string_view(cache->bytes).substr(it->second.first, it->second.second);
            }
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
    std::call_once(loaded, [this] {
        LoadOnce();
        loadDone.store(true, std::memory_order_release);
    });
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
    {
        // Every meaning's text, one after the other (what is built here and thrown away lies in few blocks).
        std::string meaningText;
        struct Span
        {
            std::uint32_t offset;
            std::uint32_t length;
            std::int32_t row;
            bool main;
        };
        std::vector<Span> spans;
        int row = 0;
        std::string current;
        const std::string problem = EntryBlock::Walk(block, [&](const EntryRecord& record) {
            for (std::string_view codes : {record.text2, record.text3}) {
                const bool main = codes.data() == record.text2.data();
                ForEachMeaning(ScriptCodec::Decode(codes), current, [&](std::string_view meaning) {
                    spans.push_back({static_cast<std::uint32_t>(meaningText.size()),
                                     static_cast<std::uint32_t>(meaning.size()), row, main});
                    meaningText += meaning;
                });
            }
            ++row;
        });
        if (!problem.empty()) {
            message = "Hindi typed in Latin letters is off: the dictionary's entries are damaged (" + problem + ").";
            return;
        }
        index->rowCount = row;
        const std::string_view all(meaningText);
        const auto textOf = [all](const Span& span) { return all.substr(span.offset, span.length); };
        // Each distinct text: its number in the order of its first meaning, and how many meanings have it.
        std::unordered_map<std::string_view, std::uint32_t> numbers;
        numbers.reserve(spans.size());
        std::vector<std::uint32_t> numberOf;
        numberOf.reserve(spans.size());
        std::vector<const Span*> firsts;
        std::vector<std::int32_t> counts;
        for (const Span& span : spans) {
            const auto [it, added] = numbers.try_emplace(textOf(span), static_cast<std::uint32_t>(firsts.size()));
            if (added) {
                firsts.push_back(&span);
                counts.push_back(0);
            }
            ++counts[it->second];
            numberOf.push_back(it->second);
        }
        numbers = {};
        // The distinct texts' keys; a text without one (no Devanagari word) is left out and the others keep their
        // order.
        constexpr std::uint32_t Dropped = ~std::uint32_t{0};
        std::vector<std::uint32_t> kept(firsts.size(), Dropped);
        Index::WordCache cache;
        for (std::size_t n = 0; n < firsts.size(); ++n) {
            const std::string key = index->MeaningKey(textOf(*firsts[n]), &cache);
            if (key.empty()) {
                continue;
            }
            kept[n] = static_cast<std::uint32_t>(index->texts.size());
            index->texts.push_back(
                {static_cast<std::uint32_t>(index->keys.size()), static_cast<std::uint32_t>(key.size()), counts[n]});
            index->keys += key;
        }
        index->items.reserve(spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const std::uint32_t text = kept[numberOf[i]];
            if (text != Dropped) {
                index->items.push_back({spans[i].row, text, spans[i].main ? 1u : 0u});
            }
        }
    }
    index->keys.shrink_to_fit();
    index->texts.shrink_to_fit();
    index->items.shrink_to_fit();
    // What the build used is given back to the system, not kept by the allocator for later.
    ReturnFreedMemory();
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
    return index->MeaningKey(devanagari, nullptr);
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
    // Each row's best meaning, in the order the rows are first found; `slot` leads from a row to it.
    std::vector<Best> ranked;
    std::vector<std::int32_t> slot(static_cast<std::size_t>(index->rowCount), -1);
    // Each distinct text is matched once; its meanings share the answer.
    std::vector<std::int8_t> fits(index->texts.size());
    std::vector<int> closeness(index->texts.size());
    for (std::size_t t = 0; t < index->texts.size(); ++t) {
        const std::string_view key = index->KeyOfText(index->texts[t]);
        const SoundPattern::Fit fit = pattern.Match(key);
        fits[t] = static_cast<std::int8_t>(fit);
        closeness[t] = fit == SoundPattern::Fit::None ? 0 : pattern.Closeness(key, fit);
    }
    for (const Index::Item& item : index->items) {
        const int fit = fits[item.text];
        if (fit == None) {
            continue;
        }
        const Index::Text& text = index->texts[item.text];
        const Best candidate{
            fit,      closeness[item.text],  text.frequency, static_cast<int>(text.length), static_cast<int>(item.text),
            item.row, item.main != 0 ? 0 : 1};
        std::int32_t& place = slot[static_cast<std::size_t>(item.row)];
        if (place < 0) {
            place = static_cast<std::int32_t>(ranked.size());
            ranked.push_back(candidate);
        } else if (candidate < ranked[static_cast<std::size_t>(place)]) {
            ranked[static_cast<std::size_t>(place)] = candidate;
        }
    }
    std::sort(ranked.begin(), ranked.end());
    // Within a group, one row of each meaning before a second row of any: the rows go round by round, each round
    // in the order above.
    std::vector<int> seen(index->texts.size(), 0);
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
