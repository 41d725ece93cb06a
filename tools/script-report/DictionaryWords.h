#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kosha {

// One Hindi meaning of the dictionary with the headword it belongs to (both UTF-8).
struct HindiMeaning
{
    std::string headword;
    std::string text;
};

// The Hindi side of FreeDict's English-Hindi dictionary as the script tools measure it:
// every Hindi meaning (the numbered lines that the entry block builder keeps), and the
// most frequent Hindi words in them.
class DictionaryWords final
{
public:
    static constexpr const char* DefaultIndex = "/usr/share/dictd/freedict-eng-hin.index";
    static constexpr const char* DefaultData = "/usr/share/dictd/freedict-eng-hin.dict.dz";

    // Every Hindi meaning in article order. Throws std::runtime_error when the files
    // cannot be read.
    static std::vector<HindiMeaning> ReadMeanings(const std::string& indexPath, const std::string& dataPath);

    // The words of the meanings (runs of Devanagari letters and signs between spaces and
    // punctuation, NFC), the `count` most frequent first; ties go in byte order, so the
    // list is the same on every run.
    static std::vector<std::string> MostFrequentWords(const std::vector<HindiMeaning>& meanings, std::size_t count);
};

} // namespace kosha
