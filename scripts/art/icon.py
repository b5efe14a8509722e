"""The game's icon: the time machine at dusk sending a bottle of water up its beam.

Two 512 x 512 versions: App has rounded corners, for menus and home screens that
show the picture as it is; AppMaskable fills the square and keeps everything
that matters inside the central circle of radius 205, which a launcher's mask
never cuts.
"""

from . import machine
from .background import SKY_LOW, SKY_MID, SKY_TOP
from .items import item_water
from .svg import *  # noqa: F403 - the palette and the drawing primitives, used throughout

S = 512


def scene(zoom):
    """The picture about the square's centre, `zoom` of full size."""
    b = []
    # the beam rises from the pad at (256, 338) through the top
    for half, op in ((96, 0.3), (74, 0.35), (52, 0.45), (30, 0.6)):
        b.append(P(f"M{256 - half} 338 L{256 - half * 0.8} -40 L{256 + half * 0.8} -40 L{256 + half} 338 Z",
                   fill="url(#beam)", stroke=None, fill_opacity=op))
    rnd = Rand(16)
    for _ in range(14):
        y = rnd.u(40, 320)
        b.append(C(256 + rnd.u(-70, 70), y, rnd.u(2, 4.5), fill="#f2fff8", stroke=None,
                   fill_opacity=round(0.3 + 0.5 * y / 340, 2)))
    # the platform, 240 x 120 drawn at 1.5: its pad centre (120, 55) lands on (256, 338)
    b.append(G(machine.platform(glow=True), transform="translate(76 255.5) scale(1.5)"))
    b.append(EL(256, 338, 90, 28, fill="#fff2c8", stroke=None, fill_opacity=0.35))
    # the parcel on its way: the water bottle, 128 x 128 drawn at 1.45, tilted a little
    b.append(G(item_water(), transform="translate(256 196) rotate(-8) scale(1.45) translate(-64 -64)"))
    b.append(C(256, 200, 118, stroke="#fff8e6", sw=3, stroke_opacity=0.35))
    return G(b, transform=f"translate(256 256) scale({zoom}) translate(-256 -256)")


def sky_defs():
    return [lin("sky", 0, 0, 0, S, [(0, SKY_TOP), (0.55, SKY_MID), (1, SKY_LOW)]),
            lin("beam", 0, 338, 0, 0, [(0, "#d8f3e6", 0.9), (0.5, "#9fe3d4", 0.55), (1, "#7fd3c4", 0.1)])]


def generate():
    out("Icon/App.svg", svg(S, S, [R(8, 8, S - 16, S - 16, fill="url(#sky)", stroke=None, rx=96),
                                   scene(0.94),
                                   R(8, 8, S - 16, S - 16, stroke=OL, sw=10, rx=96)], sky_defs()))
    out("Icon/AppMaskable.svg", svg(S, S, [R(0, 0, S, S, fill="url(#sky)", stroke=None),
                                           scene(0.72)], sky_defs()))
