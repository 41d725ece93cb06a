"""The Kosha Devanagari glyph encoding: one row per byte code 0x20-0xFF.

This table is the single source of the encoding. The font builder (build_font.py)
draws every code from it, and gen_tables.py writes the codec's C++ table
(data/ScriptGlyphTable.inc) and the code table of docs/script-encoding.md from it.

Each row: code, kind, Unicode text (NFC) the glyph stands for, and how the font
builder finds its outline in Noto Sans Devanagari:
  shape  the text shaped with hb-shape (default: the Unicode text)
  pick   which glyph of the shaped run: an index, "all" (every glyph merged at
         its shaped position) or "mark" (glyph 1 of the run on the carrier न,
         moved by its shaped offset so that it sits on the glyph before it)

Kinds:
  base      a spacing letter, digit, punctuation mark or space
  half      a half form (a consonant with virama that joins the next consonant)
  ligature  one glyph for a whole conjunct (or consonant + vowel sign)
  prebase   the short-i sign, drawn before its cluster
  postbase  a spacing vowel sign or visarga that follows its base
  mark      a zero-width sign that sits on the glyph before it
  reph      the reph mark (र् before a consonant), zero width, after its base
  rakar     the rakar mark (्र after a consonant), zero width, after its base
  alias     draws the same as another code; the encoder never writes it
  typed     a glyph as the key conversion leaves it, before search folding moves it
  marker    the g marker of the key conversion
  unused    no glyph of the script; the font draws a dotted circle
"""

CARRIER = "\u0928"  # न, the consonant that marks and signs are shaped on
VIRAMA = "\u094d"
ZWJ = "\u200d"
NUKTA = "\u093c"


def half(c):
    return c + VIRAMA


# (code, kind, text, shape, pick, note)
ROWS = []


def row(code, kind, text, shape=None, pick=0, note=""):
    ROWS.append((code, kind, text, shape, pick, note))


def joining_half(code, c, kind="half", note="half form"):
    """A half form: the consonant c with virama, shaped before a ZWJ so that it joins."""
    row(code, kind, half(c), shape=half(c) + ZWJ, note=note)


def sign(code, kind, text, pick, note):
    """A vowel sign or mark, shaped on the carrier consonant."""
    row(code, kind, text, shape=CARRIER + text, pick=pick, note=note)


# --- spacing and punctuation: the ASCII places where Noto has the character ---
row(0x20, "base", " ", note="space")
for ch in "!\"'()*+,-./:;<=>?[]{}|":
    row(ord(ch), "base", ch, note="punctuation")
row(0xBA, "base", "_", note="low line (the ASCII place 0x5F draws क)")
row(0x23, "unused", "", note="'#': a line break for the banner descrambler; never stored")
row(0x26, "marker", "\u0917", note="the g marker: ग as typed, before the next key decides")
for d in range(10):
    row(0x30 + d, "base", chr(0x966 + d), note="Devanagari digit")
    row(0xB0 + d, "base", str(d), note="international (Latin) digit")

# --- vowels (independent) ---
row(0x61, "base", "\u0905", note="अ")
row(0x80, "base", "\u0907", note="इ")
row(0x81, "base", "\u0909", note="उ")
row(0x40, "base", "\u090b", note="ऋ")
row(0x65, "base", "\u090f", note="ए")
row(0x9F, "base", "\u090e", note="ऎ short e; folds to ए")
row(0x82, "base", "\u0910", note="ऐ")
row(0x8A, "base", "\u0913", note="ओ")
row(0x8C, "base", "\u0914", note="औ")
row(0xE2, "base", "\u0906", note="आ (fixed)")
row(0xEE, "base", "\u0908", note="ई (fixed)")
row(0xFB, "base", "\u090a", note="ऊ (fixed)")

# --- consonants ---
CONSONANTS = [
    (0x5F, "\u0915"),  # क
    (0x4B, "\u0916"),  # ख
    (0x67, "\u0917"),  # ग
    (0x47, "\u0918"),  # घ
    (0x5C, "\u0919"),  # ङ
    (0x63, "\u091a"),  # च
    (0x58, "\u091b"),  # छ
    (0x6A, "\u091c"),  # ज
    (0x4A, "\u091d"),  # झ
    (0x4E, "\u091e"),  # ञ
    (0x54, "\u091f"),  # ट
    (0x51, "\u0920"),  # ठ
    (0x44, "\u0921"),  # ड
    (0x42, "\u0922"),  # ढ
    (0x74, "\u0923"),  # ण
    (0x72, "\u0924"),  # त
    (0x46, "\u0925"),  # थ
    (0x64, "\u0926"),  # द
    (0x57, "\u0927"),  # ध
    (0x6E, "\u0928"),  # न
    (0x71, "\u092a"),  # प
    (0x50, "\u092b"),  # फ
    (0x7A, "\u092c"),  # ब
    (0x56, "\u092d"),  # भ
    (0x4D, "\u092e"),  # म
    (0x66, "\u092f"),  # य
    (0x52, "\u0930"),  # र
    (0x4C, "\u0932"),  # ल
    (0x24, "\u0933"),  # ळ
    (0x79, "\u0935"),  # व
    (0x73, "\u0936"),  # श
    (0x4F, "\u0937"),  # ष
    (0x53, "\u0938"),  # स
    (0x48, "\u0939"),  # ह
]
for code, c in CONSONANTS:
    row(code, "base", c, note="consonant")

# Consonants with nukta that have a glyph of their own (NFC keeps them decomposed,
# except ऱ, which NFC composes).
row(0x92, "base", "\u0915" + NUKTA, note="क़; folds to क")
row(0x8B, "base", "\u0916" + NUKTA, note="ख़; folds to ख")
row(0xA7, "base", "\u0917" + NUKTA, note="ग़; folds to ग")
row(0xAC, "base", "\u091c" + NUKTA, note="ज़; folds to ज")
row(0x45, "base", "\u0921" + NUKTA, note="ड़; folds to ड")
row(0x43, "base", "\u0922" + NUKTA, note="ढ़; folds to ढ")
row(0x94, "base", "\u092b" + NUKTA, note="फ़; folds to फ")
row(0xA2, "base", "\u092f" + NUKTA, note="य़; folds to य")
row(0x68, "base", "\u0931", note="ऱ (र with nukta); folds to र")

# Two more codes that draw व: the key conversion's short-i records insert them.
row(0x83, "alias", "\u0935", shape="\u0935", note="व as the pair record 4 inserts it (code 131); folds to व")
row(0x93, "alias", "\u0935", shape="\u0935", note="व as the pair record 8 inserts it (code 147); folds to व")

# --- half forms ---
HALVES = [
    (0x87, "\u0915"),  # क्
    (0xC0, "\u0916"),  # ख्
    (0xC1, "\u0917"),  # ग्
    (0xC2, "\u0918"),  # घ्
    (0xC3, "\u091a"),  # च्
    (0x89, "\u091c"),  # ज्
    (0xC4, "\u091d"),  # झ्
    (0x9C, "\u091e"),  # ञ्
    (0xA5, "\u0923"),  # ण्
    (0xC5, "\u0924"),  # त्
    (0xC6, "\u0925"),  # थ्
    (0xC7, "\u0927"),  # ध्
    (0xE8, "\u0928"),  # न्
    (0xC8, "\u092a"),  # प्
    (0x85, "\u092b"),  # फ्
    (0xC9, "\u092c"),  # ब्
    (0xCA, "\u092d"),  # भ्
    (0x59, "\u092e"),  # म्
    (0xCB, "\u092f"),  # य्
    (0xCC, "\u0932"),  # ल्
    (0xCD, "\u0935"),  # व्
    (0xD6, "\u0936"),  # श्
    (0xAA, "\u0937"),  # ष्
    (0x77, "\u0938"),  # स्
    (0xCE, "\u0939"),  # ह्
]
for code, c in HALVES:
    joining_half(code, c)
joining_half(0x86, "\u0915" + NUKTA, note="क़्; folds to क्")
joining_half(0xCF, "\u0916" + NUKTA, note="ख़्")
joining_half(0x88, "\u091c" + NUKTA, note="ज़्; folds to ज्")
joining_half(0x84, "\u092b" + NUKTA, note="फ़्; folds to फ्")
# ङ has no half form: it is drawn with its virama, as one spacing glyph.
row(0x9B, "half", half("\u0919"), shape=half("\u0919"), pick="all", note="ङ् (with visible virama)")
joining_half(0x78, "\u0938", kind="typed",
             note="स् typed after the glyph it belongs before; folding moves it in place as w")

# --- ligatures ---
LIGATURES = [
    (0xD0, "\u0915\u094d\u0937"),  # क्ष
    (0xD1, "\u0924\u094d\u0930"),  # त्र
    (0xD2, "\u091c\u094d\u091e"),  # ज्ञ
    (0xD3, "\u0936\u094d\u0930"),  # श्र
    (0xD4, "\u0926\u094d\u0927"),  # द्ध
    (0xD5, "\u0926\u094d\u0935"),  # द्व
    (0xD7, "\u0926\u094d\u092f"),  # द्य
    (0xD8, "\u091f\u094d\u091f"),  # ट्ट
    (0xD9, "\u0939\u094d\u092e"),  # ह्म
    (0xDA, "\u0939\u094d\u092f"),  # ह्य
    (0xDB, "\u0926\u094d\u0926"),  # द्द
    (0xDC, "\u0926\u094d\u092e"),  # द्म
    (0xDD, "\u0926\u094d\u092d"),  # द्भ
    (0xDE, "\u0926\u094d\u0917"),  # द्ग
    (0xDF, "\u0921\u094d\u0921"),  # ड्ड
    (0xE0, "\u091f\u094d\u0920"),  # ट्ठ
    (0xE1, "\u0939\u094d\u0928"),  # ह्न
    (0xE3, "\u0939\u094d\u0930"),  # ह्र
    (0xE4, "\u0939\u094d\u0935"),  # ह्व
    (0xE5, "\u0924\u094d\u0924"),  # त्त
    (0xE6, "\u0915\u094d\u0930"),  # क्र
    (0xE7, "\u0926\u094d\u0930"),  # द्र
    (0xE9, "\u0939\u094d\u0932"),  # ह्ल
    (0xEA, "\u0921\u094d\u0922"),  # ड्ढ
    (0xEB, "\u091f\u094d\u0930"),  # ट्र
    (0xEC, "\u0921\u094d\u0930"),  # ड्र
    (0xED, "\u0930\u0941"),  # रु
    (0xEF, "\u0930\u0942"),  # रू
    (0xF0, "\u0926\u0941"),  # दु
    (0xF1, "\u0926\u0942"),  # दू
    (0xF2, "\u0939\u0941"),  # हु
    (0xF3, "\u0939\u0942"),  # हू
    (0xF4, "\u0926\u0943"),  # दृ
    (0xF5, "\u0939\u0943"),  # हृ
    (0xF6, "\u0936\u094d\u091a"),  # श्च
    (0xF7, "\u0936\u094d\u0935"),  # श्व
    (0xF8, "\u0937\u094d\u091f"),  # ष्ट
    (0xF9, "\u0937\u094d\u0920"),  # ष्ठ
    (0xFA, "\u0928\u094d\u0928"),  # न्न
]
for code, text in LIGATURES:
    row(code, "ligature", text, note="ligature")

# --- the short-i sign and its variants ---
sign(0x69, "prebase", "\u093f", "name:ivowelsign03deva",
     note="ि before a cluster up to about one consonant wide")
sign(0x6F, "prebase", "\u093f", "name:ivowelsign09deva",
     note="ि, wider hook, for clusters about one and a half consonants wide; folds to i")
sign(0x70, "prebase", "\u093f", "name:ivowelsign00deva",
     note="ि, widest hook, for wide clusters; folds to i")
sign(0xA9, "typed", "\u093f", "name:ivowelsign03deva",
     note="ि typed after its consonant; folding moves it before the cluster as i")

# --- spacing vowel signs ---
sign(0x41, "postbase", "\u093e", 1, note="ा (fixed)")
sign(0x49, "postbase", "\u0940", 1, note="ी (fixed)")
sign(0x8F, "postbase", "\u094b", 1, note="ो")
sign(0x90, "postbase", "\u094c", 1, note="ौ")
sign(0x91, "postbase", "\u0903", 1, note="ः visarga")

# --- marks (zero width, on the glyph before) ---
sign(0x60, "mark", "\u0941", "mark", note="ु")
sign(0x55, "mark", "\u0942", "mark", note="ू (fixed)")
sign(0x8D, "mark", "\u0943", "mark", note="ृ")
sign(0x6D, "mark", "\u0947", "mark", note="े")
sign(0xAE, "mark", "\u0946", "mark", note="ॆ short e; folds to े")
sign(0x8E, "mark", "\u0948", "mark", note="ै")
sign(0x62, "mark", "\u0902", "mark", note="ं anusvara")
sign(0x9A, "mark", "\u0901", "mark", note="ँ candrabindu; folds to ं")
sign(0x5E, "mark", "\u0945", "mark",
     note="ॅ candra; after ा it makes ॉ, after आ ऑ, after ए ऍ; removed by folding")
row(0x75, "mark", NUKTA, shape="\u092c" + NUKTA, pick="name:nuktadeva", note="़ nukta; removed by folding")
sign(0xA1, "mark", VIRAMA, "mark", note="् visible virama; removed by folding")
row(0x5A, "reph", "\u0930\u094d", shape="\u0930\u094d" + CARRIER, pick="mark", note="reph (र्)")
row(0x97, "reph", "\u0930\u094d", shape="\u0930\u094d" + CARRIER + "\u093e", pick="mark",
    note="reph placed over the stem of a spacing vowel sign that follows (ा ी ो ौ); folds to Z")
row(0x76, "rakar", "\u094d\u0930", shape="\u092a\u094d\u0930", pick="rakar", note="rakar (्र)")

# --- other signs ---
row(0x96, "base", "\u0964", note="। danda")
row(0xA0, "base", "\u0965", note="॥ double danda")
row(0x25, "base", "\u093d", note="ऽ avagraha")
row(0x95, "base", "\u0950", note="ॐ; folds to O, which after row 12 stands for nothing else")
row(0x9D, "base", "\u2018", note="‘")
row(0x9E, "base", "\u2019", note="’")

UNUSED_NOTES = {
    0x7E: "folds to y (row 1); no glyph of Hindi needs it",
    0x98: "folds to ` (row 15); no glyph of Hindi needs it",
    0x99: "folds to ` (row 16); no glyph of Hindi needs it",
    0xAB: "folds to 0xD6 (row 9); no glyph of Hindi needs it",
    0xAD: "folds to j (row 34); no glyph of Hindi needs it",
    0xA4: "folds to g (row 36); no glyph of Hindi needs it",
    0xAF: "folds to m (row 26); no glyph of Hindi needs it",
    0x6C: "folds to m (row 27); no glyph of Hindi needs it",
    0x6B: "folds to m (row 28); no glyph of Hindi needs it",
    0x7F: "delete control in ASCII; left empty",
}

_used = {r[0] for r in ROWS}
for _code in range(0x20, 0x100):
    if _code not in _used:
        row(_code, "unused", "", note=UNUSED_NOTES.get(_code, "free"))

ROWS.sort(key=lambda r: r[0])
_codes = [r[0] for r in ROWS]
assert len(_codes) == len(set(_codes)) == 224, "every code 0x20-0xFF exactly once"
