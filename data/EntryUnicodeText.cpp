/*
 * Turns entry and article records into readable UTF-8 text. Compose joins one entry row's trimmed
 * columns: it converts the key and category from Windows-1252 and decodes the two meaning texts
 * from glyph codes with ScriptCodec. ComposeArticle gathers an article's lines by kind into a head
 * line followed by numbered senses, notes and quoted examples. Along the way, PartOfSpeechWords
 * spells out the short labels through OneLabel and the PartsOfSpeech table.
 */
#include "data/EntryUnicodeText.h"

#include "common/Utf8.h"
#include "data/ScriptCodec.h"

#include <cstdint>
#include <utility>

namespace kosha {

namespace {

// Windows-1252 0x80 to 0x9F; 0 marks the undefined codes.
constexpr std::uint16_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Strips only spaces and tabs from both ends; line breaks and other whitespace stay.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The dictionary's labels of the parts of speech, in words.
constexpr std::pair<std::string_view, std::string_view> PartsOfSpeech[] = {
    {"N", "noun"},
    {"PropN", "proper noun"},
    {"Adj", "adjective"},
    {"Adv", "adverb"},
    {"V", "verb"},
    {"VT", "verb (transitive)"},
    {"VI", "verb (intransitive)"},
    {"VTI", "verb (transitive and intransitive)"},
    {"Vneg", "verb (negative)"},
    {"AuxV", "auxiliary verb"},
    {"MV", "modal verb"},
    {"VP", "verb phrase"},
    {"PhrV", "phrasal verb"},
    {"PhrVT", "phrasal verb (transitive)"},
    {"PhrVI", "phrasal verb (intransitive)"},
    {"IDM", "idiom"},
    {"Prep", "preposition"},
    {"Pron", "pronoun"},
    {"Rel Pron", "relative pronoun"},
    {"Refl Pron", "reflexive pronoun"},
    {"Interro", "interrogative"},
    {"Conj", "conjunction"},
    {"Det", "determiner"},
    {"Interj", "interjection"},
    {"Part", "particle"},
    {"Pref", "prefix"},
    {"Suffix", "suffix"},
    {"Comb form", "combining form"},
    {"Abbr", "abbreviation"},
};

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// After trimming and dropping one trailing period, the lookup is exact and case-sensitive: "Adj."
// gives "adjective", while "adj" or an unknown label comes back trimmed but otherwise unchanged.
std::string_view OneLabel(std::string_view label)
{
    label = Trim(label);
    if (label.ends_with('.')) {
        label.remove_suffix(1);
    }
    for (const auto& [short_, words] : PartsOfSpeech) {
        if (label == short_) {
            return words;
        }
    }
    return label;
}

// Whether an example stands in quotation marks of its own, at both ends.
bool IsQuoted(std::string_view text)
{
    // The size checks keep a lone mark from counting as both ends: a plain quotation mark is one
    // byte, and each curly mark takes three bytes in UTF-8, so a pair needs at least six.
    return (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) ||
           (text.starts_with("\u201C") && text.ends_with("\u201D") && text.size() >= 6);
}

// The part of speech as the head line gives it, in brackets: a bracket of its own becomes a comma, so that
// "verb (transitive)" stands as "(verb, transitive)".
std::string Bracketed(std::string_view words)
{
    std::string text = "(";
    for (char c : words) {
        // Tracing "verb (transitive)": after "(verb " the bracket drops the space and adds ", ",
        // the closing bracket is skipped, and the final bracket gives "(verb, transitive)".
        if (c == '(') {
            if (!text.empty() && text.back() == ' ') {
                text.pop_back();
            }
            text += ", ";
        } else if (c != ')') {
            text += c;
        }
    }
    return text + ")";
}

} // namespace

std::string EntryUnicodeText::PartOfSpeechWords(std::string_view label)
{
    // "Abbr:Federal Bureau of Investigation": the label, then what the abbreviation stands for.
    std::string_view rest;
    if (const std::size_t colon = label.find(':'); colon != std::string_view::npos) {
        // Text after the first colon is only trimmed, so a later colon or slash in it is never
        // split.
        rest = Trim(label.substr(colon + 1));
        label = label.substr(0, colon);
    }
    // "N/Adj": either of two parts of speech.
    std::string words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = label.find('/', start);
        // When no slash remains, npos as the length takes the rest of the label. Empty pieces are
        // skipped, so "N/Adj" gives "noun or adjective" and "N/" gives just "noun".
        const std::string_view one =
            OneLabel(label.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (!one.empty()) {
            if (!words.empty()) {
                words += " or ";
            }
            words += one;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    if (!rest.empty()) {
        // With no label before the colon, the expansion stands alone without a leading ": ".
        words += words.empty() ? "" : ": ";
        words += rest;
    }
    return words;
}

std::string EntryUnicodeText::ComposeArticle(const std::vector<ArticleLine>& lines)
{
    std::string headword;
    std::string pronunciation;
    std::string partOfSpeech;
    std::vector<std::string> body;
    int sense = 0;
    for (const ArticleLine& line : lines) {
        const std::string text(Trim(ArticleBlock::LineText(line)));
        switch (line.kind) {
        case ArticleLineKind::Headword:
            // A later headword, pronunciation or part-of-speech line replaces an earlier one; only
            // notes, senses and examples accumulate in order.
            headword = text;
            break;
        case ArticleLineKind::Pronunciation:
            pronunciation = text;
            break;
        case ArticleLineKind::PartOfSpeech:
            partOfSpeech = PartOfSpeechWords(text);
            break;
        case ArticleLineKind::Note:
            if (!text.empty()) {
                body.push_back(text);
            }
            break;
        case ArticleLineKind::Sense:
            // Senses are numbered from 1 in the order met, and an empty sense still takes its
            // number, shown as e.g. "3." with no trailing space.
            ++sense;
            body.push_back(std::to_string(sense) + "." + (text.empty() ? "" : " " + text));
            break;
        case ArticleLineKind::Example:
            if (!text.empty()) {
                // Examples are indented three spaces and wrapped in plain quotation marks unless
                // IsQuoted finds them already quoted.
                body.push_back("   " + (IsQuoted(text) ? text : "\"" + text + "\""));
            }
            break;
        }
    }
    std::string head = headword;
    // Non-empty parts are joined with single spaces: headword "run", pronunciation "rVn" and part
    // "verb (intransitive)" give "run /rVn/ (verb, intransitive)".
    for (const std::string& part : {pronunciation.empty() ? std::string() : "/" + pronunciation + "/",
                                    partOfSpeech.empty() ? std::string() : Bracketed(partOfSpeech)}) {
        if (!part.empty()) {
            head += head.empty() ? "" : " ";
            head += part;
        }
    }
    std::string text = head;
    // Lines are joined by newlines with none at the end; an empty head line adds no leading break.
    for (const std::string& line : body) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

std::string EntryUnicodeText::Latin1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Bytes 0x80 to 0x9F go through HighControls, and its undefined codes become U+FFFD. Every
        // other byte is taken as the code point of the same value, so output can be longer than
        // the reserved size.
        if (b >= 0x80 && b < 0xA0) {
            const std::uint16_t mapped = HighControls[b - 0x80];
            AppendUtf8(out, mapped != 0 ? mapped : 0xFFFD);
        } else {
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::string EntryUnicodeText::Compose(const std::array<std::string_view, 5>& columns)
{
    const std::string key = Latin1252ToUtf8(Trimmed(columns[1]));
    const std::string category = Latin1252ToUtf8(Trimmed(columns[4]));
    const std::string_view mainCodes = Trimmed(columns[2]);
    const std::string_view furtherCodes = Trimmed(columns[3]);
    const std::string meaning = ScriptCodec::Decode(mainCodes);
    const std::string further = ScriptCodec::Decode(furtherCodes);

    // The result reads key (category): main, further; for decoded meanings A and B of a row
    // "abandon" in category V this gives "abandon (V): A, B". Each part and its separator is left
    // out when empty, so a row with only meanings gives "A, B".
    std::string text = key;
    if (!category.empty()) {
        text += text.empty() ? "(" : " (";
        text += category;
        text += ')';
    }
    std::string meanings = meaning;
    if (!further.empty()) {
        if (!meanings.empty()) {
            meanings += ", ";
        }
        meanings += further;
    }
    if (!meanings.empty()) {
        if (!text.empty()) {
            text += ": ";
        }
        text += meanings;
    }
    return text;
}

} // namespace kosha
