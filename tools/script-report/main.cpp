// script-report: measures the script encoding on the real dictionary.
//
//   script-report [INDEX DATA]
//   script-report --words [INDEX DATA]
//
// reads FreeDict's English-Hindi dictd files (Debian's dict-freedict-eng-hin by default)
// and prints
//   codec round trip: X of Y
// over every Hindi meaning (encoded to glyph codes and decoded, compared with its NFC
// form), then each meaning that fails with the reason, and the typing coverage of the most
// frequent words.
// The second form prints the most frequent Hindi words, one a line, most frequent first.
// Exits with 0 when the report was made, 1 when the dictionary cannot be read.
#include "data/ScriptCodec.h"
#include "tools/script-report/DictionaryWords.h"
#include "tools/script-report/TypingCoverage.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t FrequentWordCount = 2000;

int ReportRoundTrip(const std::vector<kosha::HindiMeaning>& meanings)
{
    std::vector<std::string> failures;
    std::size_t passed = 0;
    for (const kosha::HindiMeaning& meaning : meanings) {
        const std::string nfc = kosha::ToNfc(meaning.text);
        const kosha::ScriptEncodeResult encoded = kosha::ScriptCodec::Encode(nfc);
        std::string reason;
        if (!encoded.ok) {
            reason = encoded.error + " (at byte " + std::to_string(encoded.errorOffset) + ")";
        } else if (const std::string decoded = kosha::ScriptCodec::Decode(encoded.codes); decoded != nfc) {
            reason = "decodes to \"" + decoded + "\"";
        }
        if (reason.empty()) {
            ++passed;
        } else {
            failures.push_back(meaning.headword + ": \"" + meaning.text + "\": " + reason);
        }
    }
    std::cout << "codec round trip: " << passed << " of " << meanings.size() << "\n";
    for (const std::string& failure : failures) {
        std::cout << "  " << failure << "\n";
    }
    return failures.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool wordsOnly = argc > 1 && std::string(argv[1]) == "--words";
    const int first = wordsOnly ? 2 : 1;
    if (argc != first && argc != first + 2) {
        std::cerr << "usage: script-report [--words] [INDEX DATA]\n";
        return 2;
    }
    const std::string index = argc == first + 2 ? argv[first] : kosha::DictionaryWords::DefaultIndex;
    const std::string data = argc == first + 2 ? argv[first + 1] : kosha::DictionaryWords::DefaultData;
    std::vector<kosha::HindiMeaning> meanings;
    try {
        meanings = kosha::DictionaryWords::ReadMeanings(index, data);
    } catch (const std::exception& error) {
        std::cerr << "script-report: " << error.what() << "\n";
        return 1;
    }

    if (wordsOnly) {
        for (const std::string& word : kosha::DictionaryWords::MostFrequentWords(meanings, FrequentWordCount)) {
            std::cout << word << "\n";
        }
        return 0;
    }
    ReportRoundTrip(meanings);
    kosha::ReportTypingCoverage(kosha::DictionaryWords::MostFrequentWords(meanings, FrequentWordCount));
    return 0;
}
