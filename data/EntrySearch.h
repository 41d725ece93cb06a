#pragma once

#include "data/ColumnScan.h"
#include "data/HeadwordFold.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// entry table; each match is handed to `append` as (result index n, entry row), where n counts 0, 1, 2, ...
// The matches come in three ranks, each in table order: first the rows whose headword (English) or one of whose
// meanings (Hindi) is exactly the query, then those where the query is a whole word or words of it, then the
// rest. Appending the row to the panel's list is the caller's business: the panel's list keeps the first
// `ResultCapacity` rows and ignores the rest.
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
    static constexpr int FoldedKeyColumn = 7;

    // The ranks of a match, in the order in which the results list them.
    enum class Rank
    {
        Exact,
        Word,
        Other,
    };

    // The three key columns of an entry table laid out for the searches (ColumnScan): the folded keys for the
    // Latin search, the two keys for the script search. Laid out from the table by the first search that needs
    // them, not before, and again only if the table's row count changes: the table's keys must not change while
    // it keeps them. About one byte per byte of the three columns and four bytes per row for each.
    class ScanColumns final
    {
    public:
        // Lays the columns out from `table` unless they are laid out for a table of its row count.
        template <EntryTableView Table> const ScanColumns& Prepare(const Table& table)
        {
            const int rowCount = static_cast<int>(table.GetRowCount());
            if (!prepared || rowCount != foldedKeys.GetRowCount()) {
                foldedKeys = ColumnScan(rowCount, [&](int row) { return table.CellView(row, FoldedKeyColumn); });
                mainKeys = ColumnScan(rowCount, [&](int row) { return table.CellView(row, MainKeyColumn); });
                secondKeys = ColumnScan(rowCount, [&](int row) { return table.CellView(row, SecondKeyColumn); });
                prepared = true;
            }
            return *this;
        }

        bool IsPrepared() const noexcept { return prepared; }
        const ColumnScan& FoldedKeys() const noexcept { return foldedKeys; }
        const ColumnScan& MainKeys() const noexcept { return mainKeys; }
        const ColumnScan& SecondKeys() const noexcept { return secondKeys; }

    private:
        ColumnScan foldedKeys;
        ColumnScan mainKeys;
        ColumnScan secondKeys;
        bool prepared = false;
    };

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

    // The Latin panel's query as the status line names it: A to Z lowered to a to z; letters, digits, hyphens
    // and apostrophes kept; an underscore or a space between words as one space; everything else removed.
    // "Ab-c  d_1" becomes "ab-c d 1". The search compares its folded form (FoldHeadword).
    static std::string ReduceLatinQuery(std::string_view typed);

    // Whether `folded`, a folded query (FoldHeadword), is the folded form of whole words of `headword`: it starts
    // where a word of the headword starts and ends where one ends ("on the" in "fly on the wall", "minded" in
    // "absent-minded", not "wall" in "wallet"). Spaces, hyphens, underscores, apostrophes and other marks
    // separate words. False for an empty query.
    static bool WholeWordsOf(std::string_view headword, std::string_view folded) noexcept;

    // The rank of a Latin match: Exact when the row's folded key equals the folded query.
    static Rank LatinRank(std::string_view foldedKey, std::string_view headword, std::string_view folded) noexcept;

    // Latin search: every row whose folded key (column 7) contains the folded `query` (FoldHeadword: case,
    // spaces, hyphens and apostrophes do not count), and whose column 4 equals the filter when there is one.
    // Every row is examined; there is no early stop, so the returned count may exceed the capacity of the
    // panel's list. Returns the number of matches.
    template <EntryTableView Table, class Append>
    static int Latin(const Table& table, std::string_view query, CategoryFilter category, Append&& append)
    {
        const std::string folded = FoldHeadword(query);
        const int rowCount = table.GetRowCount();
        std::vector<int> ranked[3];
        for (int row = 0; row < rowCount; ++row) {
            const std::string_view key = table.CellView(row, FoldedKeyColumn);
            if (TextPosition(key, folded) < 0) {
                continue;
            }
            if (category && std::string_view(table.CellView(row, CategoryColumn)) != *category) {
                continue;
            }
            const Rank rank = LatinRank(key, table.CellView(row, LatinColumn), folded);
            ranked[static_cast<int>(rank)].push_back(row);
        }
        return Hand(ranked, rowCount, append);
    }

    // The same search with the folded keys scanned as laid out in `columns` (ScanColumns), which it lays out
    // from `table` the first time; only the rows that hold the query are read from the table, to filter and rank
    // them.
    template <EntryTableView Table, class Append>
    static int Latin(const Table& table, ScanColumns& columns, std::string_view query, CategoryFilter category,
                     Append&& append)
    {
        const std::string folded = FoldHeadword(query);
        if (folded.empty()) {
            return Latin(table, query, category, append);
        }
        const ColumnScan& keys = columns.Prepare(table).FoldedKeys();
        std::vector<int> rows;
        rows.reserve(FoundRoom);
        keys.FindRows(folded, rows);
        if (category) {
            std::erase_if(rows,
                          [&](int row) { return std::string_view(table.CellView(row, CategoryColumn)) != *category; });
        }
        // The headwords of all the rows are asked for before any is read, so that they come from memory together.
        std::vector<std::string_view> headwords(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            headwords[i] = table.CellView(rows[i], LatinColumn);
            __builtin_prefetch(headwords[i].data());
        }
        std::vector<Rank> ranks(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ranks[i] = LatinRank(keys.Cell(rows[i]), headwords[i], folded);
        }
        return HandRanked(rows, ranks, static_cast<int>(table.GetRowCount()), append);
    }

    // Whether `text` is one of the meanings of a key: a stretch of the key between two separators (a comma or
    // a semicolon), without the spaces around it. False for an empty text.
    static bool IsItemOf(std::string_view key, std::string_view text) noexcept;

    // Whether `text` occurs in a key as whole words: bounded on both sides by the key's ends, spaces, separators,
    // hyphens or brackets. False for an empty text.
    static bool IsWordsOf(std::string_view key, std::string_view text) noexcept;

    // The rank of a script match from its two keys: Exact when one meaning equals the query (the folded query in
    // the second key, the query as typed in the main key), Word when the query is whole words of one.
    static Rank ScriptRank(std::string_view mainKey, std::string_view secondKey, std::string_view query,
                           std::string_view folded) noexcept;

    // Script search: `query` as typed is looked for in column 6 (the mapped main text) and `folded`, the
    // normalised query, in column 5 (the mapped second key). With `mainTextOnly` only column 6 counts; with
    // `matchAtStart` a match must begin at position 0 of a key that counts. At most ResultCapacity + 1 matches
    // are handed on, the best ranked first, so the list is filled and the caller can tell that more exist. The
    // scan covers every row for a query that can rank (an empty one cannot: it stops after the match beyond the
    // capacity). Returns the number of matches handed to `append`.
    template <EntryTableView Table, class Append>
    static int Script(const Table& table, std::string_view query, std::string_view folded, CategoryFilter category,
                      bool mainTextOnly, bool matchAtStart, Append&& append)
    {
        const int rowCount = table.GetRowCount();
        const bool ranks = !query.empty() || !folded.empty();
        constexpr std::size_t Wanted = ResultCapacity + 1;
        std::vector<int> ranked[3];
        for (int row = 0; row < rowCount; ++row) {
            const std::string_view mainKey = table.CellView(row, MainKeyColumn);
            const std::string_view secondKey = table.CellView(row, SecondKeyColumn);
            const int p1 = TextPosition(mainKey, query);
            const int p2 = TextPosition(secondKey, folded);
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
            const Rank rank = ranks ? ScriptRank(mainKey, secondKey, query, folded) : Rank::Other;
            std::vector<int>& rows = ranked[static_cast<int>(rank)];
            if (rank != Rank::Other || rows.size() < Wanted) {
                rows.push_back(row);
            } else if (!ranks) {
                break;
            }
        }
        return Hand(ranked, static_cast<int>(Wanted), append);
    }

    // The same search with the two keys scanned as laid out in `columns` (ScanColumns), which it lays out from
    // `table` the first time; only the rows that hold the query are read, to filter and rank them. An empty text
    // is in every key, so a search with one that counts examines every row, as above.
    template <EntryTableView Table, class Append>
    static int Script(const Table& table, ScanColumns& columns, std::string_view query, std::string_view folded,
                      CategoryFilter category, bool mainTextOnly, bool matchAtStart, Append&& append)
    {
        if (query.empty() || (folded.empty() && !mainTextOnly)) {
            return Script(table, query, folded, category, mainTextOnly, matchAtStart, append);
        }
        const ScanColumns& scans = columns.Prepare(table);
        std::vector<int> rows;
        rows.reserve(FoundRoom);
        scans.MainKeys().FindRows(query, rows);
        if (!mainTextOnly) {
            std::vector<int> second;
            scans.SecondKeys().FindRows(folded, second);
            rows = UnionOf(rows, second);
        }
        // Each row found holds the query in its main key or (unless only the main key counts) the folded query in
        // its second key, its first occurrence at position 0 exactly when the key starts with it.
        constexpr std::size_t Wanted = ResultCapacity + 1;
        std::vector<Rank> ranks;
        ranks.reserve(rows.size());
        std::size_t kept = 0;
        std::size_t others = 0;
        for (const int row : rows) {
            const std::string_view mainKey = scans.MainKeys().Cell(row);
            const std::string_view secondKey = scans.SecondKeys().Cell(row);
            if (category && std::string_view(table.CellView(row, CategoryColumn)) != *category) {
                continue;
            }
            if (matchAtStart && !mainKey.starts_with(query) && (mainTextOnly || !secondKey.starts_with(folded))) {
                continue;
            }
            const Rank rank = ScriptRank(mainKey, secondKey, query, folded);
            if (rank == Rank::Other && others++ >= Wanted) {
                continue;
            }
            rows[kept++] = row;
            ranks.push_back(rank);
        }
        rows.resize(kept);
        return HandRanked(rows, ranks, static_cast<int>(Wanted), append);
    }

private:
    // The room that the fast searches make for the rows found before they look: most searches find fewer.
    static constexpr std::size_t FoundRoom = 64;

    // The rows of two ascending lists, ascending and each once.
    static std::vector<int> UnionOf(const std::vector<int>& a, const std::vector<int>& b);

    // Hands rows[i] on with the rank ranks[i], best rank first and each rank in the order of `rows`, at most
    // `limit` of them; returns how many.
    template <class Append>
    static int HandRanked(const std::vector<int>& rows, const std::vector<Rank>& ranks, int limit, Append& append)
    {
        int n = 0;
        for (const Rank rank : {Rank::Exact, Rank::Word, Rank::Other}) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (ranks[i] != rank) {
                    continue;
                }
                if (n >= limit) {
                    return n;
                }
                append(n, rows[i]);
                ++n;
            }
        }
        return n;
    }

    // Hands the ranked rows on, best rank first, at most `limit` of them; returns how many.
    template <class Append> static int Hand(const std::vector<int> (&ranked)[3], int limit, Append& append)
    {
        int n = 0;
        for (const std::vector<int>& rows : ranked) {
            for (int row : rows) {
                if (n >= limit) {
                    return n;
                }
                append(n, row);
                ++n;
            }
        }
        return n;
    }
};

} // namespace kosha
