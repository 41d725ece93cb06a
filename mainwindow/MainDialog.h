#pragma once

#include "data/EntrySearch.h"
#include "data/LookupHistory.h"
#include "dialogs/EntryDetailsDialog.h"
#include "dialogs/InfoDialog.h"
#include "linktext/TextUnscrambler.h"
#include "linktext/TopicBrowser.h"
#include "listgrid/ListGrid.h"
#include "lookup/EnglishForms.h"
#include "lookup/RomanHindi.h"
#include "panels/LatinEntryPanel.h"
#include "panels/ScriptEntryPanel.h"
#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"
#include "typing/QueryInput.h"

#include <QCursor>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kosha {

// The program's only top-level window: a modal dialog (template 102) that opens over the screen's available area
// with the banner at the top, the entry list below it and the footer at the bottom, and lays them out again
// whenever its size changes (MainDialogLayout.cpp). It owns every window object
// of the program as a member.
//
// The class is split by concern over several files: this one and MainDialog.cpp hold the members,
// construction, initialisation, placement, layout scale, the close handler and help; the list
// set-up and find, the panel searches, the banner and footer, the commands, the keyboard access
// and the shortcut commands live in MainDialogEntries.cpp, MainDialogSearch.cpp,
// MainDialogBanner.cpp, MainDialogCommands.cpp, MainDialogKeyboard.cpp and MainDialogShortcut.cpp.
class MainDialog final : public Dialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 102;
    static constexpr int QueryInputId = 1001;
    static constexpr int HelpTopic = 100;

    // Commands of the main window's menu (template 102 leaves their ids to us).
    static constexpr int HelpCommand = IdHelp;
    static constexpr int InfoCommand = 32771;
    static constexpr int DesktopShortcutCommand = 32772;
    static constexpr int MenuShortcutCommand = 32773;
    static constexpr int ClearHistoryCommand = 32774;
    // The push button of template 102 that opens the menu of those four commands.
    static constexpr int MenuButtonId = 1002;

    // The layout in pixels, whatever the window's size: the banner (its artwork in rows 15 to 64, the arches of
    // its lower strip from BannerHeight - 52, the query box from BannerHeight - 26), the footer at the bottom
    // and the entry list between them, as wide as the window.
    static constexpr int BannerHeight = 120;
    static constexpr int FooterHeight = 30;
    // The smallest window: the banner's buttons and logo, the query box and a few rows of the list.
    static constexpr int MinimumWidth = 360;
    static constexpr int MinimumHeight = 280;
    // The widths of the entry list's meaning column: it takes what the other columns leave, within these.
    static constexpr int MinimumMeaningWidth = 160;
    static constexpr int MaximumMeaningWidth = 1200;

    explicit MainDialog(QWidget* parent = nullptr);
    ~MainDialog() override;

    // For tests and pictures.
    bool IsSmallScreen() const { return smallScreen; }
    const Rect& GetBannerRect() const { return bannerRect; }
    const Rect& GetFooterRect() const { return footerRect; }
    // Which of the banner's texts the last layout drew: the name, the version, the motto, the source line.
    struct BannerTextsShown
    {
        bool name = false;
        bool version = false;
        bool motto = false;
        bool source = false;
        // Where they stand (empty when not drawn), for tests and pictures.
        Rect nameRect, versionRect, mottoRect, sourceRect;
    };
    const BannerTextsShown& GetBannerTexts() const { return bannerTexts; }
    // The name that the banner button at index i (0 to 4) has as its tooltip and for screen readers.
    static const char* BannerButtonName(int i);

    // The entry list and the query box, for tests and pictures.
    const ListGrid& GetEntryList() const { return entryList; }
    ListGrid& GetEntryList() { return entryList; }
    QueryInput& GetQueryInput() { return queryInput; }

    // Where LoadEntries takes the entry block from: data resource 161 of type DataResourceType, unless
    // a test has put a source of fixture blocks in its place (an empty source restores the resource).
    // The entry list reads the block in place: a source's bytes must outlive the window. Returns the
    // previous source.
    using EntryBlockSource = std::function<std::optional<std::string_view>()>;
    static EntryBlockSource SetEntryBlockSource(EntryBlockSource source);
    // Where LoadEntries takes the article block from, in the same way: data resource 163 of type DataResourceType
    // unless a test has put a source in its place. Returns the previous source.
    static EntryBlockSource SetArticleBlockSource(EntryBlockSource source);
    // The article block that the list took its headwords from, or empty: none was found, it failed its check, or
    // it does not have one row for each entry. Rows and details then show the keys and the column texts.
    std::string_view GetArticleBlock() const { return articles; }
    // The mark beside the query box that says no headword begins with the query.
    const QLabel& GetNoMatchMark() const { return noMatchMark; }
    // What the look-up found when the typed word has no entry of its own (MainDialogForms.cpp): the note beside the
    // query box that names the base word the list landed on ("water — from waters", or that forms and suggestions
    // are off), and the headwords that the no-match mark offers, nearest first (Enter in the query box, or a click
    // on one, takes it).
    const QLabel& GetFormsNote() const { return formsNote; }
    const std::vector<std::string>& GetSuggestions() const { return suggestions; }
    void TakeSuggestion(std::size_t index);
    // Where the English engine reads its word lists, for the windows that load their entries (when first shown)
    // from now on; a test points it at missing files. Returns the previous setting.
    static EnglishFormsFiles SetEnglishFormsFiles(const EnglishFormsFiles& files);
    // The engines that find what people mean; each reads nothing before something first needs it
    // (MainDialogForms.cpp). Null before the entries are loaded. EnginePreloadStarted: the Hindi engine's load on
    // a worker thread, which starts when a search by sound becomes likely, has started and not been joined.
    EnglishForms* GetEnglishForms() { return englishForms.get(); }
    RomanHindi* GetRomanHindi() { return romanHindi.get(); }
    bool EnginePreloadStarted() const { return enginePreload.joinable(); }
    bool IsHoverActive() const { return hoverActive; }
    int HoverButton() const { return hoverButton; }
    const std::array<Rect, 5>& ButtonRects() const { return buttonRects; }

    // The entry panels and the details dialog, for tests and pictures.
    ScriptEntryPanel& GetScriptPanel() { return scriptPanel; }
    LatinEntryPanel& GetLatinPanel() { return latinPanel; }
    EntryDetailsDialog& GetDetailsDialog() { return detailsDialog; }
    TopicBrowser& GetTopicBrowser() { return topicBrowser; }

    // Looks `word` up as if it were typed into the look-up box, and keeps it in the history; with `openDetails`,
    // opens the details when a headword equals it and no dialog is open.
    void LookUp(const std::string& word, bool openDetails);
    // A request of the command line or of a later launch: brings the window to the front and looks up `word`, or,
    // with `selection`, the text selected on the display (the clipboard when nothing is selected).
    void ServeRequest(bool selection, const std::string& word);
    // Back and Forward through the words looked up (Alt+Left, Alt+Right, the mouse's side buttons).
    void MoveInHistory(bool back);
    void ClearHistory();
    const LookupHistory& GetHistory() const { return history; }
    // A word counts as looked up once the look-up box has rested on it this long.
    static constexpr int HistoryPauseMilliseconds = 1500;

    // Serves a pending search request of an entry panel, the Latin panel's first; false when neither
    // panel has one. The close handler calls it before anything else (MainDialogSearch.cpp).
    bool ServePanelSearch();

    // Hands row `row` of one of the three lists to the details dialog without running it (ShowEntryDetails
    // runs it; pictures show it themselves): its five texts and, with an article block, its article.
    void PrepareEntryDetails(const ListGrid& list, int row);
    // The entry row that row `row` of one of the three lists stands for, or -1.
    int EntryRowOf(const ListGrid& list, int row) const;

    // The command filter, then the commands of the window (MainDialogCommands.cpp).
    bool OnCommand(int id, int code) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange() override;
    void OnClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window places itself over the screen's available area (PlaceInScreen).
    bool FitsScreenOnRun() const override { return false; }
    void contextMenuEvent(QContextMenuEvent* event) override;
    void OnPaint(Surface& window) override;
    bool PaintDirect(QPainter& painter, const QRect& area) override;
    // What the paint handler copies into the window: blocks of the footer and banner pictures.
    struct Block
    {
        int x, y, width, height;
        const Surface* source;
        int sx, sy;
    };
    std::array<Block, 5> PaintedBlocks() const;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The help command (also F1): topic 100 of the help.
    void OnHelp() override;

private:
    void CheckFont();
    // The layout (MainDialogLayout.cpp): the window over the screen's available area, then the banner, list,
    // footer and the controls on the banner placed for the window's size, and the banner's buttons named for
    // screen readers.
    void PlaceInScreen();
    void Relayout();
    void SetLayoutRects();
    void CreateBannerButtons();
    // The banner button under a point, or -1.
    int BannerButtonAt(Point p) const;

    // The entry list and the query box (MainDialogEntries.cpp).
    void WireEntryList();
    void SetKeyMap();
    void SetEntryListHeaderImage();
    void PlaceEntryList();
    void SetUpEntryList();
    void LoadEntries();
    // The find: selects the first entry whose folded key equals the folded query or, with none, the first that
    // it begins, and shows the no-match mark when none begins with it.
    void FindEntry();
    void LoadHistory();
    // Reads the text size from the user's settings and keeps it there when it changes (MainDialogTextSize.cpp).
    void LoadTextSize();
    // Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl with the wheel change the text size; true when the event did.
    bool ChangeTextSize(QEvent* event);
    void QueryEdited();
    void RememberLookUp(const std::string& typed);
    void PlaceNoMatchMark();

    // What people mean (MainDialogForms.cpp). The note, the mark's offer and what starts the engines' loads wired at
    // construction; the engines over the entry block, each loaded when first needed.
    void WireMeaningNotes();
    void MakeMeaningEngines(std::string_view entryBlock);
    // Starts the Hindi engine's load on a worker thread, once; the engine with that load ended.
    void PreloadRomanHindi();
    RomanHindi* ReadyRomanHindi();
    // Loads the English engine for a typed text that waited for it, and looks the text up again.
    void SettleMeantEntry();
    // For a look-up without an entry of the typed word's own (`match` is not Equal): the row of its base word,
    // with the note that says so, or -1; with nothing that begins with it either, the mark offers the nearest
    // headwords. Otherwise (and for an empty text) -1, with the note hidden and the mark back at "No match".
    int FindMeantEntry(const std::string& typed, HeadwordFind::Match match);
    // The rows that an English search that found nothing shows instead (the base word's, else the nearest
    // headwords'), with the status line that says so.
    std::vector<int> MeantRows(const std::string& query, EntrySearch::CategoryFilter filter, std::string& status);
    // The rows whose meanings sound like the romanised Hindi `typed`, best first; `status` is set when the engine
    // is off.
    std::vector<int> RomanisedRows(const std::string& typed, EntrySearch::CategoryFilter filter, bool atStart,
                                   std::string& status);

    // Banner and footer (MainDialogBanner.cpp).
    void CreateBannerFont();
    void SetButtonRects();
    void SetWindowTitle();
    void DrawFooter(bool show);
    void DrawBanner();
    void OnPointerMove(Point p);

    // The main window's part in the panels' set-up (MainDialogSearch.cpp): at construction the main
    // window and what all three lists do with a row (ShowEntryDetails, CopyEntryRow); at initialisation
    // the header image, the column colours and the shared surface of the result lists.
    void WirePanels();
    // An activated row of any of the three lists: the entry in the details dialog, run modally over the list's
    // window.
    void ShowEntryDetails(const ListGrid& list, int row);
    // A copied row of any of the three lists: the entry as Unicode text on the clipboard, its whole article
    // when there is one (EntryUnicodeText).
    void CopyEntryRow(const ListGrid& list, int row) const;
    void SetPanelHeaderImages();
    void SetPanelColumnColours();
    void SetPanelSurfaces();
    // The headwords (as printed) whose meaning is the Hindi text given as glyph codes, for the topic browser.
    std::vector<std::string> HeadwordsMeaning(std::string_view codes) const;
    void CreatePanelSurface();

    // Commands (MainDialogCommands.cpp).
    void OnBannerClick();
    // What banner button i (0 to 4) does, whether clicked or pressed through a screen reader.
    void RunBannerButton(int button);
    void OnInfo();
    void PlaceMenuButton();
    void ShowCommandMenu(const QPoint& globalPos);

    // Keyboard access (MainDialogKeyboard.cpp): the banner's buttons and the command menu by keys
    // (true when the key was one of them), and the names that screen readers announce for the
    // window's own controls and those of the panels.
    bool OnCommandKey(const QKeyEvent& event);
    void NameControls();

    // The shortcut commands (MainDialogShortcut.cpp).
    void OnDesktopShortcut();
    void OnMenuShortcut();
    void CreateShortcut(std::string_view valueName, std::string_view errorText, std::string_view successText);
    // Writes a launcher of target at linkPath: 0 when written, negative when not, with the reason in `reason`.
    int CreateLink(const std::string& target, const std::string& linkPath, std::string_view description,
                   std::string& reason);

    // Members, in construction order. The private font is registered before any of them loads a font
    // (MainDialog.cpp): registering a font makes Qt drop every font it has loaded, and load them again.
    struct FontRegistration
    {
        explicit FontRegistration(MainDialog& dialog);
    };
    FontRegistration fontRegistration{*this};
    QueryInput queryInput;
    QLabel noMatchMark;
    bool smallScreen = false;
    InfoDialog infoDialog;
    // Loads and unscrambles the topic collection while the window is constructed.
    TopicBrowser topicBrowser;
    std::string KeyMapFrom;
    std::string KeyMapTo;
    bool hoverActive = false;
    std::int32_t hoverButton = 0;
    std::array<Rect, 5> buttonRects{};
    QCursor waitCursor;
    QCursor arrowCursor;
    BannerTextsShown bannerTexts;
    bool laidOut = false;
    // The rectangles that the banner and footer pictures were last drawn for: Relayout draws them again only for
    // new ones (MainDialogLayout.cpp).
    Rect drawnBannerRect;
    Rect drawnFooterRect;
    // The right edge of the mark or note shown beside the menu button (0: none), which the banner's source line
    // keeps clear of (MainDialogLayout.cpp).
    int bandLabelsRight = 0;
    Rect footerRect;
    Rect bannerRect;
    ListGrid entryList;
    // The entry list's key columns laid out for the panel searches by the first of them (MainDialogSearch.cpp).
    mutable EntrySearch::ScanColumns searchColumns;
    // The article block of the entries (GetArticleBlock); like the entry block, its bytes outlive the window.
    std::string_view articles;
    Font bannerFont;
    ScriptEntryPanel scriptPanel;
    LatinEntryPanel latinPanel;
    EntryDetailsDialog detailsDialog;
    Surface headerImageSurface;
    Surface footerSurface;
    Surface artSurface;
    Surface bannerSurface;
    Surface listSurface;
    Surface panelListSurface;
    QPixmap icon;
    TextUnscrambler unscrambler;
    // What people mean (MainDialogForms.cpp). The preload thread is declared after the engines, so that it is
    // joined before they go; meantTimer waits for a pause in typing before the English engine is first loaded.
    QLabel formsNote;
    std::vector<std::string> suggestions;
    enum class OffNote
    {
        Unsaid,
        Showing,
        Said,
    };
    OffNote formsOffNote = OffNote::Unsaid;
    std::unique_ptr<EnglishForms> englishForms;
    std::unique_ptr<RomanHindi> romanHindi;
    std::jthread enginePreload;
    QTimer meantTimer;
    // The look-up history (MainDialogHistory.cpp).
    LookupHistory history;
    QTimer historyTimer;
    bool movingInHistory = false;
    bool historyWriteFailed = false;
    bool textSizeWriteFailed = false;
    int zoomWheelRemainder = 0;
    // Turns of the event loop that a request has waited for the details of an earlier word to close.
    int closingDetails = 0;
    static constexpr int MaxCloseTurns = 50;
};

} // namespace kosha
