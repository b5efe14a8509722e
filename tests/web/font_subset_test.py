#!/usr/bin/python3
"""The browser build's Japanese font is cut to the characters of the shipped
texts; a character it lacks would be drawn as nothing in the page."""
import json
import pathlib
import sys
import tempfile
import types
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The cutter is a script with a dash in its name, so it is loaded by path.
_CUTTER = ROOT / "scripts" / "web" / "font-subset.py"
font_subset = types.ModuleType("font_subset")
font_subset.__file__ = str(_CUTTER)
exec(compile(_CUTTER.read_text(encoding="utf-8"), str(_CUTTER), "exec"), font_subset.__dict__)


def shipped_texts():
    """(file, text) for every text file the page packs, and the code: read on
    their own, not through the cutter's list, so a new kind of text is caught."""
    assets = ROOT / "assets"
    for f in sorted(assets.rglob("*")):
        if "src" in f.relative_to(assets).parts or f.suffix not in (".json", ".csv", ".txt"):
            continue
        text = f.read_text(encoding="utf-8")
        if f.suffix == ".json":
            text = "".join(font_subset.json_strings(json.loads(text)))
        yield f, text
    for f in font_subset.code_files():
        yield f, f.read_text(encoding="utf-8")


class CutFont(unittest.TestCase):
    def test_every_character_of_the_shipped_texts_is_in_the_cut_font(self):
        from fontTools.ttLib import TTFont

        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp) / "cut.otf"
            font_subset.cut(out)
            cmap = TTFont(str(out)).getBestCmap()
        missing = {}
        for f, text in shipped_texts():
            for c in text:
                if c in "\n\r\t" or ord(c) in cmap:
                    continue
                # Code may hold anything in its comments; only what it could draw counts.
                if f.suffix in (".cpp", ".hpp") and ord(c) < 0x80:
                    continue
                missing.setdefault(c, str(f.relative_to(ROOT)))
        self.assertEqual(
            {}, {f"U+{ord(c):04X} {c}": f for c, f in missing.items()}, "characters the cut font lacks"
        )

    def test_the_character_list_reads_talks_string_tables_and_code(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            (root / "assets" / "Talk").mkdir(parents=True)
            (root / "assets" / "Localize" / "Japanese").mkdir(parents=True)
            (root / "src" / "game").mkdir(parents=True)
            (root / "assets" / "Talk" / "JP.json").write_text(
                json.dumps({"talks": [{"Text": "漢"}]}), encoding="utf-8")
            # A string table holds each row as JSON text, escapes and all.
            row = json.dumps({"ID": "K", "String": "字"}, ensure_ascii=True)
            (root / "assets" / "Localize" / "Japanese" / "Japanese.json").write_text(
                json.dumps({"ListString": [row]}), encoding="utf-8")
            (root / "src" / "game" / "A.cpp").write_text('auto s = "「";\n', encoding="utf-8")
            chars = set(font_subset.characters(root))
        for c in "漢字「A~ ":
            self.assertIn(c, chars)
        self.assertNotIn("\n", chars)


if __name__ == "__main__":
    sys.exit(unittest.main())
