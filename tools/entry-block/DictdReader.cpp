/*
 * Turns a dictd index and data file into a list of headword and article pairs. Read opens the
 * index, loads the whole data file through ReadData, then splits each index line at its tabs,
 * decodes the offset and length with DecodeNumber, and copies that slice of the data as the
 * article. An unreadable file, a malformed line or an out-of-range slice ends the whole read with
 * std::runtime_error, so a caller gets either every article or none.
 */
#include "tools/entry-block/DictdReader.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace kosha {

std::uint64_t DictdReader::DecodeNumber(std::string_view digits)
{
    // Ten digits are at most 64^10 = 2^60, so the value cannot overflow 64 bits.
    if (digits.empty() || digits.size() > 10) {
        throw std::runtime_error("bad dictd number '" + std::string(digits) + "'");
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        int digit;
        if (c >= 'A' && c <= 'Z') {
            digit = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            digit = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            digit = c - '0' + 52;
        } else if (c == '+') {
            digit = 62;
        } else if (c == '/') {
            digit = 63;
        } else {
            throw std::runtime_error("bad dictd number '" + std::string(digits) + "'");
        }
        // Each digit shifts the value by six bits; "Bc" gives 1 * 64 + 28 = 92.
        value = value * 64 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

std::string DictdReader::ReadData(const std::string& path)
{
    // zlib's gzread passes a file that is not gzip through unchanged, which is how a plain data
    // file is read here too.
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw std::runtime_error("cannot open " + path);
    }
    std::string data;
    char buffer[1 << 16];
    for (;;) {
        const int got = gzread(file, buffer, sizeof buffer);
        if (got < 0) {
            int code = 0;
            const std::string message = gzerror(file, &code);
            gzclose(file);
            throw std::runtime_error("cannot read " + path + ": " + message);
        }
        if (got == 0) {
            break;
        }
        data.append(buffer, static_cast<std::size_t>(got));
    }
    gzclose(file);
    return data;
}

std::vector<DictdArticle> DictdReader::Read(const std::string& indexPath, const std::string& dataPath)
{
    std::ifstream index(indexPath, std::ios::binary);
    if (!index) {
        throw std::runtime_error("cannot open " + indexPath);
    }
    const std::string data = ReadData(dataPath);
    std::vector<DictdArticle> articles;
    std::string line;
    int lineNumber = 0;
    while (std::getline(index, line)) {
        ++lineNumber;
        // Strips a carriage return so that an index with Windows line ends parses the same way.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string::npos ? std::string::npos : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) {
            throw std::runtime_error(indexPath + ":" + std::to_string(lineNumber) + ": not a dictd index line");
        }
        std::string headword = line.substr(0, tab1);
        if (headword.starts_with("00database") || headword.starts_with("00-database")) {
            continue;
        }
        const std::string_view rest(line);
        // A fourth field, if any, is ignored, because the length runs only up to the next tab or
        // to the end of the line.
        const std::size_t lengthEnd = line.find('\t', tab2 + 1);
        const std::uint64_t offset = DecodeNumber(rest.substr(tab1 + 1, tab2 - tab1 - 1));
        const std::uint64_t length = DecodeNumber(
            rest.substr(tab2 + 1, lengthEnd == std::string::npos ? std::string::npos : lengthEnd - tab2 - 1));
        // Tested as a subtraction so that a huge offset plus length cannot wrap around past the
        // check.
        if (offset > data.size() || length > data.size() - offset) {
            throw std::runtime_error(indexPath + ":" + std::to_string(lineNumber) + ": article of '" + headword +
                                     "' lies outside " + dataPath);
        }
        articles.push_back({std::move(headword), data.substr(offset, length)});
    }
    return articles;
}

} // namespace kosha
