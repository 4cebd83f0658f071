"""The workshop behind the board: a stone wall at night, an arched leaded window with the moon between curtains,
shelves of bottles and books on either side, dried herbs hanging from above, and a shelf of potions below the board.
The middle, where the board stands, stays dark and quiet. The winter look adds snow outside and on the sill, frost
on the panes and a garland on the shelves."""
import math
import random

W, H = 1080, 2400
NIGHT = "#0a0518"
INK = "#2a1550"
BRASS = ("#fff0b3", "#e9b64b", "#96621a")
BRASS_EDGE = "#4a2c08"
WOOD = ("#80502f", "#573220", "#3b2116")
WOOD_EDGE = "#2a160c"
GLOW = "#ffd98a"
SPARK = "#fff3c4"
CORK = "#b07a45"
POTION = {"red": "#f0384f", "green": "#7dea6a", "blue": "#3d9bff", "amber": "#ffc83a", "violet": "#c98bff",
          "teal": "#5ee6d0", "orange": "#ff8a3d"}

WINDOW = (540, 70, 340, 330)   # centre x, top of the arch, width and height of the opening
SHELF_Y = 330                  # the upper shelves, either side of the window
LOW_SHELF_Y = 2096             # the shelf below the board
HUSH = (30, 440, 1020, 1600)   # where the board stands: kept dark and quiet


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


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


def rad(id_, items, cx=0.5, cy=0.5, r=0.5, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<radialGradient id="{id_}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{units}>{stops(items)}'
            '</radialGradient>')


def blur(id_, sd):
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}" '
            f'color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{num(sd)}"/></filter>')


def drop(id_, sd, dy, opacity):
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}" '
            f'color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="{num(sd)}"/>'
            f'<feOffset dy="{num(dy)}" result="d"/><feFlood flood-color="{NIGHT}" flood-opacity="{num(opacity)}"/>'
            '<feComposite in2="d" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
            '</filter>')


# ---------------------------------------------------------------- wall
def bricks(rnd):
    out = []
    pw, ph = 220, 116
    for row in range(H // ph + 1):
        off = 5 if row % 2 == 0 else 5 - pw / 2
        for col in range(-1, W // pw + 2):
            x = off + col * pw
            y = 5 + row * ph
            op = rnd.choice((0.022, 0.03, 0.038, 0.045, 0.052, 0.06, 0.066))
            out.append(f'<rect x="{num(x)}" y="{y}" width="210" height="106" rx="16" fill="#b79bff" '
                       f'opacity="{num(op)}"/>')
            out.append(f'<rect x="{num(x)}" y="{y}" width="210" height="106" rx="16" fill="url(#bevel)" '
                       'opacity=".25"/>')
    return out


# ---------------------------------------------------------------- window
def arch_path(cx, top, w, h, inset=0):
    x0, x1 = cx - w / 2 + inset, cx + w / 2 - inset
    r = w / 2 - inset
    y0 = top + w / 2
    return f"M{num(x0)} {num(top + h)}V{num(y0)}A{num(r)} {num(r)} 0 0 1 {num(x1)} {num(y0)}V{num(top + h)}z"


def star4(x, y, r, op):
    return (f'<path d="M{num(x)} {num(y - r)}Q{num(x + r * .12)} {num(y - r * .12)} {num(x + r)} {num(y)} '
            f'{num(x + r * .12)} {num(y + r * .12)} {num(x)} {num(y + r)} {num(x - r * .12)} {num(y + r * .12)} '
            f'{num(x - r)} {num(y)} {num(x - r * .12)} {num(y - r * .12)} {num(x)} {num(y - r)}z" fill="{SPARK}" '
            f'opacity="{num(op)}"/>')


def town(cx, top, w, h, winter, rnd):
    """Roofs, a tower and a few lit windows of the town under the hill."""
    out = []
    base = top + h
    out.append(f'<path d="M{cx - w / 2} {base - 92}Q{cx - 90} {base - 140} {cx + 10} {base - 104}T{cx + w / 2} '
               f'{base - 120}V{base}H{cx - w / 2}z" fill="#1d1440"/>')
    if winter:
        out.append(f'<path d="M{cx - w / 2} {base - 92}Q{cx - 90} {base - 140} {cx + 10} {base - 104}T{cx + w / 2} '
                   f'{base - 120}V{base - 96}Q{cx + 20} {base - 86} {cx - w / 2} {base - 74}z" fill="#c9d6f2" '
                   'opacity=".55"/>')
    roofs, snow = [], []
    x = cx - w / 2 - 10
    while x < cx + w / 2:
        bw = rnd.uniform(38, 62)
        bh = rnd.uniform(26, 54)
        b0 = base - 8
        peak = rnd.uniform(18, 30)
        roofs.append(f'M{num(x)} {num(b0)}V{num(b0 - bh)}L{num(x + bw / 2)} {num(b0 - bh - peak)}'
                     f'L{num(x + bw)} {num(b0 - bh)}V{num(b0)}z')
        snow.append(f'M{num(x - 2)} {num(b0 - bh + 1)}L{num(x + bw / 2)} {num(b0 - bh - peak - 2)}'
                    f'L{num(x + bw + 2)} {num(b0 - bh + 1)}Q{num(x + bw * .75)} {num(b0 - bh - peak * .3)} '
                    f'{num(x + bw / 2)} {num(b0 - bh - peak + 5)}Q{num(x + bw * .25)} {num(b0 - bh - peak * .3)} '
                    f'{num(x - 2)} {num(b0 - bh + 1)}z')
        for _ in range(rnd.choice((0, 1, 1, 2))):
            wx = x + rnd.uniform(8, bw - 16)
            wy = b0 - rnd.uniform(10, bh - 6)
            out.append(f'<rect x="{num(wx)}" y="{num(wy)}" width="8" height="10" rx="1" fill="{GLOW}" opacity=".7"/>')
        x += bw + rnd.uniform(-4, 4)
    # a tower with a pointed roof
    tx = cx - 70
    roofs.append(f'M{tx} {base - 8}V{base - 130}L{tx + 18} {base - 178}L{tx + 36} {base - 130}V{base - 8}z')
    snow.append(f'M{tx - 2} {base - 128}L{tx + 18} {base - 180}L{tx + 38} {base - 128}L{tx + 18} {base - 168}z')
    out.insert(1, f'<path d="{" ".join(roofs)}" fill="#130b2c"/>')
    out.append(f'<rect x="{tx + 13}" y="{base - 112}" width="10" height="14" rx="5" fill="{GLOW}" opacity=".8"/>')
    if winter:
        out.append(f'<path d="{" ".join(snow)}" fill="#e6eeff" opacity=".9"/>')
    return out


def window(winter, rnd):
    cx, top, w, h = WINDOW
    out = [
        # the deep stone reveal round the opening
        f'<path d="{arch_path(cx, top - 30, w + 60, h + 30)}" fill="#170e30"/>',
        f'<path d="{arch_path(cx, top - 30, w + 60, h + 30)}" fill="none" stroke="#4a3a7a" stroke-width="3" '
        'opacity=".5"/>',
    ]
    # voussoirs: the stones of the arch
    r0, r1 = w / 2 + 4, w / 2 + 30
    ay = top + w / 2
    for k in range(12):
        a0 = math.radians(180 + k * 15)
        x0, y0 = cx + r0 * math.cos(a0), ay + r0 * math.sin(a0)
        x1, y1 = cx + r1 * math.cos(a0), ay + r1 * math.sin(a0)
        out.append(f'<path d="M{num(x0)} {num(y0)}L{num(x1)} {num(y1)}" stroke="#0c0619" stroke-width="3" '
                   'opacity=".7"/>')
    out += [
        f'<path d="{arch_path(cx, top, w, h)}" fill="url(#sky)"/>',
        '<g clip-path="url(#pane)">',
        f'<circle cx="{cx + 62}" cy="{top + 120}" r="190" fill="url(#moonGlow)"/>',
    ]
    for _ in range(30):
        x = rnd.uniform(cx - w / 2 + 8, cx + w / 2 - 8)
        y = rnd.uniform(top + 10, top + h - 120)
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{rnd.choice((1, 1.3, 1.7, 2.2))}" fill="{SPARK}" '
                   f'opacity="{num(rnd.uniform(.35, .9))}"/>')
    for x, y, r in ((cx - 110, top + 70, 9), (cx - 40, top + 150, 6), (cx + 130, top + 210, 7)):
        out.append(star4(x, y, r, .85))
    mx, my = cx + 62, top + 120
    # lit on its right, as the moon of the hub's window
    crescent = (f'M{mx - 6} {my - 50}A52 52 0 1 1 {mx - 50} {my + 16} 42 42 0 1 0 {mx - 6} {my - 50}z')
    out += [f'<path d="{crescent}" fill="#fff6dc"/>', f'<path d="{crescent}" fill="url(#moonShade)"/>',
            # a wisp of cloud across the moon
            f'<path d="M{mx - 120} {my + 40}Q{mx - 60} {my + 20} {mx} {my + 34}T{mx + 120} {my + 30}" fill="none" '
            'stroke="#8a86c8" stroke-width="14" stroke-linecap="round" opacity=".22" filter="url(#cloud)"/>',
            f'<path d="M{mx - 160} {my + 90}Q{mx - 100} {my + 72} {mx - 30} {my + 86}" fill="none" '
            'stroke="#8a86c8" stroke-width="10" stroke-linecap="round" opacity=".16" filter="url(#cloud)"/>']
    out += town(cx, top, w, h, winter, rnd)
    if winter:
        for _ in range(90):
            x = rnd.uniform(cx - w / 2, cx + w / 2)
            y = rnd.uniform(top, top + h)
            out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(rnd.uniform(1.2, 3.6))}" fill="#fff" '
                       f'opacity="{num(rnd.uniform(.35, .9))}"/>')
    # leaded panes: a diamond lattice over the glass
    lattice = []
    step = 42
    for k in range(-12, 14):
        x0 = cx - w / 2 + k * step
        lattice.append(f"M{num(x0)} {top}L{num(x0 + h)} {top + h}M{num(x0 + h)} {top}L{num(x0)} {top + h}")
    out.append(f'<path d="{"".join(lattice)}" fill="none" stroke="#0e0820" stroke-width="3" opacity=".55"/>')
    out.append("</g>")
    if winter:
        out.append(frost(cx, top, w, h, rnd))
    out += [
        f'<g fill="none" stroke="#0e0820" stroke-width="10"><path d="M{cx} {top}V{top + h}"/></g>',
        f'<g fill="none" stroke="#3b2a66" stroke-width="3"><path d="M{cx} {top}V{top + h}"/></g>',
        f'<path d="M{cx - 110} {top + 250}L{cx - 40} {top + 100}" stroke="#fff" stroke-width="16" opacity=".05" '
        'stroke-linecap="round"/>',
        f'<path d="{arch_path(cx, top, w, h)}" fill="none" stroke="#0e0820" stroke-width="12"/>',
        f'<path d="{arch_path(cx, top, w, h, -2)}" fill="none" stroke="#5b4a8e" stroke-width="3" opacity=".7"/>',
    ]
    # the stone sill
    sy = top + h
    out += [
        f'<rect x="{cx - w / 2 - 50}" y="{sy + 30}" width="{w + 100}" height="16" fill="{NIGHT}" opacity=".45" '
        'filter="url(#soft8)"/>',
        f'<rect x="{cx - w / 2 - 50}" y="{sy}" width="{w + 100}" height="30" rx="7" fill="#3a2b62"/>',
        f'<rect x="{cx - w / 2 - 50}" y="{sy}" width="{w + 100}" height="7" rx="3.5" fill="#6a58a8" opacity=".6"/>',
    ]
    if winter:
        out.append(snow_ridge(cx - w / 2 - 52, cx + w / 2 + 52, sy + 2, 22, rnd))
    out += curtains(cx, top, w, h)
    return out


def curtains(cx, top, w, h):
    """Heavy plum curtains tied back either side of the window, hung from a brass rod."""
    out = []
    rod_y = top - 44
    hem = top + h + 110
    for s in (-1, 1):
        x_in = cx + s * (w / 2 + 2)
        x_out = cx + s * (w / 2 + 122)
        tie_y = top + h * 0.6
        x_tie = cx + s * (w / 2 + 62)
        x_ib = x_tie - s * 26
        xo = x_out + s * 14
        waves = []
        n = 4
        for k in range(n):
            xa = xo + (x_ib - xo) * (k + 0.5) / n
            xb = xo + (x_ib - xo) * (k + 1) / n
            waves.append(f"Q{num(xa)} {num(hem + (10 if k % 2 == 0 else -6))} {num(xb)} {num(hem - 4 * (k + 1) / n)}")
        d = (f"M{num(x_in)} {rod_y}L{num(x_out)} {rod_y}"
             f"C{num(x_out + s * 4)} {rod_y + 200} {num(x_out + s * 10)} {hem - 90} {num(xo)} {hem}"
             + "".join(waves) +
             f"C{num(x_ib)} {num(tie_y + 70)} {num(x_tie - s * 8)} {num(tie_y + 24)} {num(x_tie)} {num(tie_y)}"
             f"C{num(x_tie - s * 34)} {num(tie_y - 70)} {num(x_in)} {top + 70} {num(x_in)} {rod_y}z")
        gid = "curtainL" if s < 0 else "curtainR"
        out.append(f'<path d="{d}" fill="url(#{gid})" filter="url(#lift)"/>')
        # folds gather at the tie-back and fan out again below it
        folds = []
        for f in (0.22, 0.45, 0.7, 0.9):
            fx = x_in + (x_out - x_in) * f
            folds.append(f"M{num(fx)} {rod_y + 6}Q{num(fx + s * 4)} {num(tie_y - 90)} {num(x_tie + s * f * 40)} "
                         f"{num(tie_y - 4)}")
            bx = x_ib + (xo - x_ib) * f
            folds.append(f"M{num(x_tie + s * f * 40)} {num(tie_y + 8)}Q{num(bx)} {num(tie_y + 60)} {num(bx)} "
                         f"{num(hem - 8)}")
        out.append(f'<path d="{"".join(folds)}" fill="none" stroke="#12082a" stroke-width="5" stroke-linecap="round" '
                   'opacity=".4"/>')
        out.append(f'<path d="{"".join(folds[::2])}" fill="none" stroke="#8a5ad0" stroke-width="2" '
                   'stroke-linecap="round" opacity=".25" transform="translate(6 0)"/>')
        # the tie-back: a gold cord with a tassel
        cord = (f"M{num(x_tie - s * 14)} {num(tie_y - 8)}Q{num(x_tie + s * 20)} {num(tie_y + 14)} "
                f"{num(x_tie + s * 48)} {num(tie_y - 6)}")
        out.append(f'<path d="{cord}" fill="none" stroke="{BRASS_EDGE}" stroke-width="9" stroke-linecap="round"/>'
                   f'<path d="{cord}" fill="none" stroke="#e9b64b" stroke-width="4.5" stroke-linecap="round"/>'
                   f'<circle cx="{num(x_tie + s * 18)}" cy="{num(tie_y + 8)}" r="6" fill="url(#knob)" '
                   f'stroke="{BRASS_EDGE}" stroke-width="2"/>'
                   f'<path d="M{num(x_tie + s * 18)} {num(tie_y + 12)}l-8 36h16z" fill="#d9a441" '
                   f'stroke="{BRASS_EDGE}" stroke-width="2"/>'
                   f'<path d="M{num(x_tie + s * 18 - 4)} {num(tie_y + 20)}l-2 24M{num(x_tie + s * 18 + 3)} '
                   f'{num(tie_y + 20)}l2 24" stroke="{BRASS_EDGE}" stroke-width="1.5" opacity=".6"/>')
    out += [
        f'<rect x="{cx - w / 2 - 140}" y="{rod_y - 7}" width="{w + 280}" height="12" rx="6" fill="url(#rod)" '
        f'stroke="{BRASS_EDGE}" stroke-width="2.5"/>',
        f'<circle cx="{cx - w / 2 - 146}" cy="{rod_y - 1}" r="12" fill="url(#knob)" stroke="{BRASS_EDGE}" stroke-width="2.5"/>',
        f'<circle cx="{cx + w / 2 + 146}" cy="{rod_y - 1}" r="12" fill="url(#knob)" stroke="{BRASS_EDGE}" stroke-width="2.5"/>',
    ]
    for k in range(8):
        rx = cx - w / 2 - 110 + k * 14 if k < 4 else cx + w / 2 + 110 - (k - 4) * 14
        out.append(f'<circle cx="{num(rx)}" cy="{rod_y - 1}" r="7" fill="none" stroke="#c48a2a" stroke-width="2.5"/>')
    return out


def frost(cx, top, w, h, rnd):
    """Feathery frost creeping in from the lower corners and the arch's shoulders."""
    parts = []
    for ox, oy, dirx in ((cx - w / 2, top + h, 1), (cx + w / 2, top + h, -1), (cx, top + h, 0),
                         (cx - w / 2, top + w / 2 + 10, 1), (cx + w / 2, top + w / 2 + 10, -1)):
        for k in range(5 if dirx == 0 else 6):
            if dirx == 0:
                a = math.radians(rnd.uniform(-150, -30))
            elif oy > top + h - 1:
                a = math.radians(rnd.uniform(-85, -5) if dirx > 0 else rnd.uniform(-175, -95))
            else:
                a = math.radians(rnd.uniform(-40, 50) if dirx > 0 else rnd.uniform(130, 220))
            ln = rnd.uniform(30, 80)
            x1, y1 = ox + math.cos(a) * ln, oy + math.sin(a) * ln
            d = [f"M{num(ox)} {num(oy)}L{num(x1)} {num(y1)}"]
            for j in range(1, 6):
                t = j / 6
                px, py = ox + (x1 - ox) * t, oy + (y1 - oy) * t
                bl = ln * 0.3 * (1 - t)
                for s in (-1, 1):
                    b = a + s * math.radians(42)
                    d.append(f"M{num(px)} {num(py)}l{num(math.cos(b) * bl)} {num(math.sin(b) * bl)}")
            parts.append(f'<path d="{"".join(d)}"/>')
    return (f'<g clip-path="url(#pane)"><rect x="{cx - w / 2}" y="{top}" width="{w}" height="{h}" '
            'fill="url(#frostEdge)"/>'
            f'<g fill="none" stroke="#e6f0ff" stroke-width="1.6" stroke-linecap="round" opacity=".38">{"".join(parts)}</g>'
            '</g>')


def snow_ridge(x0, x1, y, depth, rnd):
    pts = [f"M{num(x0 - 4)} {num(y + 6)}"]
    x = x0
    while x < x1:
        step = rnd.uniform(26, 48)
        pts.append(f"Q{num(x + step / 2)} {num(y - depth * rnd.uniform(.55, 1))} {num(min(x + step, x1 + 4))} "
                   f"{num(y - depth * rnd.uniform(.15, .4))}")
        x += step
    pts.append(f"L{num(x1 + 4)} {num(y + 8)}z")
    d = "".join(pts)
    return (f'<path d="{d}" fill="#f4f8ff"/><path d="{d}" fill="url(#snowShade)"/>'
            f'<path d="{d}" fill="none" stroke="#fff" stroke-width="2" opacity=".8"/>')


# ---------------------------------------------------------------- things on shelves
GLASS = 'fill="#b9d0f5" fill-opacity=".16" stroke="#c4d8f5" stroke-opacity=".65" stroke-width="4"'


def bottle(x, base, kind, colour, scale=1.0, level=None):
    """A potion bottle standing at (x, base), in the concept's shapes."""
    g = [f'<g transform="translate({num(x)} {num(base)}) scale({num(scale)})">',
         '<ellipse cx="0" cy="-2" rx="42" ry="8" fill="#0a0518" opacity=".5"/>',
         f'<circle cy="-50" r="62" fill="{colour}" opacity=".22" filter="url(#soft12)"/>']
    if kind == "round":
        g += [f'<path d="M-14-135H14V-88A48 48 0 1 1-14-88z" {GLASS}/>',
              f'<path d="M-42-48H42A42 42 0 1 1-42-48z" fill="{colour}"/>',
              f'<path d="M-42-48H42" stroke="#fff" stroke-width="3" opacity=".35"/>',
              f'<rect x="-17" y="-152" width="34" height="22" rx="6" fill="{CORK}"/>']
    elif kind == "tall":
        g += [f'<path d="M-14-150H14V-120Q34-110 34-90V-10Q34 0 24 0H-24Q-34 0-34-10V-90Q-34-110-14-120z" {GLASS}/>',
              f'<path d="M-29-75H29V-10Q29-5 24-5H-24Q-29-5-29-10z" fill="{colour}"/>',
              f'<rect x="-17" y="-168" width="34" height="22" rx="6" fill="{CORK}"/>',
              '<rect x="-22" y="-60" width="44" height="30" rx="3" fill="#f0d9a4" opacity=".85"/>',
              '<path d="M-14-48H14M-10-40H10" stroke="#8a6330" stroke-width="2.5"/>']
    elif kind == "flat":
        g += [f'<path d="M-12-100H12V-74Q46-66 46-36V-8Q46 0 38 0H-38Q-46 0-46-8V-36Q-46-66-12-74z" {GLASS}/>',
              f'<path d="M-41-40H41V-8Q41-5 36-5H-36Q-41-5-41-8z" fill="{colour}"/>',
              f'<rect x="-15" y="-116" width="30" height="20" rx="6" fill="{CORK}"/>']
    elif kind == "vial":
        g += [f'<path d="M-12-120H12V-12A12 12 0 0 1-12-12z" {GLASS}/>',
              f'<path d="M-9-70H9V-12A9 9 0 0 1-9-12z" fill="{colour}"/>',
              f'<rect x="-14" y="-134" width="28" height="18" rx="5" fill="{CORK}"/>']
    else:  # a squat jar with a cloth lid tied with string
        g += [f'<rect x="-36" y="-78" width="72" height="78" rx="14" {GLASS}/>',
              f'<rect x="-31" y="-50" width="62" height="45" rx="9" fill="{colour}" opacity=".9"/>',
              '<path d="M-42-86Q0-100 42-86L38-72H-38z" fill="#8a6330"/>',
              '<path d="M-38-74H38" stroke="#5b3717" stroke-width="4"/>']
    g.append('<path d="M-22-66V-40" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".45"/>')
    g.append("</g>")
    return "".join(g)


def books(x, base, rnd, count, lean=False):
    out = []
    for k in range(count):
        bw = rnd.uniform(20, 30)
        bh = rnd.uniform(78, 112)
        col = rnd.choice(("#5a2a3a", "#2f3d66", "#3f5a34", "#6b4a22", "#4a2f6b", "#6a2f2f"))
        tr = ""
        if lean and k == count - 1:
            tr = f' transform="rotate(14 {num(x)} {num(base)})"'
        out.append(f'<g{tr}><rect x="{num(x)}" y="{num(base - bh)}" width="{num(bw)}" height="{num(bh)}" rx="3" '
                   f'fill="{col}" stroke="#140b0a" stroke-width="2"/>'
                   f'<rect x="{num(x + 3)}" y="{num(base - bh + 12)}" width="{num(bw - 6)}" height="4" fill="#d9a441" '
                   'opacity=".6"/>'
                   f'<rect x="{num(x + 3)}" y="{num(base - 24)}" width="{num(bw - 6)}" height="4" fill="#d9a441" '
                   'opacity=".5"/>'
                   f'<rect x="{num(x + 2)}" y="{num(base - bh + 2)}" width="3" height="{num(bh - 4)}" fill="#fff" '
                   'opacity=".08"/></g>')
        x += bw + 1.5
    return "".join(out), x


def candle(x, base, height=70, glow=True):
    out = []
    if glow:
        out.append(f'<circle cx="{x}" cy="{base - height - 14}" r="130" fill="url(#candleGlow)"/>')
    out += [
        f'<ellipse cx="{x}" cy="{base - 2}" rx="26" ry="7" fill="#0a0518" opacity=".5"/>',
        f'<path d="M{x - 24} {base}h48l-6-10h-36z" fill="url(#knob)" stroke="{BRASS_EDGE}" stroke-width="2"/>',
        f'<rect x="{x - 12}" y="{base - 10 - height}" width="24" height="{height}" rx="4" fill="#efe2c0"/>',
        f'<rect x="{x + 4}" y="{base - 10 - height}" width="6" height="{height}" fill="#c9b88e" opacity=".6"/>',
        # wax runs down from the rim
        f'<path d="M{x - 12} {base - 10 - height}h24v6q-3 0-3 4v10a2.5 2.5 0 0 1-5 0v-12q0-2-3-2t-3 2v18a2.5 2.5 0 0 1-5 0'
        f'v-22q0-4-5-4z" fill="#fff6e0"/>',
        f'<path d="M{x} {base - 12 - height}v-6" stroke="#2a160c" stroke-width="2"/>',
        f'<path d="M{x} {base - height - 46}Q{x + 11} {base - height - 28} {x} {base - height - 16}'
        f'Q{x - 11} {base - height - 28} {x} {base - height - 46}z" fill="#ffd36a"/>',
        f'<path d="M{x} {base - height - 36}Q{x + 5} {base - height - 26} {x} {base - height - 19}'
        f'Q{x - 5} {base - height - 26} {x} {base - height - 36}z" fill="#fff6dc"/>',
    ]
    return "".join(out)


def crystal_ball(x, base):
    return (f'<g transform="translate({x} {base})">'
            '<circle cy="-44" r="58" fill="url(#orbGlow)"/>'
            '<ellipse cy="-2" rx="34" ry="6" fill="#0a0518" opacity=".5"/>'
            f'<path d="M-26 0L-18-18H18L26 0z" fill="url(#knob)" stroke="{BRASS_EDGE}" stroke-width="2.5"/>'
            '<circle cy="-46" r="32" fill="url(#orb)" stroke="#c4d8f5" stroke-opacity=".6" stroke-width="2.5"/>'
            '<path d="M-18-60A22 22 0 0 1-4-70" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" '
            'opacity=".6"/>'
            '<circle cx="8" cy="-40" r="2" fill="#fff3c4"/><circle cx="-6" cy="-32" r="1.4" fill="#fff3c4"/>'
            '<circle cx="12" cy="-54" r="1.2" fill="#fff3c4"/></g>')


def snowflake(x, y, r, op):
    arms = []
    for k in range(6):
        a = math.radians(k * 60)
        ex, ey = x + math.cos(a) * r, y + math.sin(a) * r
        arms.append(f"M{num(x)} {num(y)}L{num(ex)} {num(ey)}")
        for t, b in ((0.55, 0.32),):
            px, py = x + math.cos(a) * r * t, y + math.sin(a) * r * t
            for s in (-1, 1):
                c = a + s * math.radians(50)
                arms.append(f"M{num(px)} {num(py)}l{num(math.cos(c) * r * b)} {num(math.sin(c) * r * b)}")
    return (f'<path d="{"".join(arms)}" fill="none" stroke="#eef4ff" stroke-width="{num(max(1.5, r / 7))}" '
            f'stroke-linecap="round" opacity="{num(op)}"/>')


def cobweb(x, y, size, flip=1):
    """A few threads strung across a corner."""
    lines = []
    for k in range(5):
        a = math.radians(k * 22.5)
        lines.append(f"M{x} {y}l{num(flip * math.cos(a) * size)} {num(math.sin(a) * size)}")
    for r in (0.35, 0.6, 0.85):
        pts = []
        for k in range(5):
            a = math.radians(k * 22.5)
            pts.append((x + flip * math.cos(a) * size * r, y + math.sin(a) * size * r))
        d = f"M{num(pts[0][0])} {num(pts[0][1])}" + "".join(
            f"Q{num((a[0] + b[0]) / 2 - flip * 4 * r)} {num((a[1] + b[1]) / 2 - 4 * r)} {num(b[0])} {num(b[1])}"
            for a, b in zip(pts, pts[1:]))
        lines.append(d)
    return (f'<path d="{"".join(lines)}" fill="none" stroke="#c9c2e0" stroke-width="1.3" opacity=".16"/>')


def hourglass(x, base):
    return (f'<g transform="translate({x} {base})">'
            '<ellipse cy="-2" rx="30" ry="6" fill="#0a0518" opacity=".5"/>'
            f'<rect x="-28" y="-12" width="56" height="10" rx="3" fill="url(#plank)" stroke="{WOOD_EDGE}" stroke-width="2"/>'
            f'<rect x="-28" y="-96" width="56" height="10" rx="3" fill="url(#plank)" stroke="{WOOD_EDGE}" stroke-width="2"/>'
            f'<path d="M-20-86Q-20-60 0-49Q-20-38-20-12H20Q20-38 0-49Q20-60 20-86z" {GLASS}/>'
            '<path d="M-12-70Q0-58 0-52Q0-58 12-70z" fill="#e9b64b"/>'
            '<path d="M-16-12Q-8-28 0-30Q8-28 16-12z" fill="#e9b64b"/>'
            '<path d="M0-50V-30" stroke="#e9b64b" stroke-width="2"/>'
            f'<path d="M-24-86V-12M24-86V-12" stroke="#3b2116" stroke-width="4"/></g>')


def mortar(x, base):
    """A stone mortar with its pestle."""
    return (f'<g transform="translate({x} {base})">'
            '<ellipse cy="-2" rx="40" ry="7" fill="#0a0518" opacity=".5"/>'
            '<path d="M18-92L-2-30" stroke="#6b5a8a" stroke-width="14" stroke-linecap="round"/>'
            '<path d="M18-92L-2-30" stroke="#8c7bb0" stroke-width="6" stroke-linecap="round" opacity=".6"/>'
            '<path d="M-38-46H38Q34-4 0-4-34-4-38-46z" fill="#4a3c6e" stroke="#1a1030" stroke-width="3"/>'
            '<ellipse cy="-46" rx="38" ry="8" fill="#2a2045" stroke="#1a1030" stroke-width="3"/>'
            '<path d="M-30-36Q-26-14-8-10" fill="none" stroke="#8c7bb0" stroke-width="3" opacity=".5"/></g>')


def scroll(x, base):
    return (f'<g transform="translate({x} {base})">'
            '<ellipse cy="-2" rx="50" ry="6" fill="#0a0518" opacity=".5"/>'
            '<rect x="-46" y="-26" width="92" height="24" rx="12" fill="url(#paper)" stroke="#8a6330" stroke-width="2.5"/>'
            '<ellipse cx="-46" cy="-14" rx="6" ry="12" fill="#d9b877" stroke="#8a6330" stroke-width="2.5"/>'
            '<path d="M-10-26V-2" stroke="#c4213d" stroke-width="5"/>'
            '<circle cx="-10" cy="-14" r="6" fill="#c4213d" stroke="#5a0f22" stroke-width="2"/></g>')


def herbs(x, y_top, length, rnd, colour, flowers=None):
    """A bundle of dried herbs hung upside down on a string."""
    out = [f'<path d="M{x} {y_top}V{y_top + length}" stroke="#8a6330" stroke-width="2.5"/>']
    by = y_top + length
    stems = []
    tips = []
    for k in range(7):
        a = math.radians(90 + (k - 3) * 7 + rnd.uniform(-3, 3))
        ln = rnd.uniform(70, 100)
        x1, y1 = x + math.cos(a) * ln, by + math.sin(a) * ln
        xm, ym = x + math.cos(a) * ln * 0.5 + rnd.uniform(-4, 4), by + math.sin(a) * ln * 0.5
        stems.append(f'<path d="M{x} {by}Q{num(xm)} {num(ym)} {num(x1)} {num(y1)}" fill="none" stroke="{colour}" '
                     'stroke-width="2.2"/>')
        for j in range(3, 9):
            t = j / 9
            px, py = x + (x1 - x) * t, by + (y1 - by) * t
            s = 1 if j % 2 else -1
            stems.append(f'<ellipse cx="{num(px + s * 5)}" cy="{num(py)}" rx="5.5" ry="2.4" fill="{colour}" '
                         f'transform="rotate({num(s * 50 + math.degrees(a) - 90)} {num(px + s * 5)} {num(py)})"/>')
        if flowers:
            for j in range(4):
                tips.append(f'<circle cx="{num(x1 + rnd.uniform(-2, 2))}" cy="{num(y1 - j * 5)}" r="2.8" '
                            f'fill="{flowers}"/>')
    out.append(f'<g opacity=".85">{"".join(stems)}{"".join(tips)}</g>')
    out.append(f'<rect x="{x - 8}" y="{by - 4}" width="16" height="14" rx="3" fill="#b98a35" stroke="{BRASS_EDGE}" '
               'stroke-width="2"/><path d="M' + f'{x - 8} {by + 3}h16" stroke="{BRASS_EDGE}" stroke-width="1.5"/>')
    return "".join(out)


def shelf(x0, x1, y, brackets):
    out = [
        f'<rect x="{x0}" y="{y + 24}" width="{x1 - x0}" height="22" fill="{NIGHT}" opacity=".5" filter="url(#soft8)"/>',
        f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="26" rx="4" fill="url(#plank)" stroke="{WOOD_EDGE}" '
        'stroke-width="3"/>',
        f'<rect x="{x0 + 4}" y="{y + 3}" width="{x1 - x0 - 8}" height="4" rx="2" fill="#fff" opacity=".12"/>',
    ]
    for bx in brackets:
        out.append(f'<path d="M{bx - 6} {y + 26}h12v10q0 30 -30 40h-4v-10q22-8 22-30z" fill="#2f1a10" '
                   f'stroke="{WOOD_EDGE}" stroke-width="2"/>')
    return out


def garland(x0, x1, y, rnd):
    """Pine, red berries and little warm lights, draped along a shelf edge."""
    out = []
    pts = []
    n = int((x1 - x0) / 10)
    for i in range(n + 1):
        t = i / n
        pts.append((x0 + (x1 - x0) * t, y + 10 + math.sin(t * math.pi * 2) ** 2 * 22))
    needles = []
    for (px, py) in pts:
        for _ in range(4):
            a = rnd.uniform(0, 2 * math.pi)
            ln = rnd.uniform(8, 15)
            needles.append(f"M{num(px)} {num(py)}l{num(math.cos(a) * ln)} {num(math.sin(a) * ln)}")
    out.append(f'<path d="{"".join(needles)}" stroke="#1f4a2c" stroke-width="4" stroke-linecap="round"/>')
    out.append(f'<path d="{"".join(needles[::3])}" stroke="#3f7a44" stroke-width="2.5" stroke-linecap="round"/>')
    for (px, py) in pts[2::5]:
        out.append(f'<circle cx="{num(px + rnd.uniform(-4, 4))}" cy="{num(py + 4)}" r="5" fill="#d23352" stroke="#5a0f22" '
                   'stroke-width="1.5"/>')
    for (px, py) in pts[4::7]:
        out.append(f'<circle cx="{num(px)}" cy="{num(py + 10)}" r="16" fill="url(#candleGlow)"/>'
                   f'<circle cx="{num(px)}" cy="{num(py + 10)}" r="4.5" fill="#fff3c4"/>')
    return "".join(out)


# ---------------------------------------------------------------- the scene
def workshop(winter):
    rnd = random.Random(7)
    sky = (("#0b1536", "#22386e", "#4a6098") if winter else ("#0e1238", "#2a2a6e", "#4a3a86"))
    defs = [
        lin("night", [(0, "#170e2e"), (0.5, "#2a1a4c"), (1, "#35205e")]),
        lin("bevel", [(0, "#b79bff", 0.5), (0.12, "#b79bff", 0), (0.85, NIGHT, 0), (1, NIGHT, 0.6)]),
        lin("sky", [(0, sky[0]), (0.6, sky[1]), (1, sky[2])]),
        rad("moonGlow", [(0, "#fff3c4", 0.3), (0.35, "#fff3c4", 0.1), (1, "#fff3c4", 0)]),
        lin("moonShade", [(0, "#fff", 0), (1, "#d9c9a0", 0.5)], x1=1, y1=0, x2=0, y2=1),
        lin("plank", [(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])]),
        lin("paper", [(0, "#fbeecb"), (1, "#f0d9a4")]),
        lin("rod", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
        rad("knob", [(0, BRASS[0]), (0.6, BRASS[1]), (1, BRASS[2])], cx=0.4, cy=0.35, r=0.7),
        lin("curtainL", [(0, "#2a1550"), (0.55, "#4f2a96"), (0.8, "#3a1f70"), (1, "#1c0f3a")], x2=1, y2=0),
        lin("curtainR", [(0, "#1c0f3a"), (0.2, "#3a1f70"), (0.45, "#4f2a96"), (1, "#2a1550")], x2=1, y2=0),
        lin("snowShade", [(0, "#fff", 0), (1, "#9fb4e0", 0.6)]),
        lin("frostEdge", [(0, "#e6f0ff", 0.2), (0.3, "#e6f0ff", 0), (0.75, "#e6f0ff", 0), (1, "#e6f0ff", 0.4)]),
        rad("warm", [(0, GLOW, 0.12), (0.6, GLOW, 0.04), (1, GLOW, 0)]),
        rad("vig", [(0.55, NIGHT, 0), (1, NIGHT, 0.75)], r=0.75),
        rad("candleGlow", [(0, GLOW, 0.45), (0.4, GLOW, 0.12), (1, GLOW, 0)]),
        lin("beam", [(0, "#c9c2ff", 0.07), (1, "#c9c2ff", 0)]),
        rad("orb", [(0, "#e3c8ff", 0.9), (0.45, "#9a6be0", 0.7), (1, "#2a1550", 0.9)], cx=0.42, cy=0.4, r=0.6),
        rad("frostVig", [(0.6, "#dfe9ff", 0), (0.9, "#dfe9ff", 0.06), (1, "#dfe9ff", 0.16)], r=0.72),
        rad("orbGlow", [(0, "#c98bff", 0.3), (1, "#c98bff", 0)]),
        lin("floorShade", [(0, NIGHT, 0), (1, NIGHT, 0.55)]),
        blur("soft8", 8),
        blur("soft12", 12),
        blur("cloud", 6),
        blur("hushBlur", 50),
        drop("lift", 8, 8, 0.5),
        f'<clipPath id="pane"><path d="{arch_path(*WINDOW)}"/></clipPath>',
        f'<filter id="grain" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}" '
        'color-interpolation-filters="sRGB"><feTurbulence type="fractalNoise" baseFrequency="0.04" numOctaves="3" '
        'seed="3"/><feColorMatrix values="0 0 0 0 0.72  0 0 0 0 0.6  0 0 0 0 1  0 0 0 -1.6 1.05"/></filter>',
    ]
    body = [f'<rect width="{W}" height="{H}" fill="url(#night)"/>']
    body += bricks(rnd)
    body.append(f'<rect width="{W}" height="{H}" filter="url(#grain)" opacity=".05"/>')
    # moonlight falls from the window across the wall
    cx, top, w, h = WINDOW
    body.append(f'<path d="M{cx - w / 2} {top + h}L{cx - w / 2 - 260} {H * 0.62}H{cx + w / 2 + 140}L{cx + w / 2} '
                f'{top + h}z" fill="url(#beam)"/>')
    body.append(f'<ellipse cx="540" cy="1240" rx="720" ry="820" fill="url(#warm)"/>')
    # herbs hang from the beam at the top corners
    body.append(herbs(66, 0, 56, rnd, "#6a7a3e"))
    body.append(herbs(122, 0, 24, rnd, "#8a7a4a", flowers="#9a6be0"))
    body.append(herbs(1012, 0, 40, rnd, "#6a7a3e", flowers="#c98bff"))
    body += window(winter, rnd)
    # the upper shelves
    body += shelf(-10, 262, SHELF_Y, (40, 230))
    body += shelf(818, 1090, SHELF_Y, (850, 1040))
    row, x = books(12, SHELF_Y, rnd, 4, lean=True)
    body.append(row)
    body.append(bottle(162, SHELF_Y, "round", POTION["red"], 0.62))
    body.append(bottle(226, SHELF_Y, "vial", POTION["amber"], 0.62))
    body.append(cobweb(0, 0, 110))
    body.append(cobweb(W, 0, 80, flip=-1))
    body.append(hourglass(858, SHELF_Y))
    body.append(bottle(930, SHELF_Y, "tall", POTION["blue"], 0.62))
    body.append(bottle(1010, SHELF_Y, "round", POTION["violet"], 0.68))
    if winter:
        body.append(garland(-10, 262, SHELF_Y + 4, rnd))
        body.append(garland(818, 1090, SHELF_Y + 4, rnd))
    # hush the middle where the board stands
    x0, y0, x1, y1 = HUSH
    body.append(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="140" fill="{NIGHT}" opacity=".42" '
                'filter="url(#hushBlur)"/>')
    # the shelf below the board, with potions at either end
    by = LOW_SHELF_Y
    body.append(f'<rect x="0" y="{by}" width="{W}" height="{H - by}" fill="url(#floorShade)"/>')
    body.append(candle(70, by, 64))
    body.append(bottle(150, by, "flat", POTION["green"], 0.62))
    body.append(bottle(218, by, "vial", POTION["violet"], 0.58))
    body.append(scroll(330, by))
    body.append(crystal_ball(660, by))
    body.append(mortar(770, by))
    body.append(bottle(860, by, "tall", POTION["amber"], 0.56))
    body.append(bottle(936, by, "round", POTION["red"], 0.64))
    body.append(candle(1020, by, 48))
    body += shelf(-20, 1100, by, (120, 540, 960))
    if winter:
        body.append(garland(-20, 1100, by + 4, rnd))
        body.append(f'<rect width="{W}" height="{H}" fill="#3a6ab0" opacity=".07"/>')
        # frost creeps in from the corners of the room, and a few flakes drift by the edges
        body.append(f'<rect width="{W}" height="{H}" fill="url(#frostVig)"/>')
        for x, y, r, op in ((40, 560, 14, .35), (1030, 700, 11, .3), (60, 1500, 9, .25), (1040, 1280, 13, .3),
                            (30, 1900, 10, .25), (1050, 1960, 8, .25), (300, 2300, 12, .3), (820, 2260, 10, .28),
                            (560, 2360, 8, .22)):
            body.append(snowflake(x, y, r, op))
    body.append(f'<rect width="{W}" height="{H}" fill="url(#vig)"/>')
    return W, H, defs, body
