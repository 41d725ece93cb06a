"""Locates the Noto Sans Devanagari glyphs that draw each code of the encoding.

Glyphs are found by shaping short texts with hb-shape (Debian libharfbuzz-bin), so the
choice follows the font's own substitution rules: half forms are consonant + virama +
ZWJ, ligatures are whole clusters, marks are shaped on a carrier consonant and keep the
offset that the font's positioning gave them there.
"""

import json
import os
import subprocess

NOTO = os.environ.get("KOSHA_NOTO_DEVANAGARI", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf")

_cache = {}


def shape(text, font=NOTO):
    """Shapes text and returns a list of (glyph name, x, y, advance) in font units."""
    key = (text, font)
    if key in _cache:
        return _cache[key]
    out = subprocess.run(
        ["hb-shape", "--output-format=json", "--no-clusters", font, text],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    runs = json.loads(out)
    placed = []
    pen = 0
    for g in runs:
        placed.append((g["g"], pen + g.get("dx", 0), g.get("dy", 0), g["ax"]))
        pen += g["ax"]
    _cache[key] = placed
    return placed


_hmtx = None


def advance_of(name):
    global _hmtx
    if _hmtx is None:
        from fontTools.ttLib import TTFont

        _hmtx = TTFont(NOTO)["hmtx"]
    return _hmtx[name][0]


def locate(code, kind, text, shape_text, pick):
    """Returns (parts, advance): parts are (glyph name, dx, dy) to draw at the pen
    position, advance is the width of the code's glyph (0 for marks)."""
    if kind == "unused":
        return [("uni25CC", 0, 0)], shape("\u25cc")[0][3]
    src = shape_text if shape_text is not None else text
    run = shape(src)
    if pick == "all":
        width = sum(g[3] for g in run)
        return [(g[0], g[1], g[2]) for g in run], width
    if pick == "mark":
        # The run is the carrier, then the mark last (a spacing sign may stand between);
        # the mark is drawn at the pen position plus its offset. Our glyph is drawn right
        # after the carrier, so keep its position relative to the carrier's end.
        carrier_adv = run[0][3]
        name, x, y, _ = run[-1]
        return [(name, x - carrier_adv, y)], 0
    if pick == "rakar":
        return [("rakar", 0, 0)], 0
    if isinstance(pick, str) and pick.startswith("name:"):
        name = pick[5:]
        for g in run:
            if g[0] == name:
                return [(name, 0, 0)], g[3]
        # Not in the run: take the glyph from the font by name, with its own advance.
        return [(name, 0, 0)], advance_of(name)
    g = run[pick]
    if kind in ("half", "typed") and g[0] in ("space",):
        raise ValueError(f"code {code:#x}: no half form for {text!r}")
    return [(g[0], 0, 0)], g[3]
