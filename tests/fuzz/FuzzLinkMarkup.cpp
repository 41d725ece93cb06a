// The link label's mark-up reader on arbitrary text: malformed tags must still render somehow, and
// every link it reports must carry a rectangle inside the lines it drew.
#include "linktext/LinkMarkup.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

class RecordingCanvas final : public kosha::LinkMarkup::Canvas
{
public:
    int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * 7; }
    void DrawText(int x, int y, std::string_view text) override
    {
        if (x < 0 || y < 0) {
            std::abort();
        }
        drawn += text.size();
    }
    void SetTextColour(std::uint32_t colour) override
    {
        if (colour > 0x00FFFFFFu) {
            std::abort();
        }
    }
    void AddLink(const std::string& label, const std::string& target, int left, int top, int right, int bottom) override
    {
        if (right < left || bottom < top) {
            std::abort();
        }
        drawn += label.size() + kosha::LinkMarkup::RewriteTarget(target).size();
    }

    std::size_t drawn = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    RecordingCanvas canvas;
    kosha::LinkMarkup::Render(text, 0, 16, canvas);
    if (kosha::LinkMarkup::Component(text) > 255) {
        std::abort();
    }
    return 0;
}
