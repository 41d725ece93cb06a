#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// The words looked up, in order, with a place in them for Back and Forward, as a web browser keeps its pages.
// Looking a word up after going back drops the words ahead, as a browser does. At most Capacity words are kept;
// the oldest go first. Kept across runs as a small text file (ToText / FromText).
class LookupHistory final
{
public:
    static constexpr std::size_t Capacity = 300;
    // The longest word kept; a longer one is not a word that was looked up.
    static constexpr std::size_t MaxWordLength = 200;

    // A word looked up: it becomes the current word. The same word as the current one again changes nothing;
    // an empty or overlong word, or one with a line break, is not kept.
    void Visit(std::string_view word);

    // The word before (after) the current one, which becomes current; nothing at the start (end).
    std::optional<std::string> Back();
    std::optional<std::string> Forward();
    bool CanGoBack() const { return position > 0; }
    bool CanGoForward() const { return !words.empty() && position + 1 < words.size(); }

    void Clear();
    bool Empty() const { return words.empty(); }
    const std::vector<std::string>& Words() const { return words; }
    // The index of the current word; 0 when empty.
    std::size_t Position() const { return position; }

    // The file's text: the first line "kosha history 1", the second the current word's index, then one word per
    // line (UTF-8).
    std::string ToText() const;
    // Reads ToText's text. Refuses (and says why in `problem`) a text that is not one: a wrong first line, an index
    // that is not a number or points past the words, a word that is too long or not UTF-8. Keeps at most the
    // last Capacity words.
    static std::optional<LookupHistory> FromText(std::string_view text, std::string* problem = nullptr);

private:
    std::vector<std::string> words;
    std::size_t position = 0;
};

} // namespace kosha
