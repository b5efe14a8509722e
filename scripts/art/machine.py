"""The time machine: its receiving platform, a lamp and the beam it sends with.

The platform is 240 x 120, a disc seen from slightly above; the centre of
its receiving pad is (120, 55) and its bottom rests at y ~104.
"""

import math

from .svg import *  # noqa: F403 - the palette and the drawing primitives, used throughout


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


def generate():
    out("Machine/Platform.svg", svg(240, 120, platform()))
    # the same platform with its pad lit, for the moments it sends or receives
    out("Machine/PlatformGlow.svg", svg(240, 120, platform(glow=True) + [
        EL(120, 55, 60, 19, fill="#fff2c8", stroke=None, fill_opacity=0.35)]))
    # one lamp, lit, for the code to pulse over the platform
    out("Machine/Light.svg", svg(24, 24, [
        C(12, 12, 12, fill="url(#halo)", stroke=None),
        C(12, 12, 5.2, fill=GREY_DD, sw=1.6),
        C(12, 12, 3.6, fill="url(#lens)", stroke=None),
        C(10.8, 10.8, 1.2, fill="#ffffff", stroke=None, fill_opacity=0.85)], [
        rad("halo", 12, 12, 12, [(0, AMBER_L, 0.9), (0.35, AMBER, 0.55), (0.7, "#7fd3c4", 0.18),
                                 (1, "#7fd3c4", 0)]),
        rad("lens", 11, 11, 4, [(0, "#fff6d8"), (0.6, AMBER_L), (1, AMBER)])]))
    out("Machine/Beam.svg", beam())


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
