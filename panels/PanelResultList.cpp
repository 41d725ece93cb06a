#include "panels/PanelResultList.h"

#include "data/EntryListTexts.h"
#include "listgrid/ListGrid.h"

namespace kosha {

void SetUpPanelResultList(ListGrid& list, QWidget& panel, const Rect& place)
{
    list.setParent(&panel);
    list.setGeometry(place.ToQRect());
    list.show();
    list.SetColumn(0, 70, EntryListCaption(0), 0);
    list.SetColumn(1, 180, EntryListCaption(1), 0);
    list.SetColumn(2, 300, EntryListCaption(2), 0);
    list.SetColumn(3, 0, "", 0);
    list.SetColumn(4, 0, "", 0);
    list.SetColumn(5, 0, "", 0);
    list.SetHeaderHeight(23);
    list.SetRowHeight(23);
    list.Redraw(true);
}

} // namespace kosha
