#pragma once

#include "data/LookupHistory.h"
#include "dialogs/EntryDetailsDialog.h"
#include "dialogs/InfoDialog.h"
#include "linktext/TextUnscrambler.h"
#include "linktext/TopicBrowser.h"
#include "listgrid/ListGrid.h"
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
#include <optional>
#include <string>
#include <string_view>

namespace kosha {

// The program's only top-level window: a full-screen modal dialog (template 102) with the banner
// at the top, the entry list below it and the footer at the bottom. It owns every window object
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

    // The layout, in height units of the client area. A vertical position is a number of units
    // times layoutScale, rounded toward zero. The banner is tall enough for its artwork (rows 15
    // to 64), its lower strip (from T - 80) and the query box (from T - 26) down to a 768-pixel
    // screen; the list starts right below the banner, the footer right below the list.
    static constexpr int LayoutHeightUnits = 768;
    static constexpr int BannerUnits = 156;
    static constexpr int ListUnits = 572;
    static constexpr int FooterTopUnits = BannerUnits + ListUnits;
    static constexpr int ListSurfaceUnits = 600;
    static constexpr int PanelSurfaceExtraUnits = 60;

    explicit MainDialog(QWidget* parent = nullptr);
    ~MainDialog() override;

    // For tests and pictures.
    bool IsSmallScreen() const { return smallScreen; }
    double GetLayoutScale() const { return layoutScale; }
    const Rect& GetBannerRect() const { return bannerRect; }
    const Rect& GetFooterRect() const { return footerRect; }
    // units times layoutScale, rounded toward zero.
    int LayoutUnits(int units) const { return static_cast<int>(units * layoutScale); }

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
    bool IsHoverActive() const { return hoverActive; }
    int HoverButton() const { return hoverButton; }
    const std::array<Rect, 5>& ButtonRects() const { return buttonRects; }

    // The entry panels and the details dialog, for tests and pictures.
    ScriptEntryPanel& GetScriptPanel() { return scriptPanel; }
    LatinEntryPanel& GetLatinPanel() { return latinPanel; }
    EntryDetailsDialog& GetDetailsDialog() { return detailsDialog; }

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
    void PlaceFullScreen();
    void SetLayoutRects();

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
    void QueryEdited();
    void RememberLookUp(const std::string& typed);
    void PlaceNoMatchMark();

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
    void SetPanelSurfaces(int width, int height);
    void CreatePanelSurface();

    // Commands (MainDialogCommands.cpp).
    void OnBannerClick();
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

    // Members, in construction order.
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
    double layoutScale = 1.0;
    Rect footerRect;
    Rect bannerRect;
    ListGrid entryList;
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
    // The look-up history (MainDialogHistory.cpp).
    LookupHistory history;
    QTimer historyTimer;
    bool movingInHistory = false;
    bool historyWriteFailed = false;
    // Turns of the event loop that a request has waited for the details of an earlier word to close.
    int closingDetails = 0;
    static constexpr int MaxCloseTurns = 50;
};

} // namespace kosha
