#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// One article of a dictd dictionary: the headword as the index gives it and the article's text (UTF-8).
struct DictdArticle
{
    std::string headword;
    std::string text;
};

// Reads a dictionary in the dictd format: a tab-separated index of (headword, offset, length), the two
// numbers in dictd's base-64 digits, and a data file that is plain or gzip-compressed (dictzip is gzip
// with random-access data in its extra field, which a plain gzip reader skips).
class DictdReader final
{
public:
    // All articles in index order, without the database's own "00database..." entries. Throws
    // std::runtime_error when a file cannot be read or an index line is malformed or points outside the
    // data.
    static std::vector<DictdArticle> Read(const std::string& indexPath, const std::string& dataPath);

    // The whole content of a plain or gzip-compressed file.
    static std::string ReadData(const std::string& path);

    // A dictd number: digits A-Z, a-z, 0-9, +, / for 0 to 63, most significant first. Throws
    // std::runtime_error for any other character or a number too large.
    static std::uint64_t DecodeNumber(std::string_view digits);
};

} // namespace kosha
