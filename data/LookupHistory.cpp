/*
 * Keeps a browser-like list of looked-up words and the index of the current one. Visit drops the
 * words after the current one, appends, and trims the oldest beyond Capacity; Back and Forward
 * only move the index. ToText writes a header line, the index and one word per line, and FromText
 * parses that text back. Keepable filters words in both Visit and FromText.
 */
#include "data/LookupHistory.h"

#include "common/Utf8.h"

#include <charconv>

namespace kosha {

namespace {

// FromText refuses any file whose first line differs, so changing this text makes existing files
// unreadable.
constexpr std::string_view FirstLine = "kosha history 1";

bool Keepable(std::string_view word)
{
    if (word.empty() || word.size() > LookupHistory::MaxWordLength ||
        word.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    // Valid UTF-8: decoding gives no replacement character that the word did not hold.
    for (char32_t c : DecodeUtf8(word)) {
        // Tabs and other control characters are refused as well as U+FFFD.
        if (c == 0xFFFD || c < 0x20) {
            return false;
        }
    }
    return true;
}

} // namespace

void LookupHistory::Visit(std::string_view word)
{
    if (!Keepable(word)) {
        return;
    }
    // Compared with the word at `position`, not the last one: after going back, revisiting the
    // current word keeps the words ahead of it.
    if (!words.empty() && words[position] == word) {
        return;
    }
    if (!words.empty()) {
        // Cuts off the forward words: with a, b, c and position 0, visiting d leaves a, d.
        words.resize(position + 1);
    }
    words.emplace_back(word);
    if (words.size() > Capacity) {
        words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(words.size() - Capacity));
    }
    position = words.size() - 1;
}

std::optional<std::string> LookupHistory::Back()
{
    if (!CanGoBack()) {
        return std::nullopt;
    }
    // Pre-decrement is safe because CanGoBack guarantees position > 0.
    return words[--position];
}

std::optional<std::string> LookupHistory::Forward()
{
    if (!CanGoForward()) {
        return std::nullopt;
    }
    return words[++position];
}

void LookupHistory::Clear()
{
    words.clear();
    position = 0;
}

std::string LookupHistory::ToText() const
{
    std::string text(FirstLine);
    text += '\n';
    text += std::to_string(position);
    text += '\n';
    for (const std::string& word : words) {
        text += word;
        text += '\n';
    }
    return text;
}

std::optional<LookupHistory> LookupHistory::FromText(std::string_view text, std::string* problem)
{
    const auto fail = [&](std::string why) -> std::optional<LookupHistory> {
        if (problem != nullptr) {
            *problem = std::move(why);
        }
        return std::nullopt;
    };
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            // Every line, the last included, must end in '\n' as ToText writes it; an empty text
            // yields no lines and fails the check below.
            return fail("the last line has no line break: the file was cut short");
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.size() < 2 || lines[0] != FirstLine) {
        return fail("it does not begin with \"" + std::string(FirstLine) + "\"");
    }
    std::size_t index = 0;
    const std::string_view number = lines[1];
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // from_chars rejects signs and leading spaces; the end check rejects trailing characters.
    if (error != std::errc() || end != number.data() + number.size()) {
        return fail("its second line is not the number of the current word");
    }
    LookupHistory history;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (!Keepable(lines[i])) {
            return fail("line " + std::to_string(i + 1) + " is not a word that was looked up");
        }
        history.words.emplace_back(lines[i]);
    }
    // An empty list needs index 0; three words need an index of 0 to 2.
    if (history.words.empty() ? index != 0 : index >= history.words.size()) {
        return fail("the current word's number " + std::to_string(index) + " is past its words");
    }
    history.position = index;
    if (history.words.size() > Capacity) {
        const std::size_t drop = history.words.size() - Capacity;
        history.words.erase(history.words.begin(), history.words.begin() + static_cast<std::ptrdiff_t>(drop));
        // The index shifts with the dropped words: 310 words at index 305 gives index 295; at
        // index 5 it falls to 0.
        history.position = history.position >= drop ? history.position - drop : 0;
    }
    return history;
}

} // namespace kosha
