#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// How well the phonetic typing of docs/typing.md reaches the dictionary's words: each word
// is spelt in keys the way the guide teaches, the keys go one by one through the query
// input's key conversion, and the typed text must fold (NormaliseQuery) to the same codes
// as the encoded word, so that a search for it finds it.
class TypingCoverage final
{
public:
    struct WordResult
    {
        std::string word;    // UTF-8
        std::string keys;    // the keys the guide gives for it; empty when it has none
        std::string typed;   // the field's codes after the keys, folded
        std::string encoded; // the word's codes, folded
        bool covered = false;
        std::string reason; // why not, when it is not covered
    };

    // The keys that docs/typing.md gives for a Hindi word (UTF-8), or nothing when the word
    // holds a character that the guide has no key for.
    static std::optional<std::string> KeysFor(std::string_view word);

    // Spells, types and compares one word.
    static WordResult Check(std::string_view word);
};

// Prints "typing coverage: X of Y" for the words, then every word that is not covered
// with its keys and the reason.
void ReportTypingCoverage(const std::vector<std::string>& words);

} // namespace kosha
