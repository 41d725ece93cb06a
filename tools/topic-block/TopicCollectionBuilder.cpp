/*
 * Parses the dictd text line by line into per-word tallies, then ranks those words into a stream
 * of $topic$ headers each followed by name#textA#textB# entries. ReadDictionary tracks the current
 * headword and part of speech, and buffers a numbered line's comma-separated meanings until an
 * example line, the next sense or the next headword flushes them through AddMeaning. AddMeaning
 * strips bracketed notes, splits the phrase into tokens and records a Usage under each distinct
 * Devanagari token in the shared words map. BuildText ranks those words, converts each through the
 * injected script converter and the Romaniser, groups them by initial letter and keeps its counts
 * in figures.
 */
#include "tools/topic-block/TopicCollectionBuilder.h"

#include "common/Utf8.h"
#include "tools/topic-block/Romaniser.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace kosha {

namespace {

// Caps: at most six distinct phrases in the script text, eight labels in each headword list of the
// Latin text, and 99 bytes for a name after script conversion.
constexpr std::size_t MaxPhrases = 6;
constexpr std::size_t MaxHeadwords = 8;
constexpr std::size_t MaxNameBytes = 99;

// Splits on '\n' only, so carriage returns stay on the line; a trailing newline adds no line, but
// an inner empty line is kept: "a\n\nb" gives "a", "", "b".
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Strips spaces, tabs and carriage returns from both ends; an all-blank input gives an empty
// string.
std::string Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

// A word of Devanagari letters and signs (no dandas, no digits) that starts with a letter; bytes that are not
// UTF-8 make a token no word.
bool IsDevanagariWord(std::string_view token)
{
    const std::u32string text = DecodeUtf8(token);
    if (text.empty()) {
        return false;
    }
    // Rejects anything outside U+0900 to U+097F, the danda and double danda (U+0964, U+0965) and
    // the digits U+0966 to U+096F.
    for (const char32_t c : text) {
        if (c < 0x0900 || c > 0x097F || c == 0x0964 || c == 0x0965 || (c >= 0x0966 && c <= 0x096F)) {
            return false;
        }
    }
    // A word starts with a letter, not with a sign.
    const char32_t first = text[0];
    // Independent vowels and consonants U+0904 to U+0939, or U+0958 to U+0961; a leading vowel
    // sign or virama fails.
    return (first >= 0x0904 && first <= 0x0939) || (first >= 0x0958 && first <= 0x0961);
}

// The topic a word belongs to: its initial letter, with nukta forms under their base letter.
char32_t InitialLetter(std::string_view word)
{
    // Needs a non-empty word; every key of words has passed IsDevanagariWord, which refuses empty
    // text.
    char32_t c = DecodeUtf8(word)[0];
    static const char32_t nuktaBases[] = {U'क', U'ख', U'ग', U'ज', U'ड', U'ढ', U'फ', U'य'};
    // Nukta letters map by their offset from U+0958, e.g. U+095B (offset 3) becomes ज, so they
    // share that letter's topic.
    if (c >= 0x0958 && c <= 0x095F) {
        c = nuktaBases[c - 0x0958];
    }
    return c;
}

// The typographic characters of English text that Windows-1252 holds among its codes 0x80 to 0x9F.
constexpr std::pair<char32_t, char> Typographic[] = {
    {0x2018, '\x91'}, {0x2019, '\x92'}, {0x201C, '\x93'}, {0x201D, '\x94'},
    {0x2013, '\x96'}, {0x2014, '\x97'}, {0x2026, '\x85'},
};

// English text to Windows-1252; nothing when it holds characters that code page lacks or bytes that are not UTF-8.
std::optional<std::string> ToWindows1252(std::string_view utf8)
{
    std::string out;
    for (const char32_t c : DecodeUtf8(utf8)) {
        // Printable ASCII and U+00A0 to U+00FF keep their value as one byte; control characters
        // such as tab also miss the table below, so they reject the whole text.
        if ((c >= 0x20 && c < 0x80) || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        const auto* typographic = std::find_if(std::begin(Typographic), std::end(Typographic),
                                               [c](const auto& pair) { return pair.first == c; });
        if (typographic == std::end(Typographic)) {
            return std::nullopt;
        }
        out += typographic->second;
    }
    return out;
}

// Any other tag is lower-cased with a dot appended, e.g. "Interj" becomes "interj."; an empty tag
// stays empty.
std::string PartOfSpeechLabel(const std::string& tag)
{
    if (tag == "N") {
        return "n.";
    }
    if (tag == "V" || tag == "VT" || tag == "VI" || tag == "VTI") {
        return "v.";
    }
    if (tag == "Adj") {
        return "adj.";
    }
    if (tag == "Adv") {
        return "adv.";
    }
    if (tag == "Prep") {
        return "prep.";
    }
    if (tag == "Pron") {
        return "pron.";
    }
    if (tag == "Conj") {
        return "conj.";
    }
    std::string label;
    for (char c : tag) {
        label += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return label.empty() ? label : label + ".";
}

} // namespace

TopicCollectionBuilder::TopicCollectionBuilder(ScriptConverter toScript) : toScript(std::move(toScript)) {}

bool TopicCollectionBuilder::IsStorable(std::string_view bytes)
{
    // BuildText uses '$' around topic names and '#' after each field, so either byte inside a name
    // or text would shift those boundaries.
    return bytes.find('$') == std::string_view::npos && bytes.find('#') == std::string_view::npos;
}

void TopicCollectionBuilder::ReadDictionary(std::string_view text)
{
    std::string headword;
    std::string partOfSpeech;
    std::vector<std::string> meanings; // meanings of the current numbered line, waiting for their example
    // Hands every buffered meaning to AddMeaning with the given example and empties the buffer, so
    // each meaning is added once.
    auto flush = [&](const std::string& example) {
        for (const auto& meaning : meanings) {
            AddMeaning(headword, partOfSpeech, meaning, example);
        }
        meanings.clear();
    };
    // Sense and example lines before the first headword line are ignored.
    bool started = false;
    for (std::string_view line : Lines(text)) {
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
            const auto dot = line.find(". ");
            // A sense line starts with a digit; one without ". " is skipped.
            if (!started || dot == std::string_view::npos) {
                continue;
            }
            // Meanings of the previous sense that got no example are flushed without one.
            flush({});
            // Commas separate the meanings of one sense.
            std::string_view rest = line.substr(dot + 2);
            std::size_t start = 0;
            // The <= lets the last piece through; "a,,b" yields "a", "", "b", and an empty piece
            // gives AddMeaning no tokens.
            while (start <= rest.size()) {
                auto comma = rest.find(',', start);
                if (comma == std::string_view::npos) {
                    comma = rest.size();
                }
                meanings.push_back(std::string(rest.substr(start, comma - start)));
                start = comma + 1;
            }
        } else if (line.size() > 7 && line.substr(0, 7) == "      \"") {
            std::string example = Trim(line);
            if (example.size() >= 2 && example.front() == '"' && example.back() == '"') {
                example = example.substr(1, example.size() - 2);
            }
            flush(Trim(example));
        } else if (!line.empty() && line[0] != ' ') {
            // A headword line: "word /pronunciation/ <POS>".
            const auto slash = line.find(" /");
            const auto angle = line.find(" <");
            const auto end = std::min(slash, angle);
            // A line without " <" is no headword; without a pronunciation slash is npos, so min
            // picks the angle and "run <V>" gives "run".
            if (angle == std::string_view::npos) {
                continue;
            }
            flush({});
            started = true;
            headword = Trim(line.substr(0, end));
            const auto close = line.find('>', angle);
            // The tag is the text between " <" and the next '>', e.g. "N"; without '>' it is
            // empty.
            partOfSpeech =
                close == std::string_view::npos ? "" : std::string(line.substr(angle + 2, close - angle - 2));
            ++figures.headwords;
        }
    }
    // Flushes the meanings still pending at the end of the text.
    flush({});
}

void TopicCollectionBuilder::AddMeaning(const std::string& headword, const std::string& partOfSpeech,
                                        std::string meaning, const std::string& example)
{
    // {notes} and [notes] are explanations, not part of the Hindi text; ~ joins the words of a
    // phrase.
    std::string clean;
    // { and [ share one depth, so "{a]" closes; a closer with nothing open is kept as text.
    int depth = 0;
    for (char c : meaning) {
        if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            clean += c == '~' ? ' ' : c;
        }
    }
    const std::string phrase = Trim(clean);
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (start < phrase.size()) {
        // Splits on spaces, hyphens and slashes; adjacent separators make no empty token.
        auto end = phrase.find_first_of(" -/", start);
        if (end == std::string::npos) {
            end = phrase.size();
        }
        if (end > start) {
            tokens.push_back(phrase.substr(start, end - start));
        }
        start = end + 1;
    }
    // A word repeated within one meaning is counted once.
    std::set<std::string> seen;
    for (const auto& token : tokens) {
        if (!IsDevanagariWord(token) || !seen.insert(token).second) {
            continue;
        }
        auto [it, inserted] = words.try_emplace(token);
        Word& word = it->second;
        if (inserted) {
            // The map size right after insertion numbers words 1, 2, 3 in order of first
            // appearance, the tie-breaker in BuildText.
            word.firstSeen = static_cast<std::int32_t>(words.size());
        }
        ++word.count;
        Usage usage;
        usage.headword = headword;
        usage.partOfSpeech = partOfSpeech;
        // Whole only when the phrase has exactly one token; non-Devanagari tokens count too.
        usage.whole = tokens.size() == 1;
        usage.phrase = phrase;
        usage.example = example;
        word.usages.push_back(std::move(usage));
    }
}

// Script form of the word, then distinct phrases containing it on CRLF lines; nothing when the
// word itself cannot be converted or stored.
std::optional<std::string> TopicCollectionBuilder::TextA(const std::string& word, const Word& info) const
{
    auto wordScript = toScript(word);
    if (!wordScript || !IsStorable(*wordScript)) {
        return std::nullopt;
    }
    std::string text = *wordScript;
    std::set<std::string> phrases;
    std::string list;
    for (const Usage& usage : info.usages) {
        // Whole usages add no phrase; the cap counts phrases tried, including ones later dropped
        // because conversion fails.
        if (usage.whole || phrases.size() >= MaxPhrases || !phrases.insert(usage.phrase).second) {
            continue;
        }
        auto script = toScript(usage.phrase);
        if (!script || !IsStorable(*script)) {
            continue;
        }
        if (!list.empty()) {
            list += "\r\n";
        }
        list += *script;
    }
    if (!list.empty()) {
        text += "\r\n";
        text += list;
    }
    // Both texts end with a line break, so that a topic's entries, shown one after another,
    // are set apart by an empty line.
    text += "\r\n";
    return text;
}

std::string TopicCollectionBuilder::TextB(const std::string& word, const Word& info) const
{
    std::string text = Romaniser::Romanise(word);
    std::vector<std::string> whole;
    std::vector<std::string> inPhrases;
    std::set<std::string> seen;
    // Headwords that the word translates by itself are listed once, with their part of speech;
    // a headword listed there is not repeated among the phrases.
    std::set<std::string> translated;
    for (const Usage& usage : info.usages) {
        if (usage.whole) {
            translated.insert(usage.headword);
        }
    }
    std::string example;
    bool exampleOfWord = false;
    for (const Usage& usage : info.usages) {
        auto headword = ToWindows1252(usage.headword);
        // A phrase usage is listed only under a headword that the word never translates by itself.
        if (headword && IsStorable(*headword) && (usage.whole || translated.count(usage.headword) == 0)) {
            const std::string label = usage.whole && !usage.partOfSpeech.empty()
                                          ? *headword + " (" + PartOfSpeechLabel(usage.partOfSpeech) + ")"
                                          : *headword;
            auto& list = usage.whole ? whole : inPhrases;
            // Duplicates are judged by the full label, so "water (n.)" and "water (v.)" may both
            // appear.
            if (list.size() < MaxHeadwords && seen.insert(label).second) {
                list.push_back(label);
            }
        }
        // An example of a phrase is kept only until one for the word itself turns up.
        if (!usage.example.empty() && (example.empty() || (usage.whole && !exampleOfWord))) {
            auto english = ToWindows1252(usage.example);
            if (english && IsStorable(*english)) {
                example = *english;
                exampleOfWord = usage.whole;
            }
        }
    }
    auto join = [](const std::vector<std::string>& items) {
        std::string out;
        for (const auto& item : items) {
            out += out.empty() ? "" : ", ";
            out += item;
        }
        return out;
    };
    if (!whole.empty()) {
        text += "\r\n" + join(whole);
    }
    if (!inPhrases.empty()) {
        text += "\r\nin phrases: " + join(inPhrases);
    }
    if (!example.empty()) {
        // 0x93 and 0x94 are the Windows-1252 curly double quotes.
        text += "\r\n\x93" + example + "\x94";
    }
    text += "\r\n";
    return text;
}

std::string TopicCollectionBuilder::BuildText(std::int32_t maxEntries)
{
    // Counts every distinct word read, before ranking or skipping.
    figures.wordsSeen = static_cast<std::int32_t>(words.size());
    std::vector<std::pair<const std::string*, const Word*>> ranked;
    for (const auto& [word, info] : words) {
        ranked.emplace_back(&word, &info);
    }
    // Most frequent first; equal counts fall back to order of first appearance.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.second->count != b.second->count) {
            return a.second->count > b.second->count;
        }
        return a.second->firstSeen < b.second->firstSeen;
    });

    struct Entry
    {
        std::string name, textA, textB;
    };
    std::map<char32_t, std::vector<Entry>> topics;
    std::int32_t taken = 0;
    for (const auto& [word, info] : ranked) {
        // Only stored entries raise taken, so skipped words do not use up maxEntries.
        if (taken >= maxEntries) {
            break;
        }
        auto name = toScript(*word);
        auto textA = TextA(*word, *info);
        std::string textB = TextB(*word, *info);
        // A word is skipped when its name is empty, too long or unstorable, or its script text
        // fails.
        if (!name || name->empty() || name->size() > MaxNameBytes || !IsStorable(*name) || !textA ||
            !IsStorable(textB)) {
            ++figures.wordsSkipped;
            continue;
        }
        // topics is keyed by code point, so topics come out in the order of their letters; entries
        // keep the ranking order.
        topics[InitialLetter(*word)].push_back({*name, *textA, textB});
        ++taken;
    }

    std::string text;
    for (const auto& [letter, entries] : topics) {
        std::string letterText;
        AppendUtf8(letterText, letter);
        auto topicName = toScript(letterText);
        if (!topicName || !IsStorable(*topicName) || topicName->empty()) {
            // When the letter itself cannot be named, all its entries count as skipped.
            figures.wordsSkipped += static_cast<std::int32_t>(entries.size());
            continue;
        }
        text += '$';
        text += *topicName;
        text += '$';
        for (const Entry& entry : entries) {
            text += entry.name;
            text += '#';
            text += entry.textA;
            text += '#';
            text += entry.textB;
            text += '#';
            ++figures.entries;
        }
        ++figures.topics;
    }
    return text;
}

} // namespace kosha
