#!/usr/bin/env python3
"""Writes the board pieces and the game scene's backdrops as SVG.

    tools/art/generate_pieces.py art/sprites

Pieces go to <out>/pieces, backdrops to <out>/scene. Every piece is drawn in its unturned orientation on a 192 px
cell; each opening is centred on its side, and every tube has the same bore so that neighbouring pieces join."""
import json
import math
import os
import random
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else "out"

# ---------------------------------------------------------------- palette (the concept's)
INK = "#2a1550"
NIGHT = "#0a0518"
VOID = "#1a1030"
BRASS = ("#fff0b3", "#e9b64b", "#96621a")
BRASS_EDGE = "#4a2c08"
IRON = ("#5b5677", "#2a2640", "#161324")
IRON_EDGE = "#0b0914"
GLASS = "#c4d8f5"
GLASS_IN = "#4b4a80"
SLATE = ("#3d2f63", "#2c2149")
WOOD = ("#80502f", "#573220", "#3b2116")
WOOD_EDGE = "#2a160c"
GLOW = "#ffd98a"
SPARK = "#fff3c4"
AMETHYST = ("#e3c8ff", "#9a6be0", "#4f2a96")

# ---------------------------------------------------------------- cell geometry
CELL = 192
MID = CELL / 2
BORE = 24          # half the inside width of every tube: the fluid fills exactly this
WALL = 30          # half the outside width of the glass
COLLAR = 40        # half the width of a collar
COLLAR_IN = 2      # a collar starts this far in from the cell edge ...
COLLAR_OUT = 22    # ... and ends here
STUB = 20          # straight run at each opening of a curve, under its collar
RADIUS = MID - STUB  # centre-line radius of a curve
FLUID_END = 16     # fluid starts this far in from the edge, hidden under the collar
TURN_R = 80        # the socket's turning groove
STRAP_AT = 42      # a fixed piece's brackets sit this far along the tube from each opening


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def hexrgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def rgbhex(v):
    return "#" + "".join(f"{max(0, min(255, round(x))):02x}" for x in v)


def mix(a, b, t):
    return rgbhex([x + (y - x) * t for x, y in zip(hexrgb(a), hexrgb(b))])


def stops(items):
    out = []
    for st in items:
        op = f' stop-opacity="{num(st[2])}"' if len(st) > 2 else ""
        out.append(f'<stop offset="{num(st[0])}" stop-color="{st[1]}"{op}/>')
    return "".join(out)


def lin(id_, items, x1=0, y1=0, x2=0, y2=1, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<linearGradient id="{id_}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{units}>'
            f'{stops(items)}</linearGradient>')


def rad(id_, items, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    f = f' fx="{num(fx)}" fy="{num(fy)}"' if fx is not None else ""
    return f'<radialGradient id="{id_}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{f}{units}>{stops(items)}</radialGradient>'


def blur(id_, sd, w=CELL, h=CELL, x=0, y=0):
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="{num(x)}" y="{num(y)}" width="{num(w)}" '
            f'height="{num(h)}" color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{num(sd)}"/></filter>')


def shadow(id_, sd, dy, opacity, w=CELL, h=CELL, color=NIGHT):
    """A soft cast shadow of the source alone (blur + offset + flood), to be drawn under it."""
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{num(w)}" height="{num(h)}" '
            f'color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="{num(sd)}"/>'
            f'<feOffset dy="{num(dy)}" result="d"/><feFlood flood-color="{color}" flood-opacity="{num(opacity)}"/>'
            '<feComposite in2="d" operator="in"/></filter>')


def mask(id_, body, w=CELL, h=CELL):
    return (f'<mask id="{id_}" maskUnits="userSpaceOnUse" x="0" y="0" width="{num(w)}" height="{num(h)}">'
            + "".join(body) + "</mask>")


WRITTEN = []
BACKDROP_SCALE = 2 / 3


def write(group, name, w, h, defs, body, border=None, scale=1):
    """Writes one sprite; `scale` rasterises it smaller than it is drawn (the scene gives its size on screen)."""
    folder = os.path.join(ROOT, group)
    os.makedirs(folder, exist_ok=True)
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w * scale)}" height="{num(h * scale)}" '
             f'viewBox="0 0 {w} {h}">']
    if defs:
        lines.append("<defs>")
        lines.extend(defs)
        lines.append("</defs>")
    lines.extend(body)
    lines.append("</svg>")
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write("\n".join(lines) + "\n")
    if border is not None:
        with open(os.path.join(folder, name + ".json"), "w") as f:
            f.write(json.dumps({"border": list(border)}) + "\n")
    WRITTEN.append(f"{group}/{name}")


# ---------------------------------------------------------------- passages
# A passage is a centre line from one opening to another: a list of ("L", x0, y0, x1, y1) and
# ("A", cx, cy, r, a0, a1) pieces (angles in degrees, y down). Pieces are built unturned and turned by rot().

def rot_pt(x, y, quarter):
    for _ in range(quarter % 4):
        x, y = CELL - y, x
    return x, y


def mirror_pt(x, y):
    return CELL - x, y


class Passage:
    """A centre line kept as dense points, so that any turn or mirror and any offset line are exact enough."""

    def __init__(self, pts):
        self.pts = pts

    @staticmethod
    def of(pieces):
        pts = []
        for p in pieces:
            if p[0] == "L":
                _, x0, y0, x1, y1 = p
                n = max(2, int(math.hypot(x1 - x0, y1 - y0)))
                pts += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n + 1)]
            else:
                _, cx, cy, r, a0, a1 = p
                n = max(8, int(abs(a1 - a0) / 180 * math.pi * r))
                pts += [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                         cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
        clean = [pts[0]]
        for q in pts[1:]:
            if math.hypot(q[0] - clean[-1][0], q[1] - clean[-1][1]) > 1e-6:
                clean.append(q)
        return Passage(clean)

    def moved(self, fn):
        return Passage([fn(*p) for p in self.pts])

    def turned(self, quarter):
        return self.moved(lambda x, y: rot_pt(x, y, quarter))

    def mirrored(self):
        return self.moved(mirror_pt)

    def length(self):
        return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(self.pts, self.pts[1:]))

    def line(self, offset=0.0, t0=0.0, t1=None):
        """Polyline d of the centre line moved sideways by offset (right of travel), between lengths t0 and t1."""
        total = self.length()
        t1 = total if t1 is None else t1
        out, s = [], 0.0
        for i, p in enumerate(self.pts):
            if i:
                s += math.hypot(p[0] - self.pts[i - 1][0], p[1] - self.pts[i - 1][1])
            if s < t0 - 1e-6 or s > t1 + 1e-6:
                continue
            j0, j1 = max(0, i - 1), min(len(self.pts) - 1, i + 1)
            dx, dy = self.pts[j1][0] - self.pts[j0][0], self.pts[j1][1] - self.pts[j0][1]
            d = math.hypot(dx, dy) or 1
            out.append((p[0] - dy / d * offset, p[1] + dx / d * offset))
        return "M" + " ".join(f"{num(x)} {num(y)}" for x, y in out)

    def at(self, t):
        s = 0.0
        for a, b in zip(self.pts, self.pts[1:]):
            seg = math.hypot(b[0] - a[0], b[1] - a[1])
            if s + seg >= t:
                k = (t - s) / seg
                dx, dy = (b[0] - a[0]) / seg, (b[1] - a[1]) / seg
                return a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k, -dy, dx
            s += seg
        a, b = self.pts[-2], self.pts[-1]
        seg = math.hypot(b[0] - a[0], b[1] - a[1])
        return b[0], b[1], -(b[1] - a[1]) / seg, (b[0] - a[0]) / seg


def arc_passage(quarter=0, mirror=False):
    p = Passage.of([("L", MID, 0, MID, STUB), ("A", CELL - STUB, STUB, RADIUS, 180, 90),
                    ("L", CELL - STUB, MID, CELL, MID)])
    if mirror:
        p = p.mirrored()
    return p.turned(quarter)


NS = Passage.of([("L", MID, 0, MID, CELL)])
WE = Passage.of([("L", 0, MID, CELL, MID)])
NE = arc_passage()
SW = arc_passage(2)
WN = arc_passage(mirror=True)


def stroke(p, width, color, extra="", t0=0.0, t1=None, offset=0.0):
    return (f'<path d="{p.line(offset, t0, t1)}" fill="none" stroke="{color}" stroke-width="{num(width)}"{extra}/>')


# ---------------------------------------------------------------- openings
SIDES = {"N": 0, "E": 1, "S": 2, "W": 3}


def collar(side, metal="brass", ids=("brassH", "brassV")):
    """A coupling ring at the opening of one side, drawn for north and turned."""
    q = SIDES[side]
    x, y, w, h = MID - COLLAR, COLLAR_IN, 2 * COLLAR, COLLAR_OUT - COLLAR_IN
    edge = BRASS_EDGE if metal == "brass" else IRON_EDGE
    fill = "url(#collarFace)" if metal == "brass" else "url(#ironFace)"
    hi = "#fff6d0" if metal == "brass" else "#9a96b8"
    groove = "#7a4c12" if metal == "brass" else "#0b0914"
    parts = [
        # the ring shades the glass just inside it
        f'<rect x="{MID - WALL}" y="{COLLAR_OUT - 1}" width="{2 * WALL}" height="9" fill="url(#collarShade)"/>',
        f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="5" fill="{fill}" '
        f'stroke="{edge}" stroke-width="2.5"/>',
        f'<path d="M{num(x + 5)} {num(y + h / 2)}H{num(x + w - 5)}" stroke="{groove}" stroke-width="2" opacity=".55"/>',
        f'<path d="M{num(x + 6)} {num(y + 3.5)}H{num(x + w - 6)}" stroke="{hi}" stroke-width="2" '
        'stroke-linecap="round" opacity=".8"/>',
    ]
    if metal == "brass":
        # a knurled band: the ring looks as though it swivels
        for k in range(9):
            kx = x + 10 + k * (w - 20) / 8
            parts.append(f'<path d="M{num(kx)} {num(y + h / 2 + 2)}v{num(h / 2 - 5)}" stroke="{groove}" '
                         'stroke-width="1.6" opacity=".45"/>')
    else:
        # the clamp's ears are bolted to the plate on both sides of the glass
        ear = 18
        parts.insert(0, f'<rect x="{num(x - ear)}" y="{num(y + 1)}" width="{num(w + 2 * ear)}" height="{num(h - 2)}" rx="6" '
                        f'fill="url(#strapFace)" stroke="{edge}" stroke-width="2.5"/>')
        for kx in (x - ear / 2 + 1, x + w + ear / 2 - 1):
            parts.append(bolt(kx, y + h / 2, 5))
    return f'<g transform="rotate({q * 90} {MID} {MID})">' + "".join(parts) + "</g>"


def bolt(x, y, r):
    return (f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="url(#boltFace)" stroke="{IRON_EDGE}" '
            f'stroke-width="1.4"/><circle cx="{num(x - r * 0.3)}" cy="{num(y - r * 0.35)}" r="{num(r * 0.35)}" '
            'fill="#c9c4e6" opacity=".7"/>')


def metal_defs():
    return [
        lin("collarFace", [(0, "#8a5816"), (0.3, "#ffe9a3"), (0.55, "#e9b64b"), (0.8, "#c48a2a"), (1, "#7a4c12")],
            x2=1, y2=0),
        lin("ironFace", [(0, "#1b1828"), (0.3, "#6a6588"), (0.55, "#3a3554"), (1, "#15121f")], x2=1, y2=0),
        lin("collarShade", [(0, NIGHT, 0.55), (1, NIGHT, 0)]),
        rad("boltFace", [(0, "#a9a4c6"), (0.6, "#4b4666"), (1, "#1d1a2c")], cx=0.4, cy=0.35, r=0.7),
        rad("brassKnob", [(0, "#fff0b3"), (0.6, "#e9b64b"), (1, "#96621a")], cx=0.4, cy=0.35, r=0.7),
    ]


# ---------------------------------------------------------------- the glass
def glass(passages, prefix, shadow_ok=True, highlight=None):
    """Defs and body of empty glass tubes along the passages, seen from above. The bore stays clear so that the
    fluid, drawn underneath, shows through."""
    bore = [stroke(p, 2 * BORE, "#fff") for p in passages]
    outer = [stroke(p, 2 * WALL + 3, "#fff") for p in passages]
    defs = [
        mask(f"{prefix}Bore", bore),
        mask(f"{prefix}NotBore", ['<rect width="192" height="192" fill="#fff"/>'] +
             [stroke(p, 2 * BORE, "#000") for p in passages]),
        # the band along the real walls of the bore: the bore less the bore shrunk by 11 px (so that where passages
        # meet, as in a T, no wall is shaded that is not there)
        mask(f"{prefix}Edge", [stroke(p, 2 * BORE + 4, "#fff") for p in passages]
             + [f'<g filter="url(#{prefix}Shrink)">'] + [stroke(p, 2 * BORE, "#000") for p in passages] + ["</g>"]),
        f'<filter id="{prefix}Shrink" filterUnits="userSpaceOnUse" x="0" y="0" width="192" height="192" '
        'color-interpolation-filters="sRGB"><feMorphology operator="erode" radius="11"/>'
        '<feGaussianBlur stdDeviation="4"/></filter>',
        shadow(f"{prefix}Cast", 3.5, 5, 0.55),
    ]
    body = []
    if shadow_ok:
        body.append(f'<g mask="url(#{prefix}NotBore)"><g filter="url(#{prefix}Cast)">' + "".join(outer) + "</g></g>")
    # inside: a faint glass tint, darker towards the walls where the light bends
    body.append(f'<g mask="url(#{prefix}Bore)"><rect width="192" height="192" fill="{GLASS}" opacity=".07"/>'
                f'<rect width="192" height="192" fill="{VOID}" opacity=".42" mask="url(#{prefix}Edge)"/></g>')
    # walls: dark rim, bright glass, a cooler inner line; the bore is cut out of them
    body.append(f'<g mask="url(#{prefix}NotBore)">'
                + "".join(stroke(p, 2 * WALL + 2, "#140b2a", ' stroke-opacity=".85"') for p in passages)
                + "".join(stroke(p, 2 * WALL - 2, GLASS) for p in passages)
                + "".join(stroke(p, 2 * BORE + 4, "#8797cf") for p in passages)
                + "</g>")
    return defs, body


def highlights(p, t0=COLLAR_OUT + 6, t1=None, side=1):
    """The glints along a tube: a bright streak inside on one side, a faint one opposite, and a thin line of light
    along the wall (kept to where the wall is, see glass())."""
    total = p.length()
    t1 = total - (COLLAR_OUT + 6) if t1 is None else t1
    return [
        stroke(p, 5, "#fff", ' stroke-linecap="round" stroke-opacity=".5"', t0, t1, offset=-14 * side),
        stroke(p, 2.2, "#fff", ' stroke-linecap="round" stroke-opacity=".22"', t0 + 10, t1 - 10, offset=15 * side),
    ], [stroke(p, 2, "#fff", ' stroke-linecap="round" stroke-opacity=".55"', t0 - 4, t1 + 4, offset=-(WALL - 3) * side)]


def side_of(p):
    """The opening sides that a passage touches."""
    out = []
    for x, y in (p.pts[0], p.pts[-1]):
        if y < 1:
            out.append("N")
        elif y > CELL - 1:
            out.append("S")
        elif x < 1:
            out.append("W")
        else:
            out.append("E")
    return out


def fixed_plate(passages, prefix):
    """The iron plate of a fixed piece, bolted to the board at its corners, with a channel cut for the glass."""
    m = 10
    defs = [
        lin(f"{prefix}Plate", [(0, "#4a4563"), (0.5, "#2a2640"), (1, "#17142a")]),
        lin(f"{prefix}PlateRim", [(0, "#8a86a8"), (1, "#1d1a2c")]),
        mask(f"{prefix}Channel", ['<rect width="192" height="192" fill="#fff"/>'] +
             [stroke(p, 2 * WALL + 10, "#000") for p in passages]),
        shadow(f"{prefix}PlateCast", 3, 4, 0.6),
        # brushed iron: fine streaks along one way
        f'<filter id="{prefix}Brushed" filterUnits="userSpaceOnUse" x="0" y="0" width="192" height="192" '
        'color-interpolation-filters="sRGB"><feTurbulence type="fractalNoise" baseFrequency="0.9 0.02" numOctaves="2" '
        'seed="4"/><feColorMatrix values="0 0 0 0 0.8  0 0 0 0 0.78  0 0 0 0 0.95  0 0 0 -1.2 0.75"/></filter>',
        lin(f"{prefix}Bevel", [(0, "#fff", 0.16), (0.08, "#fff", 0), (0.92, "#000", 0), (1, "#000", 0.3)]),
    ]
    body = [
        f'<g mask="url(#{prefix}Channel)">'
        f'<rect x="{m}" y="{m}" width="{CELL - 2 * m}" height="{CELL - 2 * m}" rx="14" fill="#000" '
        f'filter="url(#{prefix}PlateCast)"/>'
        f'<rect x="{m}" y="{m}" width="{CELL - 2 * m}" height="{CELL - 2 * m}" rx="14" fill="url(#{prefix}Plate)" '
        f'stroke="url(#{prefix}PlateRim)" stroke-width="3"/>'
        f'<rect x="{m}" y="{m}" width="{CELL - 2 * m}" height="{CELL - 2 * m}" rx="14" filter="url(#{prefix}Brushed)" '
        'opacity=".07"/>'
        f'<rect x="{m}" y="{m}" width="{CELL - 2 * m}" height="{CELL - 2 * m}" rx="14" fill="url(#{prefix}Bevel)"/>'
        f'<rect x="{m + 7}" y="{m + 7}" width="{CELL - 2 * m - 14}" height="{CELL - 2 * m - 14}" rx="9" fill="none" '
        'stroke="#0b0914" stroke-width="2" opacity=".6"/>'
        + "".join(stroke(p, 2 * WALL + 10, "none") for p in passages) + "</g>",
        # the edge of the channel catches a little light
        f'<g mask="url(#{prefix}Channel)" opacity=".5">'
        + "".join(stroke(p, 2 * WALL + 14, "#0b0914") for p in passages) + "</g>",
    ]
    for x, y in ((m + 16, m + 16), (CELL - m - 16, m + 16), (m + 16, CELL - m - 16), (CELL - m - 16, CELL - m - 16)):
        body.append(hex_bolt(x, y, 8))
    return defs, body


def hex_bolt(x, y, r):
    pts = " ".join(f"{num(x + r * math.cos(math.radians(30 + 60 * k)))} {num(y + r * math.sin(math.radians(30 + 60 * k)))}"
                   for k in range(6))
    return (f'<circle cx="{num(x)}" cy="{num(y + 1.5)}" r="{num(r + 1.5)}" fill="#000" opacity=".45"/>'
            f'<polygon points="{pts}" fill="url(#boltFace)" stroke="{IRON_EDGE}" stroke-width="1.5"/>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r * 0.45)}" fill="none" stroke="#14111f" stroke-width="1.3" '
            'opacity=".7"/>')


def strap(p, t, prefix):
    """An iron bracket across the tube at length t, riveted on both sides."""
    x, y, nx, ny = p.at(t)
    ang = math.degrees(math.atan2(ny, nx))
    half = WALL + 12
    return (f'<g transform="translate({num(x)} {num(y)}) rotate({num(ang)})">'
            f'<rect x="{-half}" y="-8" width="{2 * half}" height="16" rx="4" fill="#000" opacity=".35" '
            'transform="translate(0 3)"/>'
            f'<rect x="{-half}" y="-7" width="{2 * half}" height="14" rx="4" fill="url(#strapFace)" '
            f'stroke="{IRON_EDGE}" stroke-width="2"/>'
            f'<path d="M{-half + 4} -3.5H{half - 4}" stroke="#a29ec0" stroke-width="1.5" opacity=".5"/>'
            + bolt(-half + 7, 0, 4.4) + bolt(half - 7, 0, 4.4) + "</g>")


def tube_piece(name, passages, fixed=False, over=None, hl=None):
    """An empty tube piece. over: a passage drawn above the others (the bridge of a crossing)."""
    defs = metal_defs() + [lin("strapFace", [(0, "#6e6a8c"), (0.5, "#33304a"), (1, "#1a1729")])]
    body = []
    if fixed:
        d, b = fixed_plate(passages + ([over] if over else []), "fx")
        defs += d
        body += b
    d, b = glass(passages, "g")
    defs += d
    lower = list(b)
    glints = []
    for p in passages:
        streaks, wall = highlights(p) if hl is None else hl(p)
        lower += streaks
        glints += wall
    lower.append('<g mask="url(#gNotBore)">' + "".join(glints) + "</g>")
    if over:
        # the lower tube's glass is out of sight where the bridge lies over it
        defs.append(mask("under", ['<rect width="192" height="192" fill="#fff"/>', stroke(over, 2 * WALL + 2, "#000")]))
        lower = ['<g mask="url(#under)">'] + lower + ["</g>"]
    body += lower
    if over:
        # the bridge: its shadow falls across the lower tube, then its own glass hides the crossing
        d, b = glass([over], "o", shadow_ok=False)
        defs += d
        defs.append(shadow("oCast", 6, 9, 0.9))
        defs.append(mask("oAround", ['<rect width="192" height="192" fill="#fff"/>', stroke(over, 2 * BORE, "#000")]))
        body.append(f'<g mask="url(#oAround)"><g filter="url(#oCast)">{stroke(over, 2 * WALL + 10, "#fff")}</g></g>')
        # where it crosses, the bridge's glass is frosted a little, so that what lies below reads as below
        body.append(f'<g mask="url(#oBore)"><g mask="url(#gBore)"><rect width="192" height="192" fill="#fff" '
                    'opacity=".10"/></g></g>')
        body += b
        streaks, wall = highlights(over)
        body += streaks
        body.append('<g mask="url(#oNotBore)">' + "".join(wall) + "</g>")
    sides = []
    for p in passages + ([over] if over else []):
        for s in side_of(p):
            if s not in sides:
                sides.append(s)
    for s in sides:
        body.append(collar(s, "iron" if fixed else "brass"))
    if fixed and len(passages) == 1 and over is None and passages[0] is NS:
        body.append(strap(NS, NS.length() / 2, "fx"))
    write("pieces", name + ("_fixed" if fixed else ""), CELL, CELL, defs, body)


def t_highlights(p):
    # the through tube keeps its glint on the unbroken south side; the branches catch light along their fillets
    if p is WE:
        streaks, wall = highlights(p, side=-1)
        return streaks[:1], wall
    side = 1 if p is NE else -1
    return [stroke(p, 5, "#fff", ' stroke-linecap="round" stroke-opacity=".45"', COLLAR_OUT + 6,
                   p.length() - COLLAR_OUT - 6, offset=-14 * side)], []


def tubes():
    for fixed in (False, True):
        tube_piece("tube_straight", [NS], fixed)
        tube_piece("tube_curved", [NE], fixed)
        tube_piece("tube_t", [WE, WN, NE], fixed, hl=t_highlights)
        tube_piece("tube_doublecurved", [NE, SW], fixed)
        tube_piece("tube_crossed", [NS], fixed, over=WE)


# ---------------------------------------------------------------- the cell
def socket():
    m, r = 5, 22
    defs = [
        lin("face", [(0, "#2a1f47"), (1, "#34275a")]),
        lin("rim", [(0, "#0c0719", 0.9), (0.5, "#1a1030", 0.6), (1, "#6a58a8", 0.55)]),
        mask("inner", [f'<rect x="{m}" y="{m}" width="{CELL - 2 * m}" height="{CELL - 2 * m}" rx="{r}" fill="#fff"/>']),
        blur("soft", 5),
        '<filter id="grain" filterUnits="userSpaceOnUse" x="0" y="0" width="192" height="192" '
        'color-interpolation-filters="sRGB"><feTurbulence type="fractalNoise" baseFrequency="0.035 0.06" numOctaves="3" '
        'seed="11" stitchTiles="stitch"/><feColorMatrix values="0 0 0 0 0.7  0 0 0 0 0.6  0 0 0 0 1  0 0 0 -1.3 0.9"/>'
        '</filter>',
    ]
    body = [
        f'<rect x="{m}" y="{m}" width="{CELL - 2 * m}" height="{CELL - 2 * m}" rx="{r}" fill="url(#face)"/>',
        f'<g mask="url(#inner)">'
        f'<rect width="192" height="192" filter="url(#grain)" opacity=".10"/>'
        # the slot is sunk: the top lip throws a shadow in, the bottom lip catches light
        f'<path d="M0 0H192V30Q96 18 0 30z" fill="{NIGHT}" opacity=".55" filter="url(#soft)"/>'
        f'<path d="M0 0H30V192H0z" fill="{NIGHT}" opacity=".25" filter="url(#soft)"/>'
        "</g>",
        f'<rect x="{m + 1}" y="{m + 1}" width="{CELL - 2 * m - 2}" height="{CELL - 2 * m - 2}" rx="{r - 1}" fill="none" '
        'stroke="url(#rim)" stroke-width="2.5"/>',
        # a faint round groove: the slot holds a piece that turns
        f'<circle cx="{MID}" cy="{MID + 1.5}" r="{TURN_R}" fill="none" stroke="#6a58a8" stroke-width="1.5" opacity=".22"/>',
        f'<circle cx="{MID}" cy="{MID}" r="{TURN_R}" fill="none" stroke="{NIGHT}" stroke-width="3" opacity=".35"/>',
    ]
    write("pieces", "cell_socket", CELL, CELL, defs, body)


# ---------------------------------------------------------------- fluid
def fluid_layer(passages, prefix, t0=FLUID_END, t1=None):
    """White fluid filling the bore exactly, rounder in the middle; tinted by the fluid's colour."""
    def cut(p):
        return (t0, p.length() - (FLUID_END if t1 is None else t1))
    shape = [stroke(p, 2 * BORE, "#fff", "", *cut(p)) for p in passages]
    defs = [mask(f"{prefix}Shape", shape), blur(f"{prefix}Soft", 3.2), blur(f"{prefix}Halo", 5),
            mask(f"{prefix}Out", ['<rect width="192" height="192" fill="#fff"/>']
                 + [stroke(p, 2 * BORE, "#000", "", *cut(p)) for p in passages])]
    # the potion glows: a soft halo spills round the glass onto the board (never over the fluid itself)
    halo = (f'<g mask="url(#{prefix}Out)"><g filter="url(#{prefix}Halo)" opacity=".42">'
            + "".join(stroke(p, 2 * WALL + 14, "#fff", "", cut(p)[0] + 4, cut(p)[1] - 4) for p in passages)
            + "</g></g>")
    # the shading is in the alpha: thinner towards the walls, where the dark floor shows through, full in the middle.
    # Parts of one piece that overlap (the branches of a T) then never show their edges on each other.
    inner = ["".join(stroke(p, 2 * BORE, "#fff", ' stroke-opacity=".74"', *cut(p)) for p in passages),
             f'<g filter="url(#{prefix}Soft)">'
             + "".join(stroke(p, 2 * BORE - 10, "#fff", ' stroke-opacity=".6"', *cut(p)) for p in passages)
             + "".join(stroke(p, 2 * BORE - 24, "#fff", "", *cut(p)) for p in passages)
             + "</g>"]
    return defs, [halo, f'<g mask="url(#{prefix}Shape)">' + "".join(inner) + "</g>"]


def fluids():
    d, b = fluid_layer([NS], "f")
    write("pieces", "fluid_straight", CELL, CELL, d, b)
    d, b = fluid_layer([NE], "f")
    write("pieces", "fluid_curve", CELL, CELL, d, b)
    d, b = fluid_layer([WE], "f")
    write("pieces", "fluid_crossed_bridge", CELL, CELL, d, b)


def bubble_layer(p, seed):
    rnd = random.Random(seed)
    total = p.length()
    parts = []
    # the layer lies over the piece, so the bubbles keep clear of the collars
    t = COLLAR_OUT + 6
    while True:
        r = rnd.choice((3, 4, 5, 6, 8, 10))
        t += r
        if t > total - COLLAR_OUT - r - 3:
            break
        x, y, nx, ny = p.at(t)
        off = rnd.uniform(-(BORE - r - 2), BORE - r - 2)
        cx, cy = x + nx * off, y + ny * off
        parts.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{r}" fill="#fff" fill-opacity=".28" stroke="#fff" '
                     f'stroke-opacity=".9" stroke-width="{num(1.6 if r < 6 else 2.2)}"/>')
        if r >= 6:
            parts.append(f'<circle cx="{num(cx - r * 0.35)}" cy="{num(cy - r * 0.35)}" r="{num(r * 0.28)}" fill="#fff"/>')
        # a speck or two between the bubbles
        u = rnd.uniform(-BORE + 5, BORE - 5)
        sx, sy = x + nx * u, y + ny * u
        parts.append(f'<circle cx="{num(sx)}" cy="{num(sy)}" r="1.6" fill="#fff" opacity=".8"/>')
        t += r + rnd.uniform(6, 14)
    glow = stroke(p, 2 * BORE - 10, "#fff", ' stroke-opacity=".22"', COLLAR_OUT + 4, total - COLLAR_OUT - 4)
    defs = [mask("shape", [stroke(p, 2 * BORE, "#fff", "", COLLAR_OUT, total - COLLAR_OUT)]), blur("soft", 5)]
    return defs, [f'<g mask="url(#shape)"><g filter="url(#soft)">{glow}</g>' + "".join(parts) + "</g>"]


def bubbles():
    d, b = bubble_layer(NS, 4)
    write("pieces", "bubbles_straight", CELL, CELL, d, b)
    d, b = bubble_layer(NE, 9)
    write("pieces", "bubbles_curve", CELL, CELL, d, b)


# ---------------------------------------------------------------- valve, exit, teleporter
def neck(prefix, end=60):
    p = Passage.of([("L", MID, 0, MID, end)])
    d, b = glass([p], prefix)
    return p, d, b


VALVE_C = (96, 112)
VALVE_R = 42      # the flask's window, where its fluid and the fluid's symbol show


def round_vessel(cx, cy, r, prefix):
    """A round glass vessel seen from above: clear inside, shaded towards its rim, with a bright rim and glints."""
    defs = [
        mask(f"{prefix}Out", ['<rect width="192" height="192" fill="#fff"/>',
                              f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#000"/>',
                              f'<rect x="{MID - BORE}" y="0" width="{2 * BORE}" height="{cy}" fill="#000"/>']),
        rad(f"{prefix}Edge", [(0, VOID, 0), (0.72, VOID, 0), (0.92, VOID, 0.2), (1, VOID, 0.42)], cx, cy, r, user=True),
        rad(f"{prefix}Dome", [(0, "#fff", 0.3), (0.5, "#fff", 0.05), (1, "#fff", 0)], cx - r * 0.35, cy - r * 0.4,
            r * 0.7, user=True),
    ]
    body = [
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GLASS}" opacity=".07"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{prefix}Edge)"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{prefix}Dome)"/>',
        f'<path d="M{num(cx - r * 0.78)} {num(cy - r * 0.1)}A{r * 0.8} {r * 0.8} 0 0 1 {num(cx - r * 0.15)} '
        f'{num(cy - r * 0.77)}" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".5"/>',
        f'<path d="M{num(cx + r * 0.62)} {num(cy + r * 0.36)}A{r * 0.72} {r * 0.72} 0 0 1 {num(cx + r * 0.2)} '
        f'{num(cy + r * 0.68)}" fill="none" stroke="#fff" stroke-width="2.5" stroke-linecap="round" opacity=".25"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r + 4}" fill="none" stroke="#140b2a" stroke-width="2.5" opacity=".85"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r + 2}" fill="none" stroke="{GLASS}" stroke-width="3.5"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#8797cf" stroke-width="1.5"/>',
    ]
    return defs, body


def valve():
    cx, cy = VALVE_C
    ring = VALVE_R + 10
    p, d, b = neck("n", cy - VALVE_R)
    vd, vb = round_vessel(cx, cy, VALVE_R, "v")
    defs = metal_defs() + d + vd + [
        lin("ringFace", [(0, "#fff0b3"), (0.45, "#e9b64b"), (1, "#7a4c12")]),
        shadow("cast", 4, 6, 0.6),
    ]
    body = [f'<g mask="url(#vOut)"><g filter="url(#cast)"><circle cx="{cx}" cy="{cy}" r="{ring + 7}" fill="#000"/>'
            f'<rect x="{cx - 30}" y="4" width="60" height="{cy - 40}" fill="#000"/></g></g>']
    body += list(b) + highlights(p, COLLAR_OUT + 4, p.length() - 4)[0]
    # a handwheel: the knobs stand out at the diagonals, clear of the neck
    for k in range(4):
        a = math.radians(k * 90 + 45)
        kx, ky = cx + (ring + 13) * math.cos(a), cy + (ring + 13) * math.sin(a)
        sx, sy = cx + ring * math.cos(a), cy + ring * math.sin(a)
        body.append(f'<path d="M{num(sx)} {num(sy)}L{num(kx)} {num(ky)}" stroke="{BRASS_EDGE}" stroke-width="10" '
                    'stroke-linecap="round"/>'
                    f'<path d="M{num(sx)} {num(sy)}L{num(kx)} {num(ky)}" stroke="#c48a2a" stroke-width="5.5" '
                    'stroke-linecap="round"/>'
                    f'<circle cx="{num(kx)}" cy="{num(ky)}" r="9" fill="url(#brassKnob)" stroke="{BRASS_EDGE}" '
                    'stroke-width="2.2"/>'
                    f'<circle cx="{num(kx - 2.5)}" cy="{num(ky - 3)}" r="2.6" fill="#fff6d0" opacity=".85"/>')
    body += [
        f'<circle cx="{cx}" cy="{cy}" r="{ring}" fill="none" stroke="{BRASS_EDGE}" stroke-width="17"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{ring}" fill="none" stroke="url(#ringFace)" stroke-width="12"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{ring + 3.5}" fill="none" stroke="#fff6d0" stroke-width="1.5" opacity=".55"/>',
    ]
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        body.append(f'<circle cx="{num(cx + ring * math.cos(a))}" cy="{num(cy + ring * math.sin(a))}" r="3.6" '
                    f'fill="#fff0b3" stroke="{BRASS_EDGE}" stroke-width="1.4"/>')
    body += vb
    body += [collar("N")]
    write("pieces", "valve", CELL, CELL, defs, body)
    # the fluid in the flask and its neck; it glows a little beyond the brass
    defs = [blur("soft", 4), blur("halo", 9),
            mask("shape", [f'<circle cx="{cx}" cy="{cy}" r="{VALVE_R + 1}" fill="#fff"/>',
                           stroke(p, 2 * BORE, "#fff", "", FLUID_END, p.length() + 4)])]
    body = [f'<circle cx="{cx}" cy="{cy}" r="{ring + 12}" fill="#fff" opacity=".22" filter="url(#halo)"/>',
            f'<g mask="url(#shape)"><circle cx="{cx}" cy="{cy}" r="{VALVE_R + 1}" fill="#bcbac4"/>'
            + stroke(p, 2 * BORE, "#9c9aa6", "", FLUID_END, p.length() + 4)
            + f'<g filter="url(#soft)"><circle cx="{cx - 3}" cy="{cy - 4}" r="{VALVE_R - 6}" fill="#fff"/>'
            + stroke(p, 2 * BORE - 12, "#d9d8de", "", FLUID_END, p.length())
            + stroke(p, 2 * BORE - 26, "#fff", "", FLUID_END, p.length()) + "</g></g>"]
    write("pieces", "valve_fluid", CELL, CELL, defs, body)


EXIT_C = (96, 118)
EXIT_R = 52


def exit_vessel():
    cx, cy = EXIT_C
    p, d, b = neck("n", cy - EXIT_R)
    vd, vb = round_vessel(cx, cy, EXIT_R, "v")
    defs = metal_defs() + d + vd + [
        lin("clampFace", [(0, "#fff0b3"), (0.5, "#e9b64b"), (1, "#96621a")]),
        lin("funnel", [(0, GLASS, 0.9), (1, "#8797cf", 0.9)]),
        shadow("cast", 4, 6, 0.6),
    ]
    body = [f'<g mask="url(#vOut)"><g filter="url(#cast)"><circle cx="{cx}" cy="{cy}" r="{EXIT_R + 9}" fill="#000"/>'
            '</g></g>']
    body += list(b)
    body += vb
    # brass clamps hold the bowl at its four diagonals
    for k in range(4):
        a = k * 90 + 45
        body.append(f'<g transform="rotate({a} {cx} {cy})">'
                    f'<rect x="{cx + EXIT_R - 4}" y="{cy - 9}" width="18" height="18" rx="4" fill="#000" opacity=".35" '
                    'transform="translate(0 2)"/>'
                    f'<rect x="{cx + EXIT_R - 4}" y="{cy - 9}" width="18" height="18" rx="4" fill="url(#collarFace)" '
                    f'stroke="{BRASS_EDGE}" stroke-width="2.2"/>'
                    f'<circle cx="{cx + EXIT_R + 7}" cy="{cy}" r="3.4" fill="#fff0b3" stroke="{BRASS_EDGE}" '
                    'stroke-width="1.4"/></g>')
    # the neck flares into the bowl like a funnel, ringed with brass where they meet
    top = cy - EXIT_R
    body += [
        f'<path d="M{cx - WALL} {top - 16}L{cx - 40} {top + 6}H{cx + 40}L{cx + WALL} {top - 16}z" fill="#140b2a" '
        'opacity=".6"/>',
        f'<rect x="{cx - 36}" y="{top - 14}" width="72" height="14" rx="5" fill="url(#collarFace)" '
        f'stroke="{BRASS_EDGE}" stroke-width="2.5"/>',
        f'<path d="M{cx - 30} {top - 10.5}H{cx + 30}" stroke="#fff6d0" stroke-width="1.6" stroke-linecap="round" '
        'opacity=".8"/>',
        collar("N"),
    ] + highlights(p, COLLAR_OUT + 4, p.length() - 18)[0]
    write("pieces", "exit", CELL, CELL, defs, body)
    defs = [blur("soft", 4), blur("halo", 9), mask("shape", [f'<circle cx="{cx}" cy="{cy}" r="{EXIT_R + 1}" fill="#fff"/>'])]
    body = [f'<circle cx="{cx}" cy="{cy}" r="{EXIT_R + 12}" fill="#fff" opacity=".3" filter="url(#halo)"/>',
            f'<g mask="url(#shape)"><circle cx="{cx}" cy="{cy}" r="{EXIT_R + 1}" fill="#bcbac4"/>'
            f'<g filter="url(#soft)"><circle cx="{cx - 4}" cy="{cy - 4}" r="{EXIT_R - 7}" fill="#fff"/></g>'
            f'<circle cx="{cx}" cy="{cy}" r="{EXIT_R - 7}" fill="none" stroke="#fff" stroke-width="2.5" opacity=".7"/>'
            '</g>']
    write("pieces", "exit_fluid", CELL, CELL, defs, body)
    defs = [blur("soft", 5)]
    ring = EXIT_R + 9
    body = [f'<circle cx="{cx}" cy="{cy}" r="{ring + 2}" fill="none" stroke="#fff" stroke-width="16" opacity=".5" '
            'filter="url(#soft)"/>',
            f'<circle cx="{cx}" cy="{cy}" r="{ring}" fill="none" stroke="#fff" stroke-width="7"/>',
            f'<circle cx="{cx}" cy="{cy}" r="{ring + 2}" fill="none" stroke="#000" stroke-opacity=".25" '
            'stroke-width="2"/>']
    write("pieces", "exit_indicator", CELL, CELL, defs, body)


TP_C = (96, 110)
TP_R = 52


def teleporter():
    cx, cy = TP_C
    p, d, b = neck("n", cy - TP_R)
    defs = metal_defs() + d + [
        # dark at the heart, where the pair's number is written, and lit round its edge
        rad("void", [(0, "#1a0d36"), (0.45, "#2a1550"), (0.78, "#6339b0"), (0.93, "#b58cf0"), (1, "#4f2a96")],
            cx=0.5, cy=0.5, r=0.5),
        rad("stoneFace", [(0.7, "#2e2450"), (0.86, "#4a3c78"), (1, "#221a3c")], cx=TP_C[0], cy=TP_C[1], r=TP_R + 20,
            user=True),
        lin("stone", [(0, "#5a4a86"), (1, "#2a2045")]),
        shadow("cast", 4, 6, 0.6),
        blur("soft", 2.5),
        blur("glowb", 6),
    ]
    body = [f'<g filter="url(#cast)"><circle cx="{cx}" cy="{cy}" r="{TP_R + 16}" fill="#000"/></g>'] + list(b)
    body += highlights(p, COLLAR_OUT + 4, p.length() - 8)[0]
    body += [
        f'<circle cx="{cx}" cy="{cy}" r="{TP_R + 9}" fill="none" stroke="#140b2a" stroke-width="22"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{TP_R + 9}" fill="none" stroke="url(#stoneFace)" stroke-width="18"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{TP_R}" fill="url(#void)"/>',
    ]
    # the ring is laid in eight carved stones
    for k in range(8):
        a = math.radians(k * 45)
        x0, y0 = cx + TP_R * math.cos(a), cy + TP_R * math.sin(a)
        x1, y1 = cx + (TP_R + 18) * math.cos(a), cy + (TP_R + 18) * math.sin(a)
        body.append(f'<path d="M{num(x0)} {num(y0)}L{num(x1)} {num(y1)}" stroke="#100820" stroke-width="2.5"/>'
                    f'<path d="M{num(x0 + 1.5)} {num(y0 + 1.5)}L{num(x1 + 1.5)} {num(y1 + 1.5)}" stroke="#6a58a8" '
                    'stroke-width="1" opacity=".5"/>')
    rnd = random.Random(21)
    for _ in range(14):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(8, TP_R - 10)
        body.append(f'<circle cx="{num(cx + r * math.cos(a))}" cy="{num(cy + r * math.sin(a))}" '
                    f'r="{num(rnd.uniform(0.8, 1.8))}" fill="#fff3c4" opacity="{num(rnd.uniform(.4, .9))}"/>')
    # a swirl of light spirals into the portal
    for k in range(3):
        a0 = k * 120
        pts = []
        for i in range(40):
            t = i / 39
            a = math.radians(a0 + t * 200)
            r = TP_R * (0.95 - 0.7 * t)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        d_ = "M" + " ".join(f"{num(x)} {num(y)}" for x, y in pts)
        body.append(f'<path d="{d_}" fill="none" stroke="#e3c8ff" stroke-width="4" stroke-linecap="round" '
                    'opacity=".3" filter="url(#soft)"/>')
    # runes carved round the ring
    for k in range(8):
        a = k * 45 + 22.5
        body.append(f'<g transform="rotate({a} {cx} {cy}) translate({cx} {cy - TP_R - 9})">'
                    + RUNES[k % len(RUNES)] + "</g>")
    body += [
        f'<circle cx="{cx}" cy="{cy}" r="{TP_R + 19}" fill="none" stroke="{BRASS_EDGE}" stroke-width="4"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{TP_R + 19}" fill="none" stroke="url(#collarFace)" stroke-width="2.5"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{TP_R - 1}" fill="none" stroke="{BRASS_EDGE}" stroke-width="3"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{TP_R - 1}" fill="none" stroke="#e9b64b" stroke-width="1.5"/>',
        collar("N"),
    ]
    write("pieces", "teleporter", CELL, CELL, defs, body)
    # brightest round the portal's edge, so the number on its heart stays clear
    defs = [rad("g", [(0, "#fff", 0.3), (0.5, "#fff", 0.45), (0.66, "#fff", 0.7), (0.8, "#fff", 0.25), (1, "#fff", 0)]),
            blur("soft", 3)]
    body = [f'<circle cx="{cx}" cy="{cy}" r="{TP_R + 30}" fill="url(#g)"/>']
    for k in range(3):
        pts = []
        for i in range(40):
            t = i / 39
            a = math.radians(k * 120 + 60 + t * 220)
            r = (TP_R + 6) * (0.95 - 0.75 * t)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        body.append(f'<path d="M{" ".join(f"{num(x)} {num(y)}" for x, y in pts)}" fill="none" stroke="#fff" '
                    'stroke-width="5" stroke-linecap="round" opacity=".7" filter="url(#soft)"/>')
    write("pieces", "teleporter_glow", CELL, CELL, defs, body)


def rune(d):
    return (f'<path d="{d}" fill="none" stroke="#ffd98a" stroke-width="5" stroke-linecap="round" '
            'stroke-linejoin="round" opacity=".35"/>'
            f'<path d="{d}" fill="none" stroke="#fff3c4" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>')


RUNES = [rune(d) for d in ("M0 5V-5M-4-1L0-5 4-1", "M-4 0A4 4 0 1 0 4 0A4 4 0 1 0-4 0M0 0h.1", "M-4 4L0-5 4 4z",
                           "M0-5L4 0 0 5-4 0z", "M-4-5Q1 0-4 5M4-5Q-1 0 4 5", "M0-5V5M-4-3H4M-3 3H3",
                           "M-3 0L0-5 3 0zM0 0V5M-2.5 2.5H2.5", "M-5-4L-1 0-5 4M0-4L4 0 0 4")]


# ---------------------------------------------------------------- symbols
def symbol(name, glyph):
    s = 96
    defs = [f'<filter id="edge" filterUnits="userSpaceOnUse" x="0" y="0" width="{s}" height="{s}" '
            'color-interpolation-filters="sRGB"><feMorphology in="SourceAlpha" operator="dilate" radius="3.5"/>'
            '<feGaussianBlur stdDeviation="1.5"/><feOffset dy="2" result="e"/><feFlood flood-color="#140b2a" '
            'flood-opacity=".75"/><feComposite in2="e" operator="in"/><feMerge><feMergeNode/>'
            '<feMergeNode in="SourceGraphic"/></feMerge></filter>']
    body = [f'<g filter="url(#edge)"><g transform="translate(48 48)" fill="#fff">{glyph}</g></g>']
    write("pieces", name, s, s, defs, body)


FLAME = ('<path d="M2-38C6-26 20-20 20-4 25-10 25-16 22-23 33-12 33 6 27 17 21 30 11 36 0 36-11 36-23 30-28 16'
         '-33 3-30-9-21-19-22-10-19-3-15 1-16-14-9-26 2-38z"/>'
         '<path d="M1 4C6 12 12 15 12 23 12 29 7 33 0 33-7 33-12 29-12 23-12 17-6 14-5 6-2 10 0 11 1 4z" '
         'fill="#000" fill-opacity=".2"/>')
LEAF = ('<path d="M-26 30C-30 0-14-30 28-32 30 6 8 30-26 30z"/>'
        '<path d="M-22 26C-8 10 4-2 18-18" fill="none" stroke="#000" stroke-opacity=".22" stroke-width="4" '
        'stroke-linecap="round"/>')
DROP = ('<path d="M0-36C10-20 24-6 24 10 24 24 13 34 0 34-13 34-24 24-24 10-24-6-10-20 0-36z"/>'
        '<path d="M-12 10C-12 18-6 23 0 24" fill="none" stroke="#000" stroke-opacity=".2" stroke-width="4" '
        'stroke-linecap="round"/>')
STAR = ('<path d="' + "M" + " ".join(
    f"{num(math.sin(math.radians(k * 36)) * (36 if k % 2 == 0 else 15))} "
    f"{num(-math.cos(math.radians(k * 36)) * (36 if k % 2 == 0 else 15) + 3)}" for k in range(10)) + 'z"/>')
MOON = '<path d="M10-34A34 34 0 1 0 30 18 27 27 0 1 1 10-34z"/>'


def symbols():
    for n, g in (("a", FLAME), ("b", LEAF), ("c", DROP), ("d", STAR), ("e", MOON)):
        symbol(f"fluid_symbol_{n}", g)


# ---------------------------------------------------------------- board frame
FRAME = 224          # canvas of the board frame
FRAME_OPEN = 56      # the board's opening starts this far in from each canvas edge
FRAME_BORDER = 76


def board_frame():
    s, o, inner = FRAME, 6, FRAME_OPEN
    band = inner - 6     # centre line of the inner brass moulding
    defs = metal_defs() + [
        lin("brassV", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
        rad("gem", [(0, AMETHYST[0]), (0.5, AMETHYST[1]), (1, AMETHYST[2])], cx=0.4, cy=0.35, r=0.7),
        lin("woodShade", [(0, "#fff", 0.14), (0.5, "#fff", 0), (1, "#000", 0.25)], x1=0, y1=0, x2=1, y2=1),
        shadow("cast", 6, 6, 0.65, s, s),
        blur("lip", 4, s, s),
        # grain along each side: across for the top and bottom, down for the sides, mitred at the corners
        '<filter id="grainH" filterUnits="userSpaceOnUse" x="0" y="0" width="224" height="224" '
        'color-interpolation-filters="sRGB"><feTurbulence type="fractalNoise" baseFrequency="0.02 0.3" numOctaves="3" '
        'seed="5"/><feColorMatrix values="0 0 0 0 0.13  0 0 0 0 0.06  0 0 0 0 0.03  0 0 0 -2.4 1.25"/></filter>',
        '<filter id="grainV" filterUnits="userSpaceOnUse" x="0" y="0" width="224" height="224" '
        'color-interpolation-filters="sRGB"><feTurbulence type="fractalNoise" baseFrequency="0.3 0.02" numOctaves="3" '
        'seed="8"/><feColorMatrix values="0 0 0 0 0.13  0 0 0 0 0.06  0 0 0 0 0.03  0 0 0 -2.4 1.25"/></filter>',
        mask("ring", [f'<rect x="{o}" y="{o}" width="{s - 2 * o}" height="{s - 2 * o}" rx="22" fill="#fff"/>',
                      f'<rect x="{inner}" y="{inner}" width="{s - 2 * inner}" height="{s - 2 * inner}" rx="8" fill="#000"/>'],
             s, s),
        f'<clipPath id="acrossSides"><path d="M0 0H{s}L{s / 2} {s / 2}ZM0 {s}H{s}L{s / 2} {s / 2}Z"/></clipPath>',
        f'<clipPath id="downSides"><path d="M0 0V{s}L{s / 2} {s / 2}ZM{s} 0V{s}L{s / 2} {s / 2}Z"/></clipPath>',
        mask("opening", [f'<rect x="{inner}" y="{inner}" width="{s - 2 * inner}" height="{s - 2 * inner}" rx="8" '
                         'fill="#fff"/>'], s, s),
    ]
    body = [
        f'<g mask="url(#ring)"><rect x="{o}" y="{o}" width="{s - 2 * o}" height="{s - 2 * o}" rx="22" fill="#000" '
        'filter="url(#cast)"/></g>',
        f'<g mask="url(#ring)">'
        f'<rect width="{s}" height="{s}" fill="{WOOD[1]}"/>'
        f'<g clip-path="url(#acrossSides)"><rect width="{s}" height="{s}" filter="url(#grainH)" opacity=".85"/></g>'
        f'<g clip-path="url(#downSides)"><rect width="{s}" height="{s}" filter="url(#grainV)" opacity=".85"/></g>'
        f'<path d="M0 0L{inner} {inner}M{s} 0L{s - inner} {inner}M0 {s}L{inner} {s - inner}M{s} {s}L{s - inner} '
        f'{s - inner}" stroke="{WOOD_EDGE}" stroke-width="2" opacity=".8"/>'
        f'<rect width="{s}" height="{s}" fill="url(#woodShade)"/>'
        "</g>",
        # brass mouldings outside and round the opening
        f'<rect x="{o + 2}" y="{o + 2}" width="{s - 2 * o - 4}" height="{s - 2 * o - 4}" rx="20" fill="none" '
        f'stroke="{BRASS_EDGE}" stroke-width="6"/>',
        f'<rect x="{o + 2}" y="{o + 2}" width="{s - 2 * o - 4}" height="{s - 2 * o - 4}" rx="20" fill="none" '
        'stroke="url(#brassV)" stroke-width="3"/>',
        f'<rect x="{band}" y="{band}" width="{s - 2 * band}" height="{s - 2 * band}" rx="12" fill="none" '
        f'stroke="{BRASS_EDGE}" stroke-width="13"/>',
        f'<rect x="{band}" y="{band}" width="{s - 2 * band}" height="{s - 2 * band}" rx="12" fill="none" '
        'stroke="url(#brassV)" stroke-width="9"/>',
        f'<rect x="{band - 2.5}" y="{band - 2.5}" width="{s - 2 * band + 5}" height="{s - 2 * band + 5}" rx="14" '
        'fill="none" stroke="#fff6d0" stroke-width="1.4" opacity=".7"/>',
        # the frame's lip throws a soft shadow onto the board
        f'<g mask="url(#opening)"><rect x="{inner - 14}" y="{inner - 14}" width="{s - 2 * inner + 28}" '
        f'height="{s - 2 * inner + 28}" rx="16" fill="none" stroke="{NIGHT}" stroke-width="24" opacity=".6" '
        'filter="url(#lip)"/></g>',
    ]
    for x, y in ((28, 28), (s - 28, 28), (28, s - 28), (s - 28, s - 28)):
        body.append(corner_gem(x, y))
    write("pieces", "board_frame", s, s, defs, body, border=[FRAME_BORDER] * 4)


def corner_gem(x, y):
    return (f'<circle cx="{x}" cy="{y + 3}" r="19" fill="#000" opacity=".4"/>'
            f'<circle cx="{x}" cy="{y}" r="18" fill="url(#brassKnob)" stroke="{BRASS_EDGE}" stroke-width="2.5"/>'
            f'<circle cx="{x}" cy="{y}" r="10" fill="url(#gem)" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M{x - 5} {y - 2}Q{x - 3.5} {y - 6.5} {x + 1} {y - 6.5}" fill="none" stroke="{AMETHYST[0]}" '
            'stroke-width="2.4" stroke-linecap="round"/>')


# ---------------------------------------------------------------- the workshop
sys.dont_write_bytecode = True  # keep the source tree clean of caches
from scene_art import workshop  # noqa: E402  (the backdrops are long; they live beside this file)


def run():
    socket()
    tubes()
    fluids()
    bubbles()
    valve()
    exit_vessel()
    teleporter()
    symbols()
    board_frame()
    for winter in (False, True):
        name = "workshop_background" + ("_winter" if winter else "")
        w, h, defs, body = workshop(winter)
        # Two thirds of the screen's pixels: soft enough a backdrop, and all the sprites fit two atlas pages.
        write("scene", name, w, h, defs, body, scale=BACKDROP_SCALE)
    print(len(WRITTEN), "sprites")


if __name__ == "__main__":
    run()
