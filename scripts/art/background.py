"""Background: the station at dusk, 360 x 640.

Calm areas: the top 90 units (gauges) and x 120-240, y 330-560 (him).
"""

from .svg import *  # noqa: F403 - the palette and the drawing primitives, used throughout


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


def generate():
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
