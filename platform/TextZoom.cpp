/*
 * Holds one program-wide text percentage in a static field, so Percent and Scaled need no
 * instance. The Instance object exists only to emit Changed when SetPercent really alters the
 * value. Step walks a fixed ladder of sizes.
 */
#include "platform/TextZoom.h"

#include <algorithm>
#include <array>

namespace kosha {

namespace {

constexpr std::array<int, 13> Ladder{60, 70, 80, 90, 100, 110, 120, 135, 150, 175, 200, 250, 300};

} // namespace

TextZoom& TextZoom::Instance()
{
    static TextZoom* zoom = new TextZoom;
    return *zoom;
}

int TextZoom::ScaledAt(int pixels, int at) noexcept
{
    if (at == DefaultPercent || pixels == 0) {
        return pixels;
    }
    // Rounds half away from zero: 13 px at 110% gives (1430 + 50) / 100 = 14, and -13 px gives
    // -14.
    const long long scaled = (static_cast<long long>(pixels) * at + (pixels > 0 ? 50 : -50)) / 100;
    if (pixels > 0 && scaled < 1) {
        return 1;
    }
    return static_cast<int>(scaled);
}

int TextZoom::Step(int from, int direction) noexcept
{
    if (direction > 0) {
        // upper_bound finds the first rung above from, so 100 and 105 both step up to 110. Above
        // 300, from is returned unchanged.
        const auto* next = std::upper_bound(Ladder.begin(), Ladder.end(), from);
        return next != Ladder.end() ? *next : std::max(from, Ladder.back());
    }
    if (direction < 0) {
        // lower_bound minus one finds the last rung below from: 100 gives 90 and 105 gives 100. At
        // or below 60, from is returned unchanged.
        const auto* next = std::lower_bound(Ladder.begin(), Ladder.end(), from);
        return next != Ladder.begin() ? *(next - 1) : std::min(from, Ladder.front());
    }
    return from;
}

void TextZoom::SetPercent(int newPercent)
{
    newPercent = std::clamp(newPercent, MinPercent, MaxPercent);
    if (newPercent == percent) {
        return;
    }
    percent = newPercent;
    emit Changed(percent);
}

} // namespace kosha
