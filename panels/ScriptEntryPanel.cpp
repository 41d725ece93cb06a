#include "panels/ScriptEntryPanel.h"

#include "panels/PanelTexts.h"

#include <QCheckBox>
#include <cstdio>

namespace kosha {

ScriptEntryPanel::ScriptEntryPanel(QWidget* parent)
    : EntryPanel(
          Setup{
              .templateId = TemplateId,
              .queryNotifyId = QueryNotifyId,
              .transliterate = true,
              .numberMargin = 2,
              .inputFont = FontDescription{.height = 24, .width = 6, .weight = 300, .face = FaceRole::ScriptFace},
              .resultPlace = Rect{310, 50, 720, 430},
          },
          parent),
      chart(this)
{}

bool ScriptEntryPanel::OnInitDialog()
{
    EntryPanel::OnInitDialog();

    chart.target = &queryInput;
    chart.enterDisabled = true;
    chart.ignoreSpaceCells = true;
    chart.ignoreDigitCells = true;
    chart.layout = 0;
    if (QWidget* frame = ControlWidget(ChartFrameId)) {
        chart.CreateChild(frame, Point{0, -30});
        chart.resize(300, 300);
    }
    if (QWidget* layoutThree = chart.ControlWidget(CharacterChart::LayoutButtonIds[3])) {
        layoutThree->hide();
    }
    chart.DrawLayout(0);
    return true;
}

void ScriptEntryPanel::CaptureQuery()
{
    query = queryInput.Text();
    const auto* mainBox = Control<QCheckBox>(MainTextBoxId);
    const auto* startBox = Control<QCheckBox>(StartBoxId);
    mainTextOnly = mainBox != nullptr && mainBox->isChecked();
    matchAtStart = startBox != nullptr && startBox->isChecked();
}

std::string ScriptEntryPanel::ResultStatus(int count) const
{
    if (count == 0) {
        return NoResultsText;
    }
    char status[64];
    std::snprintf(status, sizeof status, ResultCountFormat, count);
    return status;
}

} // namespace kosha
