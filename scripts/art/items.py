"""Items: 128 x 128, centred, drawn to read at 48 px."""

import math

from .svg import *  # noqa: F403 - the palette and the drawing primitives, used throughout


def item_water():
    b = []
    BLUE = "#4a86c0"
    b.append(EL(64, 116, 30, 5, fill=OL, stroke=None, fill_opacity=0.18))
    b.append(R(52, 12, 24, 14, fill=BLUE, sw=IW, rx=3))
    b.append(P("M58 14 L58 24 M64 14 L64 24 M70 14 L70 24", stroke="#2f5f91", sw=2.5))
    b.append(R(49, 26, 30, 7, fill="#cfe6ea", sw=IW, rx=2))
    body = "M51 33 L77 33 Q79 40 86 46 Q91 51 91 59 L91 106 Q91 114 83 114 L45 114 Q37 114 37 106 L37 59 Q37 51 42 46 Q49 40 51 33 Z"
    b.append(P(body, fill="#d9eef0", stroke=None))
    b.append(P("M40 56 Q52 51 64 55 Q76 59 88 54 L88 106 Q88 111 83 111 L45 111 Q40 111 40 106 Z",
               fill="#6fbccb", stroke=None))
    b.append(shade("M76 56 Q84 56 88 54 L88 106 Q88 111 83 111 L78 111 Q82 90 76 56 Z", 0.2, TEAL_DD))
    b.append(P(body, sw=IW))
    b.append(R(37, 70, 54, 24, fill=CREAM, sw=IW))
    b.append(P("M64 74 Q56 83 58 87 Q60 91 64 91 Q68 91 70 87 Q72 83 64 74 Z", fill="#4aa3c0", sw=2.5))
    b.append(light("M44 50 Q46 46 50 44 L50 66 L44 66 Z", 0.6))
    b.append(light("M44 98 L50 98 L50 106 Q46 106 44 103 Z", 0.5))
    return b


def item_aircleaner():
    b = []
    b.append(EL(64, 118, 36, 5, fill=OL, stroke=None, fill_opacity=0.18))
    b.append(P("M44 22 Q38 14 46 8 M64 20 Q60 12 66 6 M84 22 Q90 14 82 8", stroke=TEAL_L, sw=4))
    b.append(R(40, 112, 10, 6, fill=GREY_D, sw=3, rx=2))
    b.append(R(78, 112, 10, 6, fill=GREY_D, sw=3, rx=2))
    b.append(R(30, 24, 68, 90, fill=CREAM, stroke=None, rx=12))
    b.append(shade("M84 24 L86 24 Q98 24 98 36 L98 102 Q98 114 86 114 L80 114 Q88 70 84 24 Z", 0.14))
    b.append(R(30, 24, 68, 90, sw=IW, rx=12))
    b.append(C(64, 50, 19, fill=GREY_L, sw=IW))
    b.append(C(64, 50, 12, fill="none", stroke=GREY_D, sw=2.5))
    b.append(P("M64 50 Q60 40 64 34 M64 50 Q74 48 78 54 M64 50 Q58 58 52 58", stroke=GREY_D, sw=3))
    b.append(C(64, 50, 4, fill=TEAL, sw=2.5))
    for y in (80, 89, 98):
        b.append(L(42, y, 86, y, stroke=GREY_D, sw=4))
    b.append(C(87, 32, 3.4, fill="#9fd86a", stroke=OL, sw=2))
    b.append(light("M36 36 Q36 30 42 29 L42 100 L36 100 Z", 0.5))
    return b


def item_battery():
    b = []
    b.append(EL(64, 117, 30, 5, fill=OL, stroke=None, fill_opacity=0.18))
    b.append(R(54, 12, 20, 12, fill=STEEL, sw=IW, rx=3))
    b.append(P("M38 28 L38 106 Q38 115 64 115 Q90 115 90 106 L90 28 Z", fill=AMBER, stroke=None))
    b.append(P("M38 28 L38 62 Q64 70 90 62 L90 28 Z", fill=TEAL_D, stroke=None))
    b.append(shade("M78 30 L90 28 L90 106 Q90 112 80 114 Q84 70 78 30 Z", 0.2))
    b.append(P("M38 62 Q64 70 90 62", stroke=OL, sw=3))
    b.append(P("M38 28 L38 106 Q38 115 64 115 Q90 115 90 106 L90 28", sw=IW))
    b.append(EL(64, 28, 26, 8, fill=STEEL_L, sw=IW))
    b.append(PG([(68, 72), (54, 92), (63, 92), (58, 108), (74, 86), (65, 86), (70, 72)], fill=AMBER_L, sw=3))
    b.append(light("M44 38 L50 40 L50 104 L44 102 Z", 0.35))
    return b


def item_book():
    b = []
    b.append(EL(66, 116, 36, 5, fill=OL, stroke=None, fill_opacity=0.18))
    g = []
    g.append(PG([(36, 20), (92, 20), (100, 28), (100, 112), (44, 112), (36, 104)], fill=CREAM, sw=IW))
    g.append(P("M92 24 L92 108 M96 27 L96 110 M40 108 L92 108", stroke=CREAM_D, sw=2))
    g.append(R(28, 14, 64, 92, fill=RUST, stroke=None, rx=4))
    g.append(R(28, 14, 13, 92, fill=RUST_D, stroke=None, rx=4))
    g.append(P("M28 30 L41 30 M28 90 L41 90", stroke=AMBER, sw=3))
    g.append(R(28, 14, 64, 92, sw=IW, rx=4))
    g.append(P("M41 14 L41 106", stroke=OL, sw=3))
    g.append(C(66, 50, 13, fill="none", stroke=AMBER, sw=3.5))
    g.append(PG([(66, 41), (69, 48), (76, 50), (69, 52), (66, 59), (63, 52), (56, 50), (63, 48)], fill=AMBER, stroke=None))
    g.append(P("M52 76 L80 76 M56 84 L76 84", stroke=AMBER, sw=3))
    g.append(P("M78 106 L78 122 L83 117 L88 122 L88 106", fill=MOSS, sw=3))
    g.append(light("M46 18 L88 18 Q90 18 90 20 L46 22 Z", 0.3))
    b.append(G(g, transform="rotate(-6 64 64)"))
    return b


def item_cake():
    b = []
    b.append(EL(64, 100, 54, 14, fill=CREAM, sw=IW))
    b.append(EL(64, 98, 44, 9, fill="none", stroke=CREAM_D, sw=2))
    side = "M24 58 L24 88 A40 12 0 0 0 104 88 L104 58 Z"
    b.append(P(side, fill="#eac58a", stroke=None))
    b.append(P("M24 68 A40 12 0 0 0 104 68 L104 75 A40 12 0 0 1 24 75 Z", fill="#fff4e6", stroke=None))
    b.append(P("M24 75 A40 12 0 0 0 104 75 L104 79 A40 12 0 0 1 24 79 Z", fill="#d9596a", stroke=None))
    b.append(shade("M88 66 L104 58 L104 88 Q100 96 88 98 Z", 0.12))
    b.append(P(side, sw=IW))
    b.append(EL(64, 58, 40, 12, fill="#fff4e6", sw=IW))
    # cream drips over the edge
    b.append(P("M30 64 Q32 72 36 66 Q40 74 44 68 M84 68 Q88 76 92 66 Q96 72 98 64", stroke="#fff4e6", sw=5))
    for x, y in ((38, 52), (52, 48), (76, 48), (90, 52), (64, 46)):
        b.append(C(x, y, 5, fill="#fffaf2", stroke=CREAM_D, sw=2))
    for x, y in ((46, 56), (64, 60), (82, 56)):
        b.append(P(f"M{x - 7} {y - 6} Q{x} {y - 10} {x + 7} {y - 6} Q{x + 6} {y + 6} {x} {y + 8} Q{x - 6} {y + 6} {x - 7} {y - 6} Z",
                   fill="#d8434f", sw=3))
        b.append(P(f"M{x - 5} {y - 7} L{x} {y - 3} L{x + 5} {y - 7} L{x} {y - 11} Z", fill=MOSS_L, sw=2))
        b.append(C(x - 2.5, y - 1, 1.3, fill="#ffd6a0", stroke=None))
    b.append(light("M28 80 L32 82 L32 92 L28 90 Z", 0.5))
    return b


def dog_front(col=DOG, light_col=DOG_L, dark=DOG_D, sw=IW, old=False):
    """A sitting puppy seen from the front, in the 128 box."""
    b = []
    b.append(EL(64, 116, 34, 5, fill=OL, stroke=None, fill_opacity=0.18))
    b.append(P("M86 100 Q108 98 106 78 Q104 70 98 74 Q100 92 84 92", fill=col, sw=sw))
    b.append(P("M42 112 Q36 84 50 70 L78 70 Q92 84 86 112 Z", fill=col, sw=sw))
    b.append(P("M54 74 Q64 70 74 74 Q76 96 64 104 Q52 96 54 74 Z", fill=light_col, stroke=None))
    b.append(EL(53, 111, 10, 7, fill=light_col, sw=sw))
    b.append(EL(75, 111, 10, 7, fill=light_col, sw=sw))
    b.append(P("M50 110 L50 115 M56 110 L56 115 M72 110 L72 115 M78 110 L78 115", stroke=OL, sw=2))
    b.append(P("M42.5 70 Q64 82 85.5 70 L85 76 Q64 88 43 76 Z", fill=RUST, sw=3))
    b.append(C(64, 84, 4.5, fill=AMBER, sw=2.5))
    # head
    b.append(EL(64, 46, 30, 26, fill=col, sw=sw))
    b.append(P("M74 24 Q90 22 92 38 Q88 46 78 40 Q74 32 74 24 Z", fill=dark, stroke=None, fill_opacity=0.8))
    # ears
    b.append(P("M40 30 Q26 28 24 48 Q24 62 32 64 Q40 58 42 44 Z", fill=dark, sw=sw))
    b.append(P("M88 30 Q102 28 104 48 Q104 62 96 64 Q88 58 86 44 Z", fill=dark, sw=sw))
    b.append(EL(64, 58, 14, 10.5, fill=light_col, sw=3))
    b.append(EL(64, 52.5, 5.5, 4, fill=OL, stroke=None))
    b.append(C(62.5, 51.5, 1.3, fill="#ffffff", stroke=None, fill_opacity=0.8))
    b.append(P("M64 56 L64 60 Q59 64 55 61 M64 60 Q69 64 73 61", stroke=OL, sw=2.5))
    if not old:
        b.append(P("M61 62 Q64 70 67 62 Z", fill="#e9747a", sw=2))
    for ex in (52, 76):
        b.append(C(ex, 44, 4.6, fill=OL, stroke=None))
        b.append(C(ex - 1.5, 42.5, 1.6, fill="#ffffff", stroke=None))
    if old:
        b.append(P("M46 38 Q52 35 57 38 M71 38 Q76 35 82 38", stroke=light_col, sw=3))
    b.append(light("M46 30 Q54 24 62 23 Q52 30 50 40 Z", 0.3))
    return b


def item_dog():
    return dog_front()


def item_driver():
    g = []
    g += thick("M62 64 L108 64", 7, STEEL)
    g.append(P("M106 58 L118 62 L118 66 L106 70 Z", fill=STEEL_L, sw=3))
    g.append(R(54, 57, 10, 14, fill=STEEL, sw=IW, rx=2))
    g.append(P("M14 56 Q14 50 22 50 L50 52 Q56 53 56 58 L56 70 Q56 75 50 76 L22 78 Q14 78 14 72 Z",
               fill=RUST_L, sw=IW))
    g.append(P("M24 54 L24 74 M33 54 L33 74 M42 54 L42 74", stroke=RUST_D, sw=3))
    g.append(light("M18 55 Q20 53 24 53 L50 54 L50 58 L18 59 Z", 0.4))
    g.append(L(66, 62, 104, 62, stroke="#ffffff", sw=2, stroke_opacity=0.6))
    return [G(g, transform="rotate(-45 64 64)")]


def item_game():
    b = []
    b.append(EL(64, 118, 30, 4, fill=OL, stroke=None, fill_opacity=0.18))
    b.append(R(32, 12, 64, 104, fill=TEAL_L, stroke=None, rx=10))
    b.append(shade("M84 12 L86 12 Q96 12 96 22 L96 106 Q96 116 86 116 L80 116 Q88 60 84 12 Z", 0.16))
    b.append(R(32, 12, 64, 104, sw=IW, rx=10))
    b.append(R(40, 20, 48, 42, fill=GREY_DD, sw=3, rx=4))
    b.append(R(45, 25, 38, 32, fill="#a9c77c", stroke=None))
    # a tiny pixel scene: a hill, a tree, a little figure
    b.append(P("M45 57 L45 48 L55 44 L66 49 L76 45 L83 48 L83 57 Z", fill="#6f9a4e", stroke=None))
    b.append(R(71, 34, 6, 7, fill="#4a7334", stroke=None))
    b.append(R(73, 41, 2, 5, fill="#4a7334", stroke=None))
    b.append(R(55, 37, 5, 7, fill="#33502a", stroke=None))
    b.append(C(57.5, 34.5, 2.5, fill="#33502a", stroke=None))
    b.append(P("M40 80 L48 80 L48 72 L56 72 L56 80 L64 80 L64 88 L56 88 L56 96 L48 96 L48 88 L40 88 Z",
               fill=GREY_DD, sw=2.5))
    b.append(C(80, 90, 5.5, fill=RUST, sw=3))
    b.append(C(88, 80, 5.5, fill=RUST, sw=3))
    b.append(R(52, 104, 10, 4, fill=GREY_D, stroke=None, rx=2))
    b.append(R(66, 104, 10, 4, fill=GREY_D, stroke=None, rx=2))
    b.append(P("M82 108 L90 100 M86 110 L92 104", stroke=TEAL_D, sw=2.5))
    b.append(light("M37 22 Q37 17 42 17 L42 100 L37 100 Z", 0.4))
    return b


def item_gas():
    b = []
    b.append(EL(64, 118, 30, 5, fill=OL, stroke=None, fill_opacity=0.18))
    b.append(R(57, 14, 14, 18, fill=STEEL, sw=IW, rx=2))
    b.append(R(71, 20, 10, 7, fill=STEEL_D, sw=3, rx=1))
    b.append(EL(64, 14, 13, 5, fill=GREY_D, sw=3))
    body = "M40 52 Q40 30 64 30 Q88 30 88 52 L88 104 Q88 112 80 112 L48 112 Q40 112 40 104 Z"
    b.append(P(body, fill="#c04a3a", stroke=None))
    b.append(R(40, 62, 48, 24, fill=CREAM, stroke=None))
    b.append(shade("M78 33 Q88 38 88 52 L88 104 Q88 112 80 112 L78 112 Q84 70 78 33 Z", 0.2))
    b.append(P("M40 62 L88 62 M40 86 L88 86", stroke=OL, sw=3))
    b.append(P(body, sw=IW))
    b.append(P("M64 66 Q55 75 57 80 Q59 84 64 84 Q69 84 71 80 Q73 75 64 66 Z", fill=AMBER, sw=2.5))
    b.append(P("M64 73 Q61 77 62 79 Q63 81 64 81 Q66 81 66 79 Q67 77 64 73 Z", fill=AMBER_L, stroke=None))
    b.append(R(42, 108, 44, 9, fill=GREY_D, sw=3, rx=2))
    b.append(light("M46 44 Q48 36 54 34 L52 100 L46 100 Z", 0.35))
    return b


def item_key():
    g = []
    g.append(P("M20 64 A20 20 0 1 1 60 64 A20 20 0 1 1 20 64 Z M32 64 A8 8 0 1 0 48 64 A8 8 0 1 0 32 64 Z",
               fill=AMBER_D, sw=IW, fill_rule="evenodd"))
    g.append(P("M26 56 A15 15 0 0 1 40 48", stroke=AMBER_L, sw=3))
    g.append(P("M58 59 L112 59 L112 69 L106 69 L106 80 L98 80 L98 69 L92 69 L92 77 L84 77 L84 69 L58 69 Z",
               fill=AMBER_D, sw=IW))
    g.append(L(62, 62, 108, 62, stroke=AMBER_L, sw=2.5))
    return [G(g, transform="rotate(-38 64 64)")]


def item_knife():
    g = []
    g.append(P("M52 55 L102 55 Q116 57 122 66 Q102 75 52 75 Z", fill=STEEL, sw=IW))
    g.append(P("M56 67 L104 67 Q113 68 118 67", stroke=STEEL_L, sw=4))
    g.append(P("M56 59 L100 59", stroke=STEEL_D, sw=2, stroke_opacity=0.6))
    g.append(R(46, 50, 9, 30, fill=GREY_D, sw=IW, rx=2))
    g.append(P("M14 58 Q14 54 20 54 L46 55 L46 75 L20 76 Q12 76 12 68 Z", fill=WOOD, sw=IW))
    for x in (22, 36):
        g.append(C(x, 65, 2.6, fill=STEEL_L, sw=2))
    g.append(light("M18 57 L44 57.5 L44 60 L17 61 Z", 0.35))
    return [G(g, transform="rotate(-40 64 64)")]


def item_letterset():
    b = []
    b.append(G([R(-30, -38, 60, 76, fill="#fbf6ea", sw=IW, rx=2),
                P("M-20 -24 L20 -24 M-20 -14 L20 -14 M-20 -4 L14 -4", stroke=TEAL_L, sw=2.5)],
               transform="translate(56 46) rotate(-10)"))
    b.append(G([R(-30, -38, 60, 76, fill="#fbf6ea", sw=IW, rx=2),
                P("M-20 -26 L20 -26 M-20 -16 L20 -16 M-20 -6 L20 -6 M-20 4 L8 4", stroke=TEAL_L, sw=2.5)],
               transform="translate(74 44) rotate(8)"))
    b.append(R(18, 58, 92, 56, fill="#f1e4cc", stroke=None, rx=4))
    b.append(PG([(18, 114), (64, 84), (110, 114)], fill="#e6d4b6", stroke=None))
    b.append(P("M20 112 L58 86 M108 112 L70 86", stroke=OL, sw=2.5))
    b.append(R(18, 58, 92, 56, sw=IW, rx=4))
    b.append(P("M18 60 L64 92 L110 60", fill="#fbf2df", sw=IW))
    b.append(C(64, 90, 7.5, fill=RUST, sw=3))
    b.append(C(64, 90, 3.5, fill=RUST_D, stroke=None))
    b.append(R(88, 64, 14, 16, fill=TEAL, sw=2.5, rx=1))
    b.append(R(91, 67, 8, 10, fill="none", stroke=CREAM, sw=1.6))
    return b


def item_maruta():
    b = []
    b.append(EL(68, 104, 48, 6, fill=OL, stroke=None, fill_opacity=0.18))
    b.append(P("M78 42 Q80 26 92 20 Q96 24 94 30 Q88 32 86 42 Z", fill="#7a5234", sw=3))
    b.append(P("M92 20 Q104 10 112 16 Q106 24 96 22 Z", fill=MOSS_L, sw=3))
    bark = "M30 40 L100 38 Q118 40 118 66 Q118 92 100 94 L30 92 Z"
    b.append(P(bark, fill="#7a5234", stroke=None))
    b.append(shade("M40 80 L100 82 Q114 80 116 70 Q118 88 100 94 L30 92 Z", 0.25))
    b.append(P("M46 48 Q60 46 70 50 M78 46 L100 46 M52 62 Q70 60 88 64 M94 58 L110 60 M48 76 L70 76 "
               "M80 80 Q94 82 108 78", stroke="#543622", sw=3))
    b.append(P(bark, sw=IW))
    b.append(EL(30, 66, 17, 26, fill="#e2b87e", sw=IW))
    for rx, ry in ((12, 19), (7.5, 12), (3.5, 5.5)):
        b.append(EL(30, 66, rx, ry, stroke="#b98a55", sw=2.4))
    b.append(P("M30 62 L30 70", stroke="#9a6a40", sw=2))
    b.append(light("M40 42 L96 41 Q104 41 108 44 L40 47 Z", 0.25))
    return b


def item_pen():
    g = []
    g.append(P("M94 58 L110 62 Q118 64 122 64 Q118 64 110 66 L94 70 Z", fill=AMBER_L, sw=3))
    g.append(L(102, 64, 116, 64, stroke=OL, sw=2))
    g.append(R(82, 57, 14, 14, fill=GREY_DD, sw=IW, rx=2))
    g.append(R(12, 54, 72, 20, fill=TEAL_D, sw=IW, rx=9))
    g.append(R(50, 54, 7, 20, fill=AMBER, sw=3))
    g.append(P("M20 52 L48 52 Q52 52 52 56", fill="none", stroke=OL, sw=7))
    g.append(P("M20 52 L48 52 Q52 52 52 56", fill="none", stroke=STEEL_L, sw=3))
    g.append(light("M20 58 L80 58 L80 61 L18 62 Z", 0.3))
    return [G(g, transform="rotate(-40 64 64) translate(64 64) scale(1.2) translate(-67 -64)")]


def item_saw():
    g = []
    teeth = []
    x = 118.0
    while x > 42:
        t = (118 - x) / 76.0
        y = 76 + 10 * t
        teeth.append(f"L{n(x - 3)} {n(y + 5)} L{n(x - 6)} {n(y)}")
        x -= 6
    blade = "M40 44 L116 58 Q120 60 120 64 L120 76 " + " ".join(teeth) + " L40 86 Z"
    g.append(P(blade, fill=STEEL, sw=3.4))
    g.append(P("M46 50 L114 62", stroke=STEEL_L, sw=4))
    g.append(C(108, 68, 3, fill=STEEL_D, sw=2))
    handle = ("M8 46 Q8 34 22 34 L40 36 Q50 38 50 48 L50 88 Q50 98 40 98 L18 98 Q8 98 8 88 Z "
              "M20 52 Q20 46 26 46 L34 46 Q40 46 40 52 L40 76 Q40 82 34 82 L26 82 Q20 82 20 76 Z")
    g.append(P(handle, fill=WOOD, sw=IW, fill_rule="evenodd"))
    g.append(C(45, 56, 2.5, fill=STEEL_L, sw=1.8))
    g.append(C(45, 82, 2.5, fill=STEEL_L, sw=1.8))
    g.append(light("M12 44 Q12 38 20 38 L38 40 L36 44 L14 48 Z", 0.35))
    return [G(g, transform="translate(8 4) rotate(-18 64 66) scale(0.92)")]


def item_tidy():
    b = []
    b.append(EL(70, 117, 44, 5, fill=OL, stroke=None, fill_opacity=0.18))
    b += thick("M74 8 L36 88", 6, WOOD)
    b.append(P("M28 84 L48 92 L46 100 L26 92 Z", fill=RUST, sw=3))
    b.append(P("M26 92 L46 100 Q44 110 34 120 Q20 116 8 110 Q18 104 26 92 Z", fill="#d8b05c", sw=IW))
    b.append(P("M30 100 Q24 108 16 110 M36 102 Q32 112 26 116 M42 104 Q40 112 36 118", stroke="#a47d35", sw=2.4))
    # bucket
    b.append(P("M60 62 Q60 40 84 40 Q108 40 108 62", stroke=OL, sw=IW))
    b.append(P("M56 62 L112 62 L104 114 Q84 120 64 114 Z", fill=TEAL, stroke=None))
    b.append(shade("M96 64 L112 62 L104 114 Q100 116 94 116 Q100 90 96 64 Z", 0.2))
    b.append(P("M58 80 Q84 86 110 80", stroke=TEAL_D, sw=3))
    b.append(P("M56 62 L112 62 L104 114 Q84 120 64 114 Z", sw=IW))
    b.append(EL(84, 62, 28, 7, fill=TEAL_DD, sw=IW))
    b.append(P("M56 60 Q60 56 66 60 L70 78 Q66 84 62 78 Z", fill="#e9a7a0", sw=3))
    b.append(light("M62 68 L68 68 L70 108 L66 108 Z", 0.3))
    return b


def item_varl():
    b = []
    d = "M34 110 L86 30 Q94 16 106 22 Q114 28 108 38"
    b += thick(d, 10, "#b8453a", ow=IW)
    b.append(P("M38 102 L84 32", stroke="#e07a66", sw=3))
    b.append(PG([(26, 112), (32, 122), (40, 118), (38, 114), (44, 106), (34, 100)], fill=STEEL, sw=3))
    b.append(P("M33 112 L37 108", stroke=OL, sw=2))
    b.append(P("M108 38 L104 44", stroke=OL, sw=14))
    b.append(P("M108 38 L104 44", stroke=STEEL, sw=6))
    return b


def item_base():
    b = []
    b.append(EL(64, 117, 28, 5, fill=OL, stroke=None, fill_opacity=0.18))
    body = ("M52 22 L76 22 L74 30 Q72 38 80 44 Q100 58 98 84 Q96 108 78 114 L50 114 Q32 108 30 84 "
            "Q28 58 48 44 Q56 38 54 30 Z")
    b.append(P(body, fill=TEAL, stroke=None))
    b.append(P("M31 74 L97 74 L98 88 L30 88 Z", fill=RUST_L, stroke=None))
    b.append(P("M32 88 L40 80 L48 88 L56 80 L64 88 L72 80 L80 88 L88 80 L96 88", stroke=CREAM, sw=2.5))
    b.append(P("M31 74 L97 74 M30 88 L98 88", stroke=OL, sw=2.5))
    for x in (44, 64, 84):
        b.append(C(x, 62, 2.6, fill=CREAM, stroke=None))
    b.append(shade("M76 44 Q100 58 98 84 Q96 108 78 114 L72 114 Q94 90 76 44 Z", 0.22))
    b.append(P(body, sw=IW))
    b.append(R(46, 16, 36, 9, fill=TEAL_L, sw=IW, rx=4))
    b.append(light("M40 60 Q44 50 52 48 Q44 60 44 80 L38 80 Q38 68 40 60 Z", 0.4))
    return b


def item_curry():
    b = []
    b.append(EL(64, 82, 58, 28, fill="#fbf6ec", sw=IW))
    b.append(EL(64, 80, 46, 20, fill="none", stroke=CREAM_D, sw=2.5))
    b.append(P("M22 76 Q22 56 44 54 Q62 54 66 70 Q68 90 46 94 Q24 94 22 76 Z", fill="#fffdf6", sw=3))
    for x, y in ((34, 66), (44, 62), (52, 70), (38, 80), (50, 84), (30, 74)):
        b.append(P(f"M{x} {y} q3 -2 5 0", stroke=CREAM_D, sw=2))
    curry = "M56 66 Q70 54 90 58 Q108 64 106 82 Q102 98 80 98 Q58 98 54 86 Q60 78 56 66 Z"
    b.append(P(curry, fill="#b87430", sw=3))
    b.append(light("M64 64 Q76 58 90 62 Q78 62 68 68 Z", 0.25))
    b.append(R(68, 70, 10, 9, fill="#e8892e", sw=2.4, rx=2, transform="rotate(12 73 74)"))
    b.append(R(86, 78, 11, 10, fill="#f0cf6a", sw=2.4, rx=3))
    b.append(R(72, 86, 10, 8, fill="#7a4424", sw=2.4, rx=3))
    b.append(R(90, 64, 8, 7, fill="#e8892e", sw=2.4, rx=2))
    b.append(C(62, 82, 2.5, fill=MOSS_L, stroke=None))
    b += thick("M98 24 L80 58", 5, STEEL, ow=3)
    b.append(EL(76, 64, 8, 5.5, fill=STEEL, sw=3, transform="rotate(-60 76 64)"))
    return b


def item_fish():
    g = []
    g.append(P("M52 42 Q62 20 84 30 L80 44 Z", fill="#47748a", sw=3.4))
    g.append(P("M56 84 Q62 100 76 96 L72 84 Z", fill="#47748a", sw=3.4))
    body = "M14 66 Q34 38 72 40 Q96 42 104 58 L122 44 Q118 66 122 88 L104 74 Q96 90 72 92 Q34 94 14 66 Z"
    g.append(P(body, fill="#6f9cb0", stroke=None))
    g.append(P("M18 70 Q40 74 72 74 Q92 74 104 70 Q96 90 72 92 Q34 94 18 70 Z", fill="#e2ebe6", stroke=None))
    g.append(P("M104 58 L122 44 Q118 66 122 88 L104 74 Z", fill="#47748a", stroke=None))
    for x, y in ((56, 54), (68, 52), (80, 54), (62, 64), (74, 64), (86, 62)):
        g.append(P(f"M{x} {y} q5 4 0 8", stroke="#47748a", sw=2.2))
    g.append(P(body, sw=IW))
    g.append(P("M42 50 Q48 66 42 82", stroke=OL, sw=3))
    g.append(C(30, 60, 5.5, fill="#ffffff", sw=2.5))
    g.append(C(31, 60, 2.6, fill=OL, stroke=None))
    g.append(P("M16 68 L24 70", stroke=OL, sw=2.5))
    g.append(light("M36 48 Q52 42 70 43 Q52 46 40 52 Z", 0.4))
    return [G(g, transform="rotate(-12 64 66) translate(-4 0)")]


def flower(x, y, r, col, centre=AMBER_D, sw=3):
    b = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        b.append(C(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.5, fill=col, sw=sw))
    b.append(C(x, y, r * 0.42, fill=col, stroke=None))
    b.append(C(x, y, r * 0.3, fill=centre, sw=sw * 0.7))
    return b


def flower_small(x, y, r, col, sw=1.8):
    """A compact flower for gardens: petals as one path, and a centre."""
    d = []
    pr = r * 0.5
    for i in range(5):
        a = math.radians(i * 72 - 90)
        cx, cy = x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62
        d.append(circ_d(cx, cy, pr))
    return [P("".join(d), fill=col, sw=sw), C(x, y, r * 0.32, fill=AMBER_D, sw=sw * 0.7)]


def circ_d(x, y, r):
    """A circle as path data (to merge many circles into one path)."""
    return f"M{n(x - r)} {n(y)}a{n(r)} {n(r)} 0 1 0 {n(2 * r)} 0a{n(r)} {n(r)} 0 1 0-{n(2 * r)} 0Z"


def garden(rnd, count, x0, dx, y0, dy0, dy1, r, cols, sw, stems=True):
    """A row of flowers: stems in one path, petals merged per colour, centres in one path."""
    petals = {c: [] for c in cols}
    centres, st = [], []
    for i in range(count):
        x = x0 + i * dx + rnd.u(-4, 4)
        y = y0 + rnd.u(dy0, dy1)
        st.append(f"M{n(x)} {n(y + r * 1.6)}L{n(x)} {n(y)}")
        for k in range(5):
            a = math.radians(k * 72 - 90)
            petals[cols[i % len(cols)]].append(circ_d(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.5))
        centres.append(circ_d(x, y, r * 0.32))
    b = [P("".join(st), stroke=MOSS_D, sw=sw * 1.2)] if stems else []
    b += [P("".join(d), fill=c, sw=sw) for c, d in petals.items()]
    b.append(P("".join(centres), fill=AMBER_D, sw=sw * 0.7))
    return b


def item_flower():
    b = []
    for d, c in (("M40 62 Q22 54 16 36 Q34 40 44 56 Z", MOSS), ("M88 62 Q106 52 112 34 Q94 40 84 56 Z", MOSS_L),
                 ("M60 60 Q50 40 56 22 Q66 40 64 58 Z", MOSS)):
        b.append(P(d, fill=c, sw=3))
    b += flower(44, 42, 17, "#e98a9a")
    b += flower(84, 40, 17, AMBER_L)
    b += flower(64, 24, 15, "#fbf2e4")
    b += flower(34, 62, 13, "#b48ac9")
    b += flower(94, 62, 13, RUST_L)
    b += flower(64, 52, 15, "#e56f6a")
    b.append(PG([(28, 64), (100, 64), (72, 122), (56, 122)], fill="#cfa56b", sw=IW))
    b.append(P("M44 66 L60 118 M84 66 L68 118", stroke="#a57a44", sw=2.5))
    b.append(light("M34 68 L44 68 L58 116 Z", 0.3))
    b.append(P("M58 96 Q44 86 42 98 Q46 106 58 100 M70 96 Q84 86 86 98 Q82 106 70 100", fill="#d9596a", sw=3))
    b.append(R(57, 94, 14, 8, fill="#d9596a", sw=3, rx=3))
    return b


def item_green():
    b = []
    b.append(EL(64, 118, 30, 5, fill=OL, stroke=None, fill_opacity=0.18))
    leaves = [
        ("M62 74 Q30 66 20 40 Q46 42 62 70", MOSS),
        ("M66 74 Q98 66 108 40 Q82 42 66 70", MOSS),
        ("M60 72 Q36 40 48 14 Q66 34 62 70", MOSS_L),
        ("M68 72 Q92 40 82 12 Q62 34 66 70", MOSS_L),
        ("M64 72 Q54 44 66 26 Q76 46 64 72", "#a9ba64"),
    ]
    for d, c in leaves:
        b.append(P(d + " Z", fill=c, sw=3.4))
    b.append(P("M60 70 Q48 50 48 22 M68 70 Q80 48 82 18 M62 72 Q40 60 26 44 M66 72 Q88 60 102 44 M64 70 L65 32",
               stroke=MOSS_D, sw=2))
    b.append(P("M40 84 L88 84 L82 116 L46 116 Z", fill=RUST_L, sw=IW))
    b.append(shade("M76 84 L88 84 L82 116 L74 116 Z", 0.2))
    b.append(R(34, 72, 60, 14, fill=RUST, sw=IW, rx=3))
    b.append(P("M40 74 Q64 68 88 74", stroke="#4a3426", sw=3.5))
    b.append(light("M38 75 L56 75 L56 78 L38 79 Z", 0.35))
    return b


def item_steak():
    b = []
    b.append(EL(64, 80, 58, 30, fill="#fbf6ec", sw=IW))
    b.append(EL(64, 78, 48, 22, fill="none", stroke=CREAM_D, sw=2.5))
    outer = "M20 70 Q18 44 48 40 Q80 36 98 48 Q114 60 104 82 Q94 100 62 98 Q24 96 20 70 Z"
    b.append(P(outer, fill="#f1dcc0", sw=IW))
    b.append(P("M28 70 Q27 50 50 47 Q78 44 92 54 Q104 64 98 80 Q90 92 62 91 Q32 90 28 70 Z", fill="#9a4b2c",
               stroke=None))
    b.append(P("M40 60 L54 50 M42 76 L68 56 M54 84 L82 62 M72 86 L94 68", stroke="#5e2a1a", sw=4))
    b.append(EL(78, 72, 8, 10, fill="#fbf2e2", sw=3))
    b.append(C(78, 72, 3, fill="#e3cfb0", stroke=None))
    b.append(light("M34 56 Q44 48 58 48 Q46 52 38 62 Z", 0.3))
    b.append(P("M98 40 Q106 28 116 30 M104 36 Q104 28 100 24 M108 34 Q116 38 118 42", stroke=MOSS, sw=4))
    b.append(C(100, 38, 4, fill=MOSS_L, sw=2))
    return b


def item_toothblush():
    g = []
    g.append(P("M8 64 Q8 58 16 58 L84 60 L96 62 L96 70 L84 72 L16 72 Q8 72 8 66 Z", fill=TEAL, sw=IW))
    g.append(R(94, 58, 28, 14, fill=TEAL, sw=IW, rx=5))
    g.append(R(96, 42, 24, 16, fill="#ffffff", sw=3, rx=2))
    g.append(P("M102 44 L102 56 M108 44 L108 56 M114 44 L114 56", stroke="#9bc9d6", sw=2.5))
    g.append(P("M96 40 Q100 32 106 36 Q110 30 116 34 Q122 34 120 40 Z", fill="#ffffff", sw=3))
    g.append(P("M100 38 Q106 34 112 37", stroke="#6fbccb", sw=2.5))
    g.append(light("M14 61 L84 62 L84 64 L13 65 Z", 0.45))
    return [G(g, transform="rotate(-35 64 64) translate(-2 6)")]


def item_banpura():
    b = []
    b.append(EL(64, 104, 58, 6, fill=OL, stroke=None, fill_opacity=0.18))
    b.append(P("M8 52 Q2 66 6 90 L18 90 L16 54 Z", fill=STEEL_D, sw=3.4))
    b.append(P("M120 52 Q126 66 122 90 L110 90 L112 54 Z", fill=STEEL_D, sw=3.4))
    bar = "M14 48 Q64 32 114 48 L116 90 Q64 78 12 90 Z"
    b.append(P(bar, fill=STEEL, stroke=None))
    b.append(P("M14 50 Q64 35 114 50 L114.5 58 Q64 44 13.5 58 Z", fill=STEEL_L, stroke=None))
    b.append(P("M13 72 Q64 61 115 72 L115.5 80 Q64 69 12.5 80 Z", fill=GREY_DD, stroke=None))
    b.append(P("M22 54 Q30 49 38 54 Q36 64 26 62 Z M96 76 Q104 72 110 76 Q108 84 98 84 Z "
               "M30 82 Q34 80 38 83 Q34 86 30 84 Z", fill=RUST, stroke=None, fill_opacity=0.9))
    b.append(shade("M80 44 Q92 48 94 60 Q86 66 78 58 Z", 0.25))
    b.append(P(bar, sw=IW))
    b.append(R(46, 50, 36, 20, fill="#e8dcae", sw=3, rx=2))
    b.append(R(50, 54, 28, 12, fill="none", stroke="#b9a870", sw=1.8, rx=1))
    b.append(C(50, 60, 1.8, fill=OL, stroke=None))
    b.append(C(78, 60, 1.8, fill=OL, stroke=None))
    b += thick("M104 86 L108 98 L102 104", 2.5, STEEL_D, ow=2.5)
    return [G(b, transform="rotate(-8 64 64)")]


def item_comics():
    b = []
    g = []
    g.append(PG([(32, 20), (96, 20), (102, 26), (102, 114), (38, 114), (32, 108)], fill="#fbf6ea", sw=IW))
    g.append(P("M98 24 L98 110 M42 110 L98 110", stroke=CREAM_D, sw=2))
    g.append(R(26, 14, 70, 94, fill=AMBER_L, sw=IW, rx=3))
    g.append(R(32, 20, 58, 16, fill=RUST, sw=3, rx=2))
    g.append(P("M38 28 h10 M52 28 h14 M70 28 h12", stroke=CREAM, sw=4))
    g.append(R(32, 40, 28, 30, fill=TEAL_L, sw=3))
    g.append(R(64, 40, 26, 30, fill="#fbf6ea", sw=3))
    g.append(R(32, 74, 58, 28, fill="#e98a9a", sw=3))
    star = []
    for i in range(16):
        a = math.radians(i * 22.5)
        rr = 12 if i % 2 == 0 else 6
        star.append((46 + math.cos(a) * rr, 55 + math.sin(a) * rr))
    g.append(PG(star, fill=AMBER, sw=2.2))
    g.append(P("M68 44 h18 a4 4 0 0 1 4 4 v8 a4 4 0 0 1 -4 4 h-8 l-6 6 l1 -6 h-5 a4 4 0 0 1 -4 -4 v-8 a4 4 0 0 1 4 -4 Z",
               fill="#ffffff", sw=2.2, transform="translate(-2 -1) scale(0.95)"))
    g.append(C(50, 90, 8, fill=CREAM, sw=2.4))
    g.append(C(47, 88, 1.5, fill=OL, stroke=None))
    g.append(C(53, 88, 1.5, fill=OL, stroke=None))
    g.append(P("M46 93 Q50 96 54 93", stroke=OL, sw=1.8))
    g.append(P("M64 84 L70 80 L76 88 L82 82 L86 86", stroke="#a8546a", sw=3))
    b.append(G(g, transform="rotate(6 64 64)"))
    return b


def item_danboru():
    b = []
    b.append(EL(64, 112, 48, 6, fill=OL, stroke=None, fill_opacity=0.18))
    K = "#c99a5e"; KD = "#a87b44"; KL = "#dfb87c"
    b.append(PG([(18, 50), (72, 62), (72, 112), (18, 100)], fill=K, sw=IW))
    b.append(PG([(72, 62), (112, 48), (112, 96), (72, 112)], fill=KD, sw=IW))
    b.append(PG([(18, 50), (58, 38), (112, 48), (72, 62)], fill=KL, sw=IW))
    b.append(PG([(36, 45), (92, 55), (88, 57), (32, 46)], fill="#e9d9b4", stroke=None))
    b.append(P("M38 44 L92 56", stroke="#d9c598", sw=6))
    b.append(P("M45 56 L45 82", stroke="#d9c598", sw=6))
    b.append(P("M38 44 L92 56 M45 56 L45 82", stroke=OL, sw=1.2, stroke_opacity=0.25))
    # "this way up" arrows, a pictogram
    for x in (84, 96):
        b.append(P(f"M{x} 86 L{x} 70 M{x - 4} 75 L{x} 70 L{x + 4} 74", stroke=OL, sw=2.4, stroke_opacity=0.7))
    b.append(P("M80 90 L100 82", stroke=OL, sw=2.4, stroke_opacity=0.7))
    b.append(P("M22 96 L60 104", stroke=OL, sw=1.6, stroke_opacity=0.3))
    return b


def item_zippo():
    b = []
    b.append(EL(64, 118, 30, 5, fill=OL, stroke=None, fill_opacity=0.18))
    b.append(P("M60 8 Q48 22 52 30 Q55 36 60 36 Q66 36 68 30 Q72 20 60 8 Z", fill=AMBER, sw=3))
    b.append(P("M60 18 Q54 26 56 30 Q58 33 60 33 Q63 33 64 30 Q65 24 60 18 Z", fill=AMBER_L, stroke=None))
    b.append(G([R(0, -34, 26, 34, fill=STEEL, sw=IW, rx=4),
                light("M4 -30 L8 -30 L8 -4 L4 -4 Z", 0.45)], transform="translate(84 58) rotate(28)"))
    b.append(R(44, 34, 30, 24, fill=STEEL_L, sw=3))
    for x in (50, 59, 68):
        for y in (40, 49):
            b.append(C(x, y, 2.6, fill=GREY_DD, stroke=None))
    b.append(C(78, 38, 7, fill=GREY_D, sw=3))
    b.append(P("M74 34 L82 42 M74 42 L82 34", stroke=GREY_DD, sw=1.6))
    b.append(R(38, 56, 52, 60, fill=STEEL, sw=IW, rx=6))
    b.append(shade("M76 56 L84 56 Q90 56 90 62 L90 110 Q90 116 84 116 L78 116 Q82 86 76 56 Z", 0.18))
    b.append(P("M38 66 L90 66", stroke=OL, sw=3))
    b.append(R(84, 54, 8, 6, fill=GREY_D, sw=2.4, rx=1))
    b.append(light("M44 70 L50 70 L50 110 L44 110 Z", 0.5))
    return b


ITEMS = ["Water", "AirCleaner", "Battery", "Book", "Cake", "Dog", "Driver", "Game", "Gas", "Key", "Knife",
         "LetterSet", "Maruta", "Pen", "Saw", "Tidy", "Varl", "Base", "Curry", "Fish", "Flower", "Green",
         "Steak", "ToothBlush", "Banpura", "Comics", "Danboru", "Zippo"]


def generate():
    for name in ITEMS:
        body = globals()["item_" + name.lower()]()
        out(f"Items/{name}.svg", svg(128, 128, body))
