#include "linktext/TopicBrowser.h"

#include "common/ProgramTexts.h"
#include "data/ScriptCodec.h"
#include "linktext/TopicDataSize.h"
#include "platform/Colour.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFonts.h"
#include "platform/Resources.h"
#include "platform/TextConversion.h"
#include "platform/TextZoom.h"
#include "typing/UnicodeInput.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

namespace kosha {

namespace {

constexpr int ValueRole = Qt::UserRole;
constexpr int BytesRole = Qt::UserRole + 1;
constexpr int ApplicationIconId = 128;

int topicResourceId = TopicBrowser::TopicResourceId;

// Registrations of the private font that windows made ahead for the browsers they construct next.
int fontRegistrationsAhead = 0;

void RegisterBrowserFont()
{
    // By full path; start-up checks the font separately, so the result is not needed here.
    AddPrivateFont(ExecutableFolder() + std::string(FontPathSuffix));
}

// The English headwords that a Hindi line is tied to: at most this many, after a dash, in this colour.
constexpr std::size_t EnglishPerLine = 3;
constexpr const char* EnglishDash = "  \u2013  ";
const QColor EnglishColour(0, 70, 140);

// The Latin text as the browser shows it: the line of phrase headwords under a label that says what they are.
std::string ShownLatin(std::string_view text)
{
    std::string shown;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(start, end - start);
        if (line.substr(0, TopicBrowser::PhrasesLineStart.size()) == TopicBrowser::PhrasesLineStart) {
            shown += TopicBrowser::PhrasesLineShown;
            line.remove_prefix(TopicBrowser::PhrasesLineStart.size());
        }
        shown += line;
        start = end;
    }
    return shown;
}

std::string ApplicationTitle()
{
    return std::string(DisplayName);
}

// Adds the tree's items as the topic text is read.
class TreeSink final : public TopicTreeSink
{
public:
    explicit TreeSink(QTreeWidget& tree) : tree(tree) {}

    void AddTopic(std::string_view name, std::int32_t value) override
    {
        parent = new QTreeWidgetItem(&tree);
        Fill(*parent, name, value);
    }
    void AddEntry(std::string_view itemText, std::int32_t value) override
    {
        auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        Fill(*item, itemText, value);
    }

private:
    static void Fill(QTreeWidgetItem& item, std::string_view bytes, std::int32_t value)
    {
        item.setText(0, ToQString(bytes, FaceRole::ScriptFace));
        item.setData(0, ValueRole, value);
        item.setData(0, BytesRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }

    QTreeWidget& tree;
    QTreeWidgetItem* parent = nullptr;
};

} // namespace

void TopicBrowser::RegisterFontAhead()
{
    RegisterBrowserFont();
    ++fontRegistrationsAhead;
}

TopicBrowser::TopicBrowser(QWidget* parent) : Dialog(TemplateId, parent), resourceId(topicResourceId)
{
    // The browser's own registration of the private font, unless its owner made it ahead; the icon waits for the
    // first opening.
    if (fontRegistrationsAhead > 0) {
        --fontRegistrationsAhead;
    } else {
        RegisterBrowserFont();
    }
    // Only described here: the font is built when the browser first uses it.
    topicFont.Create(FontDescription{.height = 21,
                                     .width = 7,
                                     .weight = 100,
                                     .charSet = 0,
                                     .pitchAndFamily = 0x30,
                                     .face = FaceRole::ScriptFace,
                                     .zooms = true});
    unscrambler.SetBase(TopicIndex::TopicBase);
    // The tree and the texts follow the text size that the user sets.
    connect(&TextZoom::Instance(), &TextZoom::Changed, this, [this] {
        if (topicTree == nullptr || !isVisible()) {
            return;
        }
        ApplyTopicFont();
        ShowSelection();
    });
}

void TopicBrowser::ApplyTopicFont()
{
    if (topicTree != nullptr) {
        topicTree->setFont(topicFont.QtFont());
    }
    if (QWidget* scriptText = ControlWidget(ScriptTextId)) {
        scriptText->setFont(topicFont.QtFont());
    }
}

TopicBrowser::~TopicBrowser() = default;

int TopicBrowser::SetTopicResourceId(int id)
{
    const int previous = topicResourceId;
    topicResourceId = id;
    return previous;
}

bool TopicBrowser::HasTopicData()
{
    LoadTopicData();
    return topicDataValid;
}

void TopicBrowser::LoadTopicData()
{
    if (topicDataLoaded) {
        return;
    }
    topicDataLoaded = true;
    const std::string key = unscrambler.DecodeGroups(TopicIndex::TopicKeyText);
    std::int32_t resourceSize = -1;
    auto data = unscrambler.LoadResourceBytes("KOSHA", resourceId, TopicDataSize, &resourceSize);
    // Only a block of exactly the size the program was built with is read: anything else is
    // not our data, and reading it by the built-in size could run past its end.
    if (!data || resourceSize != TopicDataSize) {
        topicData.clear();
        topicDataValid = false;
        return;
    }
    topicData = std::move(*data);
    TextUnscrambler::ScrambleBlock(topicData.data(), TopicDataSize, key);
    topicDataValid = true;
}

void TopicBrowser::DoDataExchange()
{
    searchBox = Control<QComboBox>(SearchBoxId);
    topicTree = Control<QTreeWidget>(TopicTreeId);
    if (searchBox != nullptr) {
        searchBox->setEditable(true);
        searchBox->setInsertPolicy(QComboBox::NoInsert);
        // Hindi typed or pasted as Unicode is drawn with a real Devanagari font, after the dialog's Latin face.
        QFont font = searchBox->font();
        font.setFamilies(
            {Font::FamilyOf(FaceRole::LatinFace), QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Noto Sans")});
        font.setStyleStrategy(QFont::PreferDefault);
        searchBox->setFont(font);
    }
}

bool TopicBrowser::OnInitDialog()
{
    Dialog::OnInitDialog();
    LoadTopicData();
    if (icon.isNull()) {
        icon = LoadIconResource(ApplicationIconId);
    }
    setWindowIcon(icon);
    ApplyTopicFont();
    BuildTopicTree();
    if (!topicDataValid) {
        ShowMessage(this, TopicDataErrorText, ApplicationTitle(), MessageIcon::Warning);
    }
    return true;
}

void TopicBrowser::BuildTopicTree()
{
    if (topicTree == nullptr) {
        return;
    }
    topicTree->clear();
    // Reading the text adds thousands of items: the selection signal stays quiet meanwhile.
    const bool blocked = topicTree->blockSignals(true);
    TreeSink sink(*topicTree);
    if (topicDataValid) {
        topicIndex.BuildTopicTree(topicData.data(), TopicDataSize, sink);
    } else {
        topicIndex.BuildTopicTree(nullptr, 0, sink);
    }
    SortEntries();
    topicTree->blockSignals(blocked);
    currentEntry = 0;
    matches.clear();
    matchQuery.clear();
}

void TopicBrowser::SortEntries()
{
    // The collection lists a letter's words by how often they occur; the tree lists them as a dictionary does,
    // by their Unicode spelling (the order of the Devanagari alphabet).
    for (int t = 0; t < topicTree->topLevelItemCount(); ++t) {
        QTreeWidgetItem* topic = topicTree->topLevelItem(t);
        QList<QTreeWidgetItem*> children = topic->takeChildren();
        std::vector<std::pair<std::string, QTreeWidgetItem*>> keyed;
        keyed.reserve(static_cast<std::size_t>(children.size()));
        for (QTreeWidgetItem* child : children) {
            std::string name = ItemBytes(child);
            while (!name.empty() && name.back() == ' ') {
                name.pop_back();
            }
            keyed.emplace_back(ScriptCodec::Decode(name), child);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        children.clear();
        for (const auto& k : keyed) {
            children.append(k.second);
        }
        topic->addChildren(children);
    }
}

bool TopicBrowser::OnCommand(int id, int code)
{
    if (id == TopicTreeId && code == NotifySelChange) {
        ShowSelection();
        return true;
    }
    if (id == FindFirstId && code == NotifyClicked) {
        FindFirst();
        return true;
    }
    if (id == FindNextId && code == NotifyClicked) {
        FindNext();
        return true;
    }
    return Dialog::OnCommand(id, code);
}

std::string TopicBrowser::ItemBytes(const QTreeWidgetItem* item)
{
    const QByteArray bytes = item->data(0, BytesRole).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::int32_t TopicBrowser::ItemValue(const QTreeWidgetItem* item)
{
    return item->data(0, ValueRole).toInt();
}

void TopicBrowser::ShowSelection()
{
    const QTreeWidgetItem* selected = topicTree != nullptr ? topicTree->currentItem() : nullptr;
    if (selected == nullptr) {
        return;
    }
    currentEntry = ItemValue(selected);
    if (selected->parent() == nullptr) {
        // A topic shows every entry under it, each after its name.
        std::string scriptText;
        std::string latinText;
        for (int k = 0; k < selected->childCount(); ++k) {
            const QTreeWidgetItem* entryItem = selected->child(k);
            std::string name = ItemBytes(entryItem);
            while (!name.empty() &&
                   (name.back() == ' ' || name.back() == '\t' || name.back() == '\r' || name.back() == '\n')) {
                name.pop_back();
            }
            const std::int32_t entry = ItemValue(entryItem);
            scriptText += name;
            scriptText += TopicIndex::NameSeparator;
            scriptText += topicIndex.TextA(entry);
            scriptText += TopicIndex::EntrySeparator;
            latinText += name;
            latinText += TopicIndex::NameSeparator;
            latinText += topicIndex.TextB(entry);
            latinText += TopicIndex::EntrySeparator;
        }
        ShowText(ScriptTextId, scriptText, FaceRole::ScriptFace);
        ShowText(LatinTextId, latinText, FaceRole::LatinFace);
    } else {
        const std::int32_t entry = ItemValue(selected);
        if (englishFor) {
            ShowScriptWithEnglish(topicIndex.TextA(entry));
        } else {
            ShowText(ScriptTextId, topicIndex.TextA(entry), FaceRole::ScriptFace);
        }
        ShowText(LatinTextId, ShownLatin(topicIndex.TextB(entry)), FaceRole::LatinFace);
    }
}

void TopicBrowser::ShowScriptWithEnglish(std::string_view text)
{
    auto* box = Control<QPlainTextEdit>(ScriptTextId);
    if (box == nullptr) {
        return;
    }
    box->clear();
    QTextCursor cursor(box->document());
    QTextCharFormat script;
    script.setFont(topicFont.QtFont());
    QTextCharFormat english;
    QFont latin(Font::FamilyOf(FaceRole::LatinFace));
    latin.setPixelSize(TextZoom::Scaled(14));
    english.setFont(latin);
    english.setForeground(EnglishColour);
    const std::vector<std::string_view> lines = TopicIndex::Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (i > 0) {
            cursor.insertBlock();
        }
        cursor.insertText(ToQString(line, FaceRole::ScriptFace), script);
        // The word itself (the first line) has its English words in the Latin text below; each phrase after it
        // names the headwords whose meaning it is.
        if (i > 0 && !line.empty()) {
            const std::vector<std::string> headwords = englishFor(line);
            QString names;
            for (std::size_t k = 0; k < headwords.size() && k < EnglishPerLine; ++k) {
                names += (k == 0 ? QString() : QStringLiteral(", ")) + QString::fromStdString(headwords[k]);
            }
            if (!names.isEmpty()) {
                cursor.insertText(QString::fromUtf8(EnglishDash) + names, english);
            }
        }
    }
    box->moveCursor(QTextCursor::Start);
}

void TopicBrowser::ShowText(int id, std::string_view text, FaceRole face)
{
    auto* box = Control<QPlainTextEdit>(id);
    if (box == nullptr) {
        return;
    }
    // Line breaks stay line breaks: only the bytes between them are glyph codes (or
    // Windows-1252 characters).
    QString shown;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (start > 0) {
            shown += QLatin1Char('\n');
        }
        shown += ToQString(line, face);
        start = end + 1;
    }
    box->setPlainText(shown);
}

std::int32_t TopicBrowser::FindEntry(std::string_view query, std::int32_t start) const
{
    return topicIndex.FindEntry(query, start);
}

void TopicBrowser::SelectEntry(std::int32_t n)
{
    if (topicTree == nullptr || topicTree->topLevelItemCount() == 0) {
        return;
    }
    const int topics = topicTree->topLevelItemCount();
    int topic = topics - 1;
    for (int t = 0; t < topics; ++t) {
        if (ItemValue(topicTree->topLevelItem(t)) > n) {
            topic = t - 1;
            break;
        }
    }
    if (topic < 0) {
        return;
    }
    QTreeWidgetItem* parent = topicTree->topLevelItem(topic);
    parent->setExpanded(true);
    for (int k = 0; k < parent->childCount(); ++k) {
        QTreeWidgetItem* child = parent->child(k);
        if (ItemValue(child) == n) {
            topicTree->setCurrentItem(child);
            topicTree->scrollToItem(child);
            return;
        }
    }
}

std::vector<std::int32_t> TopicBrowser::FindSearchBoxQuery() const
{
    const QString text = searchBox != nullptr ? searchBox->currentText() : QString();
    const std::string utf8 = text.toStdString();
    if (UnicodeInput::IsDevanagari(utf8)) {
        const ScriptEncodeResult encoded = ScriptCodec::Encode(utf8);
        return encoded.ok ? topicIndex.FindScriptRanked(encoded.codes) : std::vector<std::int32_t>();
    }
    const std::string query = ControlText(SearchBoxId, FaceRole::LatinFace);
    if (query.empty()) {
        std::vector<std::int32_t> every(static_cast<std::size_t>(topicIndex.EntryCount()));
        for (std::size_t i = 0; i < every.size(); ++i) {
            every[i] = static_cast<std::int32_t>(i);
        }
        return every;
    }
    return topicIndex.FindRanked(query);
}

void TopicBrowser::FindFirst()
{
    if (!FindBySound(true)) {
        matchQuery = searchBox != nullptr ? searchBox->currentText() : QString();
        matches = FindSearchBoxQuery();
        FindFrom(0);
    }
}

void TopicBrowser::FindNext()
{
    if (FindBySound(false)) {
        return;
    }
    // The same query goes on to its next match, best first; a new one starts from its best.
    const QString query = searchBox != nullptr ? searchBox->currentText() : QString();
    if (query != matchQuery || matches.empty()) {
        matchQuery = query;
        matches = FindSearchBoxQuery();
        FindFrom(0);
        return;
    }
    FindFrom(static_cast<std::int32_t>(matchIndex) + 1);
}

void TopicBrowser::FindFrom(std::int32_t start)
{
    if (start < 0 || static_cast<std::size_t>(start) >= matches.size()) {
        ShowMessage(this, NotFoundText, ApplicationTitle(), MessageIcon::Warning);
        return;
    }
    matchIndex = static_cast<std::size_t>(start);
    SelectEntry(matches[matchIndex]);
    if (const QTreeWidgetItem* selected = topicTree->currentItem()) {
        currentEntry = ItemValue(selected);
    }
}

void TopicBrowser::OnPaint(Surface& surface)
{
    const Rect client = ClientRect();
    surface.FillSolidRect(client, SystemColour(ColourButtonFace));
    if (!isMinimized()) {
        return;
    }
    const int x = (client.Width() - SystemMetric(MetricIconWidth) + 1) / 2;
    const int y = (client.Height() - SystemMetric(MetricIconHeight) + 1) / 2;
    surface.DrawIcon(x, y, icon);
}

void TopicBrowser::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        Invalidate();
    }
    Dialog::changeEvent(event);
}

} // namespace kosha
