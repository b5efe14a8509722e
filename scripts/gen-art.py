#!/usr/bin/env python3
"""Generates every drawn picture of Time Parcel as hand-written SVG.

    python3 scripts/gen-art.py            # writes assets/Images/**.svg

The pictures use only what nanosvg (SDL_image's SVG rasteriser) draws:
paths and basic shapes, solid fills and strokes, opacity, linear and radial
gradients, transforms.  No filters, masks, clip paths, text or CSS.

One palette and one outline colour keep the look coherent: a muted dusk
(dusty teal, rust, warm grey, moss green, amber light) with dark plum-brown
outlines and soft shading made of translucent flat shapes.
"""

import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Images")

# ---------------------------------------------------------------- palette
OL = "#2b2026"          # outline
INK = "#3a2e33"         # soft dark
TEAL = "#4f7c7a"; TEAL_L = "#7fa9a2"; TEAL_D = "#2f4f52"; TEAL_DD = "#223a3e"
RUST = "#a8543a"; RUST_L = "#c9774f"; RUST_D = "#6e3526"
GREY = "#8a7f78"; GREY_L = "#b9aea3"; GREY_D = "#5b524e"; GREY_DD = "#3e3735"
MOSS = "#6b7d3f"; MOSS_L = "#93a45a"; MOSS_D = "#3f4d2a"; MOSS_DD = "#2c3820"
AMBER = "#f0b860"; AMBER_L = "#f7d891"; AMBER_D = "#d98a3a"
CREAM = "#efe6d6"; CREAM_D = "#d6c8b2"
SKIN = "#eab48e"; SKIN_D = "#cf9068"; BLUSH = "#e8806e"
HAIR = "#5a3a2a"; HAIR_L = "#7a5238"
STEEL = "#a9b3b4"; STEEL_L = "#d9dfdc"; STEEL_D = "#6f7a7d"
WOOD = "#9a6a40"; WOOD_L = "#c08a58"; WOOD_D = "#6a4428"
DOG = "#d3a05f"; DOG_L = "#ecd2a4"; DOG_D = "#9a6a3a"


def n(v):
    """Short number formatting."""
    if isinstance(v, str):
        return v
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return str(r)


def attrs(a):
    out = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if "opacity" in k and not isinstance(v, str):
            v = str(round(v, 2))
        out.append(f'{k}="{n(v)}"')
    return " ".join(out)


def E(tag, **a):
    # The root group carries the outline colour: elements drawn with it leave
    # it out, elements without an outline say stroke="none".
    if a.get("stroke") is None:
        a["stroke"] = "none"
    elif a["stroke"] == OL:
        del a["stroke"]
    return f"<{tag} {attrs(a)}/>"


ROOTG = f'<g stroke="{OL}" stroke-linejoin="round" stroke-linecap="round">'


def P(d, fill="none", stroke=OL, sw=None, **a):
    """A path.  stroke=None draws no outline."""
    if stroke is None:
        return E("path", d=d, fill=fill, **a)
    return E("path", d=d, fill=fill, stroke=stroke, stroke_width=sw, **a)


def C(cx, cy, r, fill="none", stroke=OL, sw=None, **a):
    if stroke is None:
        return E("circle", cx=cx, cy=cy, r=r, fill=fill, **a)
    return E("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, **a)


def EL(cx, cy, rx, ry, fill="none", stroke=OL, sw=None, **a):
    if stroke is None:
        return E("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **a)
    return E("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, **a)


def R(x, y, w, h, fill="none", stroke=OL, sw=None, rx=None, **a):
    if stroke is None:
        return E("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, **a)
    return E("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke,
             stroke_width=sw, **a)


def PG(pts, fill="none", stroke=OL, sw=None, **a):
    s = " ".join(f"{n(x)},{n(y)}" for x, y in pts)
    if stroke is None:
        return E("polygon", points=s, fill=fill, **a)
    return E("polygon", points=s, fill=fill, stroke=stroke, stroke_width=sw, **a)


def L(x1, y1, x2, y2, stroke=OL, sw=None, **a):
    return E("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, **a)


def G(body, **a):
    if isinstance(body, list):
        body = "\n".join(body)
    return f"<g {attrs(a)}>\n{body}\n</g>" if a else f"<g>\n{body}\n</g>"


def stops_xml(stops):
    return "".join(
        f'<stop offset="{round(o, 3)}" stop-color="{c}"' + (f' stop-opacity="{round(op, 2)}"' if op != 1 else "") + "/>"
        for o, c, op in [(st + (1,))[:3] for st in stops])


def lin(id_, x1, y1, x2, y2, stops):
    s = stops_xml(stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{n(x1)}" y1="{n(y1)}" '
            f'x2="{n(x2)}" y2="{n(y2)}">{s}</linearGradient>')


def rad(id_, cx, cy, r, stops):
    s = stops_xml(stops)
    return (f'<radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{n(cx)}" cy="{n(cy)}" '
            f'r="{n(r)}">{s}</radialGradient>')


def svg(w, h, body, defs=None):
    if isinstance(body, list):
        body = "\n".join(body)
    d = f"<defs>\n{chr(10).join(defs)}\n</defs>\n" if defs else ""
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{d}{ROOTG}\n{body}\n</g>\n</svg>\n')


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgbhex(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    a, b = hexrgb(a), hexrgb(b)
    return rgbhex(tuple(a[i] + (b[i] - a[i]) * t for i in range(3)))


class Rand:
    """Tiny deterministic random numbers, so every run writes the same files."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def f(self):
        self.s ^= (self.s << 13) & 0xFFFFFFFF
        self.s ^= self.s >> 17
        self.s ^= (self.s << 5) & 0xFFFFFFFF
        return (self.s & 0xFFFFFF) / float(0x1000000)

    def u(self, a, b):
        return a + (b - a) * self.f()


def shade(d, op=0.18, col=OL):
    """A flat translucent shading shape with no outline."""
    return P(d, fill=col, stroke=None, fill_opacity=op)


def light(d, op=0.35, col="#ffffff"):
    return P(d, fill=col, stroke=None, fill_opacity=op)


FILES = {}


def out(rel, content):
    FILES[rel] = content


# ====================================================================
# The descendant (Sison): 160 x 240, head and body overlay exactly.
# Head: face centre (80, 62), chin at y 100.  Body: neck y 86-106,
# shoulders y 104, hips y 168, feet (sole bottom) at y 232, centre x 80.
# ====================================================================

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


def gen_sison():
    for name, col in SUITS.items():
        out(f"Sison/Head_{name}.svg", sison_head(col))
        out(f"Sison/Body_{name}.svg", sison_body(col))
    out("Sison/Shadow.svg", sison_shadow())


# ====================================================================
# Items: 128 x 128, centred, drawn to read at 48 px.
# ====================================================================

IW = 4  # item outline width


def thick(d, w, col, ol=OL, ow=IW):
    """A stroked bar with an outline: the dark stroke under a narrower coloured one."""
    return [P(d, stroke=ol, sw=w + 2 * ow), P(d, stroke=col, sw=w)]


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


def gen_items():
    for name in ITEMS:
        body = globals()["item_" + name.lower()]()
        out(f"Items/{name}.svg", svg(128, 128, body))


# ====================================================================
# Background: the station at dusk, 360 x 640.
# Calm areas: the top 90 units (gauges) and x 120-240, y 330-560 (him).
# ====================================================================

SKY_TOP = "#6b5876"; SKY_MID = "#c47a6c"; SKY_LOW = "#f0b267"
WALL = "#7b6f6a"; WALL_D = "#5f5553"; WALL_L = "#958780"
FLOOR = "#5b504d"; FLOOR_D = "#453c3b"


def tree_row(rnd, x0, x1, ybase, rmin, rmax, col, outline=None, sw=2, step=(14, 24), jitter=8, ybottom=None):
    """A row of round tree crowns standing on ybase, as one path.  With an
    outline, only the outer silhouette is outlined (stroke under, fill over)."""
    d = []
    x = x0 + rmin * 0.5
    while x < x1 - rmin * 0.5:
        r = round(rnd.u(rmin, rmax))
        r = round(min(r, x - x0 + 4, x1 - x + 4))
        cy = round(ybase - r * rnd.u(0.6, 1.3) - rnd.u(0, jitter))
        d.append(f"M{round(x - r)} {cy}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0-{2 * r} 0Z")
        x += rnd.u(*step)
    if ybottom is not None:
        d.append(f"M{n(x0)} {n(ybase - rmin)} L{n(x1)} {n(ybase - rmin)} L{n(x1)} {n(ybottom)} "
                 f"L{n(x0)} {n(ybottom)} Z")
    d = " ".join(d)
    if outline:
        return P(d, fill=col, stroke=outline, sw=2 * sw) + "\n" + P(d, fill=col, stroke=None)
    return P(d, fill=col, stroke=None)


def outdoor_dusk(rnd, x0, y0, x1, y1, sun=(180, 236)):
    """The view out of the window: dusk sky, hills, a collapsed motorway, forest."""
    b = []
    b.append(R(x0, y0, x1 - x0, y1 - y0, fill="url(#sky)", stroke=None))
    sx, sy = sun
    b.append(C(sx, sy, 46, fill=AMBER_L, stroke=None, fill_opacity=0.25))
    b.append(C(sx, sy, 20, fill="#fbe3a6", stroke=None))
    b.append(P(f"M{x0} 156 Q120 146 200 154 Q260 160 {x1} 150 L{x1} 156 Q260 166 200 160 Q120 154 {x0} 162 Z",
               fill="#e9a07a", stroke=None, fill_opacity=0.55))
    b.append(P("M140 182 Q220 174 300 184 Q230 188 140 188 Z", fill="#f3c08a", stroke=None, fill_opacity=0.5))
    b.append(P("M96 170 q4 -4 8 0 q4 -4 8 0 M116 180 q3 -3 6 0 q3 -3 6 0", stroke="#4a3a48", sw=1.6))
    # far hills and far trees
    b.append(P(f"M{x0} 256 Q70 230 120 244 Q170 222 230 240 Q280 228 {x1} 238 L{x1} {y1} L{x0} {y1} Z",
               fill="#9a8a8e", stroke=None))
    b.append(tree_row(rnd, x0, x1, 262, 5, 9, "#7f8479", step=(7, 12), jitter=4, ybottom=y1))
    # the motorway: a deck on pillars, broken, one span collapsed
    DECK = "#6f6068"; DECK_D = "#4c4049"; DECK_L = "#9a8a8c"
    for px in (70, 128, 268, 316):
        b.append(R(px - 6, 236, 12, 70, fill=DECK_D, stroke=OL, sw=2))
    b.append(P(f"M{x0} 222 L152 218 L158 226 L150 230 L156 238 L{x0} 242 Z", fill=DECK, stroke=OL, sw=2))
    b.append(P(f"M{x0} 224 L150 220", stroke=DECK_L, sw=2.5))
    b.append(P(f"M{x0} 234 L152 231", stroke=DECK_D, sw=3))
    b.append(P("M154 226 L150 242 M146 236 L148 252", stroke=OL, sw=1.6))
    b.append(P(f"M226 214 L{x1} 210 L{x1} 232 L230 236 L222 226 Z", fill=DECK, stroke=OL, sw=2))
    b.append(P(f"M228 216 L{x1} 212", stroke=DECK_L, sw=2.5))
    b.append(P(f"M232 228 L{x1} 224", stroke=DECK_D, sw=3))
    b.append(P("M224 220 L176 286 L192 294 L232 234 Z", fill="#5e5159", stroke=OL, sw=2))
    b.append(P("M222 222 L178 284", stroke=DECK_L, sw=2))
    b.append(P("M182 290 L172 298 M190 294 L186 304", stroke=OL, sw=1.6))
    # guard rails
    b.append(P(f"M{x0} 216 L150 212 M232 208 L{x1} 204", stroke=DECK_D, sw=2))
    for x in range(38, 150, 12):
        b.append(L(x, 221 - (x - x0) * 0.033, x, 215 - (x - x0) * 0.033, stroke=DECK_D, sw=1.5))
    for x in range(238, 330, 12):
        b.append(L(x, 213 - (x - 230) * 0.033, x, 207 - (x - 230) * 0.033, stroke=DECK_D, sw=1.5))
    # trees growing through the deck
    b.append(tree_row(rnd, 92, 112, 222, 9, 13, "#5c7250", outline=OL, sw=1.5, step=(9, 12)))
    b.append(tree_row(rnd, 282, 300, 212, 10, 14, "#5c7250", outline=OL, sw=1.5, step=(9, 12)))
    b.append(P("M100 222 L100 240 M290 214 L290 234", stroke=OL, sw=3))
    # forest: two rows, the front one darker
    b.append(tree_row(rnd, x0, x1, 282, 10, 16, "#5f7752", outline=OL, sw=1.5, step=(14, 22), ybottom=y1))
    b.append(tree_row(rnd, x0, x1, 306, 12, 18, "#435b3c", outline=OL, sw=1.5, step=(16, 26), ybottom=y1))
    b.append(P(f"M{x0} 288 Q120 292 200 286 Q280 282 {x1} 290", stroke=AMBER_L, sw=3, stroke_opacity=0.3))
    return b


def gen_background():
    rnd = Rand(7)
    defs = [
        lin("sky", 0, 118, 0, 300, [(0, SKY_TOP), (0.55, SKY_MID), (1, SKY_LOW)]),
        rad("glow", 200, 260, 260, [(0, "#f0b060", 0.34), (1, "#f0b060", 0)]),
        rad("vig", 180, 360, 380, [(0.55, OL, 0), (1, OL, 0.55)]),
        lin("floor", 0, 440, 0, 640, [(0, "#6a5d58"), (1, FLOOR_D)]),
    ]
    b = []
    # wall
    b.append(R(0, 0, 360, 640, fill=WALL, stroke=None))
    # wall panels (seams), cracks, a missing panel
    b.append(P("M16 96 L16 440 M344 96 L344 440 M0 336 L360 336 M0 392 L360 392 "
               "M110 336 L110 440 M250 336 L250 440", stroke=WALL_D, sw=2))
    b.append(P("M0 340 L360 340", stroke=WALL_L, sw=1.5, stroke_opacity=0.6))
    for x in (6, 26, 334, 354):
        for y in (110, 300, 350, 410):
            b.append(C(x, y, 1.8, fill=WALL_D, stroke=None))
    b.append(P("M16 150 L30 176 L24 196 L40 230 M30 176 L44 182 M338 260 L326 286 L332 300 L318 330 "
               "M326 286 L312 292 M60 400 L74 414 L70 430", stroke="#3e3536", sw=2))
    # missing panel low on the left: pipes and wires behind
    b.append(P("M20 396 L96 398 L92 436 L22 436 Z", fill="#3b3234", stroke=OL, sw=2.5))
    b.append(P("M20 408 L94 410", stroke=RUST_D, sw=7))
    b.append(P("M20 408 L94 410", stroke=RUST, sw=3))
    b.append(P("M24 424 Q50 414 60 432 M40 398 Q44 420 70 424", stroke=TEAL_D, sw=3))
    b.append(P("M62 398 Q66 416 86 420", stroke=AMBER_D, sw=2.5))
    # ceiling band (calm, gauges are drawn over it)
    b.append(R(0, 0, 360, 92, fill="#4a3f43", stroke=None))
    b.append(R(0, 86, 360, 12, fill="#5a4e50", stroke=OL, sw=2))
    # warm light on the wall around the window
    b.append(R(0, 96, 360, 344, fill="url(#glow)", stroke=None))
    # window
    wx0, wy0, wx1, wy1 = 30, 118, 330, 318
    b += outdoor_dusk(rnd, wx0, wy0, wx1, wy1)
    # remaining glass: faint panes with streaks, a crack star
    for x0, y0, x1, y1 in ((30, 118, 130, 200), (230, 118, 330, 200), (230, 200, 330, 318), (130, 118, 230, 200)):
        b.append(R(x0, y0, x1 - x0, y1 - y0, fill="#dfeeea", stroke=None, fill_opacity=0.1))
        b.append(P(f"M{x0 + 12} {y1 - 10} L{x0 + 40} {y0 + 12} M{x0 + 24} {y1 - 8} L{x0 + 46} {y0 + 30}",
                   stroke="#ffffff", sw=2, stroke_opacity=0.22))
    b.append(P("M284 160 L262 132 M284 160 L318 150 M284 160 L300 196 M284 160 L252 176 M284 160 L276 198 "
               "M270 146 L262 158 M300 154 L306 170", stroke="#f4f0e6", sw=1.4, stroke_opacity=0.7))
    # shards left in the broken panes (lower left and centre)
    b.append(PG([(30, 200), (70, 200), (44, 222), (52, 236), (30, 248)], fill="#dfeeea", stroke="#f4f0e6", sw=1.2,
                fill_opacity=0.35))
    b.append(PG([(130, 318), (130, 282), (146, 300), (156, 292), (170, 318)], fill="#dfeeea", stroke="#f4f0e6", sw=1.2,
                fill_opacity=0.3))
    b.append(PG([(230, 200), (206, 200), (220, 214), (212, 226), (230, 238)], fill="#dfeeea", stroke="#f4f0e6", sw=1.2,
                fill_opacity=0.3))
    b.append(PG([(130, 200), (164, 200), (150, 208), (142, 224), (130, 214)], fill="#dfeeea", stroke="#f4f0e6", sw=1.2,
                fill_opacity=0.3))
    # frame and mullions (one bent)
    FR = "#3d3437"
    b.append(R(wx0 - 4, wy0 - 4, wx1 - wx0 + 8, wy1 - wy0 + 8, stroke=OL, sw=12))
    b.append(R(wx0 - 4, wy0 - 4, wx1 - wx0 + 8, wy1 - wy0 + 8, stroke="#574b4c", sw=6))
    b.append(P("M130 118 L130 318 M230 118 L230 318 M30 200 L330 200", stroke=OL, sw=8))
    b.append(P("M130 118 L130 318 M230 118 L230 318 M30 200 L330 200", stroke="#574b4c", sw=4))
    b.append(P("M230 200 L236 236 L250 260", stroke=OL, sw=8))
    b.append(P("M230 200 L236 236 L250 260", stroke="#574b4c", sw=4))
    # sill
    b.append(R(18, 318, 324, 14, fill="#8d7f78", stroke=OL, sw=2.5, rx=2))
    b.append(P("M22 322 L338 322", stroke=WALL_L, sw=2, stroke_opacity=0.8))
    # vines spilling in over the sill and down the left wall
    b.append(P("M40 318 Q30 340 36 372 Q42 392 34 420 M60 318 Q70 340 62 356", stroke=MOSS_D, sw=3))
    leaves = [(36, 334), (30, 352), (40, 366), (34, 384), (40, 400), (33, 414), (66, 334), (62, 350),
              (300, 320), (316, 322), (290, 326), (48, 322)]
    for i, (x, y) in enumerate(leaves):
        a = (i * 47) % 360
        b.append(EL(x, y, 7, 4, fill=MOSS if i % 2 else MOSS_L, stroke=OL, sw=1.6, transform=f"rotate({a} {x} {y})"))
    # a hanging cable on the right
    b.append(P("M318 98 Q324 160 310 200 Q302 222 312 240", stroke=OL, sw=5))
    b.append(P("M318 98 Q324 160 310 200 Q302 222 312 240", stroke=RUST_D, sw=2.5))
    b.append(P("M312 240 L316 248 M312 240 L306 247", stroke=AMBER_D, sw=2))
    # floor
    b.append(R(0, 440, 360, 200, fill="url(#floor)", stroke=None))
    b.append(R(0, 432, 360, 12, fill="#4e4446", stroke=OL, sw=2))
    lines = []
    vx, vy = 180, 250
    for bx in range(-300, 700, 60):
        # line from the back edge to the bottom, aimed at the vanishing point
        t0 = (444 - vy) / (640 - vy)
        lines.append(f"M{n(vx + (bx - vx) * t0)} 444 L{n(bx)} 640")
    for y in (462, 490, 530, 588):
        lines.append(f"M0 {y} L360 {y}")
    b.append(P(" ".join(lines), stroke=FLOOR_D, sw=2, stroke_opacity=0.6))
    # light from the window on the floor, and shafts of dusty light
    b.append(PG([(118, 452), (300, 452), (250, 640), (20, 640)], fill=AMBER_L, stroke=None, fill_opacity=0.1))
    b.append(PG([(150, 120), (226, 120), (150, 452), (40, 452)], fill=AMBER_L, stroke=None, fill_opacity=0.05))
    b.append(PG([(250, 120), (318, 120), (268, 452), (176, 452)], fill=AMBER_L, stroke=None, fill_opacity=0.04))
    motes = []
    for i in range(46):
        x = rnd.u(30, 330)
        y = rnd.u(130, 440)
        if 110 < x < 250 and y > 320:
            continue
        r = rnd.u(0.8, 1.9)
        motes.append(f"M{round(x)} {round(y)}a{n(r)} {n(r)} 0 1 0 .1 0Z")
    b.append(P(" ".join(motes), fill="#fbe7b8", stroke="#fbe7b8", sw=1.2, fill_opacity=0.7, stroke_opacity=0.5))
    # rubble at the left, a leaning panel at the right, moss in the cracks
    b.append(PG([(0, 448), (18, 440), (40, 446), (58, 462), (48, 474), (20, 478), (0, 474)],
                fill=GREY_D, stroke=OL, sw=2.5))
    b.append(PG([(14, 454), (34, 448), (44, 464), (24, 470)], fill=GREY, stroke=OL, sw=2))
    b.append(PG([(46, 466), (62, 462), (70, 476), (52, 480)], fill=GREY_L, stroke=OL, sw=2))
    b.append(PG([(306, 372), (352, 356), (360, 470), (318, 486)], fill="#8a7d77", stroke=OL, sw=2.5))
    b.append(P("M314 390 L350 376 M318 430 L354 416", stroke=WALL_D, sw=2))
    b.append(PG([(306, 372), (318, 486), (308, 488), (298, 376)], fill="#4e4446", stroke=OL, sw=2))
    b.append(P("M96 600 L130 620 L160 612 M300 520 L280 540 L290 560", stroke="#3a3232", sw=2))
    for x, y, s in ((96, 520, 1), (300, 500, -1), (24, 600, 1), (340, 590, -1), (280, 560, 1)):
        b.append(P(f"M{x} {y} q{3 * s} -10 {6 * s} -12 M{x + 3 * s} {y} q{2 * s} -8 {8 * s} -7 "
                   f"M{x + 6 * s} {y} q{4 * s} -6 {10 * s} -4", stroke=MOSS_L, sw=2.4))
    # vignette over everything
    b.append(R(0, 0, 360, 640, fill="url(#vig)", stroke=None))
    out("Background/Station.svg", svg(360, 640, b, defs))


# ====================================================================
# The receiving platform: 240 x 120, disc seen from slightly above.
# Centre of the receiving pad: (120, 55); its bottom rests at y ~104.
# ====================================================================

def platform(lamps_on=True, glow=False):
    b = []
    b.append(EL(120, 98, 114, 20, fill=OL, stroke=None, fill_opacity=0.3))
    # cables behind
    b += thick("M186 40 Q214 28 226 42 Q234 52 240 50", 5, GREY_DD, ow=2.5)
    b += thick("M60 38 Q30 24 14 36 Q4 44 0 40", 4, RUST_D, ow=2.5)
    # side of the disc
    side = "M12 58 A108 32 0 0 0 228 58 L228 74 A108 32 0 0 1 12 74 Z"
    b.append(P(side, fill=GREY_D, stroke=None))
    b.append(P("M12 66 A108 32 0 0 0 228 66", stroke=GREY_DD, sw=3))
    for i in range(1, 12):
        x = 120 + 108 * math.cos(math.radians(180 - i * 15))
        y = 58 + 32 * math.sin(math.radians(180 - i * 15))
        b.append(L(x, y + 3, x, y + 14, stroke=GREY_DD, sw=2))
    b.append(shade("M170 86 A108 32 0 0 0 228 58 L228 74 A108 32 0 0 1 170 101 Z", 0.25))
    b.append(P(side, sw=3))
    # lamps on the side
    cols = [AMBER, AMBER, "#e0604a", AMBER, None, AMBER] if lamps_on else [None] * 6
    for i, c in enumerate(cols):
        a = math.radians(160 - i * 28)
        x = 120 + 106 * math.cos(a)
        y = 66 + 31 * math.sin(a)
        if c:
            b.append(C(x, y + 2, 7, fill=c, stroke=None, fill_opacity=0.35))
            b.append(C(x, y + 2, 3.5, fill=c, stroke=OL, sw=1.8))
            b.append(C(x - 1, y + 1, 1.2, fill="#ffffff", stroke=None, fill_opacity=0.8))
        else:
            b.append(C(x, y + 2, 3.5, fill="#3a3236", stroke=OL, sw=1.8))
            b.append(P(f"M{n(x - 2)} {n(y + 1)} L{n(x + 1)} {n(y + 3)}", stroke=GREY, sw=1))
    # top: rim, inner ring, receiving pad
    b.append(EL(120, 58, 108, 32, fill="#8c9693", sw=3))
    b.append(light("M24 52 A100 28 0 0 1 150 27 A100 30 0 0 0 30 58 Z", 0.22))
    b.append(P("M30 44 L44 52 M200 38 L192 46 M60 76 L74 80", stroke=GREY_D, sw=1.6))
    # rust patches and a dent
    b.append(P("M40 66 Q52 62 60 70 Q50 76 40 72 Z M180 30 Q192 28 198 34 Q188 38 180 34 Z "
               "M206 62 Q214 58 218 64 Q212 70 206 66 Z", fill=RUST, stroke=None, fill_opacity=0.75))
    b.append(shade("M150 78 Q166 74 176 80 Q166 86 152 84 Z", 0.3))
    b.append(EL(120, 57, 86, 24, fill="#a3aca6", sw=2.5))
    # bolts around the inner ring
    for i in range(12):
        a = math.radians(i * 30 + 15)
        b.append(C(120 + 78 * math.cos(a), 57 + 21 * math.sin(a), 2, fill=GREY_D, stroke=None))
    # the pad
    pad = TEAL_D if not glow else "#5fa7a0"
    b.append(EL(120, 55, 56, 15.5, fill=pad, sw=3))
    b.append(EL(120, 55, 42, 11, stroke=TEAL_L if not glow else "#d8f3e6", sw=1.8, stroke_opacity=0.8))
    b.append(EL(120, 55, 26, 6.5, stroke=TEAL_L if not glow else "#d8f3e6", sw=1.8, stroke_opacity=0.8))
    b.append(P("M64 55 L176 55 M120 39.5 L120 70.5", stroke=TEAL_L, sw=1.4, stroke_opacity=0.5))
    b.append(EL(120, 55, 9, 3, fill=AMBER if lamps_on else "#4a4044", stroke=OL, sw=1.6))
    if lamps_on:
        b.append(EL(120, 55, 16, 5.5, fill=AMBER_L, stroke=None, fill_opacity=0.3))
    # a broken chunk of the rim at the front left, wires showing
    b.append(PG([(40, 80), (54, 84), (58, 92), (44, 94), (34, 86)], fill="#3a3236", stroke=OL, sw=2))
    b.append(P("M44 86 Q48 96 42 102 M50 88 Q56 98 60 100", stroke=AMBER_D, sw=1.8))
    # small lamps on the top rim
    for i, a in enumerate((200, 235, 305, 340)):
        r = math.radians(a)
        x = 120 + 98 * math.cos(r)
        y = 57 + 28.5 * math.sin(r)
        on = lamps_on and i != 2
        b.append(R(x - 4, y - 3, 8, 6, fill=GREY_DD, stroke=OL, sw=1.6, rx=1.5))
        b.append(C(x, y - 1, 2.2, fill=("#9fd86a" if i % 2 else AMBER) if on else "#4a4044", stroke=None))
    # a cable draped over the side at the front right
    b += thick("M196 70 Q206 84 200 100 Q196 112 210 118", 4, "#4a5658", ow=2.5)
    b.append(R(190, 64, 12, 8, fill=GREY_DD, stroke=OL, sw=2, rx=2))
    return b


def gen_platform():
    out("Machine/Platform.svg", svg(240, 120, platform()))
    # the same platform with its pad lit, for the moments it sends or receives
    out("Machine/PlatformGlow.svg", svg(240, 120, platform(glow=True) + [
        EL(120, 55, 60, 19, fill="#fff2c8", stroke=None, fill_opacity=0.35)]))


# ====================================================================
# Figures for the ending pictures (small, posed).
# ====================================================================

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


# ====================================================================
# Ending pictures: 360 x 640, full screen, portrait.
# ====================================================================

def night_window(b, rnd, x0, y0, x1, y1):
    b.append(R(x0, y0, x1 - x0, y1 - y0, fill="url(#nsky)", stroke=None))
    b.append(spark_field(rnd, 40, x0, y0, x1, y1 - 80, "#e6ecf0", 0.5, 1.3, 0.8))
    b.append(C(96, 160, 16, fill="#e9ecdf", stroke=None))
    b.append(C(96, 160, 30, fill="#e9ecdf", stroke=None, fill_opacity=0.12))
    b.append(P(f"M{x0} 262 Q90 240 150 252 Q220 232 {x1} 250 L{x1} {y1} L{x0} {y1} Z", fill="#2e3a4a", stroke=None))
    b.append(P(f"M{x0} 236 L150 232 L156 242 L{x0} 250 Z M224 226 L{x1} 222 L{x1} 240 L230 246 Z M222 232 L180 290 L194 296 L232 246 Z",
               fill="#262c3a", stroke=None))
    b.append(tree_row(rnd, x0, x1, 292, 10, 16, "#1e2a30", step=(14, 22), ybottom=y1))
    b.append(tree_row(rnd, x0, x1, 314, 12, 18, "#172026", step=(16, 26), ybottom=y1))


def ed_01():
    rnd = Rand(101)
    defs = [lin("nsky", 0, 118, 0, 320, [(0, "#141a2c"), (1, "#35445c")]),
            rad("vig", 180, 420, 420, [(0.4, "#0c0e16", 0), (1, "#0c0e16", 0.75)]),
            lin("fl", 0, 430, 0, 640, [(0, "#2d2c36"), (1, "#1b1a22")])]
    b = [R(0, 0, 360, 640, fill="#2b2a34", stroke=None)]
    b.append(P("M16 96 L16 430 M344 96 L344 430 M0 360 L360 360", stroke="#22212a", sw=2))
    b.append(R(0, 0, 360, 92, fill="#1f1e26", stroke=None))
    night_window(b, rnd, 30, 118, 330, 318)
    b.append(R(26, 114, 308, 208, stroke=OL, sw=12))
    b.append(R(26, 114, 308, 208, stroke="#3a3844", sw=6))
    b.append(P("M130 118 L130 318 M230 118 L230 318 M30 200 L330 200", stroke=OL, sw=8))
    b.append(P("M130 118 L130 318 M230 118 L230 318 M30 200 L330 200", stroke="#3a3844", sw=4))
    b.append(R(18, 318, 324, 14, fill="#3a3844", stroke=OL, sw=2.5, rx=2))
    b.append(R(0, 430, 360, 210, fill="url(#fl)", stroke=None))
    b.append(R(0, 424, 360, 10, fill="#24232c", stroke=OL, sw=2))
    # moonlight falling on the silent platform
    b.append(PG([(40, 120), (130, 120), (300, 560), (120, 560)], fill="#cfe0ea", stroke=None, fill_opacity=0.07))
    b.append(EL(200, 536, 130, 28, fill="#cfe0ea", stroke=None, fill_opacity=0.08))
    b.append(G(platform(lamps_on=False), transform="translate(60 440) scale(1.2)"))
    b.append(R(0, 0, 360, 640, fill="#1a2438", stroke=None, fill_opacity=0.3))
    b.append(spark_field(rnd, 24, 60, 140, 300, 540, "#dfe8ee", 0.6, 1.3, 0.45))
    b.append(R(0, 0, 360, 640, fill="url(#vig)", stroke=None))
    return svg(360, 640, b, defs)


def ed_02():
    rnd = Rand(202)
    defs = [lin("sky", 0, 0, 0, 380, [(0, "#5f5478"), (0.5, "#c67c6c"), (1, "#f2b86a")]),
            rad("sun", 250, 330, 150, [(0, "#fbe3a6", 0.8), (1, "#fbe3a6", 0)])]
    b = [R(0, 0, 360, 640, fill="url(#sky)", stroke=None)]
    b.append(C(250, 330, 150, fill="url(#sun)", stroke=None))
    b.append(C(250, 330, 26, fill="#fbe7b0", stroke=None))
    b.append(P("M0 120 Q100 100 200 116 Q280 128 360 110 L360 118 Q280 138 200 124 Q100 110 0 130 Z",
               fill="#e9a07a", stroke=None, fill_opacity=0.5))
    b.append(P("M200 70 q5 -5 10 0 q5 -5 10 0 M226 84 q4 -4 8 0 q4 -4 8 0", stroke="#4a3a48", sw=2))
    b.append(P("M0 330 Q80 300 150 318 Q230 290 360 312 L360 640 L0 640 Z", fill="#a08e92", stroke=None))
    b += ruin_block(30, 268, 34, 70, "#8c7c84", "#6f6270", 12, 1.6)
    b += ruin_block(300, 250, 40, 90, "#8c7c84", "#6f6270", 16, 1.6)
    b.append(tree_row(rnd, 0, 360, 340, 6, 10, "#87887c", step=(8, 14), jitter=4, ybottom=640))
    b.append(P("M0 356 L130 350 L136 360 L0 368 Z M210 346 L360 340 L360 356 L214 362 Z", fill="#6f6068", stroke=OL, sw=2))
    b.append(P("M208 352 L176 396 L190 402 L216 362 Z", fill="#5e5159", stroke=OL, sw=2))
    b.append(tree_row(rnd, 0, 360, 400, 10, 16, "#6c8058", outline=OL, sw=1.5, step=(14, 22), ybottom=640))
    b.append(tree_row(rnd, 0, 360, 440, 14, 22, "#4f6746", outline=OL, sw=1.5, step=(18, 28), ybottom=640))
    b.append(P("M0 420 Q120 426 200 416 Q280 410 360 420", stroke=AMBER_L, sw=3, stroke_opacity=0.3))
    # the broken edge of the station floor
    b.append(P("M0 470 L60 466 L74 476 L120 472 L150 480 L230 474 L262 484 L300 476 L360 480 L360 640 L0 640 Z",
               fill="#6e625f", stroke=OL, sw=2.5))
    b.append(P("M0 480 L60 476 L74 486 L120 482 L150 490 L230 484 L262 494 L300 486 L360 490 L360 510 L0 506 Z",
               fill="#4e4446", stroke=None))
    b.append(P("M62 470 L56 456 M66 470 L72 452 M270 480 L276 462 M300 478 L296 464", stroke=RUST_D, sw=3))
    b.append(P("M0 540 L360 548 M0 600 L360 612 M90 506 L70 640 M200 510 L200 640 M300 508 L330 640",
               stroke="#4e4446", sw=2, stroke_opacity=0.7))
    for x, y in ((40, 520), (320, 530), (24, 600)):
        b.append(P(f"M{x} {y} q3 -10 6 -12 M{x + 3} {y} q2 -8 8 -7 M{x + 6} {y} q4 -6 10 -4", stroke=MOSS_L, sw=2.4))
    b.append(EL(180, 478, 80, 7, fill=OL, stroke=None, fill_opacity=0.25))
    b.append(figure_sit_back(150, 478, 1.75))
    b.append(dog_back(224, 480, 1.4))
    b.append(spark_field(rnd, 16, 20, 150, 340, 460, "#fbe7b8", 0.6, 1.4, 0.6))
    return svg(360, 640, b, defs)


def ed_02_02():
    rnd = Rand(203)
    defs = [lin("sky", 0, 0, 0, 640, [(0, "#4e6a62"), (0.55, "#a9a274"), (1, "#5d6a44")]),
            rad("vig", 180, 360, 400, [(0.5, "#1a1f18", 0), (1, "#1a1f18", 0.6)])]
    b = [R(0, 0, 360, 640, fill="url(#sky)", stroke=None)]
    # distant trunks in the haze, then nearer ones
    for i, (x, w, c) in enumerate(((30, 14, "#7f8a6e"), (110, 10, "#7f8a6e"), (250, 16, "#7f8a6e"), (320, 10, "#7f8a6e"),
                                   (0, 34, "#4f5a44"), (300, 40, "#4f5a44"), (200, 22, "#5d6a50"))):
        b.append(R(x, -10, w, 560, fill=c, stroke=OL if i >= 4 else None, sw=2))
    b.append(tree_row(rnd, -20, 380, 90, 30, 46, "#5d7450", outline=OL, sw=1.5, step=(30, 50), jitter=30))
    b.append(P("M60 0 L150 0 L40 520 L-40 520 Z M210 0 L260 0 L220 520 L150 520 Z", fill="#f7e0a0", stroke=None,
               fill_opacity=0.1))
    # the forest floor: ferns and roots
    b.append(P("M0 500 Q180 470 360 500 L360 640 L0 640 Z", fill="#4d5a36", stroke=OL, sw=2))
    b.append(P("M0 560 Q180 540 360 560 L360 640 L0 640 Z", fill="#3f4a2e", stroke=None))
    for x, y, sc in ((30, 520, 1), (330, 530, -1), (60, 600, 1), (300, 610, -1)):
        for k in range(4):
            b.append(P(f"M{x} {y} q{sc * (10 + k * 8)} {-30 + k * 6} {sc * (30 + k * 10)} {-20 + k * 10}",
                       stroke=MOSS_L if k % 2 else MOSS, sw=4))
    b.append(EL(170, 574, 100, 12, fill=OL, stroke=None, fill_opacity=0.3))
    b.append(G(hunter(), transform="translate(40 200) scale(1.6)"))
    b.append(G(old_dog(), transform="translate(228 466) scale(0.9)"))
    b.append(spark_field(rnd, 14, 20, 80, 340, 480, "#f7e6b0", 0.6, 1.4, 0.6))
    b.append(R(0, 0, 360, 640, fill="url(#vig)", stroke=None))
    return svg(360, 640, b, defs)


def ed_03():
    rnd = Rand(303)
    defs = [lin("nsky", 0, 0, 0, 400, [(0, "#10162a"), (1, "#34425a")]),
            lin("gr", 0, 380, 0, 640, [(0, "#2c3038"), (1, "#1e1f26")]),
            rad("vig", 180, 380, 420, [(0.45, "#0a0c14", 0), (1, "#0a0c14", 0.7)])]
    b = [R(0, 0, 360, 640, fill="url(#nsky)", stroke=None)]
    b.append(spark_field(rnd, 50, 0, 0, 360, 300, "#e6ecf0", 0.5, 1.3, 0.8))
    b.append(C(280, 90, 18, fill="#e9ecdf", stroke=None))
    b.append(C(288, 84, 16, fill="#1a2238", stroke=None))
    # the dark forest at the right, far
    b.append(tree_row(rnd, 150, 380, 400, 14, 26, "#182228", step=(16, 26), jitter=20, ybottom=420))
    b.append(R(0, 392, 360, 248, fill="url(#gr)", stroke=None))
    # the empty station: a shell with a breach, the platform dim inside
    b.append(P("M0 420 L0 170 L60 150 L150 170 L150 206 L138 212 L146 240 L150 420 Z", fill="#3a3a48", stroke=OL, sw=2.5))
    b.append(P("M0 214 L150 226 M0 300 L150 306", stroke="#2c2c38", sw=2))
    b.append(P("M60 420 L60 330 L78 300 L96 318 L112 296 L130 330 L130 420 Z", fill="#14151c", stroke=OL, sw=2.5))
    b.append(G(platform(lamps_on=False), transform="translate(66 386) scale(0.26)", opacity=0.45))
    for x, y in ((20, 190), (90, 188), (20, 250), (100, 250)):
        b.append(R(x, y, 26, 20, fill="#1a1b24", stroke=OL, sw=2))
    b.append(P("M146 170 L136 140 L150 120 L140 100", stroke="#3a3a48", sw=4))
    # tracks: big round paw prints from the breach to the forest, smaller as they go
    tr = []
    for i in range(10):
        t = i / 9.0
        x = 110 + 10 * math.sin(i * 1.3) + t * 170 - 60 * (1 - t) * (1 - t)
        y = 600 - 200 * t
        sc = 1.8 - 1.45 * t
        off = 8 * sc if i % 2 else -8 * sc
        cx, cy = x + off, y
        tr.append(f"M{n(cx - 6 * sc)} {n(cy)}a{n(6 * sc)} {n(4.6 * sc)} 0 1 0 {n(12 * sc)} 0a{n(6 * sc)} {n(4.6 * sc)} 0 1 0 {n(-12 * sc)} 0Z")
        for dx in (-6, -2, 2, 6):
            r = 1.9 * sc
            tr.append(f"M{n(cx + dx * sc - r)} {n(cy - 7 * sc)}a{n(r)} {n(r)} 0 1 0 {n(2 * r)} 0a{n(r)} {n(r)} 0 1 0 {n(-2 * r)} 0Z")
    b.append(P("".join(tr), fill="#12131a", stroke=None, fill_opacity=0.85))
    b.append(P("".join(tr), fill="none", stroke="#5a6274", sw=1, stroke_opacity=0.5, transform="translate(0 1.5)"))
    b.append(PG([(230, 120), (300, 120), (360, 640), (200, 640)], fill="#cfe0ea", stroke=None, fill_opacity=0.04))
    b.append(P("M180 640 Q200 560 230 520 M320 640 Q300 580 320 540", stroke="#2a2e36", sw=3))
    b.append(R(0, 0, 360, 640, fill="url(#vig)", stroke=None))
    return svg(360, 640, b, defs)


def ed_04():
    rnd = Rand(404)
    defs = [lin("sky", 0, 0, 0, 640, [(0, "#8fa3a0"), (0.5, "#c9cbc0"), (1, "#9aa29a")])]
    b = [R(0, 0, 360, 640, fill="url(#sky)", stroke=None)]
    layers = (("#a8b0aa", 330, 0.9), ("#8f9a94", 380, 0.9), ("#6f7c76", 440, 1.0))
    for i, (c, yb, op) in enumerate(layers):
        for x in range(-10, 380, 46 + i * 10):
            xx = x + rnd.u(-10, 10)
            h = 120 + i * 60 + rnd.u(-20, 20)
            w = 3 + i * 2
            b.append(P(f"M{n(xx)} {yb} L{n(xx + w / 2)} {n(yb - h)} L{n(xx + w)} {yb} Z", fill=c, stroke=None))
            for k in range(3 + i):
                yy = yb - h * (0.3 + 0.2 * k)
                ww = (18 + 10 * i) * (1 - 0.18 * k)
                b.append(PG([(xx + w / 2 - ww, yy + 14), (xx + w / 2, yy - 26), (xx + w / 2 + ww, yy + 14)],
                            fill=c, stroke=None))
        b.append(R(0, yb - 10, 360, 640 - yb + 10, fill="#d9ddd4", stroke=None, fill_opacity=0.5))
    # the path into the mist
    b.append(P("M150 640 L176 470 Q180 450 184 470 L230 640 Z", fill="#b9bbb0", stroke=None))
    b.append(P("M176 470 L150 640 M184 470 L230 640", stroke="#8f958c", sw=2))
    b.append(R(0, 400, 360, 90, fill="#eef0e8", stroke=None, fill_opacity=0.45))
    b.append(P("M0 300 Q90 280 180 300 Q270 320 360 296 L360 330 Q270 350 180 330 Q90 310 0 330 Z", fill="#f3f4ee",
               stroke=None, fill_opacity=0.5))
    b.append(G(figure_back(0, 0, 1, suit="#5f6f86", pack=True, step=3), transform="translate(186 520) scale(0.55)",
               opacity=0.85))
    b.append(EL(186, 520, 16, 3, fill="#4a5050", stroke=None, fill_opacity=0.25))
    b.append(P("M0 560 Q120 540 200 556 Q300 570 360 548 L360 640 L0 640 Z", fill="#f1f2ec", stroke=None, fill_opacity=0.55))
    b.append(R(0, 0, 360, 640, fill="#dfe4dc", stroke=None, fill_opacity=0.12))
    return svg(360, 640, b, defs)


def ed_05():
    rnd = Rand(505)
    defs = [lin("nsky", 0, 0, 0, 420, [(0, "#161b30"), (1, "#3b3550")]),
            rad("fire", 180, 500, 200, [(0, "#f6b860", 0.75), (0.5, "#e0804a", 0.25), (1, "#e0804a", 0)]),
            lin("gr", 0, 420, 0, 640, [(0, "#3a3036"), (1, "#241e24")])]
    b = [R(0, 0, 360, 640, fill="url(#nsky)", stroke=None)]
    b.append(spark_field(rnd, 60, 0, 0, 360, 320, "#eef0f4", 0.5, 1.3, 0.85))
    b += ruin_block(-10, 250, 80, 190, "#2c2a3a", "#3d3a50", 30, 2)
    b += ruin_block(270, 220, 100, 220, "#2c2a3a", "#3d3a50", 40, 2)
    b += ruin_block(90, 320, 50, 110, "#34314a", None, 14, 2)
    b.append(tree_row(rnd, 120, 280, 420, 12, 22, "#1e2430", step=(14, 22), jitter=16, ybottom=440))
    b.append(R(0, 420, 360, 220, fill="url(#gr)", stroke=None))
    b.append(R(0, 300, 360, 340, fill="url(#fire)", stroke=None))
    # tents
    b.append(P("M20 470 L70 400 L124 470 Z", fill="#7a6a5a", stroke=OL, sw=2.5))
    b.append(P("M70 400 L58 470 L82 470 Z", fill="#2a2226", stroke=OL, sw=2))
    b.append(P("M40 440 L52 446 M96 440 L108 432", stroke=RUST, sw=5))
    b.append(P("M250 470 L296 406 L350 470 Z", fill=TEAL_D, stroke=OL, sw=2.5))
    b.append(P("M296 406 L286 470 L308 470 Z", fill="#1c2628", stroke=OL, sw=2))
    b.append(P("M262 456 L282 440", stroke=AMBER, sw=2, stroke_opacity=0.5))
    # a string of lamps between the tents
    b.append(P("M70 402 Q180 450 296 408", stroke=OL, sw=1.6))
    for i in range(1, 8):
        t = i / 8.0
        x = (1 - t) ** 2 * 70 + 2 * (1 - t) * t * 180 + t * t * 296
        y = (1 - t) ** 2 * 402 + 2 * (1 - t) * t * 450 + t * t * 408
        b.append(C(x, y + 3, 3, fill=AMBER_L, stroke=None))
        b.append(C(x, y + 3, 7, fill=AMBER_L, stroke=None, fill_opacity=0.25))
    # people around the fire
    b.append(sitter(96, 530, 1.3, "#5a4a5a", lit=1))
    b.append(sitter(130, 580, 1.45, "#6a4a3a", lit=1))
    b.append(sitter(250, 528, 1.3, "#3f5a5a", lit=-1))
    b.append(sitter(228, 586, 1.45, HERO, lit=-1, cap=HERO))
    b.append(sitter(180, 470, 1.05, "#6a5a40", lit=1))
    # the fire
    b.append(EL(180, 528, 36, 8, fill="#1a1418", stroke=None, fill_opacity=0.5))
    b += thick("M156 528 L204 518", 7, WOOD, ow=2)
    b += thick("M156 518 L204 530", 7, WOOD_D, ow=2)
    b.append(P("M180 470 Q160 494 164 514 Q168 528 180 528 Q194 528 198 512 Q200 494 180 470 Z", fill=AMBER_D, sw=2))
    b.append(P("M182 486 Q170 502 172 514 Q175 524 182 524 Q190 524 191 512 Q192 500 182 486 Z", fill=AMBER, stroke=None))
    b.append(P("M181 500 Q176 508 177 515 Q178 520 181 520 Q185 520 185 514 Q186 508 181 500 Z", fill="#fdf0c2", stroke=None))
    b.append(spark_field(rnd, 14, 160, 400, 200, 470, AMBER_L, 0.6, 1.4, 0.9))
    # a dog curled up by the hero
    b.append(EL(278, 602, 22, 10, fill=DOG, stroke=OL, sw=2))
    b.append(C(262, 596, 8, fill=DOG, stroke=OL, sw=2))
    b.append(P("M256 590 Q252 600 258 602", fill=DOG_D, stroke=OL, sw=1.8))
    return svg(360, 640, b, defs)


def hut(b, x, y, s):
    """A log hut with a warm window; base centre (x, y), ~160*s wide."""
    g = []
    g.append(PG([(-90, -96), (0, -160), (90, -96)], fill=RUST, sw=3))
    g.append(P("M-80 -100 L0 -154 L80 -100", stroke=RUST_D, sw=3))
    g.append(R(40, -170, 16, 40, fill=GREY_D, sw=3))
    g.append(R(-76, -100, 152, 100, fill=WOOD, sw=3))
    g.append(P("".join(f"M-76 {yy}L76 {yy}" for yy in range(-88, 0, 14)), stroke=WOOD_D, sw=2.5))
    g.append(P("".join(f"M{x - 6} {yy - 7}a6 6 0 1 0 12 0a6 6 0 1 0 -12 0Z" for yy in range(-88, 0, 14) for x in (-78, 78)),
               fill=WOOD_L, sw=2))
    g.append(R(-58, -72, 40, 34, fill="#f6c870", sw=3))
    g.append(R(-58, -72, 40, 34, fill="#fde7a8", stroke=None, fill_opacity=0.5))
    g.append(P("M-38 -72 L-38 -38 M-58 -55 L-18 -55", stroke=WOOD_D, sw=3))
    g.append(R(10, -80, 40, 80, fill=WOOD_D, sw=3, rx=3))
    g.append(C(42, -40, 3, fill=AMBER, sw=1.6))
    g.append(R(-64, -38, 52, 10, fill=WOOD_L, sw=2.5))
    b.append(G(g, transform=f"translate({n(x)} {n(y)}) scale({n(s)})"))


def ed_06():
    rnd = Rand(606)
    defs = [lin("sky", 0, 0, 0, 420, [(0, "#7e6a8a"), (0.55, "#e39a78"), (1, "#f5c884")]),
            rad("win", 120, 424, 90, [(0, "#fbd48a", 0.55), (1, "#fbd48a", 0)])]
    b = [R(0, 0, 360, 640, fill="url(#sky)", stroke=None)]
    b.append(C(300, 300, 24, fill="#fde6b0", stroke=None))
    b.append(P("M0 330 Q90 300 180 320 Q270 300 360 316 L360 640 L0 640 Z", fill="#a99294", stroke=None))
    b.append(tree_row(rnd, 150, 360, 350, 9, 15, "#8c8a76", step=(15, 22), jitter=6, ybottom=640))
    # the ruin the hut is built into
    b.append(P("M10 480 L10 210 L70 190 L110 200 L120 240 L140 236 L150 480 Z", fill="#8a7a7a", stroke=OL, sw=2.5))
    for x, y in ((28, 230), (80, 220), (28, 290), (80, 290)):
        b.append(R(x, y, 24, 30, fill="#5e5156", stroke=OL, sw=2))
    b.append(P("M10 210 Q40 250 30 300 Q24 340 40 380 M110 200 Q130 260 124 320", stroke=MOSS_D, sw=3))
    lv = [(28, 256), (36, 276), (30, 320), (38, 360), (126, 250), (122, 290), (128, 316)]
    b.append(P("".join(circ_d(x, y, 4.5) for x, y in lv[::2]), fill=MOSS_L, sw=1.4))
    b.append(P("".join(circ_d(x, y, 4.5) for x, y in lv[1::2]), fill=MOSS, sw=1.4))
    b.append(tree_row(rnd, 250, 370, 470, 22, 36, "#5f7752", outline=OL, sw=1.5, step=(30, 40), jitter=30))
    b.append(R(0, 470, 360, 170, fill="#6f7c4a", stroke=None))
    b.append(P("M0 470 Q180 460 360 472", stroke=OL, sw=2))
    b.append(C(120, 424, 90, fill="url(#win)", stroke=None))
    hut(b, 170, 480, 1.05)
    b.append(P("M216 300 Q206 280 220 260 Q234 240 222 216", stroke="#e9e1d6", sw=7, stroke_opacity=0.5))
    # bench, him and the dog, the vase of flowers on a crate
    b.append(R(230, 506, 70, 8, fill=WOOD_L, stroke=OL, sw=2.5))
    b.append(P("M238 514 L238 534 M292 514 L292 534", stroke=OL, sw=4))
    b.append(EL(216, 544, 20, 3.5, fill=OL, stroke=None, fill_opacity=0.25))
    b.append(G([sison_body_part(HERO), sison_head_part(HERO)], transform="translate(182 446) scale(0.42)"))
    b.append(G(dog_front(), transform="translate(286 482) scale(0.42)"))
    b.append(R(90, 520, 40, 34, fill="#c99a5e", stroke=OL, sw=2.5))
    vase = [P("M64 24 Q52 0 40 -8 M64 24 Q64 0 66 -14 M64 24 Q78 2 90 -6", stroke=MOSS_D, sw=5)]
    vase += flower_small(40, -10, 18, "#e98a9a", sw=4) + flower_small(66, -18, 18, AMBER_L, sw=4)
    vase += flower_small(90, -8, 18, "#fbf2e4", sw=4)
    vase += item_base()[1:]
    b.append(G(vase, transform="translate(91 482) scale(0.3)"))
    # garden: rows of flowers
    b += garden(rnd, 11, 20, 32, 580, -14, 30, 11, ("#e98a9a", AMBER_L, "#fbf2e4", "#b48ac9", RUST_L), 2)
    b.append(P("M0 560 Q60 552 120 560", stroke=MOSS_L, sw=2.5, stroke_opacity=0.6))
    return svg(360, 640, b, defs)


def sison_body_part(col):
    """The body drawing of the sprite as a group (for the endings)."""
    s = sison_body(col)
    return s[s.index(ROOTG):s.rindex("</svg>")]


def sison_head_part(col):
    s = sison_head(col)
    return s[s.index(ROOTG):s.rindex("</svg>")]


def ed_07():
    rnd = Rand(707)
    defs = [lin("sky", 0, 0, 0, 380, [(0, "#5a6a94"), (0.45, "#e6a08a"), (1, "#fbd88a")]),
            rad("sun", 180, 330, 200, [(0, "#fff0c0", 0.9), (1, "#fff0c0", 0)])]
    b = [R(0, 0, 360, 640, fill="url(#sky)", stroke=None)]
    b.append(C(180, 330, 200, fill="url(#sun)", stroke=None))
    b.append(C(180, 334, 34, fill="#fff3cc", stroke=None))
    b.append(P("M0 150 Q120 130 240 146 Q300 154 360 140 L360 148 Q300 164 240 154 Q120 140 0 160 Z",
               fill="#f3b89a", stroke=None, fill_opacity=0.6))
    b.append(P("M260 100 q5 -5 10 0 q5 -5 10 0 M286 116 q4 -4 8 0 q4 -4 8 0", stroke="#4a3a58", sw=2))
    b.append(P("M0 344 Q80 322 160 338 Q260 318 360 334 L360 640 L0 640 Z", fill="#b49a98", stroke=None))
    b.append(tree_row(rnd, 0, 150, 352, 6, 10, "#9a9484", step=(8, 14), jitter=4, ybottom=640))
    b.append(tree_row(rnd, 212, 360, 352, 6, 10, "#9a9484", step=(8, 14), jitter=4, ybottom=640))
    b.append(tree_row(rnd, -10, 140, 420, 14, 24, "#6c8058", outline=OL, sw=1.5, step=(18, 26), jitter=20, ybottom=640))
    b.append(tree_row(rnd, 224, 370, 420, 14, 24, "#6c8058", outline=OL, sw=1.5, step=(18, 26), jitter=20, ybottom=640))
    b.append(R(0, 420, 360, 220, fill="#6f7c4a", stroke=None))
    # the old road to the horizon
    b.append(P("M178 340 L184 340 L330 640 L40 640 Z", fill="#7a7078", stroke=OL, sw=2))
    b.append(P("M180 340 L70 640 M182 340 L300 640", stroke="#a09498", sw=3))
    d = []
    for i in range(9):
        t0 = (i / 9.0) ** 1.7
        t1 = ((i + 0.5) / 9.0) ** 1.7
        d.append(f"M{n(181)} {n(340 + 300 * t0)} L{n(181)} {n(340 + 300 * t1)}")
    b.append(P(" ".join(d), stroke="#f1e2b0", sw=4))
    b.append(P("M120 560 L150 580 L140 610 M240 480 L228 500", stroke=OL, sw=2, stroke_opacity=0.6))
    for x, y, sc in ((120, 520, 1), (250, 500, -1), (90, 600, 1), (280, 590, -1)):
        b.append(P(f"M{x} {y} q{3 * sc} -12 {7 * sc} -14 M{x + 3 * sc} {y} q{2 * sc} -9 {9 * sc} -8 "
                   f"M{x + 6 * sc} {y} q{4 * sc} -7 {12 * sc} -5", stroke=MOSS_L, sw=2.6))
    b.append(PG([(150, 340), (212, 340), (300, 640), (60, 640)], fill="#fff0c0", stroke=None, fill_opacity=0.12))
    b.append(EL(190, 578, 50, 6, fill=OL, stroke=None, fill_opacity=0.25))
    b.append(figure_back(170, 578, 1.25, pack=True, step=4))
    b.append(dog_back(222, 578, 0.9, tail_up=True))
    return svg(360, 640, b, defs)


def kneeler(x, y, s, suit=HERO, sw=2.6):
    """Him kneeling, seen from the side (facing right), planting a seedling."""
    dark = mix(suit, "#1e1620", 0.32)
    b = []
    b += thick("M0 -30 L-4 -4 L-26 -4", 10, dark, ow=sw)
    b.append(EL(-30, -5, 7, 5, fill="#4a3c36", sw=sw))
    b += thick("M10 -60 L0 -30", 22, suit, ow=sw)
    b += thick("M0 -30 L20 -24 L22 -4", 10, suit, ow=sw)
    b.append(EL(26, -3, 9, 4.5, fill="#4a3c36", sw=sw))
    b += thick("M12 -56 L26 -34 L36 -12", 7, suit, ow=sw)
    b.append(C(38, -9, 4.5, fill=SKIN, sw=sw))
    b.append(P("M-8 -38 Q2 -34 10 -36", stroke=GREY_DD, sw=4))
    b.append(C(20, -76, 13, fill=SKIN, sw=sw))
    b.append(P("M8 -78 Q8 -92 22 -92 Q34 -92 34 -80 Q22 -84 8 -78 Z", fill=suit, sw=sw))
    b.append(P("M30 -82 L42 -80", stroke=OL, sw=3))
    b.append(P("M8 -78 Q8 -70 12 -68 L14 -78 Z", fill=HAIR, sw=sw * 0.8))
    b.append(C(13, -75, 3, fill=SKIN, sw=sw * 0.8))
    b.append(C(27, -76, 1.8, fill=OL, stroke=None))
    b.append(P("M25 -70 Q29 -68 31 -71", stroke=OL, sw=1.6))
    return G(b, transform=f"translate({n(x)} {n(y)}) scale({n(s)})")


def seedlings(pts):
    """Many small seedlings (x, y, scale) as three merged paths."""
    st, lv, so = [], [], []
    for x, y, k in pts:
        st.append(f"M{n(x)} {n(y)}l0 {n(-10 * k)}")
        lv.append(f"M{n(x)} {n(y - 8 * k)}q{n(-10 * k)} {n(-6 * k)} {n(-12 * k)} {n(2 * k)}q{n(6 * k)} {n(2 * k)} {n(12 * k)} {n(-2 * k)}Z"
                  f"M{n(x)} {n(y - 10 * k)}q{n(8 * k)} {n(-8 * k)} {n(12 * k)} 0q{n(-6 * k)} {n(3 * k)} {n(-12 * k)} 0Z")
        so.append(f"M{n(x - 6 * k)} {n(y)}a{n(6 * k)} {n(2 * k)} 0 1 0 {n(12 * k)} 0a{n(6 * k)} {n(2 * k)} 0 1 0-{n(12 * k)} 0Z")
    return [P("".join(so), fill="#4a3426", stroke=None), P("".join(st), stroke=MOSS_D, sw=2.2),
            P("".join(lv), fill=MOSS_L, sw=1.5)]


def ed_08():
    rnd = Rand(808)
    defs = [lin("sky", 0, 0, 0, 400, [(0, "#7aa7b0"), (1, "#e9dcb8")])]
    b = [R(0, 0, 360, 640, fill="url(#sky)", stroke=None)]
    b.append(C(70, 90, 22, fill="#fff4d0", stroke=None))
    b.append(C(70, 90, 40, fill="#fff4d0", stroke=None, fill_opacity=0.25))
    b.append(P("M160 80 Q200 66 240 80 Q270 70 300 84 Q250 92 160 88 Z", fill="#f6f2e6", stroke=None, fill_opacity=0.8))
    b += ruin_block(230, 220, 50, 140, "#a7a0a4", "#8a8290", 18, 1.6)
    b += ruin_block(286, 250, 44, 110, "#b1aaae", "#8a8290", 12, 1.6)
    b += ruin_block(20, 260, 40, 100, "#b1aaae", "#8a8290", 14, 1.6)
    b.append(tree_row(rnd, 0, 360, 364, 10, 18, "#7d9462", outline=OL, sw=1.5, step=(14, 24), jitter=10, ybottom=640))
    b.append(R(0, 380, 360, 260, fill="#8a6c4c", stroke=None))
    b.append(P("M0 380 Q180 372 360 382", stroke=OL, sw=2))
    # a shelter going up: a frame of logs, half roofed
    g = []
    g += thick("M0 0 L60 -110 L120 0", 8, WOOD, ow=2.5)
    g += thick("M40 0 L100 -110 L160 0", 8, WOOD, ow=2.5)
    g += thick("M60 -110 L100 -110", 7, WOOD_L, ow=2.5)
    g.append(PG([(60, -110), (100, -110), (140, -36), (100, -36)], fill=MOSS, stroke=OL, sw=2.5))
    g.append(P("M80 -110 L120 -36 M70 -92 L110 -92 M84 -66 L124 -66", stroke=MOSS_D, sw=2))
    g += thick("M14 -28 L140 -28", 6, WOOD_L, ow=2.5)
    b.append(G(g, transform="translate(40 430)"))
    b += thick("M196 434 L236 420", 8, WOOD, ow=2.5)
    b += thick("M200 444 L244 436", 8, WOOD_D, ow=2.5)
    # furrows and seedlings
    pts = []
    for k, y in enumerate((470, 510, 560, 620)):
        b.append(P(f"M0 {y} Q180 {y - 8} 360 {y}", stroke="#6a5038", sw=4 + k))
        for i in range(9 - k * 2 + 3):
            x = 14 + i * (360 / (9 - k * 2 + 3)) + (k % 2) * 10
            if k >= 2 and 210 < x < 320:
                continue
            pts.append((x, y - 2 - 4 * (1 - abs(x - 180) / 180.0), 0.8 + 0.3 * k))
    b += seedlings(pts)
    b.append(G(item_green(), transform="translate(304 520) scale(0.35)"))
    b.append(G(item_water(), transform="translate(308 560) scale(0.3)"))
    b.append(EL(256, 590, 50, 7, fill=OL, stroke=None, fill_opacity=0.25))
    b.append(kneeler(246, 590, 1.3))
    b += seedlings([(296, 588, 1.4)])
    # the dog resting beside him
    b.append(EL(170, 606, 26, 11, fill=DOG, stroke=OL, sw=2.4))
    b.append(C(150, 598, 10, fill=DOG, stroke=OL, sw=2.4))
    b.append(P("M142 592 Q136 604 144 606 Q148 600 146 592 Z", fill=DOG_D, stroke=OL, sw=2))
    b.append(C(146, 597, 1.6, fill=OL, stroke=None))
    b.append(P("M196 604 Q208 596 210 588", stroke=OL, sw=6))
    b.append(P("M196 604 Q208 596 210 588", stroke=DOG, sw=3))
    b.append(spark_field(rnd, 10, 20, 120, 340, 360, "#ffffff", 0.8, 1.6, 0.5))
    return svg(360, 640, b, defs)


def ed_09():
    rnd = Rand(909)
    defs = [rad("bg", 180, 330, 420, [(0, "#3a5a6a"), (0.6, "#1e2436"), (1, "#0e1020")]),
            rad("core", 180, 400, 170, [(0, "#fff6d6", 0.95), (0.4, "#f6c870", 0.5), (1, "#f6c870", 0)]),
            lin("beam", 150, 0, 210, 0, [(0, "#fff0c0", 0), (0.5, "#fff6dc", 0.7), (1, "#fff0c0", 0)])]
    b = [R(0, 0, 360, 640, fill="url(#bg)", stroke=None)]
    # the swirl of light: arcs of a spiral around the machine
    cols = ("#f6c870", "#9fd4c8", "#fff2d0", "#e39a78", "#b8d88a")
    for k in range(14):
        a0 = k * 2.4
        r0 = 40 + k * 17
        pts = []
        for i in range(12):
            t = a0 + i * 0.27
            r = r0 + i * 6.7
            pts.append((180 + r * math.cos(t), 330 + r * 0.9 * math.sin(t)))
        d = "M" + "L".join(f"{round(x)} {round(y)}" for x, y in pts)
        b.append(P(d, stroke=cols[k % 5], sw=3 + (k % 3) * 2, stroke_opacity=0.35 + 0.05 * (k % 4)))
    b.append(R(150, 0, 60, 420, fill="url(#beam)", stroke=None))
    b.append(C(180, 400, 170, fill="url(#core)", stroke=None))
    # glimpses of the world turning in the light
    b.append(G(item_green(), transform="translate(36 120) scale(0.42) rotate(-16 64 64)"))
    b.append(G(item_water(), transform="translate(250 150) scale(0.38) rotate(14 64 64)"))
    b.append(G(item_cake(), transform="translate(270 300) scale(0.36) rotate(-10 64 64)"))
    b.append(G(item_letterset(), transform="translate(150 70) scale(0.36) rotate(-6 64 64)"))
    b.append(G(platform(lamps_on=True, glow=True), transform="translate(40 410) scale(1.17)"))
    b.append(EL(180, 474, 70, 18, fill="#fff6d6", stroke=None, fill_opacity=0.35))
    b.append(spark_field(rnd, 50, 10, 20, 350, 620, "#fff6dc", 0.6, 2.0, 0.85))
    b.append(figure_back(180, 600, 0.9))
    b.append(dog_back(226, 602, 0.7))
    return svg(360, 640, b, defs)


def ed_09_02():
    rnd = Rand(910)
    defs = [lin("sky", 0, 0, 0, 420, [(0, "#8cc0d0"), (0.7, "#f1e6c4"), (1, "#f8dca0")]),
            lin("river", 0, 470, 0, 640, [(0, "#8cc6cc"), (1, "#5a9aa8")])]
    b = [R(0, 0, 360, 640, fill="url(#sky)", stroke=None)]
    b.append(C(90, 140, 30, fill="#fff6d6", stroke=None))
    b.append(C(90, 140, 56, fill="#fff6d6", stroke=None, fill_opacity=0.25))
    b.append(P("M200 90 Q240 76 280 92 Q310 82 340 96 Q290 104 200 100 Z", fill="#ffffff", stroke=None, fill_opacity=0.8))
    b.append(P("M190 150 q5 -5 10 0 q5 -5 10 0 M216 162 q4 -4 8 0 q4 -4 8 0 M150 120 q4 -4 8 0 q4 -4 8 0",
               stroke="#4a5a68", sw=2))
    # far towers, renewed: pale, with green terraces
    far = ((20, 250, 34, 120), (60, 210, 40, 160), (108, 240, 30, 130), (150, 190, 44, 180), (200, 230, 36, 140),
           (244, 200, 40, 170), (292, 240, 34, 130), (330, 220, 40, 150))
    for x, y, w, h in far:
        b.append(R(x, y, w, h, fill="#d8dcd6", stroke=OL, sw=1.6, rx=3))
        b.append(P("".join(f"M{x + 5} {yy}h{w - 10}v6h{10 - w}Z" for yy in range(int(y + 14), int(y + h - 10), 14)),
                   fill="#a9c2c4", stroke=None))
        b.append(P(f"M{x - 2} {y} q{w / 4} -10 {w / 2} -4 q{w / 4} -8 {w / 2 + 4} 4 Z", fill=MOSS_L, stroke=OL, sw=1.4))
        b.append(R(x, y + h * 0.45, w, 6, fill=MOSS_L, stroke=None))
    # a wind turbine
    b.append(P("M300 190 L302 120 L304 190 Z", fill="#f4f4ee", stroke=OL, sw=1.4))
    b.append(P("M302 120 L302 88 M302 120 L330 136 M302 120 L274 136", stroke=OL, sw=4))
    b.append(P("M302 120 L302 88 M302 120 L330 136 M302 120 L274 136", stroke="#f4f4ee", sw=2))
    # the motorway, repaired, with trees along it
    b.append(P("M0 372 L360 356 L360 372 L0 388 Z", fill="#c9c2b8", stroke=OL, sw=2))
    for px in (40, 120, 200, 280):
        b.append(R(px - 5, 380 - px * 0.044, 10, 40, fill="#a8a098", stroke=OL, sw=1.6))
    b.append(tree_row(rnd, 0, 360, 372, 6, 10, "#7fae5a", outline=OL, sw=1.2, step=(12, 18), jitter=2))
    # nearer buildings with roof gardens and solar panels
    near = ((0, 330, 70, 160, "#e9dcc4"), (84, 360, 60, 130, "#d9c3a8"), (230, 340, 70, 150, "#e9dcc4"),
            (300, 310, 70, 180, "#d9c3a8"))
    for x, y, w, h, c in near:
        b.append(R(x, y, w, h, fill=c, stroke=OL, sw=2))
        d = []
        for yy in range(int(y + 18), int(y + h - 16), 22):
            for xx in range(int(x + 8), int(x + w - 14), 18):
                d.append(f"M{xx} {yy}h10v12h-10Z")
        b.append(P("".join(d), fill="#9fc8cc", sw=1.4))
        b.append(PG([(x + 6, y - 2), (x + w / 2, y - 2), (x + w / 2 - 6, y - 10), (x + 12, y - 10)], fill=TEAL_D, stroke=OL, sw=1.4))
        b.append(tree_row(rnd, x + w / 2 + 2, x + w - 4, y, 5, 8, "#7fa552", step=(8, 12), jitter=2))
    b.append(tree_row(rnd, 130, 240, 480, 14, 22, "#6c9a50", outline=OL, sw=1.5, step=(16, 22), jitter=10, ybottom=500))
    # river and park
    b.append(R(0, 470, 360, 170, fill="url(#river)", stroke=None))
    b.append(P("M0 500 Q90 490 180 504 Q270 516 360 500 M20 540 Q100 532 160 544 M200 560 Q280 550 340 562",
               stroke="#e6f4f0", sw=2.5, stroke_opacity=0.6))
    b.append(P("M0 470 Q180 462 360 470", stroke=OL, sw=2))
    b.append(P("M0 580 Q120 560 240 576 Q300 584 360 570 L360 640 L0 640 Z", fill="#7fae5a", stroke=OL, sw=2))
    b += garden(rnd, 10, 14, 36, 604, -10, 20, 10, ("#e98a9a", AMBER_L, "#fbf2e4", "#b48ac9"), 1.8, stems=False)
    b.append(figure_back(70, 600, 0.55, suit=HERO))
    b.append(figure_back(100, 602, 0.5, suit=RUST))
    b.append(figure_back(290, 596, 0.52, suit=MOSS))
    return svg(360, 640, b, defs)


def gen_endings():
    out("Ending/ED_01.svg", ed_01())
    out("Ending/ED_02.svg", ed_02())
    out("Ending/ED_02_02.svg", ed_02_02())
    out("Ending/ED_03.svg", ed_03())
    out("Ending/ED_04.svg", ed_04())
    out("Ending/ED_05.svg", ed_05())
    out("Ending/ED_06.svg", ed_06())
    out("Ending/ED_07.svg", ed_07())
    out("Ending/ED_08.svg", ed_08())
    out("Ending/ED_09.svg", ed_09())
    out("Ending/ED_09_02.svg", ed_09_02())


# ====================================================================
# UI pieces
# ====================================================================

def gen_ui():
    out("UI/Panel.svg", svg(200, 120, [
        R(2, 2, 196, 116, fill="#f3ecdf", sw=3, rx=14),
        R(7, 7, 186, 106, stroke="#d9ccb6", sw=1.5, rx=10),
    ]))
    out("UI/Button.svg", svg(160, 48, [
        R(2, 2, 156, 44, fill=TEAL_D, stroke=None, rx=16),
        R(2, 2, 156, 40, fill=TEAL, stroke=None, rx=16),
        P("M14 9 L146 9", stroke="#ffffff", sw=3, stroke_opacity=0.25),
        R(2, 2, 156, 44, sw=3, rx=16),
    ]))
    # The gauges: full-colour tracks (drawn untinted) and near-white fills the code tints.
    out("UI/CircleBG.svg", svg(64, 64, [
        C(32, 33.5, 30, fill=OL, stroke=None, fill_opacity=0.3),
        C(32, 32, 29.5, fill="url(#ring)", stroke=None),
        C(32, 32, 25, fill=GREY_DD, sw=2),
        C(32, 33, 22, fill=OL, stroke=None, fill_opacity=0.35),
        P("M12 24 A22 22 0 0 1 40 10", stroke="#ffffff", sw=1.6, stroke_opacity=0.35),
        C(32, 32, 29.5, sw=2.5),
    ], [lin("ring", 0, 2, 0, 62, [(0, "#dcb574"), (1, "#7a5a2e")])]))
    out("UI/CircleFill.svg", svg(64, 64, [
        C(32, 32, 23, fill="#fff8ec", stroke=None),
        P("M9 32 A23 23 0 0 0 55 32 A23 18 0 0 1 9 32 Z", fill="#b8aa98", stroke=None, fill_opacity=0.6),
        P("M16 22 A19 19 0 0 1 36 13", stroke="#ffffff", sw=3, stroke_opacity=0.8),
    ]))
    out("UI/BarBG.svg", svg(256, 24, [
        R(1.5, 2.5, 253, 21, fill=OL, stroke=None, rx=10.5, fill_opacity=0.3),
        R(1.5, 1.5, 253, 21, fill="url(#ring)", stroke=None, rx=10.5),
        R(4.5, 4.5, 247, 15, fill=GREY_DD, sw=1.6, rx=7.5),
        R(6, 6, 244, 5, fill=OL, stroke=None, rx=2.5, fill_opacity=0.3),
        R(1.5, 1.5, 253, 21, sw=3, rx=10.5),
    ], [lin("ring", 0, 1, 0, 23, [(0, "#dcb574"), (1, "#7a5a2e")])]))
    out("UI/BarFill.svg", svg(256, 24, [
        R(0, 0, 256, 24, fill="#fff8ec", stroke=None, rx=12),
        R(4, 4, 248, 5, fill="#ffffff", stroke=None, rx=2.5, fill_opacity=0.7),
        R(0, 16, 256, 8, fill="#d6c8b2", stroke=None, rx=4, fill_opacity=0.5),
    ]))
    out("UI/IconHP.svg", svg(24, 24, [
        P("M12 21 Q3 15 2.5 9 Q2.5 4 7 3.5 Q10 3.5 12 6.5 Q14 3.5 17 3.5 Q21.5 4 21.5 9 Q21 15 12 21 Z",
          fill="#d0553f", sw=1.6),
        P("M6 8 Q6.5 6 8.5 6", stroke="#ffffff", sw=1.6, stroke_opacity=0.7),
    ]))
    star = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = 10 if i % 2 == 0 else 4.4
        star.append((12 + r * math.cos(a), 12.8 + r * math.sin(a)))
    out("UI/IconEXP.svg", svg(24, 24, [PG(star, fill=MOSS_L, sw=1.6),
                                       C(10, 10, 1.3, fill="#ffffff", stroke=None, fill_opacity=0.7)]))
    out("UI/IconEN.svg", svg(24, 24, [
        PG([(14, 2), (4.5, 13.5), (11, 13.5), (9, 22), (19.5, 9.5), (13, 9.5), (15.5, 2)], fill=AMBER, sw=1.6),
    ]))
    out("UI/Coin.svg", svg(24, 24, [
        C(12, 12, 10, fill=AMBER, sw=1.6),
        C(12, 12, 6.8, stroke=AMBER_D, sw=1.4),
        P("M9.5 8.5 L14.5 8.5 L12 12 L14.5 15.5 L9.5 15.5 L12 12 Z", fill=AMBER_D, stroke=None),
        P("M6 9 Q7 6 10 5", stroke="#ffffff", sw=1.4, stroke_opacity=0.7),
    ]))
    out("UI/FF.svg", svg(64, 64, [
        PG([(8, 14), (32, 32), (8, 50)], fill="#f3ecdf", sw=3),
        PG([(30, 14), (54, 32), (30, 50)], fill="#f3ecdf", sw=3),
    ]))


# ====================================================================
# The UI kit: panels, buttons, banners and small marks, drawn as the
# station's own things (worn paper in brass frames, rust and teal).
# Sizes are canvas units (the canvas is 360 x 640).
# ====================================================================

BRASS = "#b88a4a"; BRASS_L = "#dcb574"; BRASS_D = "#7a5a2e"
PAPER = "#f1e7d3"; PAPER_D = "#dccbad"; PAPER_L = "#faf4e8"


def rivet(x, y, r=2.6):
    return [C(x, y, r, fill=BRASS_L, sw=1.4), C(x - r * 0.3, y - r * 0.3, r * 0.35, fill="#ffffff", stroke=None,
                                                 fill_opacity=0.7)]


def brass_plate(w, h, rx, frame=8, inner_rx=None, paper=PAPER, rivets=True, seed=1):
    """A brass frame holding a sheet of worn paper; the paper is the calm area for text."""
    ir = inner_rx if inner_rx is not None else max(2, rx - frame * 0.6)
    b = []
    b.append(R(2, 4, w - 4, h - 4, fill=OL, stroke=None, rx=rx, fill_opacity=0.35))   # drop shadow
    b.append(R(2, 2, w - 4, h - 5, fill="url(#brass)", sw=3, rx=rx))
    b.append(P(f"M{n(rx + 2)} 5 L{n(w - rx - 2)} 5", stroke="#ffffff", sw=1.6, stroke_opacity=0.35))
    b.append(R(frame, frame, w - 2 * frame, h - 2 * frame - 3, fill=paper, sw=2, rx=ir))
    # paper wear: a soft stain, a darker lower edge, an inner shadow along the top
    rnd = Rand(seed)
    for _ in range(3):
        cx = rnd.u(frame + 20, w - frame - 20)
        cy = rnd.u(frame + 16, h - frame - 16)
        b.append(EL(cx, cy, rnd.u(14, 30), rnd.u(8, 16), fill=PAPER_D, stroke=None, fill_opacity=0.28))
    b.append(R(frame + 1, h - frame - 3 - 10, w - 2 * frame - 2, 9, fill=PAPER_D, stroke=None, rx=ir,
               fill_opacity=0.45))
    b.append(P(f"M{n(frame + ir)} {n(frame + 2.5)} L{n(w - frame - ir)} {n(frame + 2.5)}", stroke=OL, sw=2,
               stroke_opacity=0.12))
    b.append(R(frame, frame, w - 2 * frame, h - 2 * frame - 3, sw=2, rx=ir))
    if rivets:
        m = frame * 0.5 + 1
        for x, y in ((m + 1, m + 1), (w - m - 1, m + 1), (m + 1, h - m - 3), (w - m - 1, h - m - 3)):
            b += rivet(x, y, 2.2 if frame < 9 else 2.6)
    defs = [lin("brass", 0, 0, 0, h, [(0, BRASS_L), (0.45, BRASS), (1, BRASS_D)])]
    return b, defs


def panel_large():
    w, h = 320, 460
    b, defs = brass_plate(w, h, 16, frame=10, seed=7)
    # the window for the item's picture: a lighter recessed pane, 156 x 150 around y 30..170
    x0, y0, x1, y1 = 82, 24, 238, 176
    defs.append(rad("pane", 160, 92, 96, [(0, "#fffaf0"), (0.7, PAPER_L), (1, "#efe2c8")]))
    b.append(R(x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8, fill=BRASS_D, sw=2, rx=12))
    b.append(R(x0, y0, x1 - x0, y1 - y0, fill="url(#pane)", sw=2, rx=9))
    b.append(P(f"M{x0 + 8} {y0 + 3} L{x1 - 8} {y0 + 3}", stroke=OL, sw=3, stroke_opacity=0.1))
    b.append(EL(160, y1 - 18, 52, 7, fill=OL, stroke=None, fill_opacity=0.08))
    # corner marks of an instrument plate
    for cx, cy, sx, sy in ((x0 + 6, y0 + 6, 1, 1), (x1 - 6, y0 + 6, -1, 1), (x0 + 6, y1 - 6, 1, -1),
                           (x1 - 6, y1 - 6, -1, -1)):
        b.append(P(f"M{cx} {cy + 8 * sy} L{cx} {cy} L{cx + 8 * sx} {cy}", stroke=BRASS, sw=1.6, stroke_opacity=0.7))
    # a ruled divider under the window, with a small brass diamond
    b.append(P("M34 194 L142 194 M178 194 L286 194", stroke=BRASS_D, sw=1.4, stroke_opacity=0.55))
    b.append(PG([(160, 188), (167, 194), (160, 200), (153, 194)], fill=BRASS, sw=1.4))
    # faint ledger lines lower down, where the price and count sit
    b.append(P("M34 380 L286 380", stroke=BRASS_D, sw=1.2, stroke_opacity=0.35, stroke_dasharray="4 4"))
    return svg(w, h, b, defs)


def panel_small():
    w, h = 300, 120
    b, defs = brass_plate(w, h, 14, frame=8, seed=11)
    b.append(P("M30 20 L270 20", stroke=BRASS_D, sw=1.2, stroke_opacity=0.3))
    return svg(w, h, b, defs)


def list_frame():
    w, h = 360, 180
    defs = [lin("tray", 0, 0, 0, h, [(0, mix(WOOD_D, OL, 0.25)), (1, mix(WOOD_D, OL, 0.6))]),
            lin("rail", 0, 0, 0, 16, [(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)])]
    b = [R(0, 10, w, h - 10, fill="url(#tray)", stroke=None)]
    # planks of the tray, quiet so the cells read over them
    for y in (58, 106, 154):
        b.append(L(0, y, w, y, stroke=OL, sw=2, stroke_opacity=0.35))
        b.append(L(0, y + 2, w, y + 2, stroke=WOOD_L, sw=1, stroke_opacity=0.12))
    rnd = Rand(23)
    for i in range(9):
        x = rnd.u(10, w - 10)
        y = 10 + 48 * (i % 3) + rnd.u(10, 36)
        b.append(P(f"M{n(x)} {n(y)} q{n(rnd.u(8, 18))} {n(rnd.u(-2, 2))} {n(rnd.u(20, 34))} 0", stroke=WOOD,
                   sw=1.2, stroke_opacity=0.25))
    # an inner shadow under the rail
    b.append(R(0, 14, w, 12, fill=OL, stroke=None, fill_opacity=0.3))
    # the brass rail along the top edge, with rivets
    b.append(R(-4, 2, w + 8, 14, fill="url(#rail)", sw=3, rx=4))
    b.append(P("M4 5.5 L356 5.5", stroke="#ffffff", sw=1.4, stroke_opacity=0.35))
    for x in (14, 100, 180, 260, 346):
        b += rivet(x, 9.5, 2.2)
    return svg(w, h, b, defs)


def item_cell():
    w = 72
    defs = [rad("cell", 36, 34, 36, [(0, PAPER_L), (0.75, PAPER), (1, PAPER_D)])]
    b = [R(3, 5, 66, 65, fill=OL, stroke=None, rx=12, fill_opacity=0.35),
         R(3, 3, 66, 64, fill=BRASS, sw=2.5, rx=12),
         P("M12 5.5 L60 5.5", stroke="#ffffff", sw=1.4, stroke_opacity=0.4),
         R(7, 7, 58, 56, fill="url(#cell)", sw=1.8, rx=8),
         P("M13 9.5 L59 9.5", stroke=OL, sw=2.4, stroke_opacity=0.1),
         R(3, 3, 66, 64, sw=2.5, rx=12)]
    return svg(w, w, b, defs)


def pressable(w, h, rx, face_top, face_bot, lip, rim=None, icon=None):
    """A button with a lip under it: the face sits 4 units above its shadowed base."""
    defs = [lin("face", 0, 2, 0, h - 6, [(0, face_top), (1, face_bot)])]
    b = [R(2, 5, w - 4, h - 5, fill=OL, stroke=None, rx=rx, fill_opacity=0.3),
         R(2, 2, w - 4, h - 5, fill=lip, stroke=None, rx=rx),
         R(2, 2, w - 4, h - 9, fill="url(#face)", stroke=None, rx=rx),
         P(f"M{n(rx + 2)} 6.5 L{n(w - rx - 2)} 6.5", stroke="#ffffff", sw=2.4, stroke_opacity=0.3),
         R(2, 2, w - 4, h - 5, sw=3, rx=rx)]
    if rim:
        b.insert(4, R(5, 5, w - 10, h - 15, stroke=rim, sw=1.2, rx=max(1, rx - 3), stroke_opacity=0.5))
    return b + (icon or []), defs


def round_button(d, face_top, face_bot, lip, icon):
    r = d / 2 - 2
    c = d / 2
    defs = [lin("face", 0, 2, 0, d - 6, [(0, face_top), (1, face_bot)]),
            lin("ring", 0, 0, 0, d, [(0, BRASS_L), (1, BRASS_D)])]
    b = [C(c, c + 2, r, fill=OL, stroke=None, fill_opacity=0.3),
         C(c, c, r - 0.5, fill="url(#ring)", stroke=None),
         C(c, c + 1.5, r - 4.5, fill=lip, stroke=None),
         C(c, c - 0.5, r - 5, fill="url(#face)", stroke=None),
         P(f"M{n(c - r * 0.55)} {n(c - r * 0.5)} A{n(r - 8)} {n(r - 8)} 0 0 1 {n(c + r * 0.3)} {n(c - r * 0.72)}",
           stroke="#ffffff", sw=2, stroke_opacity=0.35),
         C(c, c, r - 4.5, sw=1.6, stroke_opacity=0.8),
         C(c, c, r, sw=2.5)]
    return svg(d, d, b + icon, defs)


def gen_ui_kit():
    out("UI/PanelLarge.svg", panel_large())
    out("UI/PanelSmall.svg", panel_small())
    out("UI/ListFrame.svg", list_frame())
    out("UI/ItemCell.svg", item_cell())

    b, defs = pressable(150, 52, 16, RUST_L, RUST, RUST_D, rim=AMBER_L)
    b.append(P("M122 20 L130 25 L122 30", stroke=CREAM, sw=3, stroke_opacity=0.8))   # a small "onward" chevron
    out("UI/ButtonPrimary.svg", svg(150, 52, b, defs))
    b, defs = pressable(120, 52, 16, mix(TEAL_D, GREY, 0.35), TEAL_DD, mix(TEAL_DD, OL, 0.5), rim=TEAL_L)
    out("UI/ButtonSecondary.svg", svg(120, 52, b, defs))

    teal = (mix(TEAL, TEAL_L, 0.2), TEAL_D, TEAL_DD)
    out("UI/ButtonMenu.svg", round_button(52, *teal, [
        P(f"M17 {y} L35 {y}", stroke=CREAM, sw=3.4) for y in (18.5, 25, 31.5)]))
    out("UI/ButtonTalk.svg", round_button(52, *teal, [
        P("M15 17 Q15 13 19 13 L33 13 Q37 13 37 17 L37 27 Q37 31 33 31 L25 31 L19 37 L20 31 L19 31 "
          "Q15 31 15 27 Z", fill=CREAM, sw=2),
        C(20.5, 22, 1.8, fill=TEAL_D, stroke=None), C(26, 22, 1.8, fill=TEAL_D, stroke=None),
        C(31.5, 22, 1.8, fill=TEAL_D, stroke=None)]))
    b, defs = pressable(96, 44, 19, mix(GREY_D, TEAL_D, 0.4), GREY_DD, mix(GREY_DD, OL, 0.5))
    b += [PG([(64, 14), (72, 19.5), (64, 25)], fill=CREAM, sw=1.6),
          PG([(73, 14), (81, 19.5), (73, 25)], fill=CREAM, sw=1.6)]
    out("UI/ButtonSkip.svg", svg(96, 44, b, defs))
    out("UI/ButtonReward.svg", round_button(64, *teal, [
        PG([(35, 10), (18, 33), (29, 33), (25, 52), (44, 27), (33, 27), (38, 10)], fill=AMBER_L, sw=2.4),
        P("M30 15 L23 27", stroke="#ffffff", sw=1.6, stroke_opacity=0.6),
        C(46, 45, 9, fill=RUST, sw=2),
        PG([(43.5, 40.5), (51, 45), (43.5, 49.5)], fill=CREAM, sw=1.2)]))

    out("UI/TitleCard.svg", title_card())
    out("UI/BannerTransport.svg", banner_transport())
    out("UI/BannerError.svg", banner_error())
    out("UI/Noise.svg", noise())
    out("UI/ScrollTrack.svg", svg(6, 140, [
        R(0.75, 0.75, 4.5, 138.5, fill=OL, stroke=None, rx=2.25, fill_opacity=0.4),
        L(3, 4, 3, 136, stroke=PAPER_D, sw=1, stroke_opacity=0.25)]))
    out("UI/ScrollThumb.svg", svg(6, 40, [
        R(0.75, 0.75, 4.5, 38.5, fill=BRASS, sw=1.2, rx=2.25),
        L(2.4, 4, 2.4, 34, stroke="#ffffff", sw=1, stroke_opacity=0.45)]))

    out("Fukidashi/Next.svg", svg(12, 10, [PG([(1.5, 1.5), (10.5, 1.5), (6, 8.5)], fill="#2b2b33",
                                              stroke="#2b2b33", sw=1.4)]))
    out("Effects/Dust.svg", svg(8, 8, [C(4, 4, 4, fill="url(#mote)", stroke=None)], [
        rad("mote", 4, 4, 4, [(0, "#fff6e2", 0.95), (0.45, "#fbe6c0", 0.6), (1, "#f7d891", 0)])]))
    out("Machine/Light.svg", svg(24, 24, [
        C(12, 12, 12, fill="url(#halo)", stroke=None),
        C(12, 12, 5.2, fill=GREY_DD, sw=1.6),
        C(12, 12, 3.6, fill="url(#lens)", stroke=None),
        C(10.8, 10.8, 1.2, fill="#ffffff", stroke=None, fill_opacity=0.85)], [
        rad("halo", 12, 12, 12, [(0, AMBER_L, 0.9), (0.35, AMBER, 0.55), (0.7, "#7fd3c4", 0.18),
                                 (1, "#7fd3c4", 0)]),
        rad("lens", 11, 11, 4, [(0, "#fff6d8"), (0.6, AMBER_L), (1, AMBER)])]))
    out("Machine/Beam.svg", beam())
    out("Sison/Eyelids.svg", eyelids())


def title_card():
    w, h = 320, 200
    defs = [lin("band", 0, 80, 0, 140, [(0, PAPER_L), (1, PAPER_D)]),
            lin("brass", 0, 0, 0, 80, [(0, BRASS_L), (1, BRASS_D)]),
            rad("dial", 160, 40, 30, [(0, PAPER_L), (1, PAPER)])]
    b = []
    # the parcel string, tied round the band and up to the clock
    b.append(P("M160 70 L160 146", stroke=RUST_D, sw=4))
    b.append(P("M160 70 L160 146", stroke=RUST_L, sw=1.6))
    # ribbon tails behind the band
    for s in (1, -1):
        x = 160 - s * 150
        b.append(PG([(x + s * 20, 92), (x - s * 8, 92), (x + s * 2, 110), (x - s * 8, 128), (x + s * 20, 128)],
                    fill=RUST, sw=2.5))
        b.append(shade(f"M{x + s * 20} 118 L{x - s * 2} 118 L{x - s * 8} 128 L{x + s * 20} 128 Z", 0.25))
    # the band for the title
    b.append(R(20, 80, 280, 60, fill="url(#band)", sw=3, rx=6))
    b.append(R(26, 86, 268, 48, stroke=BRASS_D, sw=1.4, rx=4, stroke_opacity=0.6))
    b.append(P("M28 83.5 L292 83.5", stroke="#ffffff", sw=1.4, stroke_opacity=0.5))
    # the knot at the band's lower edge
    b.append(P("M160 140 Q146 150 144 160 Q154 154 160 142 Q166 154 176 160 Q174 150 160 140 Z", fill=RUST, sw=2))
    b.append(C(160, 141, 3.4, fill=RUST_L, sw=2))
    # the clock face at the top, in a brass ring with a winding crown
    b.append(R(155, 2, 10, 7, fill=BRASS, sw=2, rx=2))
    b.append(C(160, 40, 32, fill="url(#brass)", sw=3))
    b.append(C(160, 40, 26, fill="url(#dial)", sw=2))
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 20 if i % 3 else 18
        b.append(L(160 + r0 * math.sin(a), 40 - r0 * math.cos(a), 160 + 23 * math.sin(a), 40 - 23 * math.cos(a),
                   stroke=INK, sw=1.8 if i % 3 == 0 else 1.1))
    b.append(P("M160 40 L160 24", stroke=INK, sw=2.4))
    b.append(P("M160 40 L171 46", stroke=RUST_D, sw=2.8))
    b.append(C(160, 40, 2.6, fill=BRASS_D, sw=1.4))
    b.append(light("M140 26 A24 24 0 0 1 156 17 A22 22 0 0 0 143 30 Z", 0.5))
    # little winged sparks either side of the clock: time moving
    for s in (1, -1):
        b.append(P(f"M{160 + s * 40} 34 Q{160 + s * 60} 26 {160 + s * 86} 36", stroke=BRASS_D, sw=2,
                   stroke_opacity=0.8))
        b.append(P(f"M{160 + s * 42} 44 Q{160 + s * 58} 40 {160 + s * 74} 48", stroke=BRASS_D, sw=1.6,
                   stroke_opacity=0.6))
        b.append(C(160 + s * 92, 38, 2.4, fill=AMBER, sw=1.2))
    # a quiet underline for the subtitle
    b.append(P("M70 188 L138 188 M182 188 L250 188", stroke=BRASS_D, sw=1.4, stroke_opacity=0.6))
    b.append(PG([(160, 183), (165, 188), (160, 193), (155, 188)], fill=BRASS, sw=1.2))
    return svg(w, h, b, defs)


def banner_transport():
    w, h = 300, 56
    defs = [lin("strip", 0, 0, w, 0, [(0, TEAL_DD, 0), (0.12, TEAL_DD, 0.92), (0.88, TEAL_DD, 0.92),
                                      (1, TEAL_DD, 0)]),
            lin("glow", 0, 0, w, 0, [(0, "#9fe3d4", 0), (0.5, "#9fe3d4", 0.9), (1, "#9fe3d4", 0)]),
            rad("core", 150, 28, 120, [(0, "#7fd3c4", 0.35), (1, "#7fd3c4", 0)])]
    b = [R(0, 6, w, 44, fill="url(#strip)", stroke=None),
         EL(150, 28, 150, 22, fill="url(#core)", stroke=None),
         R(0, 6, w, 2, fill="url(#glow)", stroke=None),
         R(0, 48, w, 2, fill="url(#glow)", stroke=None),
         R(20, 11, 260, 1, fill="url(#glow)", stroke=None, fill_opacity=0.4),
         R(20, 44, 260, 1, fill="url(#glow)", stroke=None, fill_opacity=0.4)]
    rnd = Rand(31)
    for _ in range(14):
        x = rnd.u(30, 270)
        y = rnd.u(14, 42)
        r = rnd.u(0.6, 1.6)
        b.append(C(x, y, r, fill="#d8f3e6", stroke=None, fill_opacity=round(rnd.u(0.3, 0.8), 2)))
    for x in (26, 274):
        b.append(PG([(x, 22), (x + 4, 28), (x, 34), (x - 4, 28)], fill="#d8f3e6", stroke=None, fill_opacity=0.8))
    return svg(w, h, b, defs)


def clip_convex(pts, x0, y0, x1, y1):
    """Cuts a convex polygon to a rectangle (nanosvg has no clip paths)."""
    def cut(poly, inside, hit):
        res = []
        for i, p in enumerate(poly):
            q = poly[i - 1]
            if inside(p):
                if not inside(q):
                    res.append(hit(q, p))
                res.append(p)
            elif inside(q):
                res.append(hit(q, p))
        return res

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    for inside, hit in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                        (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        pts = cut(pts, inside, hit)
        if not pts:
            break
    return pts


def hazard(x0, y0, x1, y1, step=16):
    b = [R(x0, y0, x1 - x0, y1 - y0, fill=AMBER, stroke=None)]
    hgt = y1 - y0
    x = x0 - hgt
    while x < x1:
        poly = clip_convex([(x, y1), (x + step / 2, y1), (x + step / 2 + hgt, y0), (x + hgt, y0)], x0, y0, x1, y1)
        if len(poly) >= 3:
            b.append(PG(poly, fill=OL, stroke=None, fill_opacity=0.9))
        x += step
    return b


def banner_error():
    w, h = 320, 72
    b = [R(2, 4, w - 4, h - 4, fill=OL, stroke=None, rx=6, fill_opacity=0.35),
         R(2, 2, w - 4, h - 5, fill=mix(RUST_D, OL, 0.45), stroke=None, rx=6)]
    b += hazard(4, 4, w - 4, 14)
    b += hazard(4, h - 15, w - 4, h - 5)
    # glitch: slices of the plate knocked sideways, with the colour split
    b += [R(18, 24, 92, 5, fill="#e0604a", stroke=None, fill_opacity=0.45),
          R(22, 26, 92, 3, fill="#7fd3c4", stroke=None, fill_opacity=0.35),
          R(200, 44, 104, 4, fill="#7fd3c4", stroke=None, fill_opacity=0.35),
          R(206, 46, 70, 3, fill="#e0604a", stroke=None, fill_opacity=0.45),
          R(120, 18, 36, 2, fill=CREAM, stroke=None, fill_opacity=0.35),
          R(250, 30, 40, 2, fill=CREAM, stroke=None, fill_opacity=0.25)]
    b.append(R(2, 2, w - 4, h - 5, sw=3, rx=6))
    # a broken corner: the strip slipped out of line
    b.append(PG([(w - 2, 20), (w + 0, 20), (w + 0, 30), (w - 2, 30)], fill=AMBER, stroke=None))
    b.append(R(-4, 40, 10, 6, fill=AMBER, sw=1.6))
    b.append(R(w - 8, 22, 10, 5, fill="#7fd3c4", sw=1.6, fill_opacity=0.8))
    return svg(w, h, b)


def noise():
    w, h = 180, 320
    rnd = Rand(97)
    b = []
    for _ in range(240):
        x = rnd.u(0, w)
        y = rnd.u(0, h)
        s = rnd.u(1, 3)
        g = int(rnd.u(150, 255))
        b.append(R(x, y, s, rnd.u(0.8, 1.8), fill=rgbhex((g, g, g - 6)), stroke=None,
                   fill_opacity=round(rnd.u(0.25, 0.8), 2)))
    for _ in range(10):
        y = rnd.u(0, h)
        x = rnd.u(-20, w * 0.6)
        b.append(R(x, y, rnd.u(60, 200), rnd.u(0.8, 2.4), fill="#f4f2ee", stroke=None,
                   fill_opacity=round(rnd.u(0.25, 0.6), 2)))
    for _ in range(3):
        y = rnd.u(0, h - 12)
        b.append(R(0, y, w, rnd.u(4, 10), fill="#c9c6c0", stroke=None, fill_opacity=round(rnd.u(0.08, 0.16), 2)))
    return svg(w, h, b)


def beam():
    w, h = 120, 240
    defs = [lin("rise", 0, h, 0, 0, [(0, "#d8f3e6", 0.85), (0.35, "#9fe3d4", 0.5), (0.8, "#7fd3c4", 0.12),
                                     (1, "#7fd3c4", 0)])]
    b = []
    # layers narrowing to a bright core: soft edges without a blur
    for half, op in ((58, 0.35), (48, 0.4), (36, 0.5), (22, 0.6), (10, 0.7)):
        b.append(P(f"M{60 - half} {h - 10} L{60 - half * 0.86} 0 L{60 + half * 0.86} 0 L{60 + half} {h - 10} "
                   f"A{half} 9 0 0 1 {60 - half} {h - 10} Z", fill="url(#rise)", stroke=None, fill_opacity=op))
    b.append(EL(60, h - 10, 56, 9, fill="#d8f3e6", stroke=None, fill_opacity=0.35))
    b.append(EL(60, h - 10, 34, 5, fill="#fff8e6", stroke=None, fill_opacity=0.45))
    rnd = Rand(53)
    for _ in range(18):
        y = rnd.u(20, h - 20)
        x = 60 + rnd.u(-40, 40) * (0.6 + 0.4 * y / h)
        b.append(C(x, y, rnd.u(0.8, 2), fill="#f2fff8", stroke=None, fill_opacity=round(0.2 + 0.6 * y / h, 2)))
    for x, y0, ln in ((38, 120, 60), (80, 80, 90), (56, 40, 70)):
        b.append(L(x, y0 + ln, x, y0, stroke="#f2fff8", sw=1.2, stroke_opacity=0.25))
    return svg(w, h, b, defs)


def eyelids():
    # closed lids over the eyes of sison_head(): ellipses at (65, 67) and (95, 67), 5.2 x 6.6
    b = []
    for ex in (65, 95):
        b.append(EL(ex, 67, 7.2, 8.2, fill=SKIN, stroke=None))
        b.append(shade(f"M{ex - 6.5} 66 Q{ex} 60 {ex + 6.5} 66 Q{ex} 64 {ex - 6.5} 66 Z", 0.12, "#8a3a20"))
        b.append(P(f"M{ex - 6} 67 Q{ex} 72.5 {ex + 6} 67", stroke=OL, sw=2.6))
        b.append(P(f"M{ex - 6} 67 L{ex - 8} 65.5 M{ex + 6} 67 L{ex + 8} 65.5", stroke=OL, sw=1.8))
    return svg(160, 240, b)


# ====================================================================
# main
# ====================================================================

def main():
    gens = [g for k, g in sorted(globals().items()) if k.startswith("gen_") and callable(g)]
    for g in gens:
        g()
    big = []
    for rel, content in sorted(FILES.items()):
        path = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = content.encode("utf-8")
        if len(data) > 20 * 1024:
            big.append((rel, len(data)))
        with open(path, "wb") as f:
            f.write(data)
    print(f"wrote {len(FILES)} files under {os.path.normpath(ROOT)}")
    for rel, size in big:
        print(f"warning: {rel} is {size} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
