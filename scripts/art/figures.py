"""Figures for the ending pictures (small, posed)."""

from .svg import *  # noqa: F403 - the palette and the drawing primitives, used throughout
from .items import dog_front


HERO = "#46679e"      # his suit in the endings: a dusk-muted blue
HERO_D = mix(HERO, "#1e1620", 0.32)


def figure_back(x, y, s, suit=HERO, pack=False, step=0, sw=2.6):
    """Him from behind, standing or walking; feet at (x, y), ~100*s tall."""
    dark = mix(suit, "#1e1620", 0.32)
    b = []
    if pack:
        b.append(R(-15, -70, 30, 34, fill=WOOD, sw=sw, rx=6))
    b += thick(f"M-7 -38 L-7 {-5 - step}", 10, suit, ow=sw)
    b += thick(f"M7 -38 L7 {-5 + step * 0.3}", 10, suit, ow=sw)
    b.append(EL(-8, -3 - step, 8, 4.5, fill="#4a3c36", sw=sw))
    b.append(EL(8, -3 + step * 0.3, 8, 4.5, fill="#4a3c36", sw=sw))
    b += thick("M-16 -60 L-19 -38", 8, suit, ow=sw)
    b += thick("M16 -60 L19 -38", 8, suit, ow=sw)
    b.append(C(-19.5, -35, 4.5, fill=SKIN, sw=sw))
    b.append(C(19.5, -35, 4.5, fill=SKIN, sw=sw))
    b.append(P("M-17 -62 Q-16 -68 -8 -69 L8 -69 Q16 -68 17 -62 L16 -36 Q0 -32 -16 -36 Z", fill=suit, sw=sw))
    b.append(shade("M6 -68 Q16 -66 16 -60 L16 -36 Q10 -34 6 -34 Q10 -50 6 -68 Z", 0.2))
    b.append(P("M-16 -40 Q0 -36 16 -40", stroke=GREY_DD, sw=4))
    if pack:
        b.append(R(-13, -66, 26, 28, fill=WOOD, sw=sw, rx=5))
        b.append(R(-14, -76, 28, 10, fill=MOSS, sw=sw, rx=5))
        b.append(P("M-9 -66 L-9 -40 M9 -66 L9 -40", stroke=WOOD_D, sw=2))
        b.append(R(-8, -56, 16, 10, fill=WOOD_L, sw=2, rx=2))
    b.append(EL(-13.5, -80, 3, 4, fill=SKIN, sw=sw * 0.8))
    b.append(EL(13.5, -80, 3, 4, fill=SKIN, sw=sw * 0.8))
    b.append(C(0, -80, 13.5, fill=HAIR, sw=sw))
    b.append(P("M-6 -68 Q0 -64 6 -68", stroke=HAIR_L, sw=2))
    b.append(P("M-14.5 -83 Q-15 -97 0 -97 Q15 -97 14.5 -83 Q0 -87 -14.5 -83 Z", fill=suit, sw=sw))
    b.append(P("M-4 -84.5 L4 -84.5", stroke=dark, sw=3))
    b.append(P("M9 -84 Q16 -92 21 -88 Q16 -86 14 -82", fill=HAIR, sw=sw * 0.8))
    return G(b, transform=f"translate({n(x)} {n(y)}) scale({n(s)})")


def figure_sit_back(x, y, s, suit=HERO, sw=2.6, lean=0):
    """Him sitting from behind on an edge at y (hips), legs over the edge."""
    b = []
    b += thick("M-16 -24 L-22 -2", 8, suit, ow=sw)
    b += thick("M16 -24 L22 -2", 8, suit, ow=sw)
    b.append(P("M-17 -26 Q-16 -32 -8 -33 L8 -33 Q16 -32 17 -26 L17 2 Q0 5 -17 2 Z", fill=suit, sw=sw))
    b.append(shade("M6 -32 Q16 -30 16 -24 L16 2 Q10 4 6 4 Q10 -14 6 -32 Z", 0.2))
    b.append(P("M-17 -3 Q0 1 17 -3", stroke=GREY_DD, sw=4))
    b.append(EL(-13.5, -44, 3, 4, fill=SKIN, sw=sw * 0.8))
    b.append(EL(13.5, -44, 3, 4, fill=SKIN, sw=sw * 0.8))
    b.append(C(0, -44, 13.5, fill=HAIR, sw=sw))
    b.append(P("M-14.5 -47 Q-15 -61 0 -61 Q15 -61 14.5 -47 Q0 -51 -14.5 -47 Z", fill=suit, sw=sw))
    b.append(P("M9 -48 Q16 -56 21 -52 Q16 -50 14 -46", fill=HAIR, sw=sw * 0.8))
    return G(b, transform=f"translate({n(x)} {n(y)}) scale({n(s)}) rotate({lean})")


def dog_back(x, y, s, col=DOG, dark=DOG_D, sw=2.6, tail_up=False):
    """The dog sitting (or standing) seen from behind; base at (x, y), ~55*s tall."""
    b = []
    if tail_up:
        b += thick("M6 -20 Q20 -34 14 -44", 5, col, ow=sw)
    else:
        b += thick("M8 -4 Q22 -2 26 -10", 5, col, ow=sw)
    b.append(P("M-14 0 Q-18 -24 -8 -32 L8 -32 Q18 -24 14 0 Z", fill=col, sw=sw))
    b.append(shade("M4 -32 L8 -32 Q18 -24 14 0 L6 0 Q10 -18 4 -32 Z", 0.2))
    b.append(EL(0, -40, 13, 11, fill=col, sw=sw))
    b.append(P("M-11 -46 Q-20 -44 -19 -30 Q-14 -28 -10 -36 Z", fill=dark, sw=sw))
    b.append(P("M11 -46 Q20 -44 19 -30 Q14 -28 10 -36 Z", fill=dark, sw=sw))
    b.append(P("M-10 -31 Q0 -27 10 -31", stroke=RUST, sw=3.5))
    return G(b, transform=f"translate({n(x)} {n(y)}) scale({n(s)})")


def sitter(x, y, s, col, lit=1, cap=None, sw=2.2):
    """A survivor sitting by the fire, seen from the side-front; lit from side lit (+1 right)."""
    b = []
    b.append(P("M-14 0 Q-16 -30 -4 -38 L6 -38 Q16 -30 14 0 Z", fill=col, sw=sw))
    b.append(P("M-16 0 Q-18 -8 -8 -10 L14 -10 Q24 -8 22 0 Z", fill=mix(col, OL, 0.3), sw=sw))
    b.append(C(1, -48, 10, fill=mix(SKIN, col, 0.35), sw=sw))
    b.append(P("M-9 -50 Q-8 -60 1 -60 Q11 -60 11 -50 Q4 -56 -9 -50 Z", fill=HAIR, sw=sw * 0.8))
    if cap:
        b.append(P("M-9.5 -50 Q-10 -61 1 -61 Q12 -61 11.5 -50 Q1 -54 -9.5 -50 Z", fill=cap, sw=sw))
        b.append(P(f"M{11 * lit} -51 L{18 * lit} -50", stroke=OL, sw=3))
    side = 1 if lit > 0 else -1
    b.append(P(f"M{6 * side} -37 Q{15 * side} -30 {14 * side} 0", stroke=AMBER, sw=2.5, stroke_opacity=0.8))
    b.append(P(f"M{8 * side} -55 Q{12 * side} -48 {8 * side} -41", stroke=AMBER, sw=2, stroke_opacity=0.8))
    return G(b, transform=f"translate({n(x)} {n(y)}) scale({n(s)})")


def spark_field(rnd, count, x0, y0, x1, y1, col, rmin=0.6, rmax=1.6, op=0.8):
    d = []
    for _ in range(count):
        x, y, r = rnd.u(x0, x1), rnd.u(y0, y1), rnd.u(rmin, rmax)
        d.append(f"M{round(x)} {round(y)}a{n(r)} {n(r)} 0 1 0 .1 0Z")
    return P("".join(d), fill=col, stroke=col, sw=1, fill_opacity=op, stroke_opacity=op * 0.6)


def ruin_block(x, y, w, h, col, win=None, broken=0, sw=2):
    """A ruined building: a block with a jagged top and dark windows."""
    top = []
    steps = max(2, int(w // 10))
    for i in range(steps + 1):
        xx = x + w * i / steps
        dy = (broken * ((i * 37) % 11) / 11.0) if 0 < i < steps else 0
        top.append(f"L{n(xx)} {n(y + dy)}")
    d = f"M{n(x)} {n(y + h)} " + " ".join(top) + f" L{n(x + w)} {n(y + h)} Z"
    b = [P(d, fill=col, stroke=OL, sw=sw)]
    if win:
        ww = 6
        d = []
        for yy in range(int(y + 12 + broken), int(y + h - 8), 16):
            for xx in range(int(x + 6), int(x + w - 8), 12):
                d.append(f"M{xx} {yy}h{ww}v8h{-ww}Z")
        b.append(P("".join(d), fill=win, stroke=None))
    return b


def hunter():
    """The man he became: a hunter in furs with a spear. 160 x 240 units, feet at y 232."""
    sw = 3
    FUR = "#8a7560"; FUR_L = "#b7a285"; FUR_D = "#5e4c3e"
    LEATHER = "#7a5a3a"
    b = []
    # spear
    b += thick("M132 232 L132 30", 5, WOOD, ow=2.5)
    b.append(PG([(132, 2), (140, 24), (132, 34), (124, 24)], fill=GREY_L, sw=2.5))
    b.append(P("M127 32 L137 38 M127 38 L137 32", stroke=RUST_D, sw=2.5))
    # legs and fur boots
    for sx in (1, -1):
        b.append(P(f"M{80 - 2 * sx} 164 L{80 - 26 * sx} 164 L{80 - 26 * sx} 214 L{80 - 6 * sx} 214 Z", fill=LEATHER, sw=sw))
        b.append(P(f"M{80 - 26 * sx} 184 L{80 - 6 * sx} 180 M{80 - 26 * sx} 198 L{80 - 6 * sx} 194", stroke="#4a3424", sw=2))
        b.append(P(f"M{80 - 4 * sx} 208 L{80 - 28 * sx} 208 Q{80 - 38 * sx} 214 {80 - 38 * sx} 226 Q{80 - 38 * sx} 232 "
                   f"{80 - 30 * sx} 232 L{80 - 4 * sx} 232 Z", fill=FUR_D, sw=sw))
        b.append(P(f"M{80 - 8 * sx} 210 l{-4 * sx} -5 l{-4 * sx} 5 l{-4 * sx} -5 l{-4 * sx} 5 l{-4 * sx} -5", stroke=FUR_L, sw=2))
    # tunic
    b.append(P("M52 108 Q80 98 108 108 L114 170 Q80 178 46 170 Z", fill=LEATHER, sw=sw))
    b.append(P("M48 160 Q80 168 112 160 L113 168 Q80 176 47 168 Z", fill="#4a3424", sw=2.4))
    b.append(C(80, 164, 5, fill=GREY_L, sw=2.2))
    # right arm holding the spear
    b += thick("M104 114 Q122 126 128 144", 13, FUR, ow=sw)
    b.append(C(131, 146, 7, fill=SKIN_D, sw=sw))
    # left arm hanging
    b += thick("M54 114 Q42 136 42 162", 13, FUR, ow=sw)
    b.append(C(42, 168, 7, fill=SKIN_D, sw=sw))
    # fur cloak over the shoulders, ragged hem
    hem = "L110 138 L104 146 L98 138 L92 148 L86 140 L80 150 L74 140 L68 148 L62 138 L56 146 L50 138"
    b.append(P(f"M46 112 Q56 96 80 94 Q104 96 114 112 {hem} Z", fill=FUR, sw=sw))
    b.append(P("M58 110 l4 8 M70 104 l2 10 M90 104 l-2 10 M102 110 l-4 8 M64 126 l3 8 M96 126 l-3 8",
               stroke=FUR_L, sw=2.4))
    b.append(shade("M96 98 Q108 102 114 112 L110 138 L104 146 L98 138 Q104 120 96 98 Z", 0.2))
    # a tooth necklace
    b.append(P("M68 104 Q80 114 92 104", stroke=OL, sw=1.8))
    for x, yy in ((72, 108), (80, 111), (88, 108)):
        b.append(PG([(x - 2, yy), (x + 2, yy), (x, yy + 6)], fill=CREAM, sw=1.4))
    # head: hood of fur, long hair, beard; the same kind eyes, older
    b.append(P("M38 70 Q34 22 80 16 Q126 22 122 70 Q124 94 108 104 L52 104 Q36 94 38 70 Z", fill=FUR, sw=sw))
    b.append(P("M44 40 l-6 -4 M52 26 l-4 -6 M80 18 l0 -6 M108 26 l4 -6 M116 40 l6 -4", stroke=FUR, sw=4))
    b.append(P("M48 58 Q46 90 56 100 L60 62 Z M112 58 Q114 90 104 100 L100 62 Z", fill=HAIR, sw=sw))
    b.append(EL(80, 64, 31, 33, fill=SKIN_D, stroke=None))
    b.append(EL(80, 63, 29, 32, fill="#dba683", stroke=None))
    b.append(EL(80, 64, 31, 33, sw=sw))
    b.append(P("M50 48 Q64 36 80 40 Q96 36 110 48 Q100 44 80 48 Q60 44 50 48 Z", fill=HAIR, sw=sw))
    b.append(P("M49 52 L111 52", stroke=RUST, sw=4))
    b.append(P("M60 62 Q66 58 72 61 M88 61 Q94 58 100 62", stroke=HAIR, sw=3.4))
    for ex in (66, 94):
        b.append(EL(ex, 68, 3.4, 3.2, fill=OL, stroke=None))
        b.append(C(ex - 1, 67, 1, fill="#ffffff", stroke=None))
    b.append(P("M78 70 Q81 76 77 78", stroke=SKIN_D, sw=2.4))
    b.append(P("M52 74 Q54 100 80 104 Q106 100 108 74 Q100 84 92 82 Q86 80 80 82 Q74 80 68 82 Q60 84 52 74 Z",
               fill=HAIR, sw=sw))
    b.append(P("M72 88 Q80 91 88 88", stroke="#3a2418", sw=2.6))
    b.append(P("M60 90 l2 6 M100 90 l-2 6 M70 96 l2 4 M90 96 l-2 4", stroke=HAIR_L, sw=2))
    return b


def old_dog():
    return dog_front(col="#b8a080", light_col="#ece4d6", dark="#7f6a58", old=True)
