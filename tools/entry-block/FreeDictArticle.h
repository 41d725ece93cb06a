#pragma once

#include "tools/entry-block/DictdReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// What the builder takes from one dictionary article, still in UTF-8.
struct DictionaryEntry
{
    std::string headword;
    std::string partOfSpeech;
    // The Hindi meanings in the article's order, spaces restored and surrounding blanks trimmed.
    std::vector<std::string> meanings;
};

// The article layout of FreeDict's English-Hindi dictionary:
//
//   abandon /ɐbˈandən/ <V>
//   1. छोड़~देना
//         "A baby abandoned by its parents was found here."
//
// The first line holds the headword, the pronunciation and the part of speech in angle brackets; each
// numbered line is a meaning, with a tilde wherever the meaning has a space; indented quoted lines are
// English examples. Some numbered lines hold an example or a question mark instead of a Hindi meaning:
// a meaning counts only when it has at least one Devanagari letter.
class FreeDictArticle final
{
public:
    static DictionaryEntry Parse(const DictdArticle& article);

    // Whether a UTF-8 text holds a character of the Devanagari block (U+0900 to U+097F).
    static bool HasDevanagari(std::string_view text);
};

} // namespace kosha
