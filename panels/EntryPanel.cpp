#include "panels/EntryPanel.h"

#include "data/EntrySearch.h"
#include "panels/LatinCellFont.h"
#include "panels/PanelResultList.h"
#include "panels/PanelTexts.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"

#include <QComboBox>
#include <QIcon>

namespace kosha {

namespace {

constexpr int ApplicationIconId = 128;

// Rows of a result list, which keeps the first rows that a search hands over; a search that fills them all brings
// a warning that the list is full.
constexpr int ResultCapacity = EntrySearch::ResultCapacity;

} // namespace

EntryPanel::EntryPanel(const Setup& setup, QWidget* parent)
    : Dialog(setup.templateId, parent), inputFont(setup.inputFont), resultPlace(setup.resultPlace)
{
    queryInput.SetTarget(this, setup.queryNotifyId, setup.transliterate);
    searchRequested = false;
    resultList.SetGridFont(21, 7, 100, 0, FaceRole::ScriptFace);
    resultList.SetColumnCount(6);
    resultList.SetColumnMargins(0, setup.numberMargin, 3);
    resultList.SetColumnMargins(1, 8, 3);
    resultList.SetColumnMargins(2, 8, 3);
    resultList.SetColumnFont(0, &LatinCellFont());
    resultList.SetColumnFont(1, &LatinCellFont());
    resultList.AllocateRows(ResultCapacity, 100000);
}

void EntryPanel::DoDataExchange()
{
    BindControl(QueryId, queryInput);
}

bool EntryPanel::OnInitDialog()
{
    if (beforeOpen) {
        beforeOpen();
    }
    Dialog::OnInitDialog();
    searchRequested = false;
    setWindowIcon(QIcon(LoadIconResource(ApplicationIconId)));
    queryInput.SetFieldFont(inputFont);

    SetUpPanelResultList(resultList, *this, resultPlace);

    if (auto* box = Control<QComboBox>(CategoryBoxId)) {
        box->setCurrentIndex(0);
    }
    return true;
}

bool EntryPanel::OnCommand(int id, int code)
{
    if (id == SearchButtonId && code == NotifyClicked) {
        StartSearch();
        return true;
    }
    return Dialog::OnCommand(id, code);
}

void EntryPanel::StartSearch()
{
    resultList.ClearRows();
    CaptureQuery();
    const auto* box = Control<QComboBox>(CategoryBoxId);
    category = box != nullptr ? box->currentIndex() : -1;
    SetControlText(StatusId, SearchingText);
    searchRequested = true;
    if (mainWindow != nullptr) {
        mainWindow->RequestClose();
    }
}

void EntryPanel::ResultsReady()
{
    const int count = resultList.GetRowCount();
    SetControlText(StatusId, ResultStatus(count));
    ShowResults();
    if (count >= ResultCapacity) {
        ShowMessage(this, ListFullText, ListFullCaption, MessageIcon::Warning);
    }
}

void EntryPanel::ShowResults()
{
    resultList.RecalcRows();
    resultList.Redraw(false);
    resultList.Invalidate();
}

} // namespace kosha
