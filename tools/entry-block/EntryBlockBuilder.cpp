/*
 * Collects dictionary entries and writes them as two parallel blocks: the entry block that the
 * searches read and the article block that the article view shows. Add turns each entry into a
 * Record, encodes every Hindi meaning with ScriptCodec and packs the meanings into the
 * size-limited texts 2 to 4, counting what it carries, repairs, refuses and cuts. Build and
 * BuildArticles both sort the records by folded key first, so row r of one block belongs to row r
 * of the other, and entries that Add leaves out reach neither block. Summary reports the counts,
 * and its "written" figure is set only by Build.
 */
#include "tools/entry-block/EntryBlockBuilder.h"

#include "data/ArticleBlock.h"
#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/HeadwordFold.h"
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"

#include <algorithm>
#include <deque>

namespace kosha {

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view Trim(std::string_view text)
{
    // Only blanks are trimmed; tabs and other white space stay.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The parts of one sense: FreeDict separates synonyms inside a numbered line with commas.
std::vector<std::string_view> SplitMeaning(std::string_view meaning)
{
    std::vector<std::string_view> parts;
    while (!meaning.empty()) {
        const std::size_t comma = meaning.find(',');
        // Example: "पानी , जल," gives "पानी" and "जल"; a part that is blank between two commas is
        // skipped.
        const std::string_view part = Trim(meaning.substr(0, comma));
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

// The code point of the UTF-8 sequence at `i` (0 for a byte that starts none) and its length.
char32_t CodePointAt(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    // A lead byte from 0xE0 to 0xEF means three bytes and 0xF0 or above means four; a continuation
    // byte used as a lead, or a sequence cut off by the end of the text, yields 0 with length 1,
    // so callers still move forward.
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = size;
    if (size == 1 || i + size > text.size()) {
        length = 1;
        return 0;
    }
    // The lead keeps its low 7 - size bits, and each following byte adds six more: E0 A4 95 gives
    // 0x24 << 6 | 0x15 = 0x915.
    char32_t c = lead & (0xFF >> (size + 1));
    for (std::size_t k = 1; k < size; ++k) {
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    return c;
}

bool IsDevanagari(char32_t c)
{
    return c >= 0x0900 && c <= 0x097F;
}

bool IsDevanagariConsonant(char32_t c)
{
    return c >= 0x0915 && c <= 0x0939;
}

// The headword table of the article block holds Windows-1252 text; the dictionary's headwords are ASCII.
std::string ToWindows1252(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        const char32_t c = CodePointAt(utf8, i, length);
        // Code points 0xA0 to 0xFF have the same value in Windows-1252; 0x80 to 0x9F and
        // everything above 0xFF become '?'.
        out.push_back(c < 0x80 || (c >= 0xA0 && c < 0x100) ? static_cast<char>(c) : '?');
        i += length;
    }
    // Cut in bytes after conversion, where each byte is one character.
    if (out.size() > ArticleBlock::MaxHeadwordLength) {
        out.resize(ArticleBlock::MaxHeadwordLength);
    }
    return out;
}

// Appends units to `text`, separated by `separator`, as long as they fit into `limit` bytes; stops at the
// first unit that does not fit, so that what is kept is always a leading run of whole units. Returns
// whether every unit went in.
bool AppendWhileFits(std::string& text, const std::vector<std::string>& units, std::string_view separator,
                     std::size_t limit)
{
    for (const std::string& unit : units) {
        // There is no separator before the first unit. With limit 10 and units "abc", "defgh",
        // "ij" joined by ", ", "abc, defgh" reaches exactly 10 and "ij" would need 4 more, so the
        // call returns false with two units kept.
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
    // Runs of spaces and leading or trailing spaces yield no empty words, because a piece is kept
    // only when it has length.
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

// The further senses: meanings within a sense joined with the meaning separator, senses with the sense
// separator, as long as whole meanings fit.
bool AppendSenses(std::string& text, const std::vector<std::vector<std::string>>& senses, std::size_t first)
{
    const std::string meaningSeparator = EntryBlockBuilder::MeaningSeparator();
    const std::string senseSeparator = EntryBlockBuilder::SenseSeparator();
    // Starts at sense `first`, which Add passes as 1 because the first sense already went into
    // text2.
    for (std::size_t s = first; s < senses.size(); ++s) {
        for (std::size_t m = 0; m < senses[s].size(); ++m) {
            // (The conditional's type is std::string: written with "" it made a temporary that the view outlived.)
            const std::string_view separator = text.empty() ? std::string_view()
                                               : m == 0     ? std::string_view(senseSeparator)
                                                            : std::string_view(meaningSeparator);
            // Stops at the first meaning that does not fit, even when a shorter later one would
            // fit, so text3 is always a leading run of the senses and false tells Add that the
            // entry was cut.
            if (text.size() + separator.size() + senses[s][m].size() > EntryBlock::MaxScriptTextLength) {
                return false;
            }
            text += separator;
            text += senses[s][m];
        }
    }
    return true;
}

// text4: every folded meaning once. When they do not all fit, a meaning found inside another one is left out
// first (a query that finds it finds the other), and then the longest ones, so that as many meanings as
// possible stay searchable; the first meaning always stays first (the search's "at the start" looks at it), the
// others keep their order. Returns how many meanings are not searchable.
std::size_t BuildSearchText(std::string& text, const std::vector<std::vector<std::string>>& senses)
{
    std::vector<std::string> folded;
    for (const std::vector<std::string>& meanings : senses) {
        for (const std::string& meaning : meanings) {
            // Each meaning is folded on its own: the folding moves marks across neighbouring glyphs, and a
            // mark must not move across the separator into the next meaning.
            std::string form = NormaliseQuery(meaning);
            // A meaning that folds to nothing is dropped.
            if (!form.empty() && std::find(folded.begin(), folded.end(), form) == folded.end()) {
                folded.push_back(std::move(form));
            }
        }
    }
    const std::string separator = EntryBlockBuilder::SearchSeparator();
    const auto size = [&](const std::vector<std::string>& forms) {
        std::size_t total = 0;
        for (const std::string& form : forms) {
            total += (total == 0 ? 0 : separator.size()) + form.size();
        }
        return total;
    };
    std::vector<std::string> kept = folded;
    // This first pass runs only when everything together is too long: a meaning that lies inside a
    // longer one is dropped, except meaning 0 (the i > 0 test). Of "x", "ab", "abc", the "ab"
    // goes.
    if (size(kept) > EntryBlock::MaxScriptTextLength) {
        kept.clear();
        for (std::size_t i = 0; i < folded.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; j < folded.size() && i > 0 && !inside; ++j) {
                inside =
                    j != i && folded[j].size() > folded[i].size() && folded[j].find(folded[i]) != std::string::npos;
            }
            if (!inside) {
                kept.push_back(folded[i]);
            }
        }
    }
    if (size(kept) > EntryBlock::MaxScriptTextLength) {
        // The first meaning, then the others from the shortest on while they fit.
        std::vector<std::size_t> order;
        for (std::size_t i = 1; i < kept.size(); ++i) {
            order.push_back(i);
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return kept[a].size() < kept[b].size(); });
        std::vector<bool> chosen(kept.size(), false);
        // If meaning 0 alone exceeds the limit, chosen[0] stays false and the loop picks nothing,
        // so text4 ends up empty.
        std::size_t total = kept.front().size();
        chosen[0] = total <= EntryBlock::MaxScriptTextLength;
        for (std::size_t i : order) {
            // Candidates are tried shortest first; the index loop after this one puts the chosen
            // ones back in their original order.
            if (chosen[0] && total + separator.size() + kept[i].size() <= EntryBlock::MaxScriptTextLength) {
                total += separator.size() + kept[i].size();
                chosen[i] = true;
            }
        }
        std::vector<std::string> fitting;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (chosen[i]) {
                fitting.push_back(kept[i]);
            }
        }
        kept = std::move(fitting);
    }
    for (const std::string& form : kept) {
        text += (text.empty() ? "" : separator) + form;
    }
    // Counted against the final text, so a meaning dropped because it lies inside a kept one still
    // counts as searchable, and only meanings truly absent are reported.
    std::size_t searchable = 0;
    for (const std::string& form : folded) {
        searchable += text.find(form) != std::string::npos ? 1 : 0;
    }
    return folded.size() - searchable;
}

} // namespace

std::string EntryBlockBuilder::MeaningSeparator()
{
    return ", ";
}

std::string EntryBlockBuilder::SenseSeparator()
{
    return "; ";
}

// text4 joins folded meanings with a bare comma, unlike the ", " and "; " of the displayed texts 2
// and 3.
std::string EntryBlockBuilder::SearchSeparator()
{
    return ",";
}

std::string EntryBlockBuilder::LatinKey(std::string_view headword)
{
    std::string key;
    key.reserve(headword.size());
    // "Ice-cream Cone's" gives "ice-cream_cones": capitals are lowered, a blank becomes '_',
    // hyphens stay, and every other character, digits and non-ASCII included, is dropped. A
    // headword with none of these gives an empty key, which Add reports as having no key.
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

std::string EntryBlockBuilder::MendMeaning(std::string_view meaning)
{
    std::string out;
    out.reserve(meaning.size());
    char32_t previous = 0;
    for (std::size_t i = 0; i < meaning.size();) {
        std::size_t length = 1;
        const char32_t c = CodePointAt(meaning, i, length);
        // Only an ASCII letter directly after a Devanagari code point is touched, so Latin words
        // elsewhere pass unchanged; since meaning[i] is an ASCII letter, its length here is 1.
        if (IsAsciiLetter(meaning[i]) && IsDevanagari(previous)) {
            const char next = i + 1 < meaning.size() ? meaning[i + 1] : ' ';
            // A 'Z' after a Devanagari consonant becomes the nukta U+093C, so "कZ" becomes "क़".
            // Since 0x093C is no consonant, a second 'Z' does not become another nukta.
            if (meaning[i] == 'Z' && IsDevanagariConsonant(previous)) {
                out += "\xE0\xA4\xBC"; // the nukta
                previous = 0x093C;
                i += 1;
                continue;
            }
            // A single letter between a Hindi word and a blank, a punctuation mark or the end.
            if (static_cast<unsigned char>(next) < 0x80 && !IsAsciiLetter(next) && !(next >= '0' && next <= '9')) {
                i += 1;
                continue;
            }
        }
        out.append(meaning.substr(i, length));
        previous = c;
        i += length;
    }
    return out;
}

std::string EntryBlockBuilder::DropLatinGlosses(std::string_view meaning)
{
    std::string out;
    out.reserve(meaning.size());
    std::size_t i = 0;
    while (i < meaning.size()) {
        const char open = meaning[i];
        // Only the pairs {}, [] and () are looked at, and the first matching closer ends the
        // group, so nesting is not tracked; an opener with no closer is copied as text.
        const char close = open == '{' ? '}' : open == '[' ? ']' : open == '(' ? ')' : '\0';
        if (close != '\0') {
            const std::size_t end = meaning.find(close, i + 1);
            if (end != std::string_view::npos) {
                const std::string_view inside = meaning.substr(i + 1, end - i - 1);
                // A group holding only Devanagari, digits or punctuation is kept.
                const bool latin = std::any_of(inside.begin(), inside.end(),
                                               [](char c) { return IsAsciiLetter(c) || c == '&' || c == '#'; });
                if (latin) {
                    // Blanks before a removed group go too, so "पानी (water) जल" gives "पानी जल"
                    // with a single blank.
                    while (!out.empty() && out.back() == ' ') {
                        out.pop_back();
                    }
                    i = end + 1;
                    continue;
                }
            }
        }
        out.push_back(meaning[i]);
        ++i;
    }
    return std::string(Trim(out));
}

void EntryBlockBuilder::Add(const DictionaryEntry& entry)
{
    ++counts.articles;
    counts.pastedArticles += entry.pasted ? 1 : 0;
    counts.pastedSenses += entry.pastedSenses;

    Record record;
    record.text1 = LatinKey(entry.headword);
    record.headword = entry.headword;
    record.pronunciation = entry.pronunciation;
    record.partOfSpeech = entry.partOfSpeech;
    record.note = entry.note;
    record.senses = entry.senses;
    // An entry without senses gets one sense for each plain meaning, with no examples.
    if (record.senses.empty()) {
        for (const std::string& meaning : entry.meanings) {
            record.senses.push_back({meaning, {}});
        }
    }
    std::size_t examples = 0;
    for (const DictionarySense& sense : record.senses) {
        examples += sense.examples.size();
    }
    counts.examples += examples;

    // Every sense with Hindi, split into its comma-separated meanings and encoded; a meaning that the script
    // cannot encode is mended and stripped of its Latin glosses, and refused when that does not help.
    std::vector<std::vector<std::string>> senses;
    bool hindi = false;
    for (DictionarySense& sense : record.senses) {
        // `hindi` turns true as soon as a sense holds any Devanagari, even if every meaning in it
        // is then refused; such an entry is still written, possibly with empty texts 2 to 4.
        if (!FreeDictArticle::HasDevanagari(sense.text)) {
            continue;
        }
        hindi = true;
        std::vector<std::string> meanings;
        for (std::string_view part : SplitMeaning(sense.text)) {
            if (!FreeDictArticle::HasDevanagari(part)) {
                continue;
            }
            ScriptEncodeResult encoded = ScriptCodec::Encode(part);
            if (!encoded.ok) {
                // The repair first mends Latin 'Z' nuktas and stray letters, then drops Latin
                // glosses. The result counts as recovered only if it encodes and still holds
                // Devanagari; otherwise it counts as refused and the meaning is left out of the
                // sense.
                const std::string repaired = DropLatinGlosses(MendMeaning(part));
                encoded = ScriptCodec::Encode(repaired);
                encoded.ok = encoded.ok && FreeDictArticle::HasDevanagari(repaired);
                ++(encoded.ok ? counts.recovered : counts.refused);
            }
            if (encoded.ok && !encoded.codes.empty()) {
                meanings.push_back(std::move(encoded.codes));
            }
        }
        if (!meanings.empty()) {
            senses.push_back(std::move(meanings));
        }
        // The article view gets the sense text mended but with its Latin glosses kept; the encoded
        // meanings above are kept apart from it.
        sense.text = MendMeaning(sense.text);
    }
    // An entry with neither a key nor Hindi is listed only under withoutKey, and leftOut counts it
    // once either way.
    if (record.text1.empty()) {
        withoutKey.push_back(entry.headword);
    } else if (!hindi) {
        withoutHindi.push_back(entry.headword);
    }
    if (record.text1.empty() || !hindi) {
        ++counts.leftOut;
        return;
    }

    bool cut = false;
    // The key is cut before folding, so the sort order follows the cut key.
    if (record.text1.size() > MaxKeyLength) {
        record.text1.resize(MaxKeyLength);
        cut = true;
    }
    record.folded = FoldHeadword(record.text1);

    if (!senses.empty()) {
        // text2 holds the first sense's meanings. If not even its first meaning fits, that meaning
        // alone is cut between words instead, so a long single meaning still shows its leading
        // words.
        if (!AppendWhileFits(record.text2, senses.front(), MeaningSeparator(), EntryBlock::MaxScriptTextLength)) {
            cut = true;
            if (record.text2.empty()) {
                AppendWhileFits(record.text2, Words(senses.front().front()), " ", EntryBlock::MaxScriptTextLength);
            }
        }
        if (!AppendSenses(record.text3, senses, 1)) {
            cut = true;
        }
        if (const std::size_t unsearchable = BuildSearchText(record.text4, senses); unsearchable > 0) {
            counts.unsearchable += unsearchable;
            cutSearch.push_back(entry.headword);
            cut = true;
        }
    }

    record.code = static_cast<std::uint8_t>(10 + CategoryNames::IndexOfPartOfSpeech(entry.partOfSpeech));
    // An entry counts as cut once, whatever was cut: its key, text2, text3 or text4.
    if (cut) {
        ++counts.cut;
    }
    counts.examplesCarried += examples;
    counts.pronunciations += record.pronunciation.empty() ? 0 : 1;
    records.push_back(std::move(record));
    // Any Add after a sort clears the flag, so the next Build or BuildArticles sorts again.
    sorted = false;
}

void EntryBlockBuilder::Sort()
{
    if (!sorted) {
        // The sort is stable, so entries with equal folded keys keep the order in which they were
        // added, and both blocks get the same order.
        std::stable_sort(records.begin(), records.end(),
                         [](const Record& a, const Record& b) { return a.folded < b.folded; });
        sorted = true;
    }
}

std::string EntryBlockBuilder::Build()
{
    Sort();
    std::vector<EntryRecord> views;
    views.reserve(records.size());
    for (const Record& record : records) {
        views.push_back({record.code, record.text1, record.text2, record.text3, record.text4});
    }
    std::string block = EntryBlock::Build(views);
    // Set only here, so Summary reports 0 written until Build has run.
    counts.written = records.size();
    return block;
}

std::string EntryBlockBuilder::Summary() const
{
    const auto joined = [](const std::vector<std::string>& words) {
        std::string text;
        for (const std::string& word : words) {
            text += (text.empty() ? "" : "; ") + word;
        }
        return text;
    };
    const auto figure = [](std::size_t n) { return std::to_string(n); };
    // The "articles" figure sets the entries written against all entries passed to Add, the
    // left-out ones included.
    return "entries: " + figure(counts.written) + " written, " + figure(counts.leftOut) + " left out, " +
           figure(counts.cut) + " cut\n" + "articles: " + figure(counts.written) + " of " + figure(counts.articles) +
           " carried, recovered " + figure(counts.recovered) + ", refused " + figure(counts.refused) + ", cut " +
           figure(counts.cut) + "\n" + "examples: " + figure(counts.examplesCarried) + " of " +
           figure(counts.examples) + "\n" + "pronunciations: " + figure(counts.pronunciations) + "\n" +
           "pasted: " + figure(counts.pastedArticles) + " articles, " + figure(counts.pastedSenses) + " senses\n" +
           "unsearchable: " + figure(counts.unsearchable) + " meanings of " + joined(cutSearch) + "\n" +
           "left out: " + joined(withoutHindi) + "\n" + "no key: " + joined(withoutKey) + "\n";
}

std::string EntryBlockBuilder::BuildArticles()
{
    Sort();
    // A deque's elements keep their addresses as it grows, so whatever SplitRuns places in storage
    // stays in place until ArticleBlock::Build has read the rows.
    std::deque<std::string> storage;
    std::vector<ArticleBlock::Row> rows;
    rows.reserve(records.size());
    for (const Record& record : records) {
        ArticleBlock::Row row;
        row.headword = ToWindows1252(record.headword);
        const auto line = [&](ArticleLineKind kind, std::string_view text) {
            row.lines.push_back({kind, ArticleBlock::SplitRuns(text, storage)});
        };
        // Each row's lines come in this order: the headword, then the pronunciation, part of
        // speech and note when present, then each sense followed by its examples.
        line(ArticleLineKind::Headword, record.headword);
        if (!record.pronunciation.empty()) {
            line(ArticleLineKind::Pronunciation, record.pronunciation);
        }
        if (!record.partOfSpeech.empty()) {
            line(ArticleLineKind::PartOfSpeech, record.partOfSpeech);
        }
        if (!record.note.empty()) {
            line(ArticleLineKind::Note, record.note);
        }
        for (const DictionarySense& sense : record.senses) {
            line(ArticleLineKind::Sense, sense.text);
            for (const std::string& example : sense.examples) {
                line(ArticleLineKind::Example, example);
            }
        }
        rows.push_back(std::move(row));
    }
    return ArticleBlock::Build(rows);
}

} // namespace kosha
