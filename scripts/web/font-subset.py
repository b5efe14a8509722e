#!/usr/bin/python3
"""Cuts the Japanese font down to the characters the game's shipped texts use.

    font-subset.py OUT.otf          writes the cut font
    font-subset.py --chars          prints the characters it is cut to

The texts are the talk sets, the string tables and every literal in the code;
printable ASCII is always kept (numbers, names typed by the code). Run with
Debian's python, whose fontTools comes with the fonttools package.
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE_FONT = pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
SOURCE_INDEX = 0  # Noto Sans CJK JP inside the collection


def json_strings(value):
    """Every string in a JSON value; a string that is itself JSON (the string
    tables hold rows as JSON text) is opened too."""
    if isinstance(value, str):
        yield value
        if value[:1] in "{[":
            try:
                yield from json_strings(json.loads(value))
            except ValueError:
                pass
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from json_strings(v)


def shipped_text_files(root=ROOT):
    yield from sorted((root / "assets" / "Talk").glob("*.json"))
    yield from sorted((root / "assets" / "Localize").glob("*/*.json"))


def code_files(root=ROOT):
    for pattern in ("*.cpp", "*.hpp"):
        yield from sorted((root / "src").rglob(pattern))


def characters(root=ROOT):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for f in shipped_text_files(root):
        for s in json_strings(json.loads(f.read_text(encoding="utf-8"))):
            chars.update(s)
    for f in code_files(root):
        chars.update(c for c in f.read_text(encoding="utf-8") if ord(c) >= 0x80)
    # Line breaks and tabs are layout, not glyphs.
    return sorted(c for c in chars if c not in "\n\r\t")


def cut(out):
    from fontTools import subset

    options = subset.Options()
    options.font_number = SOURCE_INDEX
    options.name_IDs = ["*"]  # keep the family name the game asks for
    options.notdef_outline = True
    # SDL_ttf is built without HarfBuzz for the page: the layout tables would never be read.
    options.layout_features = []
    font = subset.load_font(str(SOURCE_FONT), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(characters()))
    subsetter.subset(font)
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(out), options)


def main(argv):
    if argv == ["--chars"]:
        sys.stdout.write("".join(characters()) + "\n")
        return 0
    if len(argv) != 1 or argv[0].startswith("-"):
        sys.stderr.write(__doc__)
        return 2
    cut(argv[0])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
