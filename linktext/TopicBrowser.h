#pragma once

#include "linktext/TextUnscrambler.h"
#include "linktext/TopicIndex.h"
#include "platform/Dialog.h"
#include "platform/Font.h"

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace kosha {

class RomanHindi;

// The topic browser (template 174): the Hindi-English topic collection as a tree of topics
// (initial letters) and entries (words, in alphabetical order under each letter), the selected entry's script
// text and Latin text, and a search with Find and Find next that takes the best matches first (TopicIndex's
// ranked searches): the Latin spelling of the Hindi word and the English words before the phrases and the
// example. Each Hindi line of a selected entry names the English headwords it translates, when the main window
// lends the browser its dictionary (englishFor).
//
// The collection is resource 156, scrambled; the browser loads and unscrambles it once, when it
// first opens (so that a program that never opens it never pays for it), and reads it into the
// tree at every opening. A missing or damaged collection draws its warning at every opening.
class TopicBrowser final : public Dialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 174;
    static constexpr int TopicTreeId = 1000;
    static constexpr int ScriptTextId = 1001;
    static constexpr int LatinTextId = 1002;
    static constexpr int SearchBoxId = 1048;
    static constexpr int FindFirstId = 1049;
    static constexpr int FindNextId = 1050;
    static constexpr int TopicResourceId = 156;

    static constexpr std::string_view NotFoundText = "No more entries contain this text.";
    // How the Latin text's line of phrase headwords begins in the collection, and how the browser shows it.
    static constexpr std::string_view PhrasesLineStart = "in phrases: ";
    static constexpr std::string_view PhrasesLineShown = "Also in the Hindi meanings of: ";
    static constexpr std::string_view TopicDataErrorText =
        "The topic collection of this program is missing or damaged, so the topic browser is empty.";

    explicit TopicBrowser(QWidget* parent = nullptr);
    ~TopicBrowser() override;

    // Makes the browser's own registration of the private font now, for the next browser constructed, which then
    // makes none: a window that owns a browser registers the font before anything of it loads a font, since
    // registering one makes Qt load every loaded font again.
    static void RegisterFontAhead();

    // The English headwords (as printed, best first) whose meanings are a Hindi text given as glyph codes; the
    // main window sets it. Without it the Hindi lines stand alone.
    std::function<std::vector<std::string>(std::string_view codes)> englishFor;

    // The first entry at or after start whose Latin text contains the query (folded), or -1.
    std::int32_t FindEntry(std::string_view query, std::int32_t start) const;
    // Expands the entry's topic and selects the entry, which shows its texts.
    void SelectEntry(std::int32_t n);
    void FindFirst();
    void FindNext();
    // The entries that the search box's query finds, best first: a query with Devanagari in it (typed
    // with a Hindi keyboard layout or an input method) is encoded into glyph codes and looked for
    // in the script texts, any other in the Latin texts; an empty query finds every entry in order.
    std::vector<std::int32_t> FindSearchBoxQuery() const;
    // The engine that finds Hindi typed as it sounds (the main window's; not owned). With it, a query in Latin
    // letters finds first the entries whose Hindi word sounds like it (pani, paani: पानी), best first as the Hindi
    // search ranks them, then the rest of what the search of the Latin texts finds, in its order; Find next goes on
    // in that order (TopicSoundSearch.cpp).
    void SetRomanHindi(RomanHindi* engine) { romanHindi = engine; }
    // The entries that a query in Latin letters finds, in that order (only those whose Latin text contains it
    // without the engine).
    std::vector<std::int32_t> SoundOrder(std::string_view query);

    // The test seam: the resource id that browsers constructed from now on load instead of 156
    // (a missing id, or a block of another size, shows how the browser copes). Returns the
    // previous id.
    static int SetTopicResourceId(int id);

    // For tests and pictures. Whether the collection is sound; a browser that has not opened yet
    // loads it first (without the warning, which belongs to the opening).
    bool HasTopicData();
    // Whether the collection has been loaded, sound or not: not before the first opening.
    bool TopicDataLoaded() const { return topicDataLoaded; }
    std::int32_t CurrentEntry() const { return currentEntry; }
    std::int32_t EntryCount() const { return topicIndex.EntryCount(); }
    const TopicIndex& Index() const { return topicIndex; }

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void OnPaint(Surface& surface) override;
    void changeEvent(QEvent* event) override;

private:
    // Loads and unscrambles the collection, once.
    void LoadTopicData();
    void BuildTopicTree();
    void ShowSelection();
    // Gives the tree and the Hindi text the topic font at the current text size.
    void ApplyTopicFont();
    // Selects match number `start` of the last Find (best first), or says that there is none.
    void FindFrom(std::int32_t start);
    // Find and Find next through SoundOrder: false when the query is not for it (then the search of the Latin texts
    // takes it).
    bool FindBySound(bool first);
    void ShowText(int id, std::string_view text, FaceRole face);
    // The script text of one entry, each line of phrases followed by the English headwords it translates.
    void ShowScriptWithEnglish(std::string_view text);
    // Puts each topic's entries in the alphabetical order of their Hindi words.
    void SortEntries();
    static std::string ItemBytes(const QTreeWidgetItem* item);
    static std::int32_t ItemValue(const QTreeWidgetItem* item);

    // Members, in the order the browser builds them.
    QComboBox* searchBox = nullptr;
    QTreeWidget* topicTree = nullptr;
    QPixmap icon;
    TextUnscrambler unscrambler;
    Font topicFont;
    // The resource that this browser loads, fixed when it is constructed.
    int resourceId;
    std::vector<unsigned char> topicData;
    bool topicDataLoaded = false;
    bool topicDataValid = false;
    TopicIndex topicIndex;
    std::int32_t currentEntry = 0;
    // The last Find: its query and what it found, best first, and where Find next stands in it.
    QString matchQuery;
    std::vector<std::int32_t> matches;
    std::size_t matchIndex = 0;
    // The search by sound (TopicSoundSearch.cpp): the engine, each entry's sound key (made on first need), and the
    // order of the last query with the place in it that Find next goes on from.
    RomanHindi* romanHindi = nullptr;
    std::vector<std::string> entryKeys;
    std::string soundQuery;
    std::vector<std::int32_t> soundOrder;
    std::size_t soundPlace = 0;
};

} // namespace kosha
