// The topic browser's search for Hindi typed as it sounds. Each entry of the collection is a Hindi word (the first
// line of its script text); the engine that the Hindi search uses (RomanHindi) gives it the same sound key as a
// meaning of the dictionary, and the typed text is matched against those keys as the Hindi search matches its
// meanings (SoundPattern): "pani", "paani" and "paanee" all find पानी first. The engine builds its index on the first
// search here, unless the main window has begun that on a worker thread (when Latin letters were typed into the search
// box); IsOn then waits for it to end.

#include "linktext/TopicBrowser.h"

#include "common/ProgramTexts.h"
#include "data/ScriptCodec.h"
#include "lookup/RomanHindi.h"
#include "lookup/SoundKey.h"
#include "platform/MessageBox.h"
#include "platform/TextConversion.h"

#include <QComboBox>
#include <QTreeWidget>
#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace kosha {

namespace {

// The entry's Hindi word: its script text's first line.
std::string_view FirstLine(std::string_view text)
{
    const std::size_t end = text.find_first_of("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

} // namespace

std::vector<std::int32_t> TopicBrowser::SoundOrder(std::string_view query)
{
    std::vector<std::int32_t> order;
    const std::int32_t count = topicIndex.EntryCount();
    if (romanHindi != nullptr && RomanHindi::IsRoman(query) && romanHindi->IsOn()) {
        if (entryKeys.size() != static_cast<std::size_t>(count)) {
            entryKeys.clear();
            entryKeys.reserve(static_cast<std::size_t>(count));
            for (std::int32_t i = 0; i < count; ++i) {
                entryKeys.push_back(romanHindi->KeyOf(ScriptCodec::Decode(FirstLine(topicIndex.TextA(i)))));
            }
        }
        // Whole words first, then words that begin with the typed text; what sounds just as typed before what only
        // sounds near it; then the nearer spelling; then the collection's order (the commoner word first in its
        // topic). A typed text found only inside a word is left to the search of the Latin texts.
        const SoundPattern pattern(query);
        struct Hit
        {
            int group;
            int closeness;
            std::int32_t entry;
            bool operator<(const Hit& other) const
            {
                return std::tie(group, closeness, entry) < std::tie(other.group, other.closeness, other.entry);
            }
        };
        std::vector<Hit> hits;
        for (std::int32_t i = 0; !pattern.IsEmpty() && i < count; ++i) {
            const std::string& key = entryKeys[static_cast<std::size_t>(i)];
            const SoundPattern::Fit fit = pattern.Match(key);
            if (fit > SoundPattern::Fit::Begins) {
                continue;
            }
            const int closeness = pattern.Closeness(key, fit);
            hits.push_back({(closeness == 0 ? 0 : 16) + static_cast<int>(fit), closeness, i});
        }
        std::sort(hits.begin(), hits.end());
        for (const Hit& hit : hits) {
            order.push_back(hit.entry);
        }
    }
    // Then the entries whose Latin text contains the query, best first as the search of the Latin texts ranks them.
    const std::unordered_set<std::int32_t> listed(order.begin(), order.end());
    for (const std::int32_t i : topicIndex.FindRanked(query)) {
        if (!listed.contains(i)) {
            order.push_back(i);
        }
    }
    return order;
}

bool TopicBrowser::FindBySound(bool first)
{
    const std::string query = ControlText(SearchBoxId, FaceRole::LatinFace);
    if (romanHindi == nullptr || !RomanHindi::IsRoman(query) || topicTree == nullptr) {
        return false;
    }
    // Find next goes on from the entry that the last search selected, while the query is the same and the
    // selection has not moved; otherwise it is the search of the Latin texts' business.
    const bool goesOn = !first && query == soundQuery && !soundOrder.empty() &&
                        soundOrder[std::min(soundPlace, soundOrder.size() - 1)] == currentEntry;
    if (!first && !goesOn) {
        return false;
    }
    if (first || query != soundQuery) {
        soundQuery = query;
        soundOrder = SoundOrder(query);
        soundPlace = 0;
    } else if (soundPlace < soundOrder.size()) {
        ++soundPlace;
    }
    if (soundPlace >= soundOrder.size()) {
        soundPlace = soundOrder.size();
        ShowMessage(this, NotFoundText, std::string(DisplayName), MessageIcon::Warning);
        return true;
    }
    SelectEntry(soundOrder[soundPlace]);
    currentEntry = soundOrder[soundPlace];
    return true;
}

} // namespace kosha
