/*
 * Converts between the program's byte strings and QString in two ways, chosen by face. ToQString
 * and FromQString pick the script mapping for ScriptFace and otherwise fall back to the
 * Windows-1252 pair. The script mapping moves byte b to U+F000 + b and back. The Windows-1252 pair
 * maps most bytes to the same code point and sends 0x80 to 0x9F through the shared table. Whatever
 * a direction cannot encode becomes '?'.
 */
#include "platform/TextConversion.h"

#include <array>

namespace kosha {

namespace {

// Windows-1252 0x80 to 0x9F; the five undefined codes keep their C1 control values.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t ScriptBase = 0xF000;

} // namespace

QString Latin1252ToQString(std::string_view bytes)
{
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char b : bytes) {
        // Only bytes 0x80 to 0x9F use the table at index b - 0x80, so byte 0x80 gives
        // HighControls[0]; byte 0x41 stays 'A' and 0xE9 stays U+00E9.
        out.append(QChar(b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char16_t(b)));
    }
    return out;
}

std::string QStringToLatin1252(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // These code points are their own byte in both directions, so they skip the table search.
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        // The search is linear over the 32 entries, and index i gives byte 0x80 + i, so U+2026 at
        // index 5 becomes 0x85. Any character above 0xFF that is not in the table becomes '?'.
        for (size_t i = 0; i < HighControls.size(); ++i) {
            if (HighControls[i] == u) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        out.push_back(mapped);
    }
    return out;
}

QString ToQString(std::string_view bytes, FaceRole face)
{
    if (face != FaceRole::ScriptFace) {
        return Latin1252ToQString(bytes);
    }
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char b : bytes) {
        // Every byte 0 to 0xFF lands in U+F000 to U+F0FF, so 0x41 becomes U+F041 and not 'A'.
        out.append(QChar(char16_t(ScriptBase + b)));
    }
    return out;
}

std::string FromQString(const QString& text, FaceRole face)
{
    if (face != FaceRole::ScriptFace) {
        return QStringToLatin1252(text);
    }
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // U+F041 gives back 0x41, which undoes ToQString exactly.
        if (u >= ScriptBase && u <= ScriptBase + 0xFF) {
            out.push_back(static_cast<char>(u - ScriptBase));
        } else if (u < 0x80) {
            // Plain ASCII typed into a script field keeps its code.
            out.push_back(static_cast<char>(u));
        } else {
            out.push_back('?');
        }
    }
    return out;
}

} // namespace kosha
