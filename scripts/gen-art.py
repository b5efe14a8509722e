#!/usr/bin/env python3
"""Generates every drawn picture of Time Parcel as hand-written SVG.

    python3 scripts/gen-art.py [output-dir]     # default: assets/Images

Standard library only; the output is deterministic (seeded random numbers,
no timestamps), so running it twice writes identical files.  The drawing
lives in scripts/art/, one module per subject; art/svg.py holds the palette
and the primitives they share.
"""

import os
import sys

sys.dont_write_bytecode = True  # run from the source tree: leave no __pycache__ in it

from art import background, ending_ui, endings, icon, items, machine, sison, ui
from art.svg import FILES

DEFAULT_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Images")
SUBJECTS = [background, endings, items, machine, sison, ui, ending_ui, icon]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_ROOT
    for subject in SUBJECTS:
        subject.generate()
    big = []
    for rel, content in sorted(FILES.items()):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = content.encode("utf-8")
        if len(data) > 20 * 1024:
            big.append((rel, len(data)))
        with open(path, "wb") as f:
            f.write(data)
    print(f"wrote {len(FILES)} files under {os.path.normpath(root)}")
    for rel, size in big:
        print(f"warning: {rel} is {size} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
