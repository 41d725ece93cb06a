#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// Builds the topic collection (a Hindi-English index) out of the FreeDict English-Hindi
// dictionary in its dictd text form:
//
//   water /wˈɔːtə/ <N>
//   1. पानी
//         "Drink plenty of water to keep good health"
//
// Every Hindi word that the dictionary uses in a meaning is counted; the most frequent words
// (at most maxEntries) become entries, grouped into topics by their initial letter, topics in
// the order of the alphabet, entries inside a topic most frequent first. An entry's name is the
// word; its first text (script) the word and the Hindi phrases that contain it; its second text
// (Latin, Windows-1252) the word romanised, the English headwords it translates and an English
// example sentence.
class TopicCollectionBuilder final
{
public:
    // Turns NFC UTF-8 Hindi into the program's glyph-code bytes; nothing when it cannot.
    using ScriptConverter = std::function<std::optional<std::string>(std::string_view)>;

    struct Figures
    {
        std::int32_t topics = 0;
        std::int32_t entries = 0;
        std::int32_t headwords = 0;
        std::int32_t wordsSeen = 0;
        std::int32_t wordsSkipped = 0; // words whose script form the text could not hold
    };

    explicit TopicCollectionBuilder(ScriptConverter toScript);

    // Reads the dictionary text (UTF-8). Lines before the first headword are skipped.
    void ReadDictionary(std::string_view text);

    // The topic text in the format the topic browser reads (unscrambled).
    std::string BuildText(std::int32_t maxEntries);

    const Figures& Result() const { return figures; }

    // Bytes that may not occur inside names and texts: the topic and field signs.
    static bool IsStorable(std::string_view bytes);

private:
    struct Usage
    {
        std::string headword;
        std::string partOfSpeech;
        bool whole = false; // the word is the whole meaning, not part of a phrase
        std::string phrase;
        std::string example;
    };
    struct Word
    {
        std::int32_t count = 0;
        std::int32_t firstSeen = 0;
        std::vector<Usage> usages;
    };

    void AddMeaning(const std::string& headword, const std::string& partOfSpeech, std::string meaning,
                    const std::string& example);
    std::optional<std::string> TextA(const std::string& word, const Word& info) const;
    std::string TextB(const std::string& word, const Word& info) const;

    ScriptConverter toScript;
    std::map<std::string, Word> words;
    Figures figures;
};

} // namespace kosha
