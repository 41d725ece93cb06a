#pragma once

namespace kosha {

// The fixed texts of the two entry panels. The status line shows one of the first three (script panel) or of
// the two formats (Latin panel); a search that fills all 1000 rows of a result list adds the note that the list
// is full, and a search command with nothing to search for shows the request for text instead of searching.
inline constexpr const char* SearchingText = "Searching...";
inline constexpr const char* NoResultsText = "No entries found.";
inline constexpr const char* ResultCountFormat = "Entries found: %d";
inline constexpr const char* NoResultsFormat = "Nothing found for '%s'";
inline constexpr const char* ResultCountQueryFormat = "%d found for '%s'";
inline constexpr const char* ListFullNote = " - the first 1000; narrow the search for others";
inline constexpr const char* EmptyQueryText = "Type a word to search for, then press Search.";
inline constexpr const char* EmptyScriptQueryText = "Type Hindi or pick letters from the chart, then press Search.";
// The Hindi search's prompt above the field for each way of typing (the check box "Type Hindi as it sounds" chooses
// Latin letters as typed), and the status texts of the search by sound.
inline constexpr const char* PhoneticPromptText = "Type Hindi phonetically, or pick letters:";
inline constexpr const char* SoundsPromptText = "Type Hindi as it sounds, in Latin letters:";
inline constexpr const char* EmptySoundsQueryText =
    "Type a Hindi word in Latin letters (pani, khana), then press Search.";
inline constexpr const char* NoSoundsFormat = "Nothing sounds like '%s'";
inline constexpr const char* SoundsCountFormat = "%d found for '%s', what sounds just like it first";
// The hint below the English search's button (five lines of its box).
inline constexpr const char* LatinSearchHintText =
    "Type a word or a phrase as you like: capitals, spaces, hyphens and apostrophes do not matter "
    "(fly on the wall, absent minded). Headwords that are exactly your text come first, then those "
    "with it as a whole word.";

} // namespace kosha
