#include "data/ScriptCodec.h"
#include "tools/script-report/DictionaryWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

// Every Hindi meaning of the real dictionary (Debian's dict-freedict-eng-hin) either
// round-trips through the codec or is refused only because the source slipped a Latin
// letter or an ampersand into it: nothing of the Hindi script is left without codes.
TEST(DictionaryRoundTrip, EveryHindiMeaningRoundTripsOrHoldsNonScriptCharacters)
{
    const std::vector<HindiMeaning> meanings =
        DictionaryWords::ReadMeanings(DictionaryWords::DefaultIndex, DictionaryWords::DefaultData);
    ASSERT_GT(meanings.size(), 25000u);
    std::size_t refused = 0;
    for (const HindiMeaning& meaning : meanings) {
        const std::string nfc = ToNfc(meaning.text);
        const ScriptEncodeResult encoded = ScriptCodec::Encode(nfc);
        if (!encoded.ok) {
            ++refused;
            const bool latin = encoded.error.rfind("Latin letter", 0) == 0;
            const bool reserved = encoded.error.find("reserved") != std::string::npos;
            EXPECT_TRUE(latin || reserved) << meaning.headword << ": " << meaning.text << ": " << encoded.error;
            continue;
        }
        EXPECT_EQ(ScriptCodec::Decode(encoded.codes), nfc) << meaning.headword;
    }
    EXPECT_LT(refused * 500, meanings.size()) << "more than 0.2% of the meanings refused";
}

} // namespace
} // namespace kosha
