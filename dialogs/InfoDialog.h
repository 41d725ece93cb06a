#pragma once

#include "linktext/LinkLabel.h"
#include "platform/Dialog.h"
#include "platform/Font.h"

#include <ctime>
#include <functional>
#include <string_view>
#include <utility>

class QLabel;

namespace kosha {

// The information dialog (template 166): what Kosha is, how to search, its keys, and its
// sources with their licences, as link texts; a tip section that a toggle shows and hides (and
// that one opening in five shows by itself); and a command that opens the FreeDict web page.
// The texts are decoded and rendered at the first opening only; later openings reuse the
// labels' images and links.
class InfoDialog final : public Dialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 166;
    static constexpr int HeadingId = 1055;
    static constexpr int BodyId = 1056;
    static constexpr int ToggleId = 1070;
    static constexpr int ExtraSectionId = 1071;
    static constexpr int OpenTargetId = 1072;

    static constexpr std::string_view ExpandedCaption = "<< Hide the tip";
    static constexpr std::string_view CollapsedCaption = "Show a tip >>";
    static constexpr std::string_view ToggleMarker = ">>";
    static constexpr std::string_view OpenTarget = "https://freedict.org/";

    explicit InfoDialog(QWidget* parent = nullptr);

    // For tests and pictures.
    const LinkLabel& HeadingLabel() const { return headingLabel; }
    const LinkLabel& BodyLabel() const { return bodyLabel; }
    bool ExtraSectionShown() const;
    // How many times the texts were rendered (1 after any number of openings).
    int RenderCount() const { return renderCount; }
    // The clock whose whole seconds seed the tip's roll at each opening (the system clock unless set).
    void SetClock(std::function<std::time_t()> seconds) { clock = std::move(seconds); }

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;

private:
    void Toggle();
    void RenderTexts();

    QLabel* extraSection = nullptr;
    LinkLabel bodyLabel;
    LinkLabel headingLabel;
    Font infoFont;
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
    bool firstOpening = true;
    int renderCount = 0;
};

} // namespace kosha
