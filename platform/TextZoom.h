#pragma once

#include <QObject>

namespace kosha {

// The size of the text that the user reads: the lists, the entry details, the panels and the topic browser draw
// their text at this percentage of its designed size (the Hindi font included), and their rows, columns and
// margins follow. One setting for the whole program, changed with Ctrl+plus, Ctrl+minus and Ctrl+0 (or Ctrl and
// the wheel over a list). Fonts whose description says `zooms` follow it by themselves (Font.h); windows that lay
// out by pixels connect to Changed and lay themselves out again.
class TextZoom final : public QObject
{
    Q_OBJECT

public:
    static constexpr int MinPercent = 60;
    static constexpr int MaxPercent = 300;
    static constexpr int DefaultPercent = 100;

    static TextZoom& Instance();

    // The current size, and pixels of the designed size at the current size (rounded, never below 1 for a
    // positive length).
    static int Percent() noexcept { return percent; }
    static int Scaled(int pixels) noexcept { return ScaledAt(pixels, percent); }
    static int ScaledAt(int pixels, int at) noexcept;

    // The next size up (direction > 0) or down (direction < 0) from `from` on the ladder 60, 70, 80, 90, 100, 110,
    // 120, 135, 150, 175, 200, 250, 300; `from` itself at either end.
    static int Step(int from, int direction) noexcept;

    // Sets the size (clamped to MinPercent to MaxPercent); Changed follows when it differs.
    void SetPercent(int newPercent);
    void StepBy(int direction) { SetPercent(Step(percent, direction)); }
    void Reset() { SetPercent(DefaultPercent); }

signals:
    void Changed(int percent);

private:
    TextZoom() = default;
    static inline int percent = DefaultPercent;
};

} // namespace kosha
