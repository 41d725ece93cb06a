#pragma once

namespace kosha {

inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;

// Whether the key (KeyEnter or KeyEscape) is held down at this moment, as far as the key
// presses and releases that reached this program tell. Other keys answer false.
bool IsKeyDown(int virtualKey);

// Starts following the keys; the dialog base calls it, so callers need not.
void TrackKeyState();

} // namespace kosha
