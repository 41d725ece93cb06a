/*
 * Reads, checks and writes the article block whose layout ArticleBlock.h lists. Check tests the
 * header, the section offsets, the headword table and the index against the block's real size.
 * CheckArticle tests one article's lines and runs, and Article parses an article only after that
 * test passes, so its loops read lengths without bounds tests. Build writes the same layout, and
 * SplitRuns and LineText convert between UTF-8 and runs through ScriptCodec.
 */
#include "data/ArticleBlock.h"

#include "common/Utf8.h"
#include "data/ScriptCodec.h"

#include <stdexcept>

namespace kosha {

namespace {

constexpr std::size_t VersionOffset = 8;
constexpr std::size_t CountOffset = 12;
constexpr std::size_t HeadwordsOffset = 16;
constexpr std::size_t IndexOffset = 20;
constexpr std::size_t ArticlesOffset = 24;
constexpr std::size_t SizeOffset = 28;

// Appends a little-endian u16. A value above 0xFFFF throws std::length_error, which is how Build
// refuses a run, or a line whose runs together, exceed 65535 bytes.
void AppendU16(std::string& out, std::size_t value)
{
    if (value > 0xFFFF) {
        throw std::length_error("an article line or run of " + std::to_string(value) + " bytes");
    }
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

// Overwrites four bytes that `out` already holds with the low 32 bits of `value`, little-endian;
// Build first reserves those bytes as zeros.
void PutU32(std::string& out, std::size_t offset, std::size_t value)
{
    for (int i = 0; i < 4; ++i) {
        out[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::size_t ReadU16(std::string_view block, std::size_t offset)
{
    return static_cast<unsigned char>(block[offset]) |
           (static_cast<std::size_t>(static_cast<unsigned char>(block[offset + 1])) << 8);
}

bool IsLineKind(unsigned char kind)
{
    return kind >= static_cast<unsigned char>(ArticleLineKind::Headword) &&
           kind <= static_cast<unsigned char>(ArticleLineKind::Example);
}

// Whether a code point is a letter of the Devanagari block (or one of its signs).
bool IsDevanagari(char32_t c)
{
    return c >= 0x0900 && c <= 0x097F;
}

// Besides A to Z and a to z, every code point from U+00C0 up to the Devanagari block, and every
// one above it, counts here, not only letters. U+FFFD, which DecodeUtf8 gives for bad bytes, does
// not count.
bool IsLatinLetter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c < 0x0900) || (c > 0x097F && c != 0xFFFD);
}

// Checks the runs of one line, [p, end); an empty text for sound runs.
std::string CheckRuns(std::string_view block, std::size_t p, std::size_t end)
{
    // Each run is a three-byte header (script byte, u16 length) followed by its bytes. A run must
    // end inside its line, so no run can spill into the next line's header.
    while (p < end) {
        if (end - p < 3) {
            return "a run header is cut short at byte " + std::to_string(p);
        }
        const auto script = static_cast<unsigned char>(block[p]);
        if (script > 1) {
            return "a run at byte " + std::to_string(p) + " has the unknown script " + std::to_string(script);
        }
        const std::size_t length = ReadU16(block, p + 1);
        p += 3;
        if (length > end - p) {
            return "a run at byte " + std::to_string(p - 3) + " runs past its line";
        }
        p += length;
    }
    return {};
}

} // namespace

// Builds the value from the highest byte down, so the bytes 10 27 00 00 give 0x2710 (10000). It
// tests no bounds.
std::uint32_t ArticleBlock::ReadU32(std::string_view block, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(block[offset + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::string ArticleBlock::Check(std::string_view block)
{
    if (block.size() < HeaderSize || block.substr(0, Magic.size()) != Magic) {
        return "the article block has no header";
    }
    if (ReadU32(block, VersionOffset) != Version) {
        return "the article block has format version " + std::to_string(ReadU32(block, VersionOffset)) + ", not " +
               std::to_string(Version);
    }
    // The stated size is compared with the real size before any offset is used, so every later
    // bound can be measured against block.size().
    if (ReadU32(block, SizeOffset) != block.size()) {
        return "the article block states " + std::to_string(ReadU32(block, SizeOffset)) + " bytes but has " +
               std::to_string(block.size());
    }
    const std::size_t count = ReadU32(block, CountOffset);
    const std::size_t headwords = ReadU32(block, HeadwordsOffset);
    const std::size_t index = ReadU32(block, IndexOffset);
    const std::size_t articles = ReadU32(block, ArticlesOffset);
    // The headword table must start right after the header, and the index must hold exactly count
    // + 1 entries: for count 2, articles - index is 12. Because articles lies inside the block,
    // every index read below stays in bounds.
    if (headwords != HeaderSize || index < headwords || articles < index || articles > block.size() ||
        (articles - index) / 4 != count + 1 || (articles - index) % 4 != 0) {
        return "the article block's sections are out of place";
    }
    std::size_t p = headwords;
    for (std::size_t row = 0; row < count; ++row) {
        // The test p < index keeps the length byte inside the table, and the next test keeps the
        // text inside it too. The walk must then land exactly on the index.
        if (p >= index) {
            return "the headword table ends before row " + std::to_string(row);
        }
        const std::size_t length = static_cast<unsigned char>(block[p]);
        if (length > MaxHeadwordLength || length > index - p - 1) {
            return "the headword of row " + std::to_string(row) + " runs past its table";
        }
        p += 1 + length;
    }
    if (p != index) {
        return "the headword table has bytes after its last row";
    }
    const std::size_t articleBytes = block.size() - articles;
    std::size_t previous = 0;
    // Offsets must not decrease, must start at 0 and must end at the size of the articles section,
    // so each article is a slice of it. Equal neighbouring offsets give an empty article.
    for (std::size_t row = 0; row <= count; ++row) {
        const std::size_t offset = ReadU32(block, index + 4 * row);
        if (offset < previous || offset > articleBytes || (row == 0 && offset != 0) ||
            (row == count && offset != articleBytes)) {
            return "the article index is out of order at row " + std::to_string(row);
        }
        previous = offset;
    }
    return {};
}

std::string ArticleBlock::CheckArticle(std::string_view block, std::size_t row)
{
    // This relies on a block that passed Check, so the two index entries read below lie inside the
    // block.
    if (row >= RowCount(block)) {
        return "there is no article " + std::to_string(row);
    }
    const std::size_t index = ReadU32(block, IndexOffset);
    const std::size_t articles = ReadU32(block, ArticlesOffset);
    std::size_t q = articles + ReadU32(block, index + 4 * row);
    const std::size_t end = articles + ReadU32(block, index + 4 * (row + 1));
    while (q < end) {
        if (end - q < 3) {
            return "a line of article " + std::to_string(row) + " is cut short";
        }
        if (!IsLineKind(static_cast<unsigned char>(block[q]))) {
            return "article " + std::to_string(row) + " has a line of unknown kind " +
                   std::to_string(static_cast<unsigned char>(block[q]));
        }
        const std::size_t length = ReadU16(block, q + 1);
        q += 3;
        if (length > end - q) {
            return "a line of article " + std::to_string(row) + " runs past the article";
        }
        if (std::string problem = CheckRuns(block, q, q + length); !problem.empty()) {
            return "article " + std::to_string(row) + ": " + problem;
        }
        q += length;
    }
    return {};
}

std::string_view ArticleBlock::HeadwordTable(std::string_view block)
{
    const std::size_t begin = ReadU32(block, HeadwordsOffset);
    return block.substr(begin, ReadU32(block, IndexOffset) - begin);
}

std::size_t ArticleBlock::RowCount(std::string_view block)
{
    return ReadU32(block, CountOffset);
}

std::string_view ArticleBlock::Headword(std::string_view block, std::size_t row)
{
    // A row past the end and a row whose headword is empty both give an empty view.
    std::string_view found;
    if (row < RowCount(block)) {
        // The table is packed; a row's place is found by walking it, which the program does only for single rows.
        std::size_t p = ReadU32(block, HeadwordsOffset);
        for (std::size_t r = 0; r < row; ++r) {
            p += 1 + static_cast<unsigned char>(block[p]);
        }
        found = block.substr(p + 1, static_cast<unsigned char>(block[p]));
    }
    return found;
}

std::vector<ArticleLine> ArticleBlock::Article(std::string_view block, std::size_t row)
{
    std::vector<ArticleLine> lines;
    // Only an article that CheckArticle accepted is parsed, which is why the loop below reads
    // lengths without testing them.
    if (!CheckArticle(block, row).empty()) {
        return lines;
    }
    const std::size_t index = ReadU32(block, IndexOffset);
    const std::size_t articles = ReadU32(block, ArticlesOffset);
    std::size_t q = articles + ReadU32(block, index + 4 * row);
    const std::size_t end = articles + ReadU32(block, index + 4 * (row + 1));
    while (q < end) {
        ArticleLine line;
        line.kind = static_cast<ArticleLineKind>(block[q]);
        const std::size_t lineEnd = q + 3 + ReadU16(block, q + 1);
        q += 3;
        while (q < lineEnd) {
            const std::size_t length = ReadU16(block, q + 1);
            // Script byte 1 marks glyph codes. Each run's text is a view into the block, so the
            // returned lines stay usable only while the block's bytes live.
            line.runs.push_back({block[q] == 1, block.substr(q + 3, length)});
            q += 3 + length;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ArticleBlock::Build(const std::vector<Row>& rows)
{
    std::string block(HeaderSize, '\0');
    block.replace(0, Magic.size(), Magic);
    PutU32(block, VersionOffset, Version);
    PutU32(block, CountOffset, rows.size());
    PutU32(block, HeadwordsOffset, HeaderSize);
    for (const Row& row : rows) {
        if (row.headword.size() > MaxHeadwordLength) {
            throw std::length_error("the headword \"" + row.headword.substr(0, 40) + "...\" is longer than " +
                                    std::to_string(MaxHeadwordLength) + " bytes");
        }
        block.push_back(static_cast<char>(row.headword.size()));
        block += row.headword;
    }
    const std::size_t index = block.size();
    PutU32(block, IndexOffset, index);
    // The index is reserved as count + 1 zero entries and filled in as each article is appended.
    // Each entry is an offset from the start of the articles, not from the start of the block.
    block.append(4 * (rows.size() + 1), '\0');
    const std::size_t articles = block.size();
    PutU32(block, ArticlesOffset, articles);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        PutU32(block, index + 4 * r, block.size() - articles);
        for (const ArticleLine& line : rows[r].lines) {
            // The runs are gathered first because the line header carries their total length. A
            // run over 65535 bytes, or a line whose runs exceed that, throws here.
            std::string runs;
            for (const ArticleRun& run : line.runs) {
                runs.push_back(run.script ? '\1' : '\0');
                AppendU16(runs, run.text.size());
                runs += run.text;
            }
            block.push_back(static_cast<char>(line.kind));
            AppendU16(block, runs.size());
            block += runs;
        }
    }
    // The last entry closes the final article, so article r is always [index[r], index[r + 1]), as
    // Check demands.
    PutU32(block, index + 4 * rows.size(), block.size() - articles);
    if (block.size() > 0xFFFFFFFFu) {
        throw std::length_error("an article block of more than 4 GB");
    }
    PutU32(block, SizeOffset, block.size());
    return block;
}

std::vector<ArticleRun> ArticleBlock::SplitRuns(std::string_view utf8, std::deque<std::string>& storage)
{
    // Each code point is Hindi (Devanagari), Latin (a letter of any other script) or neutral (space, digit,
    // punctuation). Neutral characters join the run before them; a Hindi run that the codec cannot encode
    // stays UTF-8.
    enum class Kind
    {
        Neutral,
        Hindi,
        Latin
    };
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<std::pair<Kind, std::u32string>> pieces;
    // A neutral character without a glyph code ('#', '&', '$' ...) would make the codec refuse the whole
    // Hindi run around it: it goes with the Latin text instead.
    const auto encodable = [](char32_t c) { return ScriptCodec::Encode(EncodeUtf8(std::u32string(1, c))).ok; };
    for (char32_t c : text) {
        // The ternary binds after ||, so a character is Latin when it is a Latin letter or has no
        // glyph code on its own, and neutral otherwise. Short-circuiting means encodable runs only
        // for characters that are neither Devanagari nor Latin letters.
        Kind kind = IsDevanagari(c) ? Kind::Hindi : IsLatinLetter(c) || !encodable(c) ? Kind::Latin : Kind::Neutral;
        if (pieces.empty()) {
            pieces.push_back({kind, std::u32string(1, c)});
        } else if (kind == Kind::Neutral || kind == pieces.back().first || pieces.back().first == Kind::Neutral) {
            if (pieces.back().first == Kind::Neutral) {
                pieces.back().first = kind;
            }
            pieces.back().second.push_back(c);
        } else {
            pieces.push_back({kind, std::u32string(1, c)});
        }
    }
    std::vector<ArticleRun> runs;
    for (auto& [kind, piece] : pieces) {
        std::string bytes = EncodeUtf8(piece);
        bool script = false;
        // Only a Hindi piece is offered to the codec. If the codec refuses it, the piece stays a
        // run of UTF-8 bytes.
        if (kind == Kind::Hindi) {
            ScriptEncodeResult encoded = ScriptCodec::Encode(bytes);
            if (encoded.ok) {
                bytes = std::move(encoded.codes);
                script = true;
            }
        }
        // The run points at the string inside the deque. Pushing more strings leaves earlier
        // elements in place, so even a short text held inside its string object keeps its address.
        storage.push_back(std::move(bytes));
        runs.push_back({script, storage.back()});
    }
    return runs;
}

std::string ArticleBlock::LineText(const ArticleLine& line)
{
    std::string text;
    for (const ArticleRun& run : line.runs) {
        text += run.script ? ScriptCodec::Decode(run.text) : std::string(run.text);
    }
    return text;
}

} // namespace kosha
