#pragma once

#include "data/ArticleBlock.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// An entry as Unicode text for other programs (the clipboard). With its article, the whole article
// (ComposeArticle); without one, the row's one line (Compose): the English headword, the Hindi meanings
// decoded from glyph codes, and the category, e.g. "water (noun): पानी, जल".
//
// The row is the five texts of list columns 0 to 4, as every entry list of the program holds
// them: serial number, key (Windows-1252), main meaning and further meanings (glyph codes of the
// script face), category (Windows-1252). The serial number is a position in one list, not part
// of the entry, and is left out. Blank texts (spaces only) count as empty.
class EntryUnicodeText final
{
public:
    static std::string Compose(const std::array<std::string_view, 5>& columns);

    // A whole article, one line for each line of text, ending without a line break:
    //
    //   run /ɹˈʌn/ (noun)
    //   1. दौड़
    //      "She goes for a run every morning."
    //   2. सैर
    //
    // The head line holds the headword, the pronunciation between slashes and the part of speech in words
    // ("(verb, transitive)" for "verb (transitive)"); a note follows on a line of its own; the senses are
    // numbered from 1, each with its meanings (a sense without any shows its number alone) and its examples
    // indented by three spaces, in quotation marks unless they stand in their own. Runs of glyph codes are
    // decoded; blank notes and examples are left out.
    static std::string ComposeArticle(const std::vector<ArticleLine>& lines);

    // The dictionary's part-of-speech label in words: "N" noun, "VT" verb (transitive), "Conj" conjunction,
    // "Abbr" abbreviation, "N/Adj" noun or adjective ... A label it does not know is given back as it is.
    static std::string PartOfSpeechWords(std::string_view label);

    // Windows-1252 bytes as UTF-8; the five codes that Windows-1252 leaves undefined become U+FFFD.
    static std::string Latin1252ToUtf8(std::string_view bytes);
};

} // namespace kosha
