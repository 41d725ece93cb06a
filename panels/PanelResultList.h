#pragma once

#include "platform/Geometry.h"

class QWidget;

namespace kosha {

class ListGrid;

// The result list of both entry panels, set up at each opening: a child of the panel at the given place, the
// number, headword, meaning and category columns showing under the entry list's captions with their English
// names beside them, the meaning column taking the width the others leave, the other two hidden, rows of 23
// pixels, drawn.
void SetUpPanelResultList(ListGrid& list, QWidget& panel, const Rect& place);

// The widths of the result list's columns: number, headword and category, and the least and most of the meaning.
inline constexpr int ResultNumberWidth = 64;
inline constexpr int ResultHeadwordWidth = 186;
inline constexpr int ResultCategoryWidth = 96;
inline constexpr int ResultMeaningMinimum = 100;
inline constexpr int ResultMeaningMaximum = 1200;

} // namespace kosha
