"""The UI pieces: gauges, icons, panels, buttons, banners and small marks.

Drawn as the station's own things (worn paper in brass frames, rust and
teal); sizes are canvas units (the canvas is 360 x 640).  No text: the game
writes its localised words over them.
"""

import math

from .svg import *  # noqa: F403 - the palette and the drawing primitives, used throughout


def first_pieces():
    """The old panel and button, the gauges, the row icons, the coin and the fast-forward mark."""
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
    ], [lin("ring", 0, 2, 0, 62, [(0, BRASS_L), (1, BRASS_D)])]))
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
    ], [lin("ring", 0, 1, 0, 23, [(0, BRASS_L), (1, BRASS_D)])]))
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


def kit():
    """The panels, buttons, banners and marks of the screens."""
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
    out("UI/BannerNotSaved.svg", banner_not_saved())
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


def banner_not_saved():
    """The station's record plate with its lamp gone amber and the log reel jammed."""
    w, h = 340, 52
    defs = [lin("plate", 0, 0, 0, h, [(0, GREY_D), (1, GREY_DD)]),
            rad("lamp", 30, 24, 20, [(0, AMBER_L, 0.8), (0.6, AMBER, 0.3), (1, AMBER, 0)])]
    b = [R(2, 4, w - 4, h - 4, fill=OL, stroke=None, rx=8, fill_opacity=0.35),
         R(2, 2, w - 4, h - 5, fill="url(#plate)", stroke=None, rx=8)]
    b += hazard(10, h - 10, w - 10, h - 6, step=12)
    b.append(P(f"M12 6 L{w - 12} 6", stroke="#ffffff", sw=1.4, stroke_opacity=0.2))
    # the log reel: two spools and the tape between them, pulled out and torn
    b += [EL(30, 24, 22, 18, fill="url(#lamp)", stroke=None),
          R(12, 10, 36, 24, fill=CREAM_D, sw=2, rx=4),
          R(17, 14, 26, 10, fill=GREY_DD, sw=1.4, rx=2),
          C(23, 19, 3.6, fill=CREAM, sw=1.4), C(37, 19, 3.6, fill=CREAM, sw=1.4),
          C(23, 19, 1.2, fill=OL, stroke=None), C(37, 19, 1.2, fill=OL, stroke=None),
          P("M19 34 L22 28 L38 28 L41 34", fill=GREY_D, sw=1.4),
          P("M27 28 Q30 37 25 41 M33 28 Q30 38 36 42", stroke=RUST_L, sw=1.8)]
    # the amber lamp that means "not written"
    b += [C(w - 18, 16, 5, fill=AMBER, sw=2), C(w - 19.5, 14.5, 1.5, fill="#ffffff", stroke=None, fill_opacity=0.7)]
    b.append(R(2, 2, w - 4, h - 5, sw=3, rx=8))
    for x, y in ((8, 8), (w - 8, h - 16)):
        b += rivet(x, y, 2.0)
    return svg(w, h, b, defs)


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


def panel_menu(w, h, seed):
    """A brass-framed sheet with a dark plaque across its top for the panel's title."""
    b, defs = brass_plate(w, h, 16, frame=10, seed=seed)
    defs.append(lin("plaque", 0, 14, 0, 54, [(0, mix(TEAL_D, GREY_D, 0.3)), (1, TEAL_DD)]))
    b.append(R(18, 14, w - 36, 40, fill="url(#plaque)", sw=2.2, rx=9))
    b.append(P(f"M28 18.5 L{w - 28} 18.5", stroke="#ffffff", sw=1.4, stroke_opacity=0.2))
    b += rivet(28, 34, 2.4) + rivet(w - 28, 34, 2.4)
    # a ruled line under the plaque, as on the item card
    b.append(P(f"M34 62 L{w - 34} 62", stroke=BRASS_D, sw=1.2, stroke_opacity=0.45))
    return svg(w, h, b, defs)


def panel_color():
    """The colour panel along the bottom: a wider, lower sheet with the same title plaque."""
    w, h = 340, 212
    b, defs = brass_plate(w, h, 16, frame=9, seed=5)
    defs.append(lin("plaque", 0, 12, 0, 46, [(0, mix(TEAL_D, GREY_D, 0.3)), (1, TEAL_DD)]))
    b.append(R(60, 12, w - 120, 34, fill="url(#plaque)", sw=2.2, rx=8))
    # the window the colour's name sits in, between the arrows
    b.append(R(80, 60, 180, 56, fill=PAPER_L, sw=1.8, rx=10))
    b.append(P("M90 64 L250 64", stroke=OL, sw=2, stroke_opacity=0.08))
    return svg(w, h, b, defs)


def menus():
    """The menu and its panels: frames, the wide entries, the ON/OFF switch, arrows and toggle marks."""
    # one sheet per panel height, so the plaque and the frame are never stretched
    for name, h, seed in (("PanelMenu", 472, 13), ("PanelSetting", 540, 17), ("PanelLanguage", 300, 19),
                          ("PanelContact", 340, 29)):
        out(f"UI/{name}.svg", panel_menu(320, h, seed))
    out("UI/PanelColor.svg", panel_color())
    # a wide entry: a paper face in a brass rim, so dark words read on it
    b, defs = pressable(260, 44, 12, PAPER_L, PAPER_D, BRASS_D, rim=BRASS_L)
    b.insert(1, R(2, 2, 256, 39, fill=BRASS, stroke=None, rx=12))
    b.append(P("M244 17 L250 21.5 L244 26", stroke=BRASS_D, sw=2.4, stroke_opacity=0.7))
    out("UI/ButtonMenuItem.svg", svg(260, 44, b, defs))
    # the ON/OFF switch: a light face for the blue and red words
    b, defs = pressable(76, 42, 10, "#fffaf0", PAPER, GREY_D, rim=GREY_L)
    out("UI/ButtonStatus.svg", svg(76, 42, b, defs))
    # the back button of the panels: dark teal with a small return arrow at the left
    b, defs = pressable(140, 52, 16, mix(TEAL_D, GREY, 0.35), TEAL_DD, mix(TEAL_DD, OL, 0.5), rim=TEAL_L)
    out("UI/ButtonBack.svg", svg(140, 52, b, defs))
    teal = (mix(TEAL, TEAL_L, 0.2), TEAL_D, TEAL_DD)
    out("UI/ArrowLeft.svg", round_button(56, *teal, [PG([(33, 16), (19, 27), (33, 38)], fill=CREAM, sw=2.2)]))
    out("UI/ArrowRight.svg", round_button(56, *teal, [PG([(23, 16), (37, 27), (23, 38)], fill=CREAM, sw=2.2)]))
    out("UI/ToggleBox.svg", svg(28, 28, [
        R(2, 3, 24, 24, fill=OL, stroke=None, rx=5, fill_opacity=0.25),
        R(2, 2, 24, 23, fill="#fffaf0", sw=2.2, rx=5),
        P("M6 6.5 L22 6.5", stroke=OL, sw=1.6, stroke_opacity=0.12)]))
    out("UI/ToggleCheck.svg", svg(30, 30, [
        P("M6 15 L12.5 22 L25 6", stroke=OL, sw=6.5),
        P("M6 15 L12.5 22 L25 6", stroke=MOSS_L, sw=3.6)]))


def generate():
    first_pieces()
    kit()
    menus()
    rewards()


# ---------------------------------------------------------------- rewards
def panel_recovery():
    """The collapse panel: a taller brass plate with a faint heartbeat line that has gone flat."""
    w, h = 300, 320
    b, defs = brass_plate(w, h, 16, frame=9, seed=23)
    b.append(P("M30 52 L270 52", stroke=BRASS_D, sw=1.2, stroke_opacity=0.35))
    # the monitor trace, fading into a flat line
    b.append(P("M42 146 L92 146 L100 134 L108 158 L116 140 L122 146 L258 146", stroke=RUST, sw=1.6,
               stroke_opacity=0.22))
    return svg(w, h, b, defs)


def spinner():
    """The loading mark: a ring of dots, brightest at the top, that the view turns."""
    d = 32
    b = []
    for i in range(8):
        a = math.radians(i * 45 - 90)
        b.append(C(16 + 10.5 * math.cos(a), 16 + 10.5 * math.sin(a), 3.2 - i * 0.22, fill=CREAM, sw=1.2,
                   fill_opacity=round(1 - i * 0.1, 2), stroke_opacity=round(1 - i * 0.1, 2)))
    return svg(d, d, b)


def ad_card():
    """The demo interstitial: a poster pinned inside the station, clearly not part of the story."""
    w, h = 360, 640
    defs = [lin("wall", 0, 0, 0, h, [(0, TEAL_DD), (1, mix(TEAL_DD, OL, 0.6))]),
            rad("glow", 180, 300, 260, [(0, AMBER_L, 0.35), (1, AMBER, 0)])]
    b = [R(0, 0, w, h, fill="url(#wall)", stroke=None), R(0, 0, w, h, fill="url(#glow)", stroke=None)]
    # wall panels behind the poster
    for x in (0, 120, 240):
        b.append(R(x + 6, 8, 108, h - 16, fill=OL, stroke=None, rx=6, fill_opacity=0.12))
        b += rivet(x + 16, 20, 2.2) + rivet(x + 104, 20, 2.2) + rivet(x + 16, h - 22, 2.2) + rivet(x + 104, h - 22, 2.2)
    # the poster, taped at its corners and slightly askew
    poster = []
    pw, ph = 280, 400
    px, py = (w - pw) / 2, 118
    poster.append(R(px + 4, py + 6, pw, ph, fill=OL, stroke=None, rx=8, fill_opacity=0.35))
    poster.append(R(px, py, pw, ph, fill=PAPER, sw=2.6, rx=8))
    poster.append(R(px + 14, py + 14, pw - 28, ph - 28, stroke=RUST, sw=2, rx=5, stroke_dasharray="10 6",
                    stroke_opacity=0.7))
    # a stamped seal in the middle: a parcel with a star, the studio's stand-in mark
    cx, cy = w / 2, py + 208
    poster.append(C(cx, cy, 44, fill=AMBER_L, sw=2.4))
    poster.append(C(cx, cy, 36, stroke=AMBER_D, sw=1.6))
    poster.append(R(cx - 20, cy - 14, 40, 30, fill=WOOD_L, sw=2, rx=3))
    poster.append(P(f"M{n(cx)} {n(cy - 14)} L{n(cx)} {n(cy + 16)} M{n(cx - 20)} {n(cy)} L{n(cx + 20)} {n(cy)}",
                    stroke=CREAM, sw=3))
    poster.append(P(f"M{n(cx)} {n(cy - 14)} L{n(cx)} {n(cy + 16)} M{n(cx - 20)} {n(cy)} L{n(cx + 20)} {n(cy)}",
                    sw=1.2, stroke_opacity=0.5))
    for tx, ty, rot in ((px - 6, py - 4, -30), (px + pw - 26, py - 4, 30), (px - 6, py + ph - 10, 30),
                        (px + pw - 26, py + ph - 10, -30)):
        poster.append(R(tx, ty, 32, 14, fill=CREAM_D, stroke=None, fill_opacity=0.85,
                        transform=f"rotate({rot} {n(tx + 16)} {n(ty + 7)})"))
    b.append(G(poster, transform=f"rotate(-1.5 {n(cx)} {n(py + ph / 2)})"))
    return svg(w, h, b, defs)


def wide_button(w, h, primary):
    if primary:
        b, defs = pressable(w, h, 16, RUST_L, RUST, RUST_D, rim=AMBER_L)
    else:
        b, defs = pressable(w, h, 16, mix(TEAL_D, GREY, 0.35), TEAL_DD, mix(TEAL_DD, OL, 0.5), rim=TEAL_L)
    return svg(w, h, b, defs)


def rewards():
    out("UI/PanelRecovery.svg", panel_recovery())
    out("UI/ButtonWidePrimary.svg", wide_button(240, 60, True))
    out("UI/ButtonWideSecondary.svg", wide_button(240, 50, False))
    out("UI/Spinner.svg", spinner())
    out("UI/AdCard.svg", ad_card())
