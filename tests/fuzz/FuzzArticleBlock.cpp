// The article block as the program receives it: Check must judge any bytes without reading outside them, and
// a block it passes must give every row's headword and article, each run inside the block.
#include "data/ArticleBlock.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kosha;
    const std::string_view block(reinterpret_cast<const char*>(data), size);
    if (!ArticleBlock::Check(block).empty()) {
        return 0;
    }
    const auto inside = [&](std::string_view text) {
        return text.empty() || (text.data() >= block.data() && text.data() + text.size() <= block.data() + size);
    };
    std::size_t rows = 0;
    ArticleBlock::ForEachHeadword(block, [&](std::size_t row, std::string_view headword) {
        if (row != rows++ || !inside(headword) || ArticleBlock::Headword(block, row) != headword) {
            std::abort();
        }
    });
    if (rows != ArticleBlock::RowCount(block)) {
        std::abort();
    }
    for (std::size_t row = 0; row < rows; ++row) {
        for (const ArticleLine& line : ArticleBlock::Article(block, row)) {
            for (const ArticleRun& run : line.runs) {
                if (!inside(run.text)) {
                    std::abort();
                }
            }
            (void)ArticleBlock::LineText(line);
        }
    }
    return 0;
}
