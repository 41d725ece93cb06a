#pragma once

#include "tools/entry-block/DictdReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// One numbered sense of an article: its meanings as printed (tildes as spaces, blanks collapsed; empty or
// "?" where the dictionary gives none) and the example lines that follow it.
struct DictionarySense
{
    std::string text;
    std::vector<std::string> examples;
};

// What the builder takes from one dictionary article, still in UTF-8.
struct DictionaryEntry
{
    // The headword as printed, with the dictionary's own space marks (tilde, underscore) as spaces.
    std::string headword;
    // The dictionary's label (N, VT, Conj, Abbr ...) without the note that may follow a colon.
    std::string partOfSpeech;
    // The texts of the senses that hold Hindi, in the article's order. The builder makes the entry block's
    // texts from these when an entry has no senses (made-up entries); the parser fills both.
    std::vector<std::string> meanings;
    // IPA without the slashes; empty where the article gives none.
    std::string pronunciation;
    // The note after the label's colon: an abbreviation's expansion, mostly.
    std::string note;
    std::vector<DictionarySense> senses;
    // Whether the article was found pasted into another article's example lines.
    bool pasted = false;
    // How many of the senses were found pasted into example lines.
    std::size_t pastedSenses = 0;
};

// The article layout of FreeDict's English-Hindi dictionary:
//
//   abandon /ɐbˈandən/ <V>
//   1. छोड़~देना
//         "A baby abandoned by its parents was found here."
//
// The first line holds the headword, the pronunciation between slashes (some articles have none) and the
// part of speech in angle brackets, optionally with a note after a colon (<Abbr:Federal Bureau of
// Investigation>). Each numbered line is a sense, with a tilde wherever a meaning has a space; indented quoted
// lines are its examples, English or Hindi. A quote that is not closed on its line is closed on the next.
//
// The dictionary's sources were merged into it with some articles and senses pasted into example lines; these
// are parsed as what they are:
//
//   ""aggressive","Adj","1.आक्रामक""      an article of its own, with the examples that follow it
//   "--"10.कम्पोज़ करना""                  a further sense (also "__", "-" before a number, "--" without a
//                                          number; stray "*", "?" or "i" around the marks are ignored)
//   "साइकिल""                              a further sense: Hindi in tilde form or one word, ending in a
//                                          stray quote, after an example
//   "पकड़वाता है}""                         the rest of the sense line just above it (a meaning cut at the
//                                          source's line length): Hindi without spaces, or closing a bracket
//                                          that the sense opened, directly after the sense line
//
// A marked line whose text is English ("--1.I am not respondent to any Body.") is an example. Several senses
// pasted into one line are split at "/2.", "/3." and so on.
class FreeDictArticle final
{
public:
    // The article and every article pasted into it, in the order they appear. Never throws on odd text: a
    // first line without a label gives an entry without a part of speech, a body line of no known form is kept
    // as a sense (with Hindi) or an example.
    static std::vector<DictionaryEntry> ParseAll(const DictdArticle& article);

    // The article alone (its own senses include the ones pasted into it).
    static DictionaryEntry Parse(const DictdArticle& article);

    // Whether a UTF-8 text holds a character of the Devanagari block (U+0900 to U+097F).
    static bool HasDevanagari(std::string_view text);

    // Tildes and runs of blanks become one space; leading and trailing blanks go.
    static std::string RestoreSpaces(std::string_view text);
};

} // namespace kosha
