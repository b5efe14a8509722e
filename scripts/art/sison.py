"""The descendant (Sison): 160 x 240, head and body overlay exactly.

Head: face centre (80, 62), chin at y 100.  Body: neck y 86-106,
shoulders y 104, hips y 168, feet (sole bottom) at y 232, centre x 80.
"""

from .svg import *  # noqa: F403 - the palette and the drawing primitives, used throughout


SUITS = {
    "Blue": "#3f66c8",
    "Yellow": "#f0d23a",
    "Red": "#d63b30",
    "Black": "#3a3840",
    "White": "#efebe3",
    "Gray": "#8e9096",
    "Brawn": "#96401e",
    "DarkGreen": "#21603a",
    "Green": "#4fc24a",
    "Orange": "#db8a1c",
    "Pink": "#e54fd8",
    "Purple": "#9a3aa6",
}


def suit_shades(base):
    dark = mix(base, "#1e1620", 0.32)
    lite = mix(base, "#ffffff", 0.28)
    if base == SUITS["Black"]:
        lite = mix(base, "#ffffff", 0.18)
    if base == SUITS["White"]:
        dark = mix(base, "#6a6070", 0.3)
    return base, dark, lite


def sison_head(col):
    base, dark, lite = suit_shades(col)
    sw = 3
    b = []
    # ears
    for ex, s in ((43, 1), (117, -1)):
        b.append(EL(ex, 66, 8, 11, fill=SKIN, sw=sw))
        b.append(P(f"M{ex + 3 * s} 61 Q{ex - 2 * s} 66 {ex + 2 * s} 72", stroke=SKIN_D, sw=2.2))
    # hair behind (side tufts below the cap)
    b.append(P("M44 50 Q40 64 46 74 L50 62 Z M116 50 Q121 63 114 74 L110 62 Z", fill=HAIR, sw=sw))
    # face
    b.append(EL(80, 63, 36, 37, fill=SKIN, stroke=None))
    b.append(shade("M80 26 A36 37 0 0 1 80 100 A28 37 0 0 0 80 26 Z", 0.13, "#8a3a20"))
    b.append(shade("M48 46 Q80 58 112 46 L112 40 L48 40 Z", 0.16, "#8a3a20"))
    b.append(EL(80, 63, 36, 37, fill="none", sw=sw))
    # fringe under the cap
    b.append(P("M47 44 Q52 58 58 50 Q62 60 68 51 Q73 61 80 51 Q86 60 92 51 Q99 58 104 49 "
               "Q109 56 113 44 Z", fill=HAIR, sw=sw))
    b.append(P("M60 50 Q63 54 66 52 M84 52 Q88 55 91 52", stroke=HAIR_L, sw=2))
    # cap, a little askew
    cap = [
        P("M42 46 Q40 14 80 12 Q121 13 118 46 Q80 36 42 46 Z", fill=base, sw=sw),
        shade("M98 15 Q119 20 118 46 Q108 42 100 41 Q106 28 98 15 Z", 0.22),
        light("M52 36 Q52 20 72 16 Q60 24 60 35 Z", 0.3),
        P("M60 17 Q58 28 59 40 M100 17 Q102 28 101 40", stroke=dark, sw=2),
        # brim (front visor) seen from the front
        P("M40 46 Q80 34 120 46 Q121 53 114 53 Q80 44 46 53 Q39 53 40 46 Z", fill=dark, sw=sw),
        light("M50 46 Q80 39 110 46 Q80 42 50 48 Z", 0.25),
        # button and a cowlick poking through it
        C(80, 13, 4, fill=dark, sw=2.4),
    ]
    # a messy tuft escaping from under the cap
    b.append(P("M108 40 Q118 28 127 31 Q120 35 119 40 Q127 38 130 45 Q121 44 113 50 Z", fill=HAIR, sw=sw))
    b.append(P("M50 40 Q40 34 34 38 Q41 41 42 46 Z", fill=HAIR, sw=sw))
    b.append(G(cap, transform="rotate(-5 80 40)"))
    # brows (a little worried-friendly)
    b.append(P("M59 57 Q65 53 71 56 M89 56 Q95 53 101 57", stroke=HAIR, sw=3))
    # eyes
    for ex in (65, 95):
        b.append(EL(ex, 67, 5.2, 6.6, fill=OL, stroke=None))
        b.append(C(ex - 1.8, 64.6, 1.9, fill="#ffffff", stroke=None))
        b.append(C(ex + 1.8, 69.6, 0.9, fill="#ffffff", stroke=None, fill_opacity=0.7))
    # cheeks
    b.append(EL(55, 79, 7, 4.5, fill=BLUSH, stroke=None, fill_opacity=0.45))
    b.append(EL(106, 79, 7, 4.5, fill=BLUSH, stroke=None, fill_opacity=0.45))
    # nose
    b.append(P("M78 72 Q81 77 77 78", stroke=SKIN_D, sw=2.4))
    # mouth: an open, slightly lopsided smile
    b.append(P("M69 84 Q80 83 92 83 Q88 95 79 95 Q71 94 69 84 Z", fill="#7a2f2f", sw=2.6))
    b.append(P("M74 91 Q80 87 87 90 Q84 94 79 94 Q76 94 74 91 Z", fill="#e07a6e", stroke=None))
    b.append(P("M70 84 Q80 86 91 84", stroke="#ffffff", sw=1.6, stroke_opacity=0.8))
    # a sticking plaster on his cheek (clumsy)
    b.append(G([R(-7, -3.2, 14, 6.4, fill="#f1d2a8", sw=1.8, rx=2.5),
                R(-2.4, -2, 4.8, 4, fill="#e3b98a", stroke=None, rx=1)],
               transform="translate(106 83) rotate(-24)"))
    return svg(160, 240, b)


def sison_body(col):
    base, dark, lite = suit_shades(col)
    sw = 3
    b = []
    BOOT = "#5e4c44"; BOOT_D = "#3e312c"
    # neck (hidden under the chin, long enough for a small head bob)
    b.append(R(70, 84, 20, 24, fill=SKIN, sw=sw, rx=6))
    b.append(shade("M70 96 L90 96 L90 104 Q80 108 70 104 Z", 0.2, "#8a3a20"))
    # arms (behind the torso)
    for s in (1, -1):
        x = 80 - 30 * s
        arm = (f"M{80 - 28 * s} 108 Q{80 - 42 * s} 110 {80 - 45 * s} 126 "
               f"L{80 - 50 * s} 166 Q{80 - 42 * s} 172 {80 - 34 * s} 166 "
               f"L{80 - 30 * s} 132 Z")
        b.append(P(arm, fill=base, sw=sw))
        if s == -1:
            b.append(shade(f"M{80 + 40} 116 Q{80 + 46} 126 {80 + 50} 166 "
                           f"Q{80 + 46} 169 {80 + 42} 168 L{80 + 38} 128 Z", 0.2))
        # cuff
        b.append(P(f"M{80 - 50.5 * s} 163 Q{80 - 42 * s} 170 {80 - 33.5 * s} 163 "
                   f"L{80 - 33 * s} 171 Q{80 - 42 * s} 177 {80 - 51 * s} 171 Z", fill=dark, sw=sw))
        # hand
        b.append(P(f"M{80 - 49 * s} 172 Q{80 - 53 * s} 186 {80 - 43 * s} 188 "
                   f"Q{80 - 33 * s} 188 {80 - 34 * s} 174 Z", fill=SKIN, sw=sw))
        b.append(P(f"M{80 - 36 * s} 177 Q{80 - 31 * s} 180 {80 - 35 * s} 184", stroke=OL, sw=2.2))
    # legs
    for s in (1, -1):
        leg = (f"M{80 - 2 * s} 164 L{80 - 30 * s} 164 Q{80 - 32 * s} 190 {80 - 29 * s} 216 "
               f"L{80 - 5 * s} 216 Q{80 - 3 * s} 190 {80 - 2 * s} 176 Z")
        b.append(P(leg, fill=base, sw=sw))
    b.append(shade("M82 170 L86 172 Q86 196 86 216 L84 216 Q83 192 82 170 Z", 0.22))
    b.append(shade("M104 168 L110 166 Q112 192 109 216 L102 216 Q106 192 104 168 Z", 0.2))
    # knee patch, stitched on crooked
    b.append(G([R(-9, -8, 18, 16, fill=lite, sw=2.4, rx=2),
                P("M-6 -5 L-4 -3 M-1 -5 L1 -3 M4 -5 L6 -3 M-6 5 L-4 3 M4 5 L6 3", stroke=dark, sw=1.4)],
               transform="translate(96 196) rotate(8)"))
    # trouser cuffs
    for s in (1, -1):
        b.append(P(f"M{80 - 29.5 * s} 210 L{80 - 4.5 * s} 210 L{80 - 4 * s} 218 L{80 - 30 * s} 218 Z",
                   fill=dark, sw=sw))
    # boots, a size too big
    for s in (1, -1):
        boot = (f"M{80 - 6 * s} 216 L{80 - 29 * s} 216 Q{80 - 40 * s} 220 {80 - 40 * s} 228 "
                f"Q{80 - 40 * s} 233 {80 - 32 * s} 233 L{80 - 6 * s} 233 Q{80 - 3 * s} 224 {80 - 6 * s} 216 Z")
        b.append(P(boot, fill=BOOT, sw=sw))
        b.append(P(f"M{80 - 39 * s} 229 L{80 - 5 * s} 229", stroke=BOOT_D, sw=2.4))
        b.append(light(f"M{80 - 30 * s} 219 Q{80 - 36 * s} 221 {80 - 36 * s} 225 "
                       f"Q{80 - 30 * s} 221 {80 - 22 * s} 220 Z", 0.25))
    # torso
    torso = "M54 108 Q60 102 70 101 L90 101 Q100 102 106 108 Q111 130 113 168 Q80 176 47 168 Q49 130 54 108 Z"
    b.append(P(torso, fill=base, sw=sw))
    b.append(shade("M96 104 Q106 110 109 130 Q111 150 112 168 Q104 171 98 172 Q104 140 96 104 Z", 0.2))
    b.append(light("M58 112 Q62 106 68 104 Q60 120 59 150 Q54 150 53 146 Q54 124 58 112 Z", 0.22))
    # zipper
    b.append(P("M80 112 L80 160", stroke=dark, sw=2.4))
    b.append(R(77, 118, 6, 9, fill=STEEL_L, sw=2, rx=2))
    # chest pocket with flap, and an amber badge
    b.append(R(88, 122, 15, 14, fill=base, sw=2.4, rx=2))
    b.append(P("M87 121 L104 121 L104 127 Q95.5 130 87 127 Z", fill=dark, sw=2.4))
    b.append(C(65, 126, 5.5, fill=AMBER, sw=2.4))
    b.append(C(65, 126, 2, fill=AMBER_D, stroke=None))
    # collar (folded points) over the neck
    b.append(P("M68 101 L80 114 L72 117 L62 106 Z", fill=lite, sw=sw))
    b.append(P("M92 101 L80 114 L88 117 L98 106 Z", fill=lite, sw=sw))
    # belt with buckle, a pouch on one side
    b.append(P("M48 156 Q80 163 112 156 L112.5 166 Q80 174 47.5 166 Z", fill=GREY_DD, sw=sw))
    b.append(R(73, 158, 14, 12, fill=AMBER, sw=2.4, rx=2))
    b.append(R(77, 161.5, 6, 5, fill=GREY_DD, stroke=None, rx=1))
    b.append(R(96, 162, 14, 14, fill=WOOD, sw=2.4, rx=3))
    b.append(P("M96 166 L110 166", stroke=WOOD_D, sw=2))
    return svg(160, 240, b)


def sison_shadow():
    return svg(160, 240, [EL(80, 232, 46, 7, fill=OL, stroke=None, fill_opacity=0.28)])


def generate():
    for name, col in SUITS.items():
        out(f"Sison/Head_{name}.svg", sison_head(col))
        out(f"Sison/Body_{name}.svg", sison_body(col))
    out("Sison/Shadow.svg", sison_shadow())
    out("Sison/Eyelids.svg", eyelids())
    out("Sison/Weary.svg", weary())


def eyelids():
    # closed lids over the eyes of sison_head(): ellipses at (65, 67) and (95, 67), 5.2 x 6.6
    b = []
    for ex in (65, 95):
        b.append(EL(ex, 67, 7.2, 8.2, fill=SKIN, stroke=None))
        b.append(shade(f"M{ex - 6.5} 66 Q{ex} 60 {ex + 6.5} 66 Q{ex} 64 {ex - 6.5} 66 Z", 0.12, "#8a3a20"))
        b.append(P(f"M{ex - 6} 67 Q{ex} 72.5 {ex + 6} 67", stroke=OL, sw=2.6))
        b.append(P(f"M{ex - 6} 67 L{ex - 8} 65.5 M{ex + 6} 67 L{ex + 8} 65.5", stroke=OL, sw=1.8))
    return svg(160, 240, b)


def weary():
    """Over sison_head() when he has collapsed: lids shut, brows drawn up, the smile gone, a bead of sweat."""
    b = []
    for ex in (65, 95):
        b.append(EL(ex, 67, 7.2, 8.2, fill=SKIN, stroke=None))
        b.append(P(f"M{ex - 6} 68 Q{ex} 72 {ex + 6} 68", stroke=OL, sw=2.6))
    # worried brows over the fringe's shadow
    b.append(P("M58 55 Q64 58 71 54 M89 54 Q96 58 102 55", stroke=HAIR, sw=3))
    # the open smile covered, a small tired mouth in its place
    b.append(EL(80, 89, 14, 8.5, fill=SKIN, stroke=None))
    b.append(P("M73 90 Q77 87.5 80 89.5 Q83 91.5 87 89", stroke=OL, sw=2.4))
    # cheeks drained of their blush
    for cx in (55, 106):
        b.append(EL(cx, 79, 7.5, 5, fill=SKIN, stroke=None))
    # a bead of sweat at his temple
    b.append(P("M113 52 Q108 60 110 64 Q113 67 116 64 Q118 60 113 52 Z", fill="#cfe8f0", sw=1.8))
    return svg(160, 240, b)
