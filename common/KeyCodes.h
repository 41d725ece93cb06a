#pragma once

namespace kosha {

// Key codes in the classic virtual-key numbering, which the list grid's keyboard rules and the query box's
// navigation notifications speak. Letter keys are their upper-case letters ('A' to 'Z').
constexpr int BackspaceKey = 8;

// The navigation keys.
enum NavigationKey : int
{
    PageUpKey = 33,
    PageDownKey = 34,
    EndKey = 35,
    HomeKey = 36,
    LeftKey = 37,
    UpKey = 38,
    RightKey = 39,
    DownKey = 40,
};

} // namespace kosha
