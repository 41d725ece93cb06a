#pragma once

#include "linktext/TextUnscrambler.h"
#include "linktext/TopicBrowser.h"
#include "listgrid/ListGrid.h"
#include "listgrid/QueryInput.h"
#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

#include <QCursor>
#include <QPixmap>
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
// set-up and find, the panel searches, the banner and footer, the commands and the shortcut
// commands live in MainDialogEntries.cpp, MainDialogSearch.cpp, MainDialogBanner.cpp,
// MainDialogCommands.cpp and MainDialogShortcut.cpp.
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
    QueryInput& GetQueryInput() { return queryInput; }
    const std::string& GetKeyMapFrom() const { return KeyMapFrom; }
    const std::string& GetKeyMapTo() const { return KeyMapTo; }

    // Where LoadEntries takes the entry block from: data resource 161 of type DataResourceType, unless
    // a test has put a source of fixture blocks in its place (an empty source restores the resource).
    // Returns the previous source.
    using EntryBlockSource = std::function<std::optional<std::string_view>()>;
    static EntryBlockSource SetEntryBlockSource(EntryBlockSource source);

protected:
    bool OnInitDialog() override;
    void DoDataExchange() override;
    void OnClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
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
    // The find: selects the first entry whose key matches what the query box holds.
    void FindEntry();

    // Members, in construction order.
    QueryInput queryInput;
    bool smallScreen = false;
    // infoDialog (InfoDialog, template 166) comes here, then topicBrowser.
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
    Font bannerFont;
    // scriptPanel (template 149), latinPanel (template 151) and detailsDialog (template 162)
    // come here.
    Surface headerImageSurface;
    Surface footerSurface;
    Surface artSurface;
    Surface bannerSurface;
    Surface listSurface;
    Surface panelListSurface;
    QPixmap icon;
    TextUnscrambler unscrambler;
};

} // namespace kosha
