/*
 * Runs the information dialog. DoDataExchange binds the two link labels and the tip section.
 * OnInitDialog resets the tip and its toggle caption, rolls whether to show the tip, and on the
 * first opening only decodes the stored hex texts and renders them into the labels' images, which
 * later openings reuse. Toggle reads the caption back to decide the tip's state.
 */
#include "dialogs/InfoDialog.h"

#include "dialogs/InfoDialogTexts.h"
#include "linktext/TextUnscrambler.h"
#include "platform/Shell.h"

#include <QLabel>
#include <cstdlib>

namespace kosha {

InfoDialog::InfoDialog(QWidget* parent) : Dialog(TemplateId, parent)
{
    infoFont.Create(FontDescription{
        .height = 16, .width = 6, .weight = 100, .charSet = 0, .pitchAndFamily = 0x30, .face = FaceRole::InfoFace});
}

void InfoDialog::DoDataExchange()
{
    extraSection = Control<QLabel>(ExtraSectionId);
    BindControl(BodyId, bodyLabel);
    BindControl(HeadingId, headingLabel);
}

bool InfoDialog::ExtraSectionShown() const
{
    return extraSection != nullptr && !extraSection->isHidden();
}

bool InfoDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    // Every opening starts from the template's state: the tip hidden, the collapsed caption.
    if (extraSection != nullptr) {
        extraSection->hide();
    }
    SetControlText(ToggleId, CollapsedCaption);
    // Seeded from the clock's whole seconds, so openings within one second get the same roll; a
    // roll of 0 out of 0 to 4 shows the tip.
    std::srand(static_cast<unsigned>(clock()));
    if (std::rand() % 5 == 0) {
        if (extraSection != nullptr) {
            extraSection->show();
        }
        SetControlText(ToggleId, ExpandedCaption);
    }
    if (!firstOpening) {
        return true;
    }
    firstOpening = false;
    RenderTexts();
    return true;
}

void InfoDialog::RenderTexts()
{
    ++renderCount;
    headingLabel.PrepareImage();
    bodyLabel.PrepareImage();
    // Grows the body's link table from its initial three entries before any text is rendered,
    // since AddLink drops links beyond capacity; the heading keeps three.
    bodyLabel.ReserveLinks(100);
    headingLabel.imageContext.SelectFont(infoFont);
    bodyLabel.imageContext.SelectFont(infoFont);

    headingLabel.RenderMarkup(HexDecode(infotexts::heading), 0, 18);
    headingLabel.imageContext.MoveTo(0, 20);
    headingLabel.imageContext.LineTo(230, 20);

    bodyLabel.RenderMarkup(HexDecode(infotexts::body1), 0, 18);
    bodyLabel.RenderMarkup(HexDecode(infotexts::body2), 95, 18);
    bodyLabel.RenderMarkup(HexDecode(infotexts::body3), 140, 18);
    bodyLabel.RenderMarkup(HexDecode(infotexts::body4), 240, 18);
    bodyLabel.imageContext.MoveTo(0, 17);
    bodyLabel.imageContext.LineTo(200, 17);
}

bool InfoDialog::OnCommand(int id, int code)
{
    if (id == ToggleId && code == NotifyClicked) {
        Toggle();
        return true;
    }
    if (id == OpenTargetId && code == NotifyClicked) {
        ShellOpen(OpenTarget, this);
        return true;
    }
    return Dialog::OnCommand(id, code);
}

void InfoDialog::Toggle()
{
    const std::string caption = ControlText(ToggleId);
    // Only the collapsed caption "Show a tip >>" contains ">>", so finding it means the tip must
    // now be shown; the caption is the only record of the state.
    if (caption.find(ToggleMarker) != std::string::npos) {
        if (extraSection != nullptr) {
            extraSection->show();
        }
        SetControlText(ToggleId, ExpandedCaption);
    } else {
        if (extraSection != nullptr) {
            extraSection->hide();
        }
        SetControlText(ToggleId, CollapsedCaption);
    }
}

} // namespace kosha
