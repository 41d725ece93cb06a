#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// The resource id of the article block, beside the entry block (161) under the same type.
inline constexpr int ArticleResource = 163;

// One stretch of an article's line in one script: English (and any other Latin text) as UTF-8, Hindi as glyph
// codes of the script face. Neutral characters (spaces, digits, punctuation) between two Hindi words stay in the
// Hindi run; a line that mixes the scripts is several runs.
struct ArticleRun
{
    bool script = false;
    std::string_view text;
};

// The kinds of line that make up an article, in the order they appear in it.
enum class ArticleLineKind : std::uint8_t
{
    Headword = 1,      // the headword as the dictionary prints it (spaces, hyphens, apostrophes, capitals)
    Pronunciation = 2, // IPA, without the slashes
    PartOfSpeech = 3,  // the dictionary's own label: N, VT, Conj, Abbr ...
    Note = 4,          // an abbreviation's expansion or a usage note, at the head of the article
    Sense = 5,         // starts the next numbered sense: its meanings (may be empty where the dictionary has none)
    Example = 6,       // an example sentence of the current sense, English or Hindi or both
};

struct ArticleLine
{
    ArticleLineKind kind = ArticleLineKind::Note;
    std::vector<ArticleRun> runs;
};

// The companion of the entry block: for each row of the entry block, in the same order, the row's headword as
// printed and its whole dictionary article. The entry block keeps its own format and speed; the main list
// takes only the headwords from here (one packed table, read in one pass), and the details of a row read its
// article when they open.
//
// Layout (all numbers little-endian):
//   8 bytes   "KOSHAART"
//   u32       format version (1)
//   u32       row count N
//   u32       byte offset of the headword table from the start of the block
//   u32       byte offset of the article index
//   u32       byte offset of the articles
//   u32       total size of the block
//   headword table: N times (u8 length, that many bytes of Windows-1252 text, at most MaxHeadwordLength)
//   article index:  N + 1 u32 offsets into the articles (article r is [index[r], index[r + 1]))
//   articles:       each a sequence of lines: u8 kind, u16 byte length of the runs, the runs; each run is
//                   u8 script (0 Latin UTF-8, 1 glyph codes), u16 length, the bytes.
//
// The block is checked (Check) before anything reads it; a block that fails the check is treated as absent.
class ArticleBlock final
{
public:
    static constexpr std::string_view Magic = "KOSHAART";
    static constexpr std::uint32_t Version = 1;
    static constexpr std::size_t HeaderSize = 32;
    static constexpr std::size_t MaxHeadwordLength = 199;

    // An empty text for a sound block, else what is wrong with it: the header, the headword table and the index
    // are checked against the block's real size. The lines of an article are checked when it is read (Article):
    // the program reads a few articles of the thousands it carries, and checking all of them at start-up cost
    // more than loading the entries.
    static std::string Check(std::string_view block);
    // The lines and runs of one article, for a block that passed Check; an empty text when they are sound.
    static std::string CheckArticle(std::string_view block, std::size_t row);

    // Only for a block that passed Check.
    static std::size_t RowCount(std::string_view block);
    // The headword table: call `visit(row, headword)` for every row in order.
    template <class Visit> static void ForEachHeadword(std::string_view block, Visit&& visit);
    static std::string_view Headword(std::string_view block, std::size_t row);
    // The whole headword table as it is stored (length bytes and texts), for a reader that takes it in one piece.
    static std::string_view HeadwordTable(std::string_view block);
    // The lines of one row's article; an empty list for a row past the end or an article that fails
    // CheckArticle.
    static std::vector<ArticleLine> Article(std::string_view block, std::size_t row);

    // Writing, for the builder and for tests. Each article is given as its lines; the runs' texts must stay
    // alive until Build returns. Throws std::length_error for a headword or a line that the layout cannot hold.
    struct Row
    {
        std::string headword;
        std::vector<ArticleLine> lines;
    };
    static std::string Build(const std::vector<Row>& rows);

    // Splits a UTF-8 text into runs for an article line: stretches with Devanagari become glyph codes (through
    // ScriptCodec), everything else stays UTF-8. `storage` keeps the encoded texts that the runs point at (a deque:
    // adding to it moves no text).
    static std::vector<ArticleRun> SplitRuns(std::string_view utf8, std::deque<std::string>& storage);

    // A line's runs as one UTF-8 text (glyph codes decoded).
    static std::string LineText(const ArticleLine& line);

private:
    static std::uint32_t ReadU32(std::string_view block, std::size_t offset);
};

template <class Visit> void ArticleBlock::ForEachHeadword(std::string_view block, Visit&& visit)
{
    const std::size_t count = RowCount(block);
    std::size_t p = ReadU32(block, 16);
    for (std::size_t row = 0; row < count; ++row) {
        const std::size_t length = static_cast<unsigned char>(block[p]);
        visit(row, block.substr(p + 1, length));
        p += 1 + length;
    }
}

} // namespace kosha
