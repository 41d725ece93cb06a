#pragma once

#include "platform/Geometry.h"

class QWidget;

namespace kosha {

class ListGrid;

// The result list of both entry panels, set up at each opening: a child of the panel at the given place, the
// number, headword and meaning columns showing under the entry list's captions and the other three hidden,
// rows of 23 pixels, drawn.
void SetUpPanelResultList(ListGrid& list, QWidget& panel, const Rect& place);

} // namespace kosha
