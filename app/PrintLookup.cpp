#include "app/PrintLookup.h"

#include "app/EmbeddedBlocks.h"
#include "app/JsonText.h"
#include "common/ProgramTexts.h"
#include "data/ArticleBlock.h"
#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/EntryListTexts.h"
#include "data/EntryLookup.h"
#include "data/EntryUnicodeText.h"
#include "data/HeadwordFold.h"
#include "lookup/EnglishForms.h"

#include <array>
#include <optional>
#include <ostream>

namespace kosha {

namespace {

JsonValue ArticleJson(const std::vector<ArticleLine>& lines)
{
    JsonValue entry;
    JsonValue senses = JsonValue::Array();
    JsonValue sense;
    JsonValue examples = JsonValue::Array();
    bool inSense = false;
    const auto closeSense = [&] {
        if (inSense) {
            sense.Set("examples", std::move(examples));
            senses.Append(std::move(sense));
        }
        sense = JsonValue();
        examples = JsonValue::Array();
    };
    for (const ArticleLine& line : lines) {
        const std::string text = ArticleBlock::LineText(line);
        switch (line.kind) {
        case ArticleLineKind::Headword:
            entry.Set("headword", JsonValue::Text(text));
            break;
        case ArticleLineKind::Pronunciation:
            entry.Set("pronunciation", JsonValue::Text(text));
            break;
        case ArticleLineKind::PartOfSpeech:
            entry.Set("label", JsonValue::Text(text));
            entry.Set("partOfSpeech", JsonValue::Text(EntryUnicodeText::PartOfSpeechWords(text)));
            break;
        case ArticleLineKind::Note:
            entry.Set("note", JsonValue::Text(text));
            break;
        case ArticleLineKind::Sense:
            closeSense();
            inSense = true;
            sense.Set("meanings", JsonValue::Text(text));
            break;
        case ArticleLineKind::Example:
            examples.Append(JsonValue::Text(text));
            break;
        }
    }
    closeSense();
    entry.Set("senses", std::move(senses));
    return entry;
}

// A row's one line from the entry block alone: headword, meanings and category.
std::string RowLine(std::string_view entryBlock, int wanted)
{
    std::string line;
    int row = 0;
    EntryBlock::Walk(entryBlock, [&](const EntryRecord& record) {
        if (row++ == wanted) {
            const std::string_view category = CategoryNames::At(EntryBlock::CategoryIndex(record.code));
            line = EntryUnicodeText::Compose({"", record.text1, record.text2, record.text3, category});
        }
    });
    return line;
}

} // namespace

int PrintLookup(std::string_view query, bool json, std::string_view entryBlock, std::string_view articleBlock,
                std::ostream& out, std::ostream& errors)
{
    // The entry block is checked in one pass, which also finds the rows of an English headword: the rows whose key
    // folds to what the word folds to, as EntryLookup::RowsOfHeadword finds them (the block is sorted by the folded
    // key, so they are the same rows). A process that looks up one word would spend more on building EntryLookup's
    // index than on everything else; it is built only for the look-ups that need it.
    const bool hindi = EntryLookup::IsHindi(query);
    const std::string folded = hindi ? std::string() : FoldHeadword(query);
    // Whether a key that begins with a byte may fold to the word: most keys differ from it in their first byte.
    std::array<bool, 256> mayMatch{};
    for (std::size_t byte = 0; byte < mayMatch.size() && !folded.empty(); ++byte) {
        const std::string first = FoldHeadword(std::string(1, static_cast<char>(byte)));
        mayMatch[byte] = first.empty() || first.front() == folded.front();
    }
    std::vector<int> rows;
    int rowCount = 0;
    const std::string problem = EntryBlock::Walk(entryBlock, [&](const EntryRecord& record) {
        if (!record.text1.empty() && mayMatch[static_cast<unsigned char>(record.text1.front())] &&
            CompareFolded(record.text1, query) == 0) {
            rows.push_back(rowCount);
        }
        ++rowCount;
    });
    if (!problem.empty()) {
        errors << "kosha: " << EntryDamagedText << '\n';
        return ExitDataError;
    }
    std::optional<EntryLookup> lookup;
    const auto index = [&]() -> const EntryLookup& {
        if (!lookup) {
            lookup.emplace(entryBlock);
        }
        return *lookup;
    };
    const bool articles = !articleBlock.empty() && ArticleBlock::Check(articleBlock).empty() &&
                          ArticleBlock::RowCount(articleBlock) == static_cast<std::size_t>(rowCount);
    if (hindi) {
        rows = index().Rows(query);
    }
    // An English word without an entry of its own: the entries of its base word (waters: water), else the nearest
    // headwords named on the standard error.
    std::string nearest;
    if (rows.empty() && !hindi) {
        EnglishForms english(entryBlock);
        const auto shown = [&](const HeadwordMatch& match) {
            return articles ? std::string(ArticleBlock::Headword(articleBlock, static_cast<std::size_t>(match.row)))
                            : match.key;
        };
        if (const std::vector<HeadwordMatch> forms = english.BaseForms(query); !forms.empty()) {
            rows = index().RowsOfHeadword(forms.front().key);
            errors << "kosha: no entry for \"" << query << "\"; showing its base word \"" << shown(forms.front())
                   << "\"\n";
        } else {
            for (const HeadwordMatch& match : english.NearMisses(query, 5)) {
                nearest += (nearest.empty() ? "" : ", ") + shown(match);
            }
            if (!english.IsOn()) {
                nearest.clear();
            }
        }
    }
    if (json) {
        JsonValue entries = JsonValue::Array();
        for (int row : rows) {
            if (articles) {
                entries.Append(ArticleJson(ArticleBlock::Article(articleBlock, static_cast<std::size_t>(row))));
            } else {
                entries.Append(JsonValue().Set("text", JsonValue::Text(RowLine(entryBlock, row))));
            }
        }
        JsonValue document;
        document.Set("query", JsonValue::Text(query));
        document.Set("entries", std::move(entries));
        out << document.Document();
    } else {
        bool first = true;
        for (int row : rows) {
            out << (first ? "" : "\n")
                << (articles ? EntryUnicodeText::ComposeArticle(
                                   ArticleBlock::Article(articleBlock, static_cast<std::size_t>(row)))
                             : RowLine(entryBlock, row))
                << '\n';
            first = false;
        }
    }
    out.flush();
    if (rows.empty()) {
        errors << "kosha: no entry for \"" << query << "\""
               << (nearest.empty() ? "" : "; did you mean: " + nearest + "?") << "\n";
        return ExitNotFound;
    }
    return 0;
}

int PrintLookup(std::string_view query, bool json, std::ostream& out, std::ostream& errors)
{
    const std::optional<std::string_view> entries = EmbeddedBlock(DataResource);
    if (!entries) {
        errors << "kosha: " << EntryMissingText << '\n';
        return ExitDataError;
    }
    const std::optional<std::string_view> articles = EmbeddedBlock(ArticleResource);
    return PrintLookup(query, json, *entries, articles.value_or(std::string_view()), out, errors);
}

} // namespace kosha
