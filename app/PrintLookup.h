#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

namespace kosha {

// `kosha --print`: the whole entries of a word on standard output, from the program's own blocks, without a
// window. Every entry of an English headword, or every entry that a Hindi word is a whole meaning of, as the
// clipboard has them (EntryUnicodeText::ComposeArticle), one blank line apart; with `json`, one JSON object
// {"query", "entries": [{"headword", "pronunciation", "partOfSpeech", "label", "note", "senses": [{"meanings",
// "examples": [...]}]}]}. An English word without an entry of its own prints the entries of its base word
// (waters: water), saying so on `errors`. Returns the exit code: 0 when something was printed, ExitNotFound when
// not (with a line on `errors` that says so and names the nearest headwords), ExitDataError when a block is
// missing or damaged.
int PrintLookup(std::string_view query, bool json, std::ostream& out, std::ostream& errors);

// The same over given blocks (for tests); an empty article block prints each row's one line instead.
int PrintLookup(std::string_view query, bool json, std::string_view entryBlock, std::string_view articleBlock,
                std::ostream& out, std::ostream& errors);

} // namespace kosha
