#include "panels/EntryPanel.h"

#include "data/EntrySearch.h"
#include "panels/LatinCellFont.h"
#include "panels/PanelResultList.h"
#include "panels/PanelTexts.h"
#include "platform/Resources.h"
#include "platform/TextZoom.h"

#include <QComboBox>
#include <QIcon>

namespace kosha {

namespace {

constexpr int ApplicationIconId = 128;

// Rows of a result list, which keeps the first rows that a search hands over; a search that fills them all says
// in the status line that the list is full.
constexpr int ResultCapacity = EntrySearch::ResultCapacity;
constexpr int CategoryColumn = 4;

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
    resultList.SetColumnMargins(CategoryColumn, 5, 3);
    resultList.SetColumnFont(0, &LatinCellFont());
    resultList.SetColumnFont(1, &LatinCellFont());
    resultList.SetColumnFont(CategoryColumn, &LatinCellFont());
    // The result list's rows are made when the panel first opens (EnsureResultRows): a session without a search
    // never needs them.
}

void EntryPanel::EnsureResultRows()
{
    if (!resultRowsMade) {
        resultRowsMade = true;
        resultList.AllocateRows(ResultCapacity, 100000);
    }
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
    EnsureResultRows();
    Dialog::OnInitDialog();
    searchRequested = false;
    setWindowIcon(QIcon(LoadIconResource(ApplicationIconId)));
    queryInput.SetFieldFont(inputFont);

    // Larger text widens the list's columns: the panel opens wider by as much, so that every column still shows
    // (the screen's edge permitting).
    if (const LayoutTemplate* layout = Template()) {
        const int designed = ResultNumberWidth + ResultHeadwordWidth + ResultMeaningMinimum + ResultCategoryWidth;
        const int wanted = layout->width + TextZoom::Scaled(designed) - designed;
        if (width() < wanted) {
            resize(wanted, height());
        }
    }
    SetUpPanelResultList(resultList, *this, ResultRect());

    if (auto* box = Control<QComboBox>(CategoryBoxId)) {
        box->setCurrentIndex(0);
    }
    return true;
}

Rect EntryPanel::ResultRect() const
{
    const LayoutTemplate* layout = Template();
    const int dx = layout != nullptr ? width() - layout->width : 0;
    const int dy = layout != nullptr ? height() - layout->height : 0;
    return AnchoredRect(resultPlace, AnchorAll, dx, dy);
}

void EntryPanel::OnSizeChange(int, int)
{
    if (resultList.parentWidget() == this) {
        resultList.setGeometry(ResultRect().ToQRect());
    }
}

bool EntryPanel::OnNavigationKey(int code)
{
    if (code < PageUpKey || code > DownKey || resultList.GetRowCount() == 0) {
        return false;
    }
    return resultList.NavigateByKey(code);
}

bool EntryPanel::OnCommand(int id, int code)
{
    if (id == SearchButtonId && code == NotifyClicked) {
        StartSearch();
        return true;
    }
    if (id == queryInput.Id() && OnNavigationKey(code)) {
        return true;
    }
    return Dialog::OnCommand(id, code);
}

void EntryPanel::StartSearch()
{
    CaptureQuery();
    // Nothing to search for: the status line asks for text, and the list keeps what it shows.
    if (const char* request = EmptyQueryRequest()) {
        SetControlText(StatusId, request);
        queryInput.setFocus(Qt::OtherFocusReason);
        return;
    }
    EnsureResultRows();
    resultList.ClearRows();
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
    std::string status = ResultStatus(count);
    if (count >= ResultCapacity) {
        status += ListFullNote;
    }
    SetControlText(StatusId, status);
    ShowResults();
}

void EntryPanel::ShowResults()
{
    resultList.RecalcRows();
    resultList.Redraw(false);
    resultList.Invalidate();
}

} // namespace kosha
