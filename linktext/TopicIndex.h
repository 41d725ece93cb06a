#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// Receives the tree that TopicIndex::BuildTopicTree reads out of the topic text: topics at the
// root, entries under the topic added last (under the root while no topic has been added).
class TopicTreeSink
{
public:
    virtual ~TopicTreeSink() = default;
    virtual void AddTopic(std::string_view name, std::int32_t value) = 0;
    virtual void AddEntry(std::string_view itemText, std::int32_t value) = 0;
};

// The reading side of the topic browser, free of any window: the position tables of the
// entries' two texts inside the unscrambled topic text, the tree walk over that text, and the
// search over the entries' second texts.
//
// Topic text: $topic$name#textA#textB#name#textA#textB#$topic$name#textA#textB#
class TopicIndex final
{
public:
    static constexpr std::int32_t MaxEntries = 7000;
    static constexpr std::int32_t MaxNameBytes = 99;
    static constexpr char TopicSign = '$';
    static constexpr char FieldSign = '#';

    // Appended to every entry's tree item; ShowSelection strips it again, so spaces keep the
    // tree's selection highlight a little wider than the name without reaching the text boxes.
    static constexpr std::string_view TopicItemSuffix = "  ";
    static constexpr std::string_view NameSeparator = "\r\n";
    static constexpr std::string_view EntrySeparator = "\r\n";

    // The group-code base of TopicKeyText and the key itself, encoded with
    // `kosha-literals groups 53`. The topic-block builder and the browser both decode it, so
    // the scrambled block and its reader always agree.
    static constexpr std::int32_t TopicBase = 53;
    static const char* const TopicKeyText;

    // Reads the topic text (size bytes at data) into the position tables and hands every topic
    // and entry to the sink, in text order. Values are entry indexes: an entry's own, or a
    // topic's first. Nothing is read outside data[0, size); entries beyond MaxEntries are
    // neither recorded nor added.
    void BuildTopicTree(const unsigned char* data, std::int32_t size, TopicTreeSink& sink);

    std::int32_t EntryCount() const { return topicEntryCount; }

    // The entry's first (script) or second (Latin) text; empty for a bad index.
    std::string_view TextA(std::int32_t n) const;
    std::string_view TextB(std::int32_t n) const;

    // The first entry at or after start whose folded second text contains the folded query,
    // or -1.
    std::int32_t FindEntry(std::string_view query, std::int32_t start) const;
    // Every entry whose folded second text contains the folded query, the best match first: the Latin spelling
    // of its Hindi word (the first line) equal to the query, then beginning with it; an English word of the second
    // line equal to it (the entry with the fewest English words first), then holding it as a whole word; then
    // the query anywhere in those two lines, in the headwords of the phrases (the third line), and last in the
    // example. Equal matches stay in the order of the collection. Empty for an empty query.
    std::vector<std::int32_t> FindRanked(std::string_view query) const;
    // The first entry at or after start whose first (script) text contains the glyph codes, or
    // -1: the search for Hindi typed as Unicode, which the codec has encoded like the texts.
    std::int32_t FindScriptEntry(std::string_view codes, std::int32_t start) const;
    // Every entry whose first text contains the glyph codes, the best match first: the entry's word equal to
    // them, then beginning with them, then a line of its phrases equal to them, then the rest.
    std::vector<std::int32_t> FindScriptRanked(std::string_view codes) const;

    // The lines of an entry's text, without their line ends ("\n" or "\r\n").
    static std::vector<std::string_view> Lines(std::string_view text);

private:
    std::string_view Slice(std::int32_t first, std::int32_t last) const;

    const unsigned char* topicData = nullptr;
    std::int32_t topicDataSize = 0;
    std::array<std::int32_t, MaxEntries> textAStart{};
    std::array<std::int32_t, MaxEntries> textAEnd{};
    std::array<std::int32_t, MaxEntries> textBStart{};
    std::array<std::int32_t, MaxEntries> textBEnd{};
    std::int32_t topicEntryCount = 0;
};

} // namespace kosha
