/*
 * Tests FreeDictArticle parsing by running raw article text through ParseAll or Parse, flattening
 * each resulting DictionaryEntry into strings with Lines, and comparing the lists. Each ParseCase
 * pairs an article with the entries expected from it, in order. One article can yield several
 * entries, because a whole article pasted into an example line becomes an entry of its own. The
 * cases cover headword forms, tilde-joined senses, quoted examples, pasted articles and senses,
 * and sense lines cut across lines.
 */
#include "tools/entry-block/FreeDictArticle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

// An entry as one line per part: "headword|pronunciation|label|note", then "S text" for each sense and
// "E text" for each example, then "pasted" or "pasted senses: N" where the entry has them.
std::vector<std::string> Lines(const DictionaryEntry& entry)
{
    // The four fields are always joined with "|", even when empty, so a missing pronunciation and
    // note show as adjacent bars, as in "at all events||IDM|".
    std::vector<std::string> lines{entry.headword + "|" + entry.pronunciation + "|" + entry.partOfSpeech + "|" +
                                   entry.note};
    // Examples are pushed right after their own sense, so the order shows ownership: in the "run"
    // case, "E The run of the cards." follows "S ?", so it belongs to sense 2.
    for (const DictionarySense& sense : entry.senses) {
        lines.push_back("S " + sense.text);
        for (const std::string& example : sense.examples) {
            lines.push_back("E " + example);
        }
    }
    // Only entries split out of another article's example lines are flagged as pasted, so the head
    // article of a case never gets this line.
    if (entry.pasted) {
        lines.push_back("pasted");
    }
    // Written only when positive, so an entry whose senses all came from numbered sense lines
    // shows no count line.
    if (entry.pastedSenses > 0) {
        lines.push_back("pasted senses: " + std::to_string(entry.pastedSenses));
    }
    return lines;
}

// what is the message shown on failure, text is the raw article, and entries holds the expected
// Lines output of each parsed entry in order.
struct ParseCase
{
    const char* what;
    const char* text;
    std::vector<std::vector<std::string>> entries;
};

TEST(FreeDictArticleTest, ParsesEveryFormOfLine)
{
    // Counts of pasted senses follow the senses recovered from example lines: in the "close" case
    // every sense after निकट came from a marked example line, which gives 10 and includes the
    // empty sense left by "6"; in "overlook" one line splits at "/2." and "/3." into 3 senses.
    const ParseCase cases[] = {
        {"head with a note and a sense in tilde form",
         "FBI /ˌɛfbˌiːˈaɪ/ <Abbr:Federal Bureau of Investigation>\n1. एफ़.बी.आई.~विभाग\n      \"The FBI came.\"\n",
         {{"FBI|ˌɛfbˌiːˈaɪ|Abbr|Federal Bureau of Investigation", "S एफ़.बी.आई. विभाग", "E The FBI came."}}},
        {"head without a pronunciation, spaces written as underscores",
         "at_all_events <IDM>\n1. हर~हाल~में\n",
         {{"at all events||IDM|", "S हर हाल में"}}},
        {"a slash inside the headword",
         "nightdress /nightgown /nˈaɪtdɹɛs/ <N>\n1. रात~की~पोशाक\n",
         {{"nightdress /nightgown|nˈaɪtdɹɛs|N|", "S रात की पोशाक"}}},
        {"a head of no letters keeps them", "???? <V>\n1. बहुत~खाना\n", {{"????||V|", "S बहुत खाना"}}},
        {"a homograph number is not part of the headword",
         "pallet1 /pˈalɪt wˈɒn/ <N>\n1. पुआल\n",
         {{"pallet|pˈalɪt wˈɒn|N|", "S पुआल"}}},
        {"senses without Hindi keep their place",
         "run /ɹˈʌn/ <N>\n1. दौड़\n2. ?\n      \"The run of the cards.\"\n3.\n4.  Only a few came\nपासबुक\n",
         {{"run|ɹˈʌn|N|", "S दौड़", "S ?", "E The run of the cards.", "S ", "S Only a few came", "S पासबुक"}}},
        {"an article pasted into an example line takes the examples after it",
         "aggression /ɐɡɹˈɛʃən/ <N>\n1. आक्रमण\n      \"His aggression.\"\n"
         "      \"\"aggressive\",\"Adj\",\"1.आक्रामक\"\"\n      \"His aggressive attitude.\"\n"
         "      \"turquoise\",\"N\",\"1.फिरोज़ा\"\"\n      \"\"~tin-foil\",\"Adj\",\"1.टिन~की~परत.\"\"\n"
         "      \"non-existent\",\"Adj\",अविद्यमान\"\"\n      \"\"spoonfeed\",\"V\",\"1.?\" # definition missing\"\n",
         {{"aggression|ɐɡɹˈɛʃən|N|", "S आक्रमण", "E His aggression."},
          {"aggressive||Adj|", "S आक्रामक", "E His aggressive attitude.", "pasted"},
          {"turquoise||N|", "S फिरोज़ा", "pasted"},
          {"tin-foil||Adj|", "S टिन की परत.", "pasted"},
          {"non-existent||Adj|", "S अविद्यमान", "pasted"},
          {"spoonfeed||V|", "S ?", "pasted"}}},
        {"senses pasted with their marks",
         "close /klˈəʊs/ <Adj>\n1. निकट\n      \"Close by.\"\n      \"--\"2.कंजूस\"\"\n      \"Close with money.\"\n"
         "      \" --\"3.अति नफ़रत होना\"\"\n      \"__\"विघटित~होना\"\"\n      \"-\"5.अजीब\"\"\n"
         "      \"--\"6\"\"\n      \"--i7.अनोखा\"\"\n      \"*--\"8.अनुष्ठान\"\"\n"
         "      \"--\"9.चरम/अधम\"        #??\"\n      \"--\"10 महिमा\"\"\n      \"- 11.कहना\"\"\n",
         {{"close|klˈəʊs|Adj|", "S निकट", "E Close by.", "S कंजूस", "E Close with money.", "S अति नफ़रत होना",
           "S विघटित होना", "S अजीब", "S ", "S अनोखा", "S अनुष्ठान", "S चरम/अधम", "S महिमा", "S कहना",
           "pasted senses: 10"}}},
        {"marks before English make an example",
         "respondent <Adj>\n1. जवाबदेह\n      \" --1.I am not respondent to any Body.\"\n"
         "      \"-1.They have reconciled.\"\n      \"-छुट्टियों में 'horseplay' होता है\"\n",
         {{"respondent||Adj|", "S जवाबदेह", "E I am not respondent to any Body.", "E They have reconciled.",
           "E -छुट्टियों में 'horseplay' होता है"}}},
        {"the rest of a cut sense line, without spaces or closing its bracket",
         "galleon <N>\n1. स्पेन~का~विशाल\n      \"जहाज\"\"\n      \"Galleons sailed.\"\n",
         {{"galleon||N|", "S स्पेन का विशाल जहाज", "E Galleons sailed."}}},
        {"a cut sense line closing its bracket",
         "agent provocateur <N>\n1. प्रतिनिधि{जो गलत कार्य करने वाले को\n      \"पकड़वाता है}\"\"\n      \"He came.\"\n",
         {{"agent provocateur||N|", "S प्रतिनिधि{जो गलत कार्य करने वाले को पकड़वाता है}", "E He came."}}},
        {"Hindi after an example: a sense without spaces, an example with them",
         "cycle <N>\n1. चक्र\n      \"The cycle of seasons\"\n      \"साइकिल\"\"\n      \"He bought a cycle\"\n"
         "      \"हरि ने रीना को जगाया\"\"\n",
         {{"cycle||N|", "S चक्र", "E The cycle of seasons", "S साइकिल", "E He bought a cycle", "E हरि ने रीना को जगाया",
           "pasted senses: 1"}}},
        {"a Hindi sentence right after the sense line stays an example",
         "hierarchy <N>\n1. पदानुक्रम\n      \"वह पदानुक्रम प्रबन्ध में ऊँचा\"\"\n",
         {{"hierarchy||N|", "S पदानुक्रम", "E वह पदानुक्रम प्रबन्ध में ऊँचा"}}},
        {"several senses pasted into one line",
         "overlook <VT>\n1. ध्यान~न~देना\n      \".चौकसी~करना/ जाँचना/2.छोड़~जाना/3.क्षमा~करना\"\"\n      \"He overlooked "
         "it\"\n",
         {{"overlook||VT|", "S ध्यान न देना", "S चौकसी करना/ जाँचना", "S छोड़ जाना", "S क्षमा करना", "E He overlooked it",
           "pasted senses: 3"}}},
        {"a quote closed on the next line, quotes inside an example, an editor's mark",
         "run <V>\n1. चालू~करना\n      \"Could you run a bath?\n\"\n      \"He said,\"Run\"\"\n"
         "      \"Ram sent a letter\"\"\n      \"#(तुलनात्मक~अर्थ~मे)  \"\n",
         {{"run||V|", "S चालू करना", "E Could you run a bath?", "E He said,\"Run\"", "E Ram sent a letter",
           "E (तुलनात्मक अर्थ मे)"}}},
    };
    for (const ParseCase& c : cases) {
        // The first element "index" appears in no expected headword, so every headword here comes
        // from the article text itself.
        const std::vector<DictionaryEntry> entries = FreeDictArticle::ParseAll({"index", c.text});
        std::vector<std::vector<std::string>> got;
        for (const DictionaryEntry& entry : entries) {
            got.push_back(Lines(entry));
        }
        // Streaming c.what names the failing case, since all cases run inside one test.
        EXPECT_EQ(got, c.entries) << c.what;
    }
}

TEST(FreeDictArticleTest, MeaningsAreTheSensesWithHindi)
{
    // Sense 2 has only "?", so it is kept in senses but left out of meanings: 3 senses, 2
    // meanings. The pasted runner article adds nothing to run's meanings.
    const DictionaryEntry run =
        FreeDictArticle::Parse({"run", "run <N>\n1. दौड़\n2. ?\n3. रन\n      \"\"runner\",\"N\",\"1.धावक\"\"\n"});
    EXPECT_EQ(run.meanings, (std::vector<std::string>{"दौड़", "रन"}));
    EXPECT_EQ(run.senses.size(), 3u);

    // With no article text, the headword falls back to the first element of the pair, and the
    // entry has no senses.
    const DictionaryEntry empty = FreeDictArticle::Parse({"word", ""});
    EXPECT_EQ(empty.headword, "word");
    EXPECT_TRUE(empty.senses.empty());
}

} // namespace
} // namespace kosha
