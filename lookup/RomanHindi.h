#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// Hindi typed in Latin letters as it sounds: "pani", "paani" and "paanee" find पानी, "kaam" and "kam" काम,
// "accha" and "achha" अच्छा, "shanti" शान्ति and शांति.
//
// Every meaning of every row (the items of text2 and text3, parted by commas and semicolons, without notes in
// brackets) is transliterated by ICU's Devanagari-Latin (each distinct word once) and kept as a sound key
// (lookup/SoundKey.h); a query turns the typed text into a sound key and matches it against the key of each
// distinct meaning text once. The keys lie packed in one byte array, and each meaning is 8 bytes: its row and its
// text. A row ranks by its best meaning. The rows with a meaning that sounds just as typed come first, then
// those that sound near it (SoundKey::Cost: aa typed for a short a, an aspirate for a plain consonant, s for sh);
// within each, first the rows with a meaning that the query is whole, then those with a meaning that begins with
// the query's words, then the rest (the query's words further in, then the query ending inside a word); then the
// nearer spelling, then the more common meaning (the more meanings of the dictionary have its text), then the
// shorter, then table order. Within each of these groups one row of every meaning comes before a second row of
// any, so that "kam" shows काम beside the many rows of कम.
//
// Nothing is read when the engine is made: the index is built on first use (Load, or the first query), once,
// in about 0.1 to 0.25 s; what the building used is given back to the system after it.
// With a damaged entry block the engine is off: IsOn() is false, Message() says why, queries return nothing.
// Load may run on another thread before the first query (queries wait for it); queries are for one thread at a
// time.
class RomanHindi final
{
public:
    enum class Rank
    {
        Whole,    // a meaning is the typed text
        Begins,   // a meaning begins with its words
        Contains, // it is in a meaning
    };
    struct Match
    {
        int row = 0;
        Rank rank = Rank::Contains;
        bool near = false; // the meaning only sounds near what was typed
    };

    // The entry block's bytes must stay alive and unchanged for the engine's lifetime (the embedded resource does).
    explicit RomanHindi(std::string_view entryBlock);
    ~RomanHindi();
    RomanHindi(const RomanHindi&) = delete;
    RomanHindi& operator=(const RomanHindi&) = delete;

    // Builds the index once; later calls return at once. Returns IsOn().
    bool Load();
    // Whether Load has run to its end (on any thread); never loads.
    bool IsLoaded() const { return loadDone.load(std::memory_order_acquire); }
    bool IsOn();
    // Why the engine is off, in a sentence for the status line; empty when it is on.
    const std::string& Message();
    // How long Load took, in milliseconds (0 before it ran); read it once Load has returned.
    double LoadMilliseconds() const { return loadMilliseconds; }
    // How many meanings the index holds, and the bytes of the keys of their distinct texts.
    std::size_t MeaningCount();
    std::size_t KeyBytes();
    // The keys of all the distinct meaning texts, packed as the query scans them (for a benchmark's plain pass
    // over the same bytes).
    std::string_view PackedKeys();

    // The rows whose meanings sound like `typed`, best first, at most `limit`. Empty for a text without a Latin
    // letter (Devanagari is the Hindi search's business) or when the engine is off.
    std::vector<Match> Find(std::string_view typed, std::size_t limit = 1000);

    // Whether `typed` is for this engine: Latin letters, spaces and punctuation, no Devanagari or other script.
    static bool IsRoman(std::string_view typed);

    // The sound key that the index holds for a Hindi text (Unicode Devanagari, UTF-8), for tests and reports.
    std::string KeyOf(std::string_view devanagari);

private:
    struct Index;
    void LoadOnce();

    std::string_view block;
    std::once_flag loaded;
    std::atomic<bool> loadDone = false;
    std::unique_ptr<Index> index;
    bool on = false;
    std::string message;
    double loadMilliseconds = 0;
};

} // namespace kosha
