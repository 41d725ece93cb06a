/*
 * Puts a ListGrid into an entry panel and gives it the result list's columns, captions, stretch
 * and row heights. The caller passes the place already worked out for the panel's current size.
 */
#include "panels/PanelResultList.h"

#include "data/EntryListTexts.h"
#include "listgrid/ListGrid.h"
#include "panels/ColumnCaptions.h"
#include "panels/LatinCellFont.h"

namespace kosha {

void SetUpPanelResultList(ListGrid& list, QWidget& panel, const Rect& place)
{
    list.setParent(&panel);
    list.setGeometry(place.ToQRect());
    list.show();
    list.SetColumn(0, ResultNumberWidth, EntryListCaption(0), 0);
    list.SetColumn(1, ResultHeadwordWidth, EntryListCaption(1), 0);
    list.SetColumn(2, ResultMeaningMinimum, EntryListCaption(2), 0);
    list.SetColumn(3, 0, "", 0);
    list.SetColumn(4, ResultCategoryWidth, EntryListCaption(4), 0);
    list.SetColumn(5, 0, "", 0);
    // Only the four showing columns get an English name beside the Hindi caption.
    for (int column : {0, 1, 2, 4}) {
        list.SetColumnSecondCaption(column, EnglishColumnCaption(column), &LatinHeaderFont());
    }
    // The meaning column fills what the others leave, from 100 to 1200 pixels. Their designed sum,
    // 64 + 186 + 100 + 96 = 446, is what EntryPanel::OnInitDialog scales to widen the panel.
    list.SetStretchColumn(2, ResultMeaningMinimum, ResultMeaningMaximum);
    list.SetSurfaceGrows(true);
    list.SetHeaderHeight(23);
    list.SetRowHeight(23);
    list.Redraw(true);
}

} // namespace kosha
