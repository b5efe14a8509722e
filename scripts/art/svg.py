"""The drawing primitives and the palette every picture shares.

The pictures use only what nanosvg (SDL_image's SVG rasteriser) draws:
paths and basic shapes, solid fills and strokes, opacity, linear and radial
gradients, transforms.  No filters, masks, clip paths, text or CSS.

One palette and one outline colour keep the look coherent: a muted dusk
(dusty teal, rust, warm grey, moss green, amber light, brass and worn paper)
with dark plum-brown outlines and soft shading made of translucent flat shapes.
"""

# ---------------------------------------------------------------- palette
OL = "#2b2026"          # outline
INK = "#3a2e33"         # soft dark
TEAL = "#4f7c7a"; TEAL_L = "#7fa9a2"; TEAL_D = "#2f4f52"; TEAL_DD = "#223a3e"
RUST = "#a8543a"; RUST_L = "#c9774f"; RUST_D = "#6e3526"
GREY = "#8a7f78"; GREY_L = "#b9aea3"; GREY_D = "#5b524e"; GREY_DD = "#3e3735"
MOSS = "#6b7d3f"; MOSS_L = "#93a45a"; MOSS_D = "#3f4d2a"; MOSS_DD = "#2c3820"
AMBER = "#f0b860"; AMBER_L = "#f7d891"; AMBER_D = "#d98a3a"
CREAM = "#efe6d6"; CREAM_D = "#d6c8b2"
BRASS = "#b88a4a"; BRASS_L = "#dcb574"; BRASS_D = "#7a5a2e"
PAPER = "#f1e7d3"; PAPER_D = "#dccbad"; PAPER_L = "#faf4e8"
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


# Every picture drawn, by its path under assets/Images.
FILES = {}


def out(rel, content):
    FILES[rel] = content


IW = 4  # outline width of items and other thick-lined things


def thick(d, w, col, ol=OL, ow=IW):
    """A stroked bar with an outline: the dark stroke under a narrower coloured one."""
    return [P(d, stroke=ol, sw=w + 2 * ow), P(d, stroke=col, sw=w)]
