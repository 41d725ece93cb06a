#include "typing/UnicodeInput.h"

#include "data/ScriptCodec.h"

#include <algorithm>
#include <string>

namespace kosha {

bool UnicodeInput::IsDevanagari(std::string_view utf8)
{
    // U+0900 to U+097F are E0 A4 80 to E0 A5 BF in UTF-8.
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto second = static_cast<unsigned char>(utf8[i + 1]);
        if (lead == 0xE0 && (second == 0xA4 || second == 0xA5)) {
            return true;
        }
    }
    return false;
}

std::optional<FieldEdit> UnicodeInput::Insert(std::string_view field, int caret, std::string_view utf8)
{
    if (utf8.empty()) {
        return std::nullopt;
    }
    const std::size_t at = static_cast<std::size_t>(std::clamp(caret, 0, static_cast<int>(field.size())));
    const std::string_view before = field.substr(0, at);
    const std::string_view after = field.substr(at);

    // Clusters never reach across a space, so the word before the caret is all that the new
    // character can change.
    const std::size_t space = before.rfind(' ');
    const std::size_t wordStart = space == std::string_view::npos ? 0 : space + 1;
    const std::string_view word = before.substr(wordStart);

    std::string head(before.substr(0, wordStart));
    ScriptEncodeResult encoded = ScriptCodec::Encode(ScriptCodec::Decode(word) + std::string(utf8));
    if (!encoded.ok) {
        // The word holds codes that decode to nothing the codec takes back (the g marker of the
        // phonetic typing): it stays as it is and the new text is encoded on its own.
        head = std::string(before);
        encoded = ScriptCodec::Encode(utf8);
        if (!encoded.ok) {
            return std::nullopt;
        }
    }
    FieldEdit edit;
    edit.text = head + encoded.codes;
    edit.caret = static_cast<int>(edit.text.size());
    edit.text += after;
    return edit;
}

} // namespace kosha
