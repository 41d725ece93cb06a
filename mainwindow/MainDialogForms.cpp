// MainDialog: what people mean when the dictionary has no row for what they typed. The look-up box lands on the
// base word of an English form (waters: water) and says so beside the box; with nothing that begins with the typed
// text, the no-match mark offers the nearest headwords (watr: water), and Enter or a click takes one. The English
// search shows the same rows when it finds nothing, and the Hindi search finds Hindi typed as it sounds (pani:
// पानी).
//
// The engines (lookup/) read their word lists when something first needs them, so that a window in which only words
// with entries are looked up never pays for them (about 9 MB for the English engine, 5 MB for the Hindi one). The
// English engine loads in 40 to 80 ms, on the spot: for a typed text that nothing begins with, at once; for one
// that begins headwords but has none of its own (wat, on the way to water), once typing pauses, or at Enter or a
// key that moves the list. The Hindi engine takes 0.1 to 0.25 s: it starts loading on a worker thread as soon as
// a search by sound becomes likely (the Hindi search opens with "Type Hindi as it sounds" checked, or the box gets
// checked; Latin letters are typed into the topic browser's search box), and the search joins that thread before
// it uses the engine.

#include "mainwindow/MainDialog.h"

#include "data/EntryListLoader.h"
#include "data/HeadwordFold.h"
#include "platform/TextConversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace kosha {

namespace {

constexpr int KeyColumn = EntryListLoader::KeyColumn;
constexpr int CategoryColumn = EntryListLoader::CategoryColumn;
constexpr int FoldedKeyColumn = EntryListLoader::FoldedKeyColumn;

// How many headwords the no-match mark offers, and how many the English search shows for a misspelling.
constexpr std::size_t MarkSuggestions = 3;
constexpr std::size_t SearchSuggestions = 5;
// How long typing must pause before the English engine is loaded for a text that begins headwords but has none of
// its own, while the engine has not been loaded yet.
constexpr int TypingPauseMilliseconds = 300;
// The property that marks a control whose signal already starts the Hindi engine's load.
constexpr const char* PreloadWiredProperty = "koshaPreloadWired";

constexpr const char* NoMatchText = "No match";
// The note is information, not a warning: the parchment and maroon of the banner's plates, like the menu button.
constexpr const char* NoteStyle = "QLabel { background: #fcf6ea; color: #3a221a; border: 1px solid #7a1f2b;"
                                  " border-radius: 4px; padding: 0 6px; }";

EnglishFormsFiles& CurrentEnglishFormsFiles()
{
    static EnglishFormsFiles files;
    return files;
}

// The engine's reason for being off up to its colon ("English forms and suggestions are off"), for a note that
// has little room; the whole sentence goes into the tooltip.
QString ShortReason(const std::string& message)
{
    const std::size_t colon = message.find(':');
    return QString::fromStdString(colon == std::string::npos ? message : message.substr(0, colon));
}

std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string joined;
    for (const std::string& word : words) {
        joined += (joined.empty() ? "" : ", ") + word;
    }
    return joined;
}

// Calls `seen` with each event of the objects it watches, before they handle it.
class EventWatch final : public QObject
{
public:
    EventWatch(QObject& owner, std::function<void(QObject*, QEvent*)> seen) : QObject(&owner), seen(std::move(seen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        seen(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> seen;
};

// Whether a control's signal has been tied to the Hindi engine's load; ties it from now on.
bool AlreadyWired(QObject& control)
{
    if (control.property(PreloadWiredProperty).toBool()) {
        return true;
    }
    control.setProperty(PreloadWiredProperty, true);
    return false;
}

} // namespace

EnglishFormsFiles MainDialog::SetEnglishFormsFiles(const EnglishFormsFiles& files)
{
    return std::exchange(CurrentEnglishFormsFiles(), files);
}

void MainDialog::WireMeaningNotes()
{
    formsNote.setParent(this);
    formsNote.setTextFormat(Qt::PlainText);
    formsNote.setAlignment(Qt::AlignCenter);
    formsNote.setStyleSheet(NoteStyle);
    formsNote.hide();
    // The mark's offer is a row of links: a click takes the headword, and the query box keeps the focus.
    noMatchMark.setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    noMatchMark.setFocusPolicy(Qt::NoFocus);
    connect(&noMatchMark, &QLabel::linkActivated, this,
            [this](const QString& link) { TakeSuggestion(link.toULongLong()); });

    // A text that begins headwords waits for the English engine until typing pauses; Enter and the keys that move
    // the list do not wait.
    meantTimer.setSingleShot(true);
    meantTimer.setInterval(TypingPauseMilliseconds);
    connect(&meantTimer, &QTimer::timeout, this, [this] { SettleMeantEntry(); });
    queryInput.installEventFilter(new EventWatch(*this, [this](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress || !meantTimer.isActive()) {
            return;
        }
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            meantTimer.stop();
            SettleMeantEntry();
            break;
        default:
            break;
        }
    }));

    // A search by sound becomes likely when the Hindi search opens with "Type Hindi as it sounds" checked or the
    // box gets checked, and when the topic browser's search box gets Latin letters: the Hindi engine starts
    // loading then.
    auto* watch = new EventWatch(*this, [this](QObject* watched, QEvent* event) {
        if (event->type() != QEvent::Show) {
            return;
        }
        if (watched == &scriptPanel) {
            if (auto* box = scriptPanel.Control<QCheckBox>(ScriptEntryPanel::SoundsBoxId);
                box != nullptr && !AlreadyWired(*box)) {
                connect(box, &QCheckBox::toggled, this, [this](bool on) {
                    if (on) {
                        PreloadRomanHindi();
                    }
                });
            }
            if (scriptPanel.typeAsItSounds) {
                PreloadRomanHindi();
            }
        } else if (watched == &topicBrowser) {
            const auto latin = [](const QString& text) { return RomanHindi::IsRoman(text.toStdString()); };
            if (auto* box = topicBrowser.Control<QComboBox>(TopicBrowser::SearchBoxId); box != nullptr) {
                if (!AlreadyWired(*box)) {
                    connect(box, &QComboBox::editTextChanged, this, [this, latin](const QString& text) {
                        if (latin(text)) {
                            PreloadRomanHindi();
                        }
                    });
                }
                if (latin(box->currentText())) {
                    PreloadRomanHindi();
                }
            }
        }
    });
    scriptPanel.installEventFilter(watch);
    topicBrowser.installEventFilter(watch);
}

void MainDialog::MakeMeaningEngines(std::string_view entryBlock)
{
    if (enginePreload.joinable()) {
        enginePreload.join();
    }
    meantTimer.stop();
    englishForms = std::make_unique<EnglishForms>(entryBlock, CurrentEnglishFormsFiles());
    romanHindi = std::make_unique<RomanHindi>(entryBlock);
    topicBrowser.SetRomanHindi(romanHindi.get());
}

void MainDialog::PreloadRomanHindi()
{
    if (romanHindi != nullptr && !romanHindi->IsLoaded() && !enginePreload.joinable()) {
        enginePreload = std::jthread([roman = romanHindi.get()] { roman->Load(); });
    }
}

RomanHindi* MainDialog::ReadyRomanHindi()
{
    // The engine is used on this thread only: a load begun on the worker ends before.
    if (enginePreload.joinable()) {
        enginePreload.join();
    }
    return romanHindi.get();
}

void MainDialog::SettleMeantEntry()
{
    if (englishForms == nullptr) {
        return;
    }
    const ListGridPool& keys = entryList.Model().Pool();
    const HeadwordFind found = FindHeadword(
        keys.GetRowCount(), [&keys](int row) { return keys.CellView(row, FoldedKeyColumn); }, queryInput.Text());
    englishForms->Load();
    // The list lands where the look-up with the engine lands, unless it has been moved since.
    if (found.match == HeadwordFind::Match::Prefix && entryList.GetSelection() == found.row) {
        FindEntry();
    }
}

int MainDialog::FindMeantEntry(const std::string& typed, HeadwordFind::Match match)
{
    suggestions.clear();
    formsNote.hide();
    formsNote.setToolTip({});
    noMatchMark.setTextFormat(Qt::PlainText);
    noMatchMark.setText(QString::fromLatin1(NoMatchText));
    noMatchMark.setToolTip({});
    noMatchMark.setAccessibleName(QString::fromLatin1(NoMatchText));
    meantTimer.stop();
    if (match == HeadwordFind::Match::Equal || FoldHeadword(typed).empty() || englishForms == nullptr) {
        // The mark that said the engine is off has been seen by now, and does not say it again.
        if (formsOffNote == OffNote::Showing) {
            formsOffNote = OffNote::Said;
        }
        return -1;
    }
    if (match == HeadwordFind::Match::Prefix && !englishForms->IsLoaded()) {
        // The list shows the first headword that the text begins; whether the text is a form of another (ran: run)
        // waits until typing pauses, so that typing a word with an entry of its own never loads the engine.
        meantTimer.start();
        return -1;
    }
    if (!englishForms->IsOn()) {
        // Exact look-up goes on as before. The first mark of a look-up without a match says why nothing more is
        // found, until a look-up matches again; then it is not said again.
        if (match != HeadwordFind::Match::None || formsOffNote == OffNote::Said) {
            if (formsOffNote == OffNote::Showing) {
                formsOffNote = OffNote::Said;
            }
            return -1;
        }
        formsOffNote = OffNote::Showing;
        noMatchMark.setText(QString::fromLatin1(NoMatchText) + QStringLiteral(" \u2014 ") +
                            ShortReason(englishForms->Message()));
        noMatchMark.setAccessibleName(noMatchMark.text());
        noMatchMark.setToolTip(QString::fromStdString(englishForms->Message()));
        return -1;
    }
    const int rows = entryList.GetRowCount();
    const auto printed = [this](int row) { return std::string(entryList.CellView(row, KeyColumn)); };
    const std::vector<HeadwordMatch> bases = englishForms->BaseForms(typed);
    if (!bases.empty() && bases.front().row >= 0 && bases.front().row < rows) {
        const int row = bases.front().row;
        formsNote.setText(ToQString(printed(row) + " \x97 from " + Trimmed(typed), FaceRole::LatinFace));
        formsNote.setAccessibleName(formsNote.text());
        formsNote.setToolTip(QStringLiteral("No entry of its own: the list shows the word it is a form of"));
        PlaceNoMatchMark();
        formsNote.show();
        formsNote.raise();
        return row;
    }
    if (match != HeadwordFind::Match::None) {
        return -1;
    }
    for (const HeadwordMatch& near : englishForms->NearMisses(typed, MarkSuggestions)) {
        if (near.row >= 0 && near.row < rows) {
            suggestions.push_back(printed(near.row));
        }
    }
    if (!suggestions.empty()) {
        QString offer = QString::fromLatin1(NoMatchText) + QStringLiteral(" \u2014 did you mean: ");
        for (std::size_t i = 0; i < suggestions.size(); ++i) {
            offer += QStringLiteral("%1<a href=\"%2\" style=\"color: #7a1f2b;\">%3</a>")
                         .arg(i == 0 ? QString() : QStringLiteral(", "))
                         .arg(i)
                         .arg(ToQString(suggestions[i], FaceRole::LatinFace).toHtmlEscaped());
        }
        noMatchMark.setTextFormat(Qt::RichText);
        noMatchMark.setText(offer + QStringLiteral("?"));
        const QString plain = ToQString(std::string(NoMatchText) + " \x97 did you mean: " + Joined(suggestions) + "?",
                                        FaceRole::LatinFace);
        noMatchMark.setAccessibleName(plain);
        noMatchMark.setToolTip(QStringLiteral("Click a word, or press Enter for the first"));
    }
    return -1;
}

void MainDialog::TakeSuggestion(std::size_t index)
{
    if (index >= suggestions.size()) {
        return;
    }
    const std::string word = suggestions[index];
    LookUp(word, false);
    queryInput.setFocus(Qt::OtherFocusReason);
}

std::vector<int> MainDialog::MeantRows(const std::string& query, EntrySearch::CategoryFilter filter,
                                       std::string& status)
{
    std::vector<int> rows;
    if (englishForms == nullptr || FoldHeadword(query).empty()) {
        return rows;
    }
    if (!englishForms->IsOn()) {
        status = "Nothing found for '" + query + "'; " + ShortReason(englishForms->Message()).toStdString();
        return rows;
    }
    std::vector<HeadwordMatch> meant = englishForms->BaseForms(query);
    const bool forms = !meant.empty();
    if (!forms) {
        meant = englishForms->NearMisses(query, SearchSuggestions);
    }
    // Every row of each headword (a noun and a verb), in the category asked for.
    const int count = entryList.GetRowCount();
    std::vector<std::string> shown;
    for (const HeadwordMatch& match : meant) {
        if (match.row < 0 || match.row >= count) {
            continue;
        }
        const std::string_view folded = entryList.CellView(match.row, FoldedKeyColumn);
        bool any = false;
        for (int row = match.row; row < count && entryList.CellView(row, FoldedKeyColumn) == folded; ++row) {
            if (!filter || entryList.CellView(row, CategoryColumn) == *filter) {
                rows.push_back(row);
                any = true;
            }
        }
        if (any) {
            shown.emplace_back(entryList.CellView(match.row, KeyColumn));
        }
    }
    if (!rows.empty()) {
        status =
            "Nothing for '" + query + "'; showing " + (forms ? "its base word: " : "the nearest: ") + Joined(shown);
    }
    return rows;
}

std::vector<int> MainDialog::RomanisedRows(const std::string& typed, EntrySearch::CategoryFilter filter, bool atStart,
                                           std::string& status)
{
    std::vector<int> rows;
    RomanHindi* const engine = ReadyRomanHindi();
    if (engine == nullptr) {
        return rows;
    }
    if (!engine->IsOn()) {
        status = engine->Message();
        return rows;
    }
    // With a filter the engine's whole order is read, so that the rows it keeps still fill the list.
    const bool filtered = filter.has_value() || atStart;
    const std::size_t limit =
        filtered ? static_cast<std::size_t>(entryList.GetRowCount()) : std::size_t{EntrySearch::ResultCapacity};
    for (const RomanHindi::Match& match : engine->Find(typed, limit)) {
        if (atStart && match.rank == RomanHindi::Rank::Contains) {
            continue;
        }
        if (filter && entryList.CellView(match.row, CategoryColumn) != *filter) {
            continue;
        }
        rows.push_back(match.row);
        if (rows.size() >= static_cast<std::size_t>(EntrySearch::ResultCapacity)) {
            break;
        }
    }
    return rows;
}

} // namespace kosha
