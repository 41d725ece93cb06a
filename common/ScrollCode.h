#pragma once

namespace kosha {

// The codes of a scroll bar action, with their classic values: the window layer hands them to a control's
// scroll handler (Window::OnScroll), and the list grid's model scrolls by them.
enum ScrollCode : int
{
    ScrollLineUp = 0,
    ScrollLineDown = 1,
    ScrollPageUp = 2,
    ScrollPageDown = 3,
    ScrollThumbPosition = 4,
    ScrollThumbTrack = 5,
};

} // namespace kosha
