/*
 * Builds a small JSON tree and writes it out as indented text. A JsonValue is a text, an array or
 * an object. Arrays and objects share one list of name and value pairs: arrays keep the order they
 * were added in, and Set keeps objects sorted by name. Write walks the tree recursively with four
 * more spaces of indent a level. It hands every text and member name to WriteText, which escapes
 * it and, through SequenceLength, copies well-formed UTF-8 as it is and replaces each stray byte.
 */
#include "app/JsonText.h"

#include <algorithm>

namespace kosha {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when there is none there.
std::size_t SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continues = [&](std::size_t i, unsigned low, unsigned high) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned lead = byte(0);
    // ASCII, control characters included, is one byte; WriteText decides how to escape it.
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2: C3 A9
    // gives 2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continues(1, 0x80, 0xBF) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong form (E0 needs A0 or more) and no surrogate (ED needs 9F or less).
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return continues(1, low, high) && continues(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // No overlong form (F0 needs 90 or more) and nothing above U+10FFFF (F4 needs 8F or less).
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(1, low, high) && continues(2, 0x80, 0xBF) && continues(3, 0x80, 0xBF) ? 4 : 0;
    }
    // A continuation byte (80 to BF) alone, or a lead of F5 and above, starts no sequence.
    return 0;
}

void WriteText(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        // Only the first byte is replaced, and the scan goes on at the next one. So E0 80 80
        // becomes three U+FFFD, one for each byte.
        if (length == 0) {
            out += "\xEF\xBF\xBD"; // U+FFFD for the one byte
            text.remove_prefix(1);
            continue;
        }
        const char c = text.front();
        // A multi-byte character is copied unescaped.
        if (length > 1) {
            out.append(text.data(), length);
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += '\\';
            switch (c) {
            case '\b':
                out += 'b';
                break;
            case '\f':
                out += 'f';
                break;
            case '\n':
                out += 'n';
                break;
            case '\r':
                out += 'r';
                break;
            case '\t':
                out += 't';
                break;
            default:
                out += "u00";
                out += Hex[static_cast<unsigned char>(c) >> 4];
                out += Hex[static_cast<unsigned char>(c) & 0xF];
            }
        } else {
            out += c;
        }
        text.remove_prefix(length);
    }
    out += '"';
}

} // namespace

JsonValue JsonValue::Text(std::string_view utf8)
{
    JsonValue value;
    value.kind = Kind::Text;
    // A byte order mark at the start is no part of the text.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // substr(0, 3) of a text shorter than three bytes is the whole text, which cannot equal the
    // mark, so a short text is kept whole.
    value.text = utf8.substr(utf8.substr(0, 3) == ByteOrderMark ? 3 : 0);
    return value;
}

JsonValue JsonValue::Array()
{
    JsonValue value;
    value.kind = Kind::Array;
    return value;
}

JsonValue JsonValue::Object()
{
    // A default JsonValue is already an empty object.
    return JsonValue();
}

JsonValue& JsonValue::Set(std::string_view name, JsonValue value)
{
    // A binary search over the sorted names finds the insertion point. Inserting there keeps the
    // members sorted, so Write prints them by name without sorting.
    const auto at = std::lower_bound(elements.begin(), elements.end(), name,
                                     [](const auto& member, std::string_view n) { return member.first < n; });
    if (at != elements.end() && at->first == name) {
        at->second = std::move(value);
    } else {
        elements.emplace(at, std::string(name), std::move(value));
    }
    return *this;
}

JsonValue& JsonValue::Append(JsonValue value)
{
    // Array elements carry an empty name, which Write writes only for objects.
    elements.emplace_back(std::string(), std::move(value));
    return *this;
}

void JsonValue::Write(std::string& out, int level) const
{
    if (kind == Kind::Text) {
        WriteText(out, text);
        return;
    }
    // An empty array or object still gets its line break, then its closing bracket at its own
    // indent. At level 1 it is "[", a line break, four spaces and "]".
    out += kind == Kind::Array ? "[\n" : "{\n";
    const std::string indent(static_cast<std::size_t>(4 * (level + 1)), ' ');
    for (std::size_t i = 0; i < elements.size(); ++i) {
        out += indent;
        if (kind == Kind::Object) {
            WriteText(out, elements[i].first);
            out += ": ";
        }
        elements[i].second.Write(out, level + 1);
        out += i + 1 < elements.size() ? ",\n" : "\n";
    }
    // The closing bracket carries no line break; the caller adds ",\n" or "\n", and Document adds
    // the last one.
    out.append(static_cast<std::size_t>(4 * level), ' ');
    out += kind == Kind::Array ? ']' : '}';
}

std::string JsonValue::Document() const
{
    std::string out;
    Write(out, 0);
    out += '\n';
    return out;
}

} // namespace kosha
