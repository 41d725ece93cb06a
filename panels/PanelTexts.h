#pragma once

namespace kosha {

// The fixed texts of the two entry panels. The status line shows one of the first three (script panel) or of
// the two formats (Latin panel); the warning appears when a search fills all 1000 rows of a result list.
inline constexpr const char* SearchingText = "Searching...";               // at most 19 characters
inline constexpr const char* NoResultsText = "No entries found.";          // at most 19 characters
inline constexpr const char* ResultCountFormat = "Entries found: %d";      // at most 19 characters
inline constexpr const char* NoResultsFormat = "Nothing found for '%s'";   // at most 27 characters
inline constexpr const char* ResultCountQueryFormat = "%d found for '%s'"; // at most 27 characters
inline constexpr const char* ListFullText =
    "The list is full at 1000 entries. Narrow the search to see any others."; // at most 75 characters
inline constexpr const char* ListFullCaption = "List full";                   // at most 11 characters
// The hint below the English search's button (five lines of its box).
inline constexpr const char* LatinSearchHintText =
    "Type a word or a phrase as you like: capitals, spaces, hyphens and apostrophes do not matter "
    "(fly on the wall, absent minded). Headwords that are exactly your text come first, then those "
    "with it as a whole word.";

} // namespace kosha
