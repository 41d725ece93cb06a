#pragma once

#include "linktext/TextUnscrambler.h"
#include "linktext/TopicIndex.h"
#include "platform/Dialog.h"
#include "platform/Font.h"

#include <QPixmap>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace kosha {

// The topic browser (template 174): the Hindi-English topic collection as a tree of topics
// (initial letters) and entries (words), the selected entry's script text and Latin text, and a
// search over the Latin texts with Find and Find next.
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
    static constexpr std::string_view TopicDataErrorText =
        "The topic collection of this program is missing or damaged, so the topic browser is empty.";

    explicit TopicBrowser(QWidget* parent = nullptr);
    ~TopicBrowser() override;

    // The first entry at or after start whose Latin text contains the query (folded), or -1.
    std::int32_t FindEntry(std::string_view query, std::int32_t start) const;
    // Expands the entry's topic and selects the entry, which shows its texts.
    void SelectEntry(std::int32_t n);
    void FindFirst();
    void FindNext();
    // The entry that the search box's query finds from start: a query with Devanagari in it (typed
    // with a Hindi keyboard layout or an input method) is encoded into glyph codes and looked for
    // in the script texts, any other in the Latin texts.
    std::int32_t FindSearchBoxQuery(std::int32_t start) const;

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
    // Selects the first entry at or after start that the search box's query finds, or says that none does.
    void FindFrom(std::int32_t start);
    void ShowText(int id, std::string_view text, FaceRole face);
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
};

} // namespace kosha
