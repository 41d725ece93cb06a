#include "panels/ScriptEntryPanel.h"

#include "panels/PanelResultList.h"
#include "panels/PanelTexts.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/TextConversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <cstdio>

namespace kosha {

namespace {

// The italic Latin font of the number and key columns, shared by every script panel and kept for the life of
// the program.
const Font& ResultsFont()
{
    static const Font* font = new Font(FontDescription{
        .height = 18, .width = 9, .weight = 400, .italic = true, .pitchAndFamily = 0x30, .face = FaceRole::LatinFace});
    return *font;
}

} // namespace

ScriptEntryPanel::ScriptEntryPanel(QWidget* parent)
    : Dialog(TemplateId, parent), chart(this),
      inputFont(FontDescription{.height = 24, .width = 6, .weight = 300, .face = FaceRole::ScriptFace})
{
    queryInput.SetTarget(this, QueryNotifyId, true);
    searchRequested = false;
    resultList.SetGridFont(21, 7, 100, 0, FaceRole::ScriptFace);
    resultList.SetColumnCount(5);
    resultList.SetColumnMargins(0, 2, 3);
    resultList.SetColumnMargins(1, 8, 3);
    resultList.SetColumnMargins(2, 8, 3);
    resultList.SetColumnFont(0, &ResultsFont());
    resultList.SetColumnFont(1, &ResultsFont());
    resultList.AllocateRows(1000, 100000);
}

void ScriptEntryPanel::DoDataExchange()
{
    BindControl(QueryId, queryInput);
}

bool ScriptEntryPanel::OnInitDialog()
{
    if (beforeOpen) {
        beforeOpen();
    }
    Dialog::OnInitDialog();
    searchRequested = false;
    setWindowIcon(QIcon(LoadIconResource(128)));
    queryInput.SetFieldFont(inputFont);

    SetUpPanelResultList(resultList, *this, 310, 50, 410, 380);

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

    if (auto* box = Control<QComboBox>(CategoryBoxId)) {
        box->setCurrentIndex(0);
    }
    return true;
}

bool ScriptEntryPanel::OnCommand(int id, int code)
{
    if (id == SearchButtonId && code == NotifyClicked) {
        StartSearch();
        return true;
    }
    return Dialog::OnCommand(id, code);
}

void ScriptEntryPanel::StartSearch()
{
    resultList.ClearRows();
    query = queryInput.Text();
    const auto* mainBox = Control<QCheckBox>(MainTextBoxId);
    const auto* startBox = Control<QCheckBox>(StartBoxId);
    mainTextOnly = mainBox != nullptr && mainBox->isChecked();
    matchAtStart = startBox != nullptr && startBox->isChecked();
    const auto* box = Control<QComboBox>(CategoryBoxId);
    category = box != nullptr ? box->currentIndex() : -1;
    SetControlText(StatusId, SearchingText);
    searchRequested = true;
    if (mainWindow != nullptr) {
        mainWindow->RequestClose();
    }
}

void ScriptEntryPanel::ResultsReady()
{
    const int n = resultList.GetRowCount();
    if (n == 0) {
        SetControlText(StatusId, NoResultsText);
    } else {
        char status[64];
        std::snprintf(status, sizeof status, ResultCountFormat, n);
        SetControlText(StatusId, status);
    }
    resultList.RecalcRows();
    resultList.Redraw(false);
    resultList.Invalidate();
    if (n >= 1000) {
        ShowMessage(this, ListFullText, ListFullCaption, MessageIcon::Warning);
    }
}

} // namespace kosha
