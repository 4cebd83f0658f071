"""The workshop behind the board: a stone wall at night, an arched window with the moon, shelves of bottles above
and a workbench below. The middle, where the board stands, stays dark and quiet."""
import math
import random

W, H = 1080, 2400
NIGHT = "#0a0518"
INK = "#2a1550"
BRASS_EDGE = "#4a2c08"
WOOD = ("#80502f", "#573220", "#3b2116")
WOOD_EDGE = "#2a160c"
GLOW = "#ffd98a"
POTIONS = ("#f0384f", "#7dea6a", "#3d9bff", "#ffc83a", "#c98bff", "#ff8a3d", "#5ee6d0")

WINDOW = (540, 80, 380, 420)   # centre x, top of the arch, width, height of the opening
SHELF_Y = 390                  # the upper shelves, either side of the window
BENCH_Y = 2060                 # the workbench's top edge below the board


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
    return f'<radialGradient id="{id_}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{units}>{stops(items)}</radialGradient>'


def blur(id_, sd):
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}" '
            f'color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{num(sd)}"/></filter>')


def bricks(rnd):
    out = []
    pw, ph = 220, 116
    for row in range(H // ph + 1):
        off = 5 if row % 2 == 0 else 5 - pw / 2
        for col in range(-1, W // pw + 2):
            x = off + col * pw
            op = rnd.choice((0.022, 0.03, 0.038, 0.045, 0.052, 0.06))
            out.append(f'<rect x="{num(x)}" y="{5 + row * ph}" width="210" height="106" rx="16" fill="#b79bff" '
                       f'opacity="{num(op)}"/>')
    return out


def arch_path(cx, top, w, h, inset=0):
    x0, x1 = cx - w / 2 + inset, cx + w / 2 - inset
    r = w / 2 - inset
    y0 = top + w / 2
    return f"M{num(x0)} {num(top + h)}V{num(y0)}A{num(r)} {num(r)} 0 0 1 {num(x1)} {num(y0)}V{num(top + h)}z"


def window(winter, rnd):
    cx, top, w, h = WINDOW
    sky = "sky"
    out = [
        # deep stone reveal around the opening
        f'<path d="{arch_path(cx, top - 34, w + 68, h + 34)}" fill="#1d1238"/>',
        f'<path d="{arch_path(cx, top - 34, w + 68, h + 34)}" fill="none" stroke="#4a3a7a" stroke-width="4" opacity=".6"/>',
        f'<path d="{arch_path(cx, top, w, h)}" fill="url(#{sky})"/>',
        f'<g clip-path="url(#pane)">',
        f'<circle cx="{cx + 70}" cy="{top + 150}" r="150" fill="url(#moonGlow)"/>',
    ]
    for _ in range(26):
        x = rnd.uniform(cx - w / 2 + 10, cx + w / 2 - 10)
        y = rnd.uniform(top + 20, top + h - 80)
        r = rnd.choice((1.2, 1.6, 2, 2.6))
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{r}" fill="#fff3c4" opacity="{num(rnd.uniform(.4, .9))}"/>')
    # a crescent moon
    mx, my = cx + 70, top + 150
    out.append(f'<path d="M{mx + 8} {my - 56}A58 58 0 1 0 {mx + 56} {my + 18} 46 46 0 1 1 {mx + 8} {my - 56}z" '
               'fill="#fff6dc"/>')
    out.append(f'<path d="M{mx + 8} {my - 56}A58 58 0 1 0 {mx + 56} {my + 18} 46 46 0 1 1 {mx + 8} {my - 56}z" '
               'fill="url(#moonShade)"/>')
    # far rooftops and hills of the town under the moon
    out.append(f'<path d="M{cx - w / 2} {top + h - 60}Q{cx - 80} {top + h - 110} {cx + 20} {top + h - 80}T'
               f'{cx + w / 2} {top + h - 95}V{top + h}H{cx - w / 2}z" fill="#1b1138"/>')
    roofs = []
    x = cx - w / 2
    while x < cx + w / 2:
        bw = rnd.uniform(40, 70)
        bh = rnd.uniform(30, 60)
        base = top + h - 30
        roofs.append(f'M{num(x)} {num(base)}V{num(base - bh)}L{num(x + bw / 2)} {num(base - bh - 26)}'
                     f'L{num(x + bw)} {num(base - bh)}V{num(base)}z')
        if rnd.random() < 0.6:
            out.append(f'<rect x="{num(x + bw / 2 - 5)}" y="{num(base - bh / 2 - 6)}" width="10" height="12" '
                       f'fill="{GLOW}" opacity=".55"/>')
        x += bw + rnd.uniform(-6, 6)
    out.insert(len(out) - 0, f'<path d="{" ".join(roofs)}" fill="#120a28"/>')
    if winter:
        out.append(f'<path d="{" ".join(roofs)}" fill="none" stroke="#dfe9ff" stroke-width="5" opacity=".0"/>')
        for _ in range(70):
            x = rnd.uniform(cx - w / 2, cx + w / 2)
            y = rnd.uniform(top, top + h)
            out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(rnd.uniform(1.5, 4))}" fill="#fff" '
                       f'opacity="{num(rnd.uniform(.35, .85))}"/>')
    out.append("</g>")
    # lead mullions and the glass's sheen
    out += [
        f'<g fill="none" stroke="#0e0820" stroke-width="9">'
        f'<path d="M{cx} {top}V{top + h}M{cx - w / 2} {top + 230}H{cx + w / 2}"/></g>',
        f'<g fill="none" stroke="#3b2a66" stroke-width="3"><path d="M{cx} {top}V{top + h}M{cx - w / 2} {top + 230}'
        f'H{cx + w / 2}"/></g>',
        f'<path d="{arch_path(cx, top, w, h)}" fill="url(#pane)" opacity="0"/>',
        f'<path d="M{cx - 150} {top + 300}L{cx - 60} {top + 120}" stroke="#fff" stroke-width="18" opacity=".05" '
        'stroke-linecap="round"/>',
        f'<path d="{arch_path(cx, top, w, h)}" fill="none" stroke="#0e0820" stroke-width="14"/>',
        f'<path d="{arch_path(cx, top, w, h)}" fill="none" stroke="#5b4a8e" stroke-width="4" opacity=".7"/>',
    ]
    if winter:
        out.append(frost(cx, top, w, h, rnd))
    # the stone sill
    sy = top + h
    out += [
        f'<rect x="{cx - w / 2 - 60}" y="{sy}" width="{w + 120}" height="34" rx="8" fill="#3a2b62"/>',
        f'<rect x="{cx - w / 2 - 60}" y="{sy}" width="{w + 120}" height="8" rx="4" fill="#6a58a8" opacity=".6"/>',
        f'<rect x="{cx - w / 2 - 50}" y="{sy + 34}" width="{w + 100}" height="14" fill="{NIGHT}" opacity=".45"/>',
    ]
    if winter:
        out.append(snow_ridge(cx - w / 2 - 60, cx + w / 2 + 60, sy + 2, 20, rnd))
    return out


def frost(cx, top, w, h, rnd):
    """Feathery frost creeping in from the lower corners and the arch's shoulders."""
    parts = []
    for ox, oy, dirx in ((cx - w / 2, top + h, 1), (cx + w / 2, top + h, -1), (cx - w / 2, top + w / 2 + 10, 1),
                         (cx + w / 2, top + w / 2 + 10, -1)):
        for k in range(9):
            a = math.radians(rnd.uniform(-80, -10)) if dirx > 0 else math.radians(rnd.uniform(-170, -100))
            if oy < top + h - 1:
                a = math.radians(rnd.uniform(-30, 40)) if dirx > 0 else math.radians(rnd.uniform(140, 210))
            ln = rnd.uniform(50, 130)
            x1, y1 = ox + math.cos(a) * ln, oy + math.sin(a) * ln
            d = [f"M{num(ox)} {num(oy)}L{num(x1)} {num(y1)}"]
            for j in range(1, 6):
                t = j / 6
                px, py = ox + (x1 - ox) * t, oy + (y1 - oy) * t
                bl = ln * 0.28 * (1 - t)
                for s in (-1, 1):
                    b = a + s * math.radians(45)
                    d.append(f"M{num(px)} {num(py)}l{num(math.cos(b) * bl)} {num(math.sin(b) * bl)}")
            parts.append(f'<path d="{"".join(d)}"/>')
    return (f'<g clip-path="url(#pane)" fill="none" stroke="#e6f0ff" stroke-width="2.2" stroke-linecap="round" '
            f'opacity=".55">{"".join(parts)}</g>'
            f'<g clip-path="url(#pane)"><rect x="{cx - w / 2}" y="{top}" width="{w}" height="{h}" fill="url(#frostEdge)"/></g>')


def snow_ridge(x0, x1, y, depth, rnd):
    pts = [f"M{num(x0 - 4)} {num(y + 6)}"]
    x = x0
    while x < x1:
        step = rnd.uniform(26, 48)
        pts.append(f"Q{num(x + step / 2)} {num(y - depth * rnd.uniform(.5, 1))} {num(min(x + step, x1 + 4))} "
                   f"{num(y - depth * rnd.uniform(.1, .35))}")
        x += step
    pts.append(f"L{num(x1 + 4)} {num(y + 8)}z")
    d = "".join(pts)
    return (f'<path d="{d}" fill="#f4f8ff"/><path d="{d}" fill="url(#snowShade)"/>'
            f'<path d="{d}" fill="none" stroke="#fff" stroke-width="2" opacity=".8"/>')


def bottle(x, base, kind, colour, scale=1.0, rnd=None):
    """A potion bottle standing on a shelf at (x, base)."""
    s = scale
    g = [f'<g transform="translate({num(x)} {num(base)}) scale({num(s)})">',
         f'<ellipse cx="0" cy="-2" rx="44" ry="9" fill="{NIGHT}" opacity=".45"/>',
         f'<circle cy="-60" r="60" fill="{colour}" opacity=".16" filter="url(#softS)"/>']
    glass = 'fill="#b9d0f5" fill-opacity=".16" stroke="#c4d8f5" stroke-opacity=".65" stroke-width="4"'
    if kind == "round":
        g += [f'<path d="M-14-135H14V-88A48 48 0 1 1-14-88z" {glass}/>',
              f'<path d="M-42-48H42A42 42 0 1 1-42-48z" fill="{colour}"/>',
              '<rect x="-17" y="-152" width="34" height="22" rx="6" fill="#b07a45"/>']
    elif kind == "tall":
        g += [f'<path d="M-14-150H14V-120Q34-110 34-90V-10Q34 0 24 0H-24Q-34 0-34-10V-90Q-34-110-14-120z" {glass}/>',
              f'<path d="M-29-75H29V-10Q29-5 24-5H-24Q-29-5-29-10z" fill="{colour}"/>',
              '<rect x="-17" y="-168" width="34" height="22" rx="6" fill="#b07a45"/>']
    elif kind == "flat":
        g += [f'<path d="M-12-100H12V-74Q46-66 46-36V-8Q46 0 38 0H-38Q-46 0-46-8V-36Q-46-66-12-74z" {glass}/>',
              f'<path d="M-41-40H41V-8Q41-5 36-5H-36Q-41-5-41-8z" fill="{colour}"/>',
              '<rect x="-15" y="-116" width="30" height="20" rx="6" fill="#b07a45"/>']
    else:  # a squat jar with a cloth lid
        g += [f'<rect x="-36" y="-78" width="72" height="78" rx="14" {glass}/>',
              f'<rect x="-31" y="-50" width="62" height="45" rx="9" fill="{colour}" opacity=".9"/>',
              '<path d="M-42-86Q0-100 42-86L38-72H-38z" fill="#8a6330"/>',
              '<path d="M-38-74H38" stroke="#5b3717" stroke-width="4"/>']
    g.append('<path d="M-22-66V-40" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".45"/>')
    g.append("</g>")
    return "".join(g)


def book_row(x, base, rnd, count):
    out = []
    for _ in range(count):
        bw = rnd.uniform(18, 30)
        bh = rnd.uniform(70, 110)
        col = rnd.choice(("#5a2a3a", "#2f3d66", "#3f5a34", "#6b4a22", "#4a2f6b"))
        out.append(f'<rect x="{num(x)}" y="{num(base - bh)}" width="{num(bw)}" height="{num(bh)}" rx="3" fill="{col}"/>'
                   f'<rect x="{num(x + 3)}" y="{num(base - bh + 12)}" width="{num(bw - 6)}" height="4" fill="#d9a441" '
                   'opacity=".55"/>'
                   f'<rect x="{num(x + 3)}" y="{num(base - 22)}" width="{num(bw - 6)}" height="4" fill="#d9a441" '
                   'opacity=".45"/>')
        x += bw + 2
    return "".join(out), x


def shelf(x0, x1, y, winter, rnd):
    out = [
        f'<rect x="{x0}" y="{y + 26}" width="{x1 - x0}" height="20" fill="{NIGHT}" opacity=".4" filter="url(#softS)"/>',
        f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="26" rx="4" fill="url(#plank)" stroke="{WOOD_EDGE}" '
        'stroke-width="3"/>',
        f'<rect x="{x0 + 4}" y="{y + 3}" width="{x1 - x0 - 8}" height="4" rx="2" fill="#fff" opacity=".12"/>',
    ]
    for bx in (x0 + 60, x1 - 60):
        out.append(f'<path d="M{bx - 14} {y + 26}h28l-14 44z" fill="#2f1a10" stroke="{WOOD_EDGE}" stroke-width="3"/>')
    if winter:
        out.append(snow_ridge(x0, x1, y + 2, 12, rnd))
    return out


def workshop(winter):
    rnd = random.Random(7)
    sky = (("#0c1a3e", "#27407a", "#5a6fa8") if winter else ("#0e1238", "#2a2a6e", "#4a3a86"))
    defs = [
        lin("night", [(0, "#170e2e"), (0.5, "#2a1a4c"), (1, "#35205e")]),
        lin("sky", [(0, sky[0]), (0.6, sky[1]), (1, sky[2])]),
        rad("moonGlow", [(0, "#fff3c4", 0.45), (0.4, "#fff3c4", 0.12), (1, "#fff3c4", 0)]),
        lin("moonShade", [(0, "#fff", 0), (1, "#d9c9a0", 0.5)], x1=0, y1=0, x2=1, y2=1),
        lin("plank", [(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])]),
        lin("bench", [(0, "#5e3a24"), (0.08, WOOD[1]), (1, "#24130b")]),
        lin("snowShade", [(0, "#fff", 0), (1, "#9fb4e0", 0.6)]),
        lin("frostEdge", [(0, "#e6f0ff", 0.25), (0.25, "#e6f0ff", 0), (0.8, "#e6f0ff", 0), (1, "#e6f0ff", 0.35)]),
        rad("hush", [(0, NIGHT, 0.55), (0.7, NIGHT, 0.4), (1, NIGHT, 0)], cx=0.5, cy=0.5, r=0.5),
        rad("vig", [(0.55, NIGHT, 0), (1, NIGHT, 0.75)], r=0.75),
        rad("candle", [(0, GLOW, 0.5), (0.5, GLOW, 0.12), (1, GLOW, 0)]),
        blur("softS", 10),
        blur("hushBlur", 40),
        f'<clipPath id="pane"><path d="{arch_path(*WINDOW)}"/></clipPath>',
        f'<filter id="grain" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}" '
        'color-interpolation-filters="sRGB"><feTurbulence type="fractalNoise" baseFrequency="0.04" numOctaves="3" '
        'seed="3"/><feColorMatrix values="0 0 0 0 0.72  0 0 0 0 0.6  0 0 0 0 1  0 0 0 -1.6 1.05"/></filter>',
    ]
    body = [f'<rect width="{W}" height="{H}" fill="url(#night)"/>']
    body += bricks(rnd)
    body.append(f'<rect width="{W}" height="{H}" filter="url(#grain)" opacity=".04"/>')
    body += window(winter, rnd)
    # upper shelves with bottles and books
    body += shelf(-10, 300, SHELF_Y, winter, rnd)
    body += shelf(780, 1090, SHELF_Y, winter, rnd)
    books, _ = book_row(20, SHELF_Y, rnd, 4)
    body.append(books)
    body.append(bottle(200, SHELF_Y, "round", POTIONS[0], 0.75))
    body.append(bottle(265, SHELF_Y, "tall", POTIONS[3], 0.55))
    body.append(bottle(830, SHELF_Y, "jar", "#7a5a9e", 0.7))
    body.append(bottle(915, SHELF_Y, "tall", POTIONS[2], 0.7))
    body.append(bottle(1010, SHELF_Y, "round", POTIONS[4], 0.8))
    # the workbench below the board
    by = BENCH_Y
    body += [
        f'<rect x="0" y="{by}" width="{W}" height="{H - by}" fill="url(#bench)"/>',
        f'<rect x="0" y="{by}" width="{W}" height="10" fill="#9a6a40" opacity=".5"/>',
        f'<rect x="0" y="{by + 40}" width="{W}" height="4" fill="{WOOD_EDGE}" opacity=".6"/>',
    ]
    body.append(bottle(90, by + 6, "flat", POTIONS[1], 0.8))
    body.append(bottle(170, by + 6, "tall", POTIONS[4], 0.6))
    body.append(bottle(930, by + 6, "round", POTIONS[0], 0.78))
    body.append(bottle(1010, by + 6, "tall", POTIONS[3], 0.62))
    # a candle on the bench
    body += [f'<circle cx="250" cy="{by - 80}" r="110" fill="url(#candle)"/>',
             f'<rect x="236" y="{by - 70}" width="28" height="76" rx="5" fill="#efe2c0"/>',
             f'<path d="M250 {by - 100}Q262 {by - 82} 250 {by - 72}Q238 {by - 82} 250 {by - 100}z" fill="#ffd36a"/>']
    if winter:
        body.append(snow_ridge(0, W, by + 3, 14, rnd))
    # hush the middle where the board stands, then the vignette
    body.append(f'<rect x="40" y="520" width="1000" height="1480" rx="120" fill="{NIGHT}" opacity=".35" '
                'filter="url(#hushBlur)"/>')
    if winter:
        body.append(f'<rect width="{W}" height="{H}" fill="#3a6ab0" opacity=".08"/>')
    body.append(f'<rect width="{W}" height="{H}" fill="url(#vig)"/>')
    return W, H, defs, body
