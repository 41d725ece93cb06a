/*
 * Computes a weighted optimal-string-alignment distance row by row, keeping three rows of the
 * table so that a swap can look two rows back. Costs are in quarters of an edit. LeftOut prices a
 * letter of the word, and dropCost prices a letter of the typed text. Every cell is capped at
 * bound + 1, so the sums stay small.
 */
#include "lookup/EditDistance.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace kosha {

namespace {

constexpr int Substitute = 4;
constexpr int SubstituteVowel = 3;
constexpr int AddOrDrop = 4;
constexpr int LeaveOutVowel = 3;
constexpr int Double = 2;
constexpr int Swap = 4;
constexpr int SwapVowels = 3;

bool IsVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// The cost of leaving out letter j (counted from 1) of the word.
int LeftOut(std::string_view word, std::size_t j)
{
    // A letter equal to the one before it is a doubling, the cheapest case: in "ll" the second l
    // costs 2.
    if (j >= 2 && word[j - 1] == word[j - 2]) {
        return Double;
    }
    return IsVowel(word[j - 1]) ? LeaveOutVowel : AddOrDrop;
}

} // namespace

int EditDistance::Weighted(std::string_view typed, std::string_view word, int bound)
{
    const std::size_t m = typed.size();
    const std::size_t n = word.size();
    const int over = bound + 1;
    const std::size_t gap = m > n ? m - n : n - m;
    // Each added or dropped letter costs at least Double. A length gap of 3 therefore needs at
    // least 6, so with bound 4 this returns 5 at once.
    if (static_cast<int>(gap) * Double > bound) {
        return over;
    }
    // Three rows of the table: two back (for a swap), one back and the current one.
    thread_local std::vector<int> rows[3];
    for (std::vector<int>& row : rows) {
        row.assign(n + 1, 0);
    }
    std::vector<int>* back2 = &rows[0];
    std::vector<int>* back1 = &rows[1];
    std::vector<int>* current = &rows[2];
    // Row 0: the word's first j letters added.
    (*back1)[0] = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        (*back1)[j] = std::min(over, (*back1)[j - 1] + LeftOut(word, j));
    }
    for (std::size_t i = 1; i <= m; ++i) {
        std::vector<int>& row = *current;
        const std::vector<int>& up = *back1;
        const std::vector<int>& up2 = *back2;
        const char a = typed[i - 1];
        // A typed letter repeating the one before it is a doubling and costs 2 to drop.
        const int dropCost = i >= 2 && typed[i - 2] == a ? Double : AddOrDrop;
        row[0] = std::min(over, up[0] + dropCost);
        int best = row[0];
        for (std::size_t j = 1; j <= n; ++j) {
            const char b = word[j - 1];
            int value;
            if (a == b) {
                value = up[j - 1];
            } else {
                value = up[j - 1] + (IsVowel(a) && IsVowel(b) ? SubstituteVowel : Substitute);
            }
            value = std::min(value, up[j] + dropCost);
            value = std::min(value, row[j - 1] + LeftOut(word, j));
            // Typed "ab" against word "ba": both letters must cross, and must differ.
            if (i >= 2 && j >= 2 && a == word[j - 2] && typed[i - 2] == b && a != b) {
                value = std::min(value, up2[j - 2] + (IsVowel(a) && IsVowel(b) ? SwapVowels : Swap));
            }
            row[j] = std::min(value, over);
            best = std::min(best, row[j]);
        }
        if (best > bound) {
            return over;
        }
        // The pointers rotate instead of the rows being copied; the oldest row is overwritten
        // next.
        std::vector<int>* recycled = back2;
        back2 = back1;
        back1 = current;
        current = recycled;
    }
    // After the last rotation, back1 holds row m; when typed is empty, it is still row 0.
    return std::min((*back1)[n], over);
}

} // namespace kosha
