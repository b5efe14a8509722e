"""Ending pictures: 360 x 640, full screen, portrait."""

import math

from .svg import *  # noqa: F403 - the palette and the drawing primitives, used throughout
from .background import tree_row
from .figures import (HERO, dog_back, figure_back, figure_sit_back, hunter, old_dog, ruin_block, sitter,
                      spark_field)
from .items import (circ_d, dog_front, flower_small, garden, item_base, item_cake, item_green, item_letterset,
                    item_water)
from .machine import platform
from .sison import sison_body, sison_head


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


def generate():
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
