"""Builds resources/kosha.ttf, the "Kosha Devanagari" font, from Noto Sans Devanagari.

    /usr/bin/python3 tools/font/build_font.py [OUTPUT]

Every code b of the encoding (encoding.py) becomes one glyph, mapped from U+F000+b in a
(3,0) symbol cmap and a (3,1) Unicode cmap. Outlines are copied from the source font
(composites decomposed, hinting dropped); marks get zero advance and keep the offset that
the source font's positioning gives them on a consonant with a right-hand stem, so that
they sit on the glyph before them.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fontTools.fontBuilder import FontBuilder  # noqa: E402
from fontTools.pens.recordingPen import DecomposingRecordingPen  # noqa: E402
from fontTools.pens.transformPen import TransformPen  # noqa: E402
from fontTools.pens.ttGlyphPen import TTGlyphPen  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4  # noqa: E402

import encoding  # noqa: E402
import noto  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FAMILY = "Kosha Devanagari"
COPYRIGHT = (
    "Copyright 2015 Google Inc. All Rights Reserved. "
    "Kosha Devanagari (glyph encoding and arrangement) Copyright 2026 The Kosha developers."
)
LICENSE = (
    "This Font Software is licensed under the SIL Open Font License, Version 1.1. "
    "This license is available with a FAQ at: https://scripts.sil.org/OFL"
)

# The rakar stroke of the source font's न्र, from the stroke's outer end to a little
# inside the stem, relative to the end of a consonant whose stem is at its right edge
# (न: advance 555, stem 385-466). The source font has no separate rakar glyph: it draws
# every consonant + rakar as a ligature.
RAKAR = [(-391, -24), (-130, 150), (-130, 233), (-439, 43)]


def draw_parts(glyph_set, parts, pen):
    for name, dx, dy in parts:
        if name == "rakar":
            pen.moveTo(RAKAR[0])
            for point in RAKAR[1:]:
                pen.lineTo(point)
            pen.closePath()
            continue
        recording = DecomposingRecordingPen(glyph_set)
        glyph_set[name].draw(recording)
        recording.replay(TransformPen(pen, (1, 0, 0, 1, dx, dy)))


def build(output):
    source = TTFont(noto.NOTO)
    glyph_set = source.getGlyphSet()

    order = [".notdef"]
    glyphs = {}
    metrics = {}

    pen = TTGlyphPen(None)
    draw_parts(glyph_set, [(".notdef", 0, 0)], pen)
    glyphs[".notdef"] = pen.glyph()
    metrics[".notdef"] = source["hmtx"][".notdef"]

    cmap = {}
    for code, kind, text, shape_text, pick, _note in encoding.ROWS:
        name = f"k{code:02X}"
        parts, advance = noto.locate(code, kind, text, shape_text, pick)
        if kind in ("mark", "reph", "rakar"):
            advance = 0
        pen = TTGlyphPen(None)
        if not (kind == "base" and text == " "):
            draw_parts(glyph_set, parts, pen)
        glyph = pen.glyph()
        glyphs[name] = glyph
        glyph.recalcBounds(None)
        lsb = getattr(glyph, "xMin", 0) if glyph.numberOfContours else 0
        metrics[name] = (advance, lsb)
        order.append(name)
        cmap[0xF000 + code] = name

    ascent = source["hhea"].ascent
    descent = source["hhea"].descent
    fb = FontBuilder(source["head"].unitsPerEm, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascent, descent=descent)
    fb.setupNameTable(
        {
            "copyright": COPYRIGHT,
            "familyName": FAMILY,
            "styleName": "Regular",
            "uniqueFontIdentifier": "Kosha Devanagari Regular 1.0",
            "fullName": "Kosha Devanagari Regular",
            "psName": "KoshaDevanagari-Regular",
            "version": "Version 1.000",
            "licenseDescription": LICENSE,
            "licenseInfoURL": "https://scripts.sil.org/OFL",
        }
    )
    os2 = source["OS/2"]
    fb.setupOS2(
        sTypoAscender=os2.sTypoAscender,
        sTypoDescender=os2.sTypoDescender,
        sTypoLineGap=os2.sTypoLineGap,
        usWinAscent=os2.usWinAscent,
        usWinDescent=os2.usWinDescent,
        sxHeight=getattr(os2, "sxHeight", 0),
        sCapHeight=getattr(os2, "sCapHeight", 0),
        achVendID="KOSH",
        fsType=0,
        usFirstCharIndex=0xF020,
        usLastCharIndex=0xF0FF,
        ulCodePageRange1=1 << 31,  # symbol character set
        ulCodePageRange2=0,
        ulUnicodeRange1=0,
        ulUnicodeRange2=1 << (60 - 32),  # private use area
        ulUnicodeRange3=0,
        ulUnicodeRange4=0,
    )
    fb.setupPost(keepGlyphNames=False)

    # The builder writes a (0,3) and a (3,1) subtable; add the (3,0) symbol subtable with
    # the same mapping, which Windows-style symbol font handling looks for first.
    symbol = cmap_format_4(4)
    symbol.platformID = 3
    symbol.platEncID = 0
    symbol.language = 0
    symbol.cmap = dict(cmap)
    fb.font["cmap"].tables.append(symbol)
    fb.font["cmap"].tables.sort(key=lambda t: (t.platformID, t.platEncID))
    fb.font["head"].fontRevision = 1.0
    # Fixed dates, so that a rebuild from the same sources gives the same bytes.
    fb.font["head"].created = fb.font["head"].modified = source["head"].modified
    fb.font.recalcTimestamp = False
    fb.save(output)


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "kosha.ttf"))
