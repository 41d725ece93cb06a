#include "data/ScriptCodec.h"

#include "common/Strings.h"
#include "common/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace kosha {

namespace {

constexpr std::array<ScriptGlyph, 224> GlyphTable{{
#include "data/ScriptGlyphTable.inc"
}};

constexpr char32_t Virama = 0x094D;
constexpr char32_t Nukta = 0x093C;
constexpr char32_t Ra = 0x0930;
constexpr char32_t ShortISign = 0x093F;
constexpr char32_t Replacement = 0xFFFD;

// Codes that the encoder writes by rule rather than by looking a text up.
constexpr unsigned char ShortICodes[3] = {0x69, 0x6F, 0x70}; // narrow, wide, widest hook
constexpr unsigned char TypedShortI = 0xA9;
constexpr unsigned char TypedHalfSa = 0x78;
constexpr unsigned char HalfSa = 0x77;
constexpr unsigned char VisibleVirama = 0xA1;
constexpr unsigned char NuktaMark = 0x75;
constexpr unsigned char CandraMark = 0x5E;
constexpr unsigned char RephMark = 0x5A;
constexpr unsigned char RephOverSign = 0x97; // the reph drawn over the stem of the sign after it
constexpr unsigned char RakarMark = 0x76;

// The widths (font units) up to which the narrow and the wide short-i hook cover a cluster.
constexpr int NarrowHookWidth = 780;
constexpr int WideHookWidth = 1050;

// Canonical combining classes of the Devanagari marks that have one.
int CombiningClass(char32_t cp)
{
    switch (cp) {
    case 0x093C:
        return 7;
    case 0x094D:
        return 9;
    case 0x0951:
    case 0x0953:
    case 0x0954:
        return 230;
    case 0x0952:
        return 220;
    default:
        return 0;
    }
}

bool IsConsonant(char32_t cp)
{
    return (cp >= 0x0915 && cp <= 0x0939) || (cp >= 0x0958 && cp <= 0x095F);
}

// Dependent vowel signs and the other combining signs of the block.
bool IsSign(char32_t cp)
{
    return (cp >= 0x0900 && cp <= 0x0903) || (cp >= 0x093A && cp <= 0x094F && cp != 0x093D) ||
           (cp >= 0x0951 && cp <= 0x0957) || cp == 0x0962 || cp == 0x0963;
}

std::u32string ToNfc32(std::u32string_view input)
{
    std::u32string text;
    text.reserve(input.size() + 4);
    // Full canonical decomposition of the nukta letters.
    for (char32_t cp : input) {
        if (cp >= 0x0958 && cp <= 0x095F) {
            static constexpr char32_t Bases[8] = {0x0915, 0x0916, 0x0917, 0x091C, 0x0921, 0x0922, 0x092B, 0x092F};
            text.push_back(Bases[cp - 0x0958]);
            text.push_back(Nukta);
        } else if (cp == 0x0929 || cp == 0x0931 || cp == 0x0934) {
            text.push_back(cp - 1);
            text.push_back(Nukta);
        } else {
            text.push_back(cp);
        }
    }
    // Canonical ordering of each run of marks with a combining class.
    std::size_t i = 0;
    while (i < text.size()) {
        if (CombiningClass(text[i]) == 0) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && CombiningClass(text[j]) != 0) {
            ++j;
        }
        std::stable_sort(text.begin() + i, text.begin() + j,
                         [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
        i = j;
    }
    // Composition: only न, र and ळ compose with the nukta; the other nukta letters are
    // composition exclusions and stay decomposed.
    std::u32string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp == Nukta && !out.empty() && (out.back() == 0x0928 || out.back() == 0x0930 || out.back() == 0x0933)) {
            out.back() += 1;
        } else {
            out.push_back(cp);
        }
    }
    return out;
}

// Lookup tables built once from the glyph table.
struct Lookups
{
    std::map<std::u32string, unsigned char> full;     // consonants, vowels, digits, punctuation
    std::map<std::u32string, unsigned char> half;     // half forms, keyed with their virama
    std::map<std::u32string, unsigned char> ligature; // conjuncts and consonant + vowel sign
    std::map<char32_t, std::vector<unsigned char>> sign;

    Lookups()
    {
        for (const ScriptGlyph& g : GlyphTable) {
            const std::u32string text = DecodeUtf8(g.unicode);
            switch (g.kind) {
            case ScriptGlyphKind::Base:
                full.emplace(text, g.code);
                break;
            case ScriptGlyphKind::Half:
                half.emplace(text, g.code);
                break;
            case ScriptGlyphKind::Ligature:
                ligature.emplace(text, g.code);
                break;
            case ScriptGlyphKind::PostBase:
            case ScriptGlyphKind::Mark:
                if (g.code != VisibleVirama && g.code != NuktaMark) {
                    sign.emplace(text[0], std::vector<unsigned char>{g.code});
                }
                break;
            default:
                break;
            }
        }
        sign[Virama] = {VisibleVirama};
        sign[Nukta] = {NuktaMark};
        sign[0x0949] = {0x41, CandraMark}; // ॉ is ा with the candra
        full[U"\u0911"] = 0xE2;            // ऑ: आ, then the candra (added by the encoder)
        full[U"\u090D"] = 0x65;            // ऍ: ए, then the candra
    }
};

const Lookups& Tables()
{
    static const Lookups tables;
    return tables;
}

std::string Hex(char32_t cp)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

std::string Reason(char32_t cp)
{
    std::string shown;
    AppendUtf8(shown, cp);
    if (cp == U'#' || cp == U'&') {
        return "'" + shown + "' is reserved (banner line breaks and the g marker) and never stored";
    }
    if ((cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z')) {
        return "Latin letter '" + shown + "' has no glyph in the script";
    }
    if (cp < 0x20 || cp == 0x7F) {
        return "control character " + Hex(cp) + " has no glyph";
    }
    if (cp == 0x200C || cp == 0x200D) {
        return Hex(cp) + " (zero-width joiner) has no glyph";
    }
    if (cp == Replacement) {
        return "invalid UTF-8";
    }
    return "character " + shown + " (" + Hex(cp) + ") has no glyph";
}

// One consonant of a cluster: the letter and whether a nukta follows it.
struct Consonant
{
    char32_t letter;
    bool nukta;
};

class Encoder
{
public:
    explicit Encoder(std::u32string_view text) : text(text) {}

    ScriptEncodeResult Run()
    {
        ScriptEncodeResult result;
        std::size_t i = 0;
        while (i < text.size() && result.ok) {
            const char32_t cp = text[i];
            if (IsConsonant(cp)) {
                i = ConsonantSyllable(i, result);
            } else if (IsSign(cp)) {
                i = Signs(i, result, result.codes);
            } else {
                auto it = Tables().full.find(std::u32string(1, cp));
                if (it == Tables().full.end() || cp == U'#' || cp == U'&') {
                    Fail(result, i, Reason(cp));
                    break;
                }
                result.codes.push_back(static_cast<char>(it->second));
                if (cp == 0x0911 || cp == 0x090D) {
                    result.codes.push_back(static_cast<char>(CandraMark));
                }
                i = Signs(i + 1, result, result.codes);
            }
        }
        return result;
    }

private:
    std::u32string_view text;

    void Fail(ScriptEncodeResult& result, std::size_t at, std::string reason)
    {
        result.ok = false;
        result.error = std::move(reason);
        result.errorOffset = EncodeUtf8(text.substr(0, at)).size();
    }

    // Writes the signs from position i on (a ि among them in place, as the typed form),
    // returns the position after them.
    std::size_t Signs(std::size_t i, ScriptEncodeResult& result, std::string& out)
    {
        while (i < text.size() && IsSign(text[i]) && result.ok) {
            if (!AppendSign(text[i], out)) {
                Fail(result, i, Reason(text[i]));
            }
            ++i;
        }
        return i;
    }

    static bool AppendSign(char32_t cp, std::string& out)
    {
        if (cp == ShortISign) {
            out.push_back(static_cast<char>(TypedShortI));
            return true;
        }
        auto it = Tables().sign.find(cp);
        if (it == Tables().sign.end()) {
            return false;
        }
        for (unsigned char code : it->second) {
            out.push_back(static_cast<char>(code));
        }
        return true;
    }

    // The NFC text of a consonant: न, र and ळ compose with their nukta.
    static std::u32string Key(const Consonant& c)
    {
        if (c.nukta && (c.letter == 0x0928 || c.letter == Ra || c.letter == 0x0933)) {
            return std::u32string(1, c.letter + 1);
        }
        std::u32string key(1, c.letter);
        if (c.nukta) {
            key.push_back(Nukta);
        }
        return key;
    }

    // The full form of a consonant: its own glyph, or the plain letter with the nukta mark.
    static bool AppendFull(const Consonant& c, std::string& out, int& width)
    {
        const auto& full = Tables().full;
        auto it = full.find(Key(c));
        if (it != full.end()) {
            out.push_back(static_cast<char>(it->second));
            width += ScriptCodec::Glyph(it->second).advance;
            return true;
        }
        it = full.find(std::u32string(1, c.letter));
        if (it == full.end() || !c.nukta) {
            return false;
        }
        out.push_back(static_cast<char>(it->second));
        out.push_back(static_cast<char>(NuktaMark));
        width += ScriptCodec::Glyph(it->second).advance;
        return true;
    }

    static bool AppendHalf(const Consonant& c, std::string& out, int& width)
    {
        std::u32string key = Key(c);
        key.push_back(Virama);
        auto it = Tables().half.find(key);
        if (it != Tables().half.end()) {
            out.push_back(static_cast<char>(it->second));
            width += ScriptCodec::Glyph(it->second).advance;
            return true;
        }
        // No half form: the full consonant with a visible virama.
        if (!AppendFull(c, out, width)) {
            return false;
        }
        out.push_back(static_cast<char>(VisibleVirama));
        return true;
    }

    static bool IsPlainRa(const Consonant& c) { return c.letter == Ra && !c.nukta; }

    std::size_t ConsonantSyllable(std::size_t start, ScriptEncodeResult& result)
    {
        // The cluster: consonants joined by viramas.
        std::vector<Consonant> cluster;
        std::size_t i = start;
        while (true) {
            Consonant c{text[i], false};
            if (c.letter == 0x0929 || c.letter == 0x0931 || c.letter == 0x0934) {
                c = {c.letter - 1, true};
            }
            ++i;
            if (i < text.size() && text[i] == Nukta && !c.nukta) {
                c.nukta = true;
                ++i;
            }
            cluster.push_back(c);
            if (i + 1 < text.size() && text[i] == Virama && IsConsonant(text[i + 1])) {
                ++i;
                continue;
            }
            break;
        }
        // The signs that follow it.
        const std::size_t signStart = i;
        std::vector<char32_t> signs;
        while (i < text.size() && IsSign(text[i])) {
            // A virama after a vowel sign or mark joins nothing: the codes could not keep
            // it apart from a conjunct with the consonant that follows.
            if (text[i] == Virama && !signs.empty()) {
                Fail(result, i, "virama after a vowel sign or mark");
                return i;
            }
            signs.push_back(text[i]);
            ++i;
        }

        const bool reph = cluster.size() >= 2 && IsPlainRa(cluster[0]);
        if (reph) {
            cluster.erase(cluster.begin());
        }

        std::string glyphs;
        int width = 0;
        bool rakar = false;
        bool firstSignTaken = false;
        const std::size_t n = cluster.size();
        std::size_t k = 0;
        while (k < n) {
            // A ligature of three or two consonants.
            bool joined = false;
            for (std::size_t len = std::min<std::size_t>(3, n - k); len >= 2 && !joined; --len) {
                std::u32string key;
                for (std::size_t m = k; m < k + len; ++m) {
                    if (m > k) {
                        key.push_back(Virama);
                    }
                    key += Key(cluster[m]);
                }
                auto it = Tables().ligature.find(key);
                if (it != Tables().ligature.end()) {
                    glyphs.push_back(static_cast<char>(it->second));
                    width += ScriptCodec::Glyph(it->second).advance;
                    k += len;
                    joined = true;
                }
            }
            if (joined) {
                if (k == n - 1 && IsPlainRa(cluster[k])) {
                    rakar = true;
                    k = n;
                } else if (k < n) {
                    glyphs.push_back(static_cast<char>(VisibleVirama));
                }
                continue;
            }
            const Consonant& c = cluster[k];
            if (k == n - 1) {
                // The last consonant, possibly one ligature with its vowel sign.
                if (!signs.empty()) {
                    std::u32string key = Key(c);
                    key.push_back(signs[0]);
                    auto it = Tables().ligature.find(key);
                    if (it != Tables().ligature.end()) {
                        glyphs.push_back(static_cast<char>(it->second));
                        width += ScriptCodec::Glyph(it->second).advance;
                        firstSignTaken = true;
                        ++k;
                        continue;
                    }
                }
                if (!AppendFull(c, glyphs, width)) {
                    Fail(result, start, Reason(c.letter));
                    return i;
                }
                ++k;
            } else if (k == n - 2 && IsPlainRa(cluster[n - 1])) {
                if (!AppendFull(c, glyphs, width)) {
                    Fail(result, start, Reason(c.letter));
                    return i;
                }
                rakar = true;
                k = n;
            } else {
                if (!AppendHalf(c, glyphs, width)) {
                    Fail(result, start, Reason(c.letter));
                    return i;
                }
                ++k;
            }
        }

        // Only a short-i sign that directly follows the cluster moves before it; any other
        // (after another sign, or after a visible virama) stays in place as typed.
        std::size_t s = firstSignTaken ? 1 : 0;
        // A stray nukta among the signs would read as the consonant's own when decoded, so
        // then the short-i sign stays in place too.
        const bool shortIMoves =
            s < signs.size() && signs[s] == ShortISign && std::find(signs.begin(), signs.end(), Nukta) == signs.end();
        std::string out;
        if (shortIMoves) {
            const int hook = width <= NarrowHookWidth ? 0 : (width <= WideHookWidth ? 1 : 2);
            out.push_back(static_cast<char>(ShortICodes[hook]));
            ++s;
        }
        out += glyphs;
        if (rakar) {
            out.push_back(static_cast<char>(RakarMark));
        }
        if (reph) {
            // Over ा, ी, ो or ौ the reph sits on the sign's stem, at the end of the syllable.
            const bool overSign = s < signs.size() && (signs[s] == 0x093E || signs[s] == 0x0940 || signs[s] == 0x094B ||
                                                       signs[s] == 0x094C || signs[s] == 0x0949);
            out.push_back(static_cast<char>(overSign ? RephOverSign : RephMark));
        }
        for (; s < signs.size(); ++s) {
            if (!AppendSign(signs[s], out)) {
                result.codes += out;
                Fail(result, signStart + s, Reason(signs[s]));
                return i;
            }
        }
        result.codes += out;
        return i;
    }
};

bool IsClusterStart(const ScriptGlyph& g)
{
    switch (g.kind) {
    case ScriptGlyphKind::Half:
    case ScriptGlyphKind::Ligature:
    case ScriptGlyphKind::Alias:
    case ScriptGlyphKind::Marker:
        return true;
    case ScriptGlyphKind::Typed:
        return g.code != TypedShortI;
    case ScriptGlyphKind::Base: {
        const std::u32string text = DecodeUtf8(g.unicode);
        return !text.empty() && IsConsonant(text[0]);
    }
    default:
        return false;
    }
}

bool IsHalfLike(const ScriptGlyph& g)
{
    return g.kind == ScriptGlyphKind::Half || (g.kind == ScriptGlyphKind::Typed && g.code != TypedShortI);
}

bool IsSyllableSign(const ScriptGlyph& g)
{
    return g.kind == ScriptGlyphKind::Mark || g.kind == ScriptGlyphKind::PostBase || g.kind == ScriptGlyphKind::Reph ||
           g.kind == ScriptGlyphKind::Rakar || (g.kind == ScriptGlyphKind::Typed && g.code == TypedShortI);
}

} // namespace

const ScriptGlyph& ScriptCodec::Glyph(unsigned char code)
{
    static constexpr ScriptGlyph Control{0, ScriptGlyphKind::Unused, "", 0};
    if (code < 0x20) {
        return Control;
    }
    return GlyphTable[code - 0x20];
}

std::string ToNfc(std::string_view utf8)
{
    return EncodeUtf8(ToNfc32(DecodeUtf8(utf8)));
}

ScriptEncodeResult ScriptCodec::Encode(std::string_view utf8)
{
    const std::u32string text = ToNfc32(DecodeUtf8(utf8));
    return Encoder(text).Run();
}

std::string ScriptCodec::Decode(std::string_view typed)
{
    // स् as typed after its consonant belongs before it: put it there first, as the search
    // folding does, so that a typed field decodes to the text it shows.
    std::string moved;
    std::string_view codes = typed;
    if (typed.find(static_cast<char>(TypedHalfSa)) != std::string_view::npos) {
        moved.assign(typed);
        for (std::size_t k = 0; k < moved.size(); ++k) {
            if (static_cast<unsigned char>(moved[k]) == TypedHalfSa) {
                moved.erase(k, 1);
                moved.insert(k == 0 ? 0 : k - 1, 1, static_cast<char>(HalfSa));
            }
        }
        codes = moved;
    }
    std::string out;
    int pendingShortI = 0;
    std::size_t i = 0;
    const auto at = [&](std::size_t k) -> const ScriptGlyph& { return Glyph(static_cast<unsigned char>(codes[k])); };

    while (i < codes.size()) {
        const ScriptGlyph& g = at(i);
        if (g.kind == ScriptGlyphKind::PreBase) {
            ++pendingShortI;
            ++i;
            continue;
        }
        if (g.kind == ScriptGlyphKind::Unused) {
            AppendUtf8(out, Replacement);
            ++i;
            continue;
        }
        if (IsSyllableSign(g)) {
            // A sign with no base before it stands where it is.
            out += g.code == RephMark ? std::string("\xE0\xA4\xB0\xE0\xA5\x8D") : std::string(g.unicode);
            ++i;
            continue;
        }

        // The base: a consonant cluster or a single spacing glyph.
        std::string base;
        if (IsClusterStart(g)) {
            while (i < codes.size()) {
                const ScriptGlyph& c = at(i);
                if (IsHalfLike(c)) {
                    base += c.unicode;
                    ++i;
                    while (i < codes.size() && static_cast<unsigned char>(codes[i]) == NuktaMark) {
                        base += "\xE0\xA4\xBC";
                        ++i;
                    }
                    continue;
                }
                if (!IsClusterStart(c)) {
                    break;
                }
                base += c.unicode;
                ++i;
                while (i < codes.size() && static_cast<unsigned char>(codes[i]) == NuktaMark) {
                    base += "\xE0\xA4\xBC";
                    ++i;
                }
                if (i + 1 < codes.size() && static_cast<unsigned char>(codes[i]) == VisibleVirama &&
                    IsClusterStart(at(i + 1))) {
                    base += "\xE0\xA5\x8D";
                    ++i;
                    continue;
                }
                break;
            }
        } else {
            base = g.unicode;
            ++i;
        }

        bool reph = false;
        std::string rakar;
        std::string signs;
        while (i < codes.size() && IsSyllableSign(at(i))) {
            const ScriptGlyph& s = at(i);
            if (s.kind == ScriptGlyphKind::Reph) {
                reph = true;
            } else if (s.kind == ScriptGlyphKind::Rakar) {
                rakar = s.unicode;
            } else {
                signs += s.unicode;
            }
            ++i;
        }
        std::string syllable = reph ? std::string("\xE0\xA4\xB0\xE0\xA5\x8D") : std::string();
        syllable += base;
        syllable += rakar;
        for (; pendingShortI > 0; --pendingShortI) {
            syllable += "\xE0\xA4\xBF";
        }
        syllable += signs;
        // The candra after ा, आ and ए spells ॉ, ऑ and ऍ.
        ReplaceAll(syllable, "\xE0\xA4\xBE\xE0\xA5\x85", "\xE0\xA5\x89");
        ReplaceAll(syllable, "\xE0\xA4\x86\xE0\xA5\x85", "\xE0\xA4\x91");
        ReplaceAll(syllable, "\xE0\xA4\x8F\xE0\xA5\x85", "\xE0\xA4\x8D");
        out += syllable;
    }
    for (; pendingShortI > 0; --pendingShortI) {
        out += "\xE0\xA4\xBF";
    }
    return ToNfc(out);
}

} // namespace kosha
