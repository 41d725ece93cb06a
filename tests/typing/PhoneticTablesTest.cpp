// The program's phonetic tables: their shape (every record reachable, no key twice), and
// the typing guide's examples, typed key by key and compared with the encoded words.
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"
#include "typing/KeyConversion.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace kosha {
namespace {

// A record is hidden when its two keys also occur at an earlier position, whether inside a record
// or across two, because find returns that first position. For example, in "kyQRAyxB" the key "Ay"
// of the record at 4 is first found at 4, so that record passes.
void ExpectRecordsReachable(std::string_view table, std::size_t recordSize)
{
    // A size that is not a whole number of records would leave keys at the end with no codes after
    // them.
    ASSERT_EQ(table.size() % recordSize, 0u) << "a table ends inside a record";
    for (std::size_t at = 0; at < table.size(); at += recordSize) {
        const std::string_view key = table.substr(at, 2);
        EXPECT_EQ(table.find(key), at) << "the record at " << at << " is hidden by an earlier occurrence of its keys";
    }
}

// std::set::insert returns false for a code already seen, so each repeat fails once.
void ExpectUniqueKeys(std::string_view keys)
{
    std::set<char> seen;
    for (const char key : keys)
        EXPECT_TRUE(seen.insert(key).second) << "key '" << key << "' appears twice";
}

// Quads hold two keys and two codes; after-g pairs and pair-table records hold two keys and one
// code.
TEST(PhoneticTables, EveryRecordIsReachable)
{
    ExpectRecordsReachable(KeyConversion::AfterGQuads, 4);
    ExpectRecordsReachable(KeyConversion::AfterGPairs, 3);
    ExpectRecordsReachable(KeyConversion::PairTable, 3);
}

// Besides repeats within each table, a plain key must not also appear in KeyTable.
TEST(PhoneticTables, NoKeyTwice)
{
    ExpectUniqueKeys(KeyConversion::AfterGKeys);
    ExpectUniqueKeys(KeyConversion::BeforeGKeys);
    ExpectUniqueKeys(KeyConversion::KeyTable);
    ExpectUniqueKeys(KeyConversion::PlainKeys);
    for (const char key : KeyConversion::PlainKeys)
        EXPECT_EQ(KeyConversion::KeyTable.find(key), std::string_view::npos) << "'" << key << "' is in both tables";
}

TEST(PhoneticTables, SpecialPairRecordsWriteVi)
{
    // Records 4 and 8 put the short-i sign before व (131 and 147 draw व).
    EXPECT_EQ(KeyConversion::PairTable.substr(12, 2), "vi");
    // Offsets 12 and 24 are records 4 and 8, three codes each.
    EXPECT_EQ(KeyConversion::PairTable.substr(24, 2), "wi");
    // The step writes these codes after the short-i sign for records 4 and 8, so the codec must
    // know them as glyphs.
    EXPECT_EQ(ScriptCodec::Glyph(131).kind, ScriptGlyphKind::Alias);
    EXPECT_EQ(ScriptCodec::Glyph(147).kind, ScriptGlyphKind::Alias);
}

TEST(PhoneticTables, CodesAreGlyphs)
{
    // Every code a table writes draws something (and is not the g marker).
    const std::string_view codeTables[] = {KeyConversion::AfterGGlyphs, KeyConversion::BeforeGGlyphs,
                                           KeyConversion::KeyGlyphs, KeyConversion::PlainKeys};
    // Each code must be a real glyph; a Marker code would be ignored by the search like the g
    // marker.
    for (const auto table : codeTables) {
        for (const char c : table) {
            const auto kind = ScriptCodec::Glyph(static_cast<unsigned char>(c)).kind;
            EXPECT_NE(kind, ScriptGlyphKind::Unused) << "code " << int(static_cast<unsigned char>(c));
            EXPECT_NE(kind, ScriptGlyphKind::Marker);
        }
    }
    // A quad's two codes sit at offsets 2 and 3, and the first of them must be a Half glyph.
    for (std::size_t at = 0; at < KeyConversion::AfterGQuads.size(); at += 4) {
        EXPECT_EQ(ScriptCodec::Glyph(static_cast<unsigned char>(KeyConversion::AfterGQuads[at + 2])).kind,
                  ScriptGlyphKind::Half);
    }
    // Starting at 2 and stepping by 3 visits only the single code of each after-g pair, which must
    // be a Ligature.
    for (std::size_t at = 2; at < KeyConversion::AfterGPairs.size(); at += 3) {
        EXPECT_EQ(ScriptCodec::Glyph(static_cast<unsigned char>(KeyConversion::AfterGPairs[at])).kind,
                  ScriptGlyphKind::Ligature);
    }
}

struct GuideExample
{
    const char* word; // UTF-8
    const char* keys;
};

class TypingGuide : public testing::TestWithParam<GuideExample>
{
};

// Typed into an empty field, the keys fold to the same codes as the encoded word: a search
// with them finds the word.
TEST_P(TypingGuide, KeysReachTheWord)
{
    const GuideExample& example = GetParam();
    const ScriptEncodeResult encoded = ScriptCodec::Encode(example.word);
    // A word the codec cannot encode stops its case, printing the codec's error.
    ASSERT_TRUE(encoded.ok) << encoded.error;
    KeyConversionState state;
    const FieldEdit field = KeyConversion::TypeKeys(example.keys, state);
    // Both sides pass through NormaliseQuery, so codes that the search folds together may differ
    // between the typed field and the encoded word.
    EXPECT_EQ(NormaliseQuery(field.text), NormaliseQuery(encoded.codes)) << example.keys;
    // Each guide example is typed at the end of the field, so the caret must finish after the last
    // code.
    EXPECT_EQ(field.caret, static_cast<int>(field.text.size()));
}

// Cases are named by index because gtest allows only ASCII letters, digits and underscores in
// names, and the words are Devanagari.
INSTANTIATE_TEST_SUITE_P(
    Examples, TypingGuide,
    testing::Values(GuideExample{"करना", "krnA"}, GuideExample{"खेल", "Kel"}, GuideExample{"घर", "ghr"},
                    GuideExample{"गाना", "GAnA"}, GuideExample{"छोटा", "CofA"}, GuideExample{"झील", "JIl"},
                    GuideExample{"ठीक", "FIk"}, GuideExample{"डर", "qr"}, GuideExample{"बढ़ना", "bQ.nA"},
                    GuideExample{"थोड़ा", "Toq.A"}, GuideExample{"धन", "Dn"}, GuideExample{"फल", "Pl"},
                    GuideExample{"भाषा", "BAxA"}, GuideExample{"शब्द", "Sbgd"}, GuideExample{"किसी", "kisI"},
                    GuideExample{"विशेष", "viSex"}, GuideExample{"हुआ", "hugA"}, GuideExample{"रूप", "rUp"},
                    GuideExample{"दूर", "dUr"}, GuideExample{"दृश्य", "dRSgy"}, GuideExample{"आदि", "gAdi"},
                    GuideExample{"उसका", "guskA"}, GuideExample{"ईसाई", "gIsAgI"}, GuideExample{"और", "aur"},
                    GuideExample{"प्रकार", "pgrkAr"}, GuideExample{"स्थान", "sgTAn"}, GuideExample{"क्षेत्र", "Xetgr"},
                    GuideExample{"व्यक्ति", "vgy<kgt"}, GuideExample{"स्थिति", "<sgTti"}, GuideExample{"कार्य", "kAy^"},
                    GuideExample{"पूर्ण", "pUN^"}, GuideExample{"शान्ति", "SA<Mt"}, GuideExample{"रंग", "rMG"},
                    GuideExample{"में", "meM"}, GuideExample{"आँख", "gA~K"}, GuideExample{"ज़मीन", "z.mIn"},
                    GuideExample{"विज्ञान", "viZAn"}, GuideExample{"सम्बन्धी", "sMbMDI"}, GuideExample{"उम्र", "gumgr"},
                    GuideExample{"चिड़िया", "ciq.iyA"}, GuideExample{"घूमना", "ghUmnA"}, GuideExample{"शत्रु", "Stgr`"},
                    GuideExample{"क्रूर", "kgrWr"}, GuideExample{"वर्षा", "vx^A"}, GuideExample{"कीर्ति", "kIti^"},
                    GuideExample{"जगत्", "jGt_"}, GuideExample{"प्रिय", "<pgry"}, GuideExample{"सन्त", "sMt"},
                    GuideExample{"लिए", "lige"}, GuideExample{"कोई", "kogI"}, GuideExample{"यहूदी", "yhgUdI"},
                    GuideExample{"स्त्री", "sgtgrI"}, GuideExample{"ऐसा", "aisA"}, GuideExample{"ऋण", "@N"},
                    GuideExample{"उल्टा", "gulgfA"}),
    [](const testing::TestParamInfo<GuideExample>& info) { return "Example" + std::to_string(info.index); });

TEST(TypingGuide, GAloneLeavesTheMarkerThatTheSearchIgnores)
{
    KeyConversionState state;
    const FieldEdit field = KeyConversion::TypeKeys("kg", state);
    // k writes "_" and g appends the marker, which stays until the next key resolves it.
    EXPECT_EQ(field.text, std::string("_&"));
    EXPECT_TRUE(state.lastWasG);
    // NormaliseQuery drops the marker, so a search started in the middle of a conjunct still sees
    // the consonant.
    EXPECT_EQ(NormaliseQuery(field.text), "_");
}

} // namespace
} // namespace kosha
