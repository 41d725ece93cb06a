#include "data/EntrySearch.h"

#include <algorithm>
#include <iterator>

namespace kosha {

namespace {

// A byte of a word of a Latin headword: letters and digits, and everything from 128 up (FoldHeadword keeps them).
bool IsWordByte(char c) noexcept
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b >= 0x80;
}

char Lowered(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the folded form of the headword from `start` on begins with `folded` and that beginning ends with a
// word of the headword.
bool FoldedWordsAt(std::string_view headword, std::size_t start, std::string_view folded) noexcept
{
    std::size_t i = start;
    for (char wanted : folded) {
        while (i < headword.size() && !IsWordByte(headword[i])) {
            ++i;
        }
        if (i == headword.size() || Lowered(headword[i]) != wanted) {
            return false;
        }
        ++i;
    }
    return i == headword.size() || !IsWordByte(headword[i]);
}

// The bytes that bound a meaning or a word in a script key: a space, the two separators of meanings, the hyphen
// and brackets. The script face's codes for them are the ASCII bytes themselves.
bool IsScriptBoundary(char c) noexcept
{
    return c == ' ' || c == ',' || c == ';' || c == '-' || c == '(' || c == ')';
}

} // namespace

std::string EntrySearch::ReduceLatinQuery(std::string_view typed)
{
    std::string reduced;
    reduced.reserve(typed.size());
    bool space = false;
    for (char c : typed) {
        c = Lowered(c);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '\'') {
            if (space && !reduced.empty()) {
                reduced.push_back(' ');
            }
            space = false;
            reduced.push_back(c);
        } else if (c == ' ' || c == '_') {
            space = true;
        }
    }
    return reduced;
}

bool EntrySearch::WholeWordsOf(std::string_view headword, std::string_view folded) noexcept
{
    if (folded.empty()) {
        return false;
    }
    // A word that the match starts with begins with the query's first byte, which is tested first.
    const char first = folded.front();
    for (std::size_t i = 0; i < headword.size(); ++i) {
        if (Lowered(headword[i]) == first && IsWordByte(headword[i]) && (i == 0 || !IsWordByte(headword[i - 1])) &&
            FoldedWordsAt(headword, i, folded)) {
            return true;
        }
    }
    return false;
}

EntrySearch::Rank EntrySearch::LatinRank(std::string_view foldedKey, std::string_view headword,
                                         std::string_view folded) noexcept
{
    if (folded.empty()) {
        return Rank::Other;
    }
    if (foldedKey == folded) {
        return Rank::Exact;
    }
    return WholeWordsOf(headword, folded) ? Rank::Word : Rank::Other;
}

bool EntrySearch::IsItemOf(std::string_view key, std::string_view text) noexcept
{
    if (text.empty()) {
        return false;
    }
    std::size_t start = 0;
    while (start <= key.size()) {
        // The next separator, by a plain loop: find_first_of would look each byte up in the set of two.
        std::size_t end = start;
        while (end < key.size() && key[end] != ',' && key[end] != ';') {
            ++end;
        }
        std::string_view item = key.substr(start, end - start);
        while (!item.empty() && item.front() == ' ') {
            item.remove_prefix(1);
        }
        while (!item.empty() && item.back() == ' ') {
            item.remove_suffix(1);
        }
        if (item == text) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool EntrySearch::IsWordsOf(std::string_view key, std::string_view text) noexcept
{
    if (text.empty()) {
        return false;
    }
    for (std::size_t at = key.find(text); at != std::string_view::npos; at = key.find(text, at + 1)) {
        const std::size_t end = at + text.size();
        if ((at == 0 || IsScriptBoundary(key[at - 1])) && (end == key.size() || IsScriptBoundary(key[end]))) {
            return true;
        }
    }
    return false;
}

std::vector<int> EntrySearch::UnionOf(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<int> rows;
    rows.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(rows));
    return rows;
}

EntrySearch::Rank EntrySearch::ScriptRank(std::string_view mainKey, std::string_view secondKey, std::string_view query,
                                          std::string_view folded) noexcept
{
    if (IsItemOf(secondKey, folded) || IsItemOf(mainKey, query)) {
        return Rank::Exact;
    }
    if (IsWordsOf(secondKey, folded) || IsWordsOf(mainKey, query)) {
        return Rank::Word;
    }
    return Rank::Other;
}

} // namespace kosha
