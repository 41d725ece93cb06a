// kosha-dictionary-report: how much of the FreeDict dictionary a person finds in Kosha.
//
//   kosha-dictionary-report INDEX DATA ENTRY_BLOCK ARTICLE_BLOCK
//
// Reads the dictd files as the entry block builder does and prints the builder's figures (what it carried,
// recovered, refused and cut), then checks every headword as FreeDict prints it against the blocks that the
// program embeds: typed into the look-up box (the look-up must land on a row of that headword) and searched in
// the English search (a row of that headword must be among the results). It prints
//   findable: N of M
//   goal: G (M minus the K headwords that FreeDict leaves without any Hindi)
// and names every headword that is not found, with the reason. Exits with 0 when N reaches the goal, else 1.
#include "data/ArticleBlock.h"
#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/EntrySearch.h"
#include "data/HeadwordFold.h"
#include "tools/entry-block/DictdReader.h"
#include "tools/entry-block/EntryBlockBuilder.h"
#include "tools/entry-block/FreeDictArticle.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kosha {
namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The entry table as the main list holds it, in the columns that the searches read: 1 the headword as printed,
// 2 and 3 the meanings, 4 the category name, 7 the folded key.
class Table
{
public:
    Table(std::string_view entries, std::string_view articles)
    {
        if (std::string problem = EntryBlock::Check(entries); !problem.empty()) {
            throw std::runtime_error("the entry block is damaged: " + problem);
        }
        if (std::string problem = ArticleBlock::Check(articles); !problem.empty()) {
            throw std::runtime_error("the article block is damaged: " + problem);
        }
        EntryBlock::Walk(entries, [&](const EntryRecord& record) {
            Row row;
            row.key = record.text1;
            row.folded = FoldHeadword(record.text1);
            row.text2 = record.text2;
            row.text3 = record.text3;
            row.category = CategoryNames::At(EntryBlock::CategoryIndex(record.code));
            rows.push_back(std::move(row));
        });
        if (ArticleBlock::RowCount(articles) != rows.size()) {
            throw std::runtime_error("the article block has " + std::to_string(ArticleBlock::RowCount(articles)) +
                                     " rows for " + std::to_string(rows.size()) + " entries");
        }
        ArticleBlock::ForEachHeadword(articles, [&](std::size_t r, std::string_view headword) {
            rows[r].headword = headword.empty() ? rows[r].key : headword;
        });
    }

    int GetRowCount() const { return static_cast<int>(rows.size()); }

    std::string_view CellView(int row, int column) const
    {
        const Row& r = rows[static_cast<std::size_t>(row)];
        switch (column) {
        case EntrySearch::LatinColumn:
            return r.headword;
        case 2:
            return r.text2;
        case 3:
            return r.text3;
        case EntrySearch::CategoryColumn:
            return r.category;
        case EntrySearch::FoldedKeyColumn:
            return r.folded;
        default:
            return {};
        }
    }

    std::string_view Key(int row) const { return rows[static_cast<std::size_t>(row)].key; }

private:
    struct Row
    {
        std::string_view key;
        std::string folded;
        std::string_view headword;
        std::string_view text2;
        std::string_view text3;
        std::string_view category;
    };
    std::vector<Row> rows;
};

// Whether the rows from `row` on that share its folded key include one printed as `headword`.
bool GroupHolds(const Table& table, int row, std::string_view headword)
{
    for (int r = row; r < table.GetRowCount() && CompareFolded(table.Key(r), table.Key(row)) == 0; ++r) {
        if (CompareFolded(table.CellView(r, EntrySearch::LatinColumn), headword) == 0) {
            return true;
        }
    }
    return false;
}

int Report(const std::string& index, const std::string& data, const std::string& entryPath,
           const std::string& articlePath)
{
    EntryBlockBuilder builder;
    std::vector<std::string> headwords;
    std::set<std::string> seen;
    for (const DictdArticle& article : DictdReader::Read(index, data)) {
        for (const DictionaryEntry& entry : FreeDictArticle::ParseAll(article)) {
            if (seen.insert(entry.headword).second) {
                headwords.push_back(entry.headword);
            }
            builder.Add(entry);
        }
    }
    builder.Build();
    std::cout << builder.Summary();

    const std::string entries = ReadFile(entryPath);
    const std::string articles = ReadFile(articlePath);
    const Table table(entries, articles);
    const auto keyAt = [&](int row) { return table.Key(row); };

    // A headword that FreeDict leaves without Hindi in every article it has cannot be found, and is not meant to.
    std::set<std::string> withoutHindi(builder.GetWithoutHindi().begin(), builder.GetWithoutHindi().end());
    std::set<std::string> withoutKey(builder.GetWithoutKey().begin(), builder.GetWithoutKey().end());
    std::size_t findable = 0;
    std::size_t unreachable = 0;
    std::ostringstream missing;
    for (const std::string& headword : headwords) {
        const HeadwordFind found = FindHeadword(table.GetRowCount(), keyAt, headword);
        const bool looked = found.match == HeadwordFind::Match::Equal && GroupHolds(table, found.row, headword);
        bool searched = false;
        EntrySearch::Latin(table, headword, std::nullopt, [&](int n, int row) {
            if (n < EntrySearch::ResultCapacity &&
                CompareFolded(table.CellView(row, EntrySearch::LatinColumn), headword) == 0) {
                searched = true;
            }
        });
        if (looked && searched) {
            ++findable;
            continue;
        }
        std::string reason;
        if (withoutHindi.count(headword) != 0) {
            reason = "FreeDict gives it no Hindi";
            ++unreachable;
        } else if (withoutKey.count(headword) != 0) {
            reason = "it has no letter to type";
            ++unreachable;
        } else {
            reason = !looked && !searched ? "neither the look-up nor the English search finds it"
                     : !looked            ? "the look-up does not land on it"
                                          : "the English search does not find it";
        }
        missing << "  not found: " << headword << " (" << reason << ")\n";
    }
    const std::size_t goal = headwords.size() - unreachable;
    std::cout << "findable: " << findable << " of " << headwords.size() << '\n'
              << "goal: " << goal << " (" << headwords.size() << " minus the " << unreachable
              << " headwords that FreeDict leaves without any Hindi or without a letter)\n"
              << missing.str();
    return findable >= goal ? 0 : 1;
}

} // namespace
} // namespace kosha

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: kosha-dictionary-report INDEX DATA ENTRY_BLOCK ARTICLE_BLOCK\n";
        return 2;
    }
    try {
        return kosha::Report(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        std::cerr << "kosha-dictionary-report: " << error.what() << '\n';
        return 1;
    }
}
