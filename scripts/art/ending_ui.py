"""The ending screens' pieces: the story band over an ending picture, the title
card, the ending list's rows with their lock cover and counter, and the hint
panel.  Drawn in the station's brass-and-paper kit (see ui.py); no text.
"""

from .svg import *  # noqa: F403 - the palette and the drawing primitives, used throughout
from .ui import brass_plate, rivet


def story_band():
    """A dark glass strip across the lower picture, where the story types in light ink."""
    w, h = 340, 176
    defs = [lin("glass", 0, 0, 0, h, [(0, "#1b2029", 0.82), (1, "#11151c", 0.9)]),
            lin("brass", 0, 0, 0, 10, [(0, BRASS_L), (1, BRASS_D)])]
    b = [R(2, 5, w - 4, h - 6, fill=OL, stroke=None, rx=14, fill_opacity=0.35),
         R(2, 2, w - 4, h - 6, fill="url(#glass)", sw=2.5, rx=14),
         R(8, 8, w - 16, h - 18, stroke=BRASS_D, sw=1.2, rx=9, stroke_opacity=0.7),
         P(f"M20 6 L{w - 20} 6", stroke="#ffffff", sw=1.4, stroke_opacity=0.18)]
    # brass corner clips hold the glass
    for x, y, sx, sy in ((6, 6, 1, 1), (w - 6, 6, -1, 1), (6, h - 10, 1, -1), (w - 6, h - 10, -1, -1)):
        b.append(P(f"M{x} {y + 18 * sy} L{x} {y} L{x + 18 * sx} {y}", stroke="url(#brass)", sw=4))
        b += rivet(x + 5 * sx, y + 5 * sy, 2.0)
    # the "next" mark at the lower right, in the machine's light
    b.append(PG([(w - 30, h - 30), (w - 20, h - 30), (w - 25, h - 23)], fill=AMBER_L, sw=1.4))
    return svg(w, h, b, defs)


def title_card():
    """A paper card in a brass frame with a rust ribbon across its top, like a parcel label."""
    w, h = 300, 190
    b, defs = brass_plate(w, h, 14, frame=9, seed=23)
    # the ribbon with its notched tails
    for s in (1, -1):
        x = 150 - s * 140
        b.append(PG([(x + s * 26, 24), (x - s * 10, 24), (x + s * 2, 36), (x - s * 10, 48), (x + s * 26, 48)],
                    fill=RUST, sw=2.2))
    b.append(R(26, 22, 248, 28, fill=RUST_L, sw=2.4, rx=4))
    b.append(P("M32 27 L268 27", stroke="#ffffff", sw=1.2, stroke_opacity=0.35))
    b.append(shade("M28 43 L272 43 L272 48 L28 48 Z", 0.2))
    # a little clock seal on the ribbon
    b.append(C(150, 36, 11, fill=BRASS, sw=2))
    b.append(C(150, 36, 7.5, fill=PAPER_L, sw=1.4))
    b.append(P("M150 36 L150 30.5 M150 36 L154 38", stroke=INK, sw=1.5))
    # ruled lines for the title and a divider above the prompt
    b.append(P("M40 140 L132 140 M168 140 L260 140", stroke=BRASS_D, sw=1.4, stroke_opacity=0.55))
    b.append(PG([(150, 134), (156, 140), (150, 146), (144, 140)], fill=BRASS, sw=1.2))
    return svg(w, h, b, defs)


def list_row():
    """One row of the ending list: a slim paper plate with a numbered brass tab at its left."""
    w, h = 296, 60
    b, defs = brass_plate(w, h, 10, frame=5, seed=31, rivets=False)
    b.append(R(10, 10, 8, h - 22, fill=RUST, stroke=None, rx=3))
    b.append(P(f"M{w - 34} {h / 2 - 8} L{w - 26} {h / 2 - 1.5} L{w - 34} {h / 2 + 5}", stroke=BRASS_D, sw=2.4))
    return svg(w, h, b, defs)


def row_cover():
    """The cover of a locked row: a grey steel shutter with hazard rivets and a padlock."""
    w, h = 296, 60
    defs = [lin("steel", 0, 0, 0, h, [(0, GREY), (1, GREY_DD)])]
    b = [R(2, 3, w - 4, h - 4, fill=OL, stroke=None, rx=10, fill_opacity=0.3),
         R(2, 2, w - 4, h - 5, fill="url(#steel)", sw=2.5, rx=10)]
    for y in range(12, h - 8, 9):
        b.append(P(f"M12 {y} L{w - 12} {y}", stroke=OL, sw=1.4, stroke_opacity=0.35))
        b.append(P(f"M12 {y + 1.6} L{w - 12} {y + 1.6}", stroke="#ffffff", sw=1, stroke_opacity=0.12))
    for x in (12, w - 12):
        b += rivet(x, 10, 2.0) + rivet(x, h - 13, 2.0)
    cx, cy = w / 2, h / 2 - 1
    b.append(P(f"M{cx - 7} {cy - 3} L{cx - 7} {cy - 9} Q{cx - 7} {cy - 16} {cx} {cy - 16} "
               f"Q{cx + 7} {cy - 16} {cx + 7} {cy - 9} L{cx + 7} {cy - 3}", stroke=OL, sw=5.5))
    b.append(P(f"M{cx - 7} {cy - 3} L{cx - 7} {cy - 9} Q{cx - 7} {cy - 16} {cx} {cy - 16} "
               f"Q{cx + 7} {cy - 16} {cx + 7} {cy - 9} L{cx + 7} {cy - 3}", stroke=STEEL_L, sw=2.6))
    b.append(R(cx - 11, cy - 4, 22, 17, fill=AMBER, sw=2.2, rx=3))
    b.append(C(cx, cy + 3, 2.4, fill=OL, stroke=None))
    b.append(P(f"M{cx} {cy + 4} L{cx} {cy + 9}", stroke=OL, sw=2))
    b.append(light(f"M{cx - 8} {cy - 2} L{cx + 8} {cy - 2} L{cx + 8} {cy} L{cx - 8} {cy} Z", 0.4))
    return svg(w, h, b, defs)


def counter_badge():
    """The brass dial plate that holds the unlock count."""
    w, h = 92, 40
    defs = [lin("brass", 0, 0, 0, h, [(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)])]
    b = [R(2, 4, w - 4, h - 5, fill=OL, stroke=None, rx=h / 2 - 2, fill_opacity=0.3),
         R(2, 2, w - 4, h - 5, fill="url(#brass)", sw=2.5, rx=h / 2 - 3),
         R(7, 6, w - 14, h - 14, fill=TEAL_DD, sw=1.6, rx=h / 2 - 8),
         P(f"M16 9 L{w - 16} 9", stroke="#ffffff", sw=1.2, stroke_opacity=0.2)]
    return svg(w, h, b, defs)


def tall_panel():
    """The ending list's and the hint panel's sheet: a tall brass plate with a header rule."""
    w, h = 330, 560
    b, defs = brass_plate(w, h, 16, frame=10, seed=41)
    b.append(P("M34 62 L142 62 M188 62 L296 62", stroke=BRASS_D, sw=1.4, stroke_opacity=0.55))
    b.append(PG([(165, 55), (172, 62), (165, 69), (158, 62)], fill=BRASS, sw=1.4))
    return svg(w, h, b, defs)


def hint_box():
    """A recessed paper box of the hint panel for one block of lines."""
    w, h = 290, 120
    defs = [lin("box", 0, 0, 0, h, [(0, PAPER_D), (0.2, PAPER_L), (1, PAPER)])]
    b = [R(2, 2, w - 4, h - 4, fill="url(#box)", sw=1.8, rx=8),
         P(f"M10 5 L{w - 10} 5", stroke=OL, sw=2.4, stroke_opacity=0.12),
         R(6, 6, w - 12, h - 12, stroke=BRASS_D, sw=1, rx=5, stroke_opacity=0.4, stroke_dasharray="3 3")]
    return svg(w, h, b, defs)


def badge_new():
    """The rust tag that marks an ending not seen yet."""
    w, h = 56, 26
    b = [PG([(8, 2), (w - 2, 2), (w - 2, h - 2), (8, h - 2), (2, h / 2)], fill=RUST, sw=2),
         C(9, h / 2, 2.2, fill=PAPER_L, sw=1.2),
         P(f"M12 5.5 L{w - 5} 5.5", stroke="#ffffff", sw=1.2, stroke_opacity=0.35)]
    return svg(w, h, b)


def generate():
    out("UI/EndingTextBand.svg", story_band())
    out("UI/EndingTitleCard.svg", title_card())
    out("UI/EndingRow.svg", list_row())
    out("UI/EndingRowCover.svg", row_cover())
    out("UI/EndingCounter.svg", counter_badge())
    out("UI/PanelTall.svg", tall_panel())
    out("UI/HintBox.svg", hint_box())
    out("UI/BadgeNew.svg", badge_new())
