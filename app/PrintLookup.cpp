#include "app/PrintLookup.h"

#include "common/ProgramTexts.h"
#include "data/ArticleBlock.h"
#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/EntryListTexts.h"
#include "data/EntryLookup.h"
#include "data/EntryUnicodeText.h"
#include "lookup/EnglishForms.h"
#include "platform/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <ostream>

namespace kosha {

namespace {

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QJsonObject ArticleJson(const std::vector<ArticleLine>& lines)
{
    QJsonObject entry;
    QJsonArray senses;
    QJsonObject sense;
    QJsonArray examples;
    bool inSense = false;
    const auto closeSense = [&] {
        if (inSense) {
            sense[QStringLiteral("examples")] = examples;
            senses.append(sense);
        }
        sense = QJsonObject();
        examples = QJsonArray();
    };
    for (const ArticleLine& line : lines) {
        const QString text = Text(ArticleBlock::LineText(line));
        switch (line.kind) {
        case ArticleLineKind::Headword:
            entry[QStringLiteral("headword")] = text;
            break;
        case ArticleLineKind::Pronunciation:
            entry[QStringLiteral("pronunciation")] = text;
            break;
        case ArticleLineKind::PartOfSpeech:
            entry[QStringLiteral("label")] = text;
            entry[QStringLiteral("partOfSpeech")] =
                Text(EntryUnicodeText::PartOfSpeechWords(ArticleBlock::LineText(line)));
            break;
        case ArticleLineKind::Note:
            entry[QStringLiteral("note")] = text;
            break;
        case ArticleLineKind::Sense:
            closeSense();
            inSense = true;
            sense[QStringLiteral("meanings")] = text;
            break;
        case ArticleLineKind::Example:
            examples.append(text);
            break;
        }
    }
    closeSense();
    entry[QStringLiteral("senses")] = senses;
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
    if (!EntryBlock::Check(entryBlock).empty()) {
        errors << "kosha: " << EntryDamagedText << '\n';
        return ExitDataError;
    }
    const EntryLookup lookup(entryBlock);
    const bool articles = !articleBlock.empty() && ArticleBlock::Check(articleBlock).empty() &&
                          ArticleBlock::RowCount(articleBlock) == static_cast<std::size_t>(lookup.RowCount());
    std::vector<int> rows = lookup.Rows(query);
    // An English word without an entry of its own: the entries of its base word (waters: water), else the nearest
    // headwords named on the standard error.
    std::string nearest;
    if (rows.empty() && !EntryLookup::IsHindi(query)) {
        EnglishForms english(entryBlock);
        const auto shown = [&](const HeadwordMatch& match) {
            return articles ? std::string(ArticleBlock::Headword(articleBlock, static_cast<std::size_t>(match.row)))
                            : match.key;
        };
        if (const std::vector<HeadwordMatch> forms = english.BaseForms(query); !forms.empty()) {
            rows = lookup.RowsOfHeadword(forms.front().key);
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
        QJsonArray entries;
        for (int row : rows) {
            if (articles) {
                entries.append(ArticleJson(ArticleBlock::Article(articleBlock, static_cast<std::size_t>(row))));
            } else {
                entries.append(QJsonObject{{QStringLiteral("text"), Text(RowLine(entryBlock, row))}});
            }
        }
        const QJsonObject document{{QStringLiteral("query"), Text(query)}, {QStringLiteral("entries"), entries}};
        out << QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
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
    const std::optional<std::string_view> entries = LoadResourceBytes(DataResourceType, DataResource);
    if (!entries) {
        errors << "kosha: " << EntryMissingText << '\n';
        return ExitDataError;
    }
    const std::optional<std::string_view> articles = LoadResourceBytes(DataResourceType, ArticleResource);
    return PrintLookup(query, json, *entries, articles.value_or(std::string_view()), out, errors);
}

} // namespace kosha
