#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace kosha {

// What the panel searches need of the entry table: its row count and a view of a cell's bytes in place.
// The main window's list grid model offers both; the searches never copy a cell text while scanning.
template <class T>
concept EntryTableView = requires(const T& table, int row, int column)
{
    {
        table.GetRowCount()
        } -> std::convertible_to<int>;
    {
        table.CellView(row, column)
        } -> std::convertible_to<std::string_view>;
};

// The two searches that the main window runs on behalf of the entry panels. Both are linear scans over the
// entry table in table order; each match is handed to `append` as (result index n, entry row), where n counts
// 0, 1, 2, ... in table order. Appending the row to the panel's list is the caller's business: the panel's list
// keeps the first `ResultCapacity` rows and ignores the rest.
class EntrySearch final
{
public:
    // Room in a panel's result list.
    static constexpr int ResultCapacity = 1000;

    // Columns of the entry table.
    static constexpr int NumberColumn = 0;
    static constexpr int LatinColumn = 1;
    static constexpr int CategoryColumn = 4;
    static constexpr int SecondKeyColumn = 5;
    static constexpr int MainKeyColumn = 6;

    // Index of the first occurrence of `text` in `cell` as a contiguous byte sequence, or -1. An empty text
    // occurs at position 0 of every cell.
    static int TextPosition(std::string_view cell, std::string_view text) noexcept
    {
        if (text.empty()) {
            return 0;
        }
        const std::string_view::size_type found = cell.find(text);
        return found == std::string_view::npos ? -1 : static_cast<int>(found);
    }

    // The category filter of a search: no value means every category; otherwise the exact category name that
    // column 4 must hold.
    using CategoryFilter = std::optional<std::string_view>;

    // The Latin panel's query as the search wants it: A to Z lowered to a to z, then every character other than
    // a to z, the hyphen and the underscore removed wherever it stands. "Ab-c d_1" becomes "ab-cd_".
    static std::string ReduceLatinQuery(std::string_view typed);

    // Latin search: every row whose column 1 contains `query` (and whose column 4 equals the filter, when there
    // is one). Every row is examined; there is no early stop, so the returned count may exceed the capacity of
    // the panel's list. Returns the number of matches.
    template <EntryTableView Table, class Append>
    static int Latin(const Table& table, std::string_view query, CategoryFilter category, Append&& append)
    {
        const int rowCount = table.GetRowCount();
        int n = 0;
        for (int row = 0; row < rowCount; ++row) {
            if (TextPosition(table.CellView(row, LatinColumn), query) < 0) {
                continue;
            }
            if (category && std::string_view(table.CellView(row, CategoryColumn)) != *category) {
                continue;
            }
            append(n, row);
            ++n;
        }
        return n;
    }

    // Script search: `query` as typed is looked for in column 6 (the mapped main text) and `folded`, the
    // normalised query, in column 5 (the mapped second key). With `mainTextOnly` only column 6 counts; with
    // `matchAtStart` a match must begin at position 0 of a key that counts. The scan stops as soon as it has
    // found match number ResultCapacity + 1, so the list is filled and the caller can tell that more exist.
    // Returns the number of matches handed to `append`.
    template <EntryTableView Table, class Append>
    static int Script(const Table& table, std::string_view query, std::string_view folded, CategoryFilter category,
                      bool mainTextOnly, bool matchAtStart, Append&& append)
    {
        const int rowCount = table.GetRowCount();
        int n = 0;
        for (int row = 0; row < rowCount; ++row) {
            const int p1 = TextPosition(table.CellView(row, MainKeyColumn), query);
            const int p2 = TextPosition(table.CellView(row, SecondKeyColumn), folded);
            if (p1 < 0 && p2 < 0) {
                continue;
            }
            if (category && std::string_view(table.CellView(row, CategoryColumn)) != *category) {
                continue;
            }
            bool matches;
            if (mainTextOnly) {
                matches = matchAtStart ? p1 == 0 : p1 >= 0;
            } else {
                matches = matchAtStart ? (p1 == 0 || p2 == 0) : true;
            }
            if (!matches) {
                continue;
            }
            append(n, row);
            ++n;
            if (n > ResultCapacity) {
                break;
            }
        }
        return n;
    }
};

} // namespace kosha
