#!/usr/bin/env python3
"""Writes the workshop backdrop, its winter dress, the snow, the loading and offline art and the settings icons:
tools/art/generate_menu.py art/sprites"""
import math
import os
import random
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else "out"

NIGHT = "#0a0518"
INK = "#2a1550"
CREAM = "#fff6dc"
SPARK = "#fff3c4"
GLOW = "#ffd98a"
WOOD = ("#80502f", "#573220", "#3b2116")
WOOD_DARK = "#2a160c"
BRASS = ("#fff0b3", "#e9b64b", "#96621a")
BRASS_DARK = "#4a2c08"
STONE = "#5c4a8c"
STONE_DARK = "#2f2352"
GLASS = "#c4d8f5"
SNOW = ("#ffffff", "#eaf2ff", "#b9cdf0")
PINE = ("#3f8f5a", "#2a6b43", "#174a2d")
BERRY = "#e8394f"
POTIONS = {"red": "#f0384f", "yellow": "#ffc83a", "blue": "#3d9bff", "purple": "#c98bff", "green": "#7dea6a"}
SPARK_PATH = "M0-20Q2-2 20 0 2 2 0 20-2 2-20 0-2-2 0-20z"
ICON = 128
# The workshop's furniture stands behind the hub, softly lit: it is rasterised at this share of its drawn size.
BACKDROP_SCALE = 0.7


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def stops(items):
    out = []
    for st in items:
        op = f' stop-opacity="{num(st[2])}"' if len(st) > 2 else ""
        out.append(f'  <stop offset="{num(st[0])}" stop-color="{st[1]}"{op}/>')
    return "\n".join(out)


def lin(id_, items, x2=0, y2=1):
    return f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">\n{stops(items)}\n</linearGradient>'


def rad(id_, items, extra=""):
    return f'<radialGradient id="{id_}"{extra}>\n{stops(items)}\n</radialGradient>'


def shadow(id_, w, h, blur=8, dy=9, opacity=0.5, color=NIGHT):
    """A soft drop shadow: blur, offset and merge, which every rasteriser keeps."""
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
            'color-interpolation-filters="sRGB">\n'
            f'  <feGaussianBlur in="SourceAlpha" stdDeviation="{num(blur)}"/>\n'
            f'  <feOffset dy="{num(dy)}" result="drop"/>\n'
            f'  <feFlood flood-color="{color}" flood-opacity="{num(opacity)}"/>\n'
            '  <feComposite in2="drop" operator="in"/>\n'
            '  <feMerge>\n    <feMergeNode/>\n    <feMergeNode in="SourceGraphic"/>\n  </feMerge>\n</filter>')


def blur(id_, w, h, amount):
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
            f'color-interpolation-filters="sRGB">\n  <feGaussianBlur stdDeviation="{num(amount)}"/>\n</filter>')


COUNT = [0]


def write(folder, name, w, h, defs, body, scale=1.0):
    """Writes one sprite. A scale below 1 rasterises a backdrop piece smaller than it is drawn, to spare the atlas;
    the layout gives it its full size."""
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * scale)}" height="{round(h * scale)}" '
             f'viewBox="0 0 {w} {h}">']
    if defs:
        lines += ["<defs>"] + list(defs) + ["</defs>"]
    lines += body + ["</svg>"]
    with open(os.path.join(ROOT, folder, name + ".svg"), "w") as f:
        f.write("\n".join(lines) + "\n")
    COUNT[0] += 1


def spark(x, y, s, opacity):
    return (f'<path d="{SPARK_PATH}" fill="{SPARK}" opacity="{num(opacity)}" '
            f'transform="translate({num(x)} {num(y)}) scale({num(s)})"/>')


# ---------------------------------------------------------------- the window
WIN_W, WIN_H = 520, 640


def arch_path(x0, y0, x1, y1):
    r = (x1 - x0) / 2
    return f"M{num(x0)} {num(y1)}V{num(y0 + r)}A{num(r)} {num(r)} 0 0 1 {num(x1)} {num(y0 + r)}V{num(y1)}z"


def window(winter):
    """The arched window of the workshop: the night sky, the moon and stars, stone jambs and a sill; in winter the
    panes frost over at the edges and snow lies on the sill and the bars."""
    rnd = random.Random(7)
    defs = [
        lin("sky", [(0, "#0d1540"), (0.6, "#1b2a66"), (1, "#2f3f86")] if winter else
            [(0, "#0b1238"), (0.7, "#16215a"), (1, "#22306e")]),
        rad("moonglow", [(0, GLOW, 0.6), (1, GLOW, 0)]),
        lin("stone", [(0, "#6d5a9e"), (1, "#3f3170")]),
        lin("sill", [(0, "#7a67ad"), (1, "#3a2c66")]),
        lin("bar", [(0, "#3a2b63"), (1, "#23193f")], x2=1, y2=0),
        shadow("sh", WIN_W, WIN_H, blur=10, dy=12, opacity=0.55),
        blur("soft", WIN_W, WIN_H, 6),
    ]
    x0, y0, x1, y1 = 70, 40, WIN_W - 70, WIN_H - 110
    if winter:
        defs += [rad("frost", [(0.55, "#ffffff", 0), (1, "#e6f0ff", 0.55)], ' r="0.75"'),
                 lin("snow", [(0, SNOW[0]), (1, SNOW[2])])]
    body = []
    defs.append('<clipPath id="pane"><path d="' + arch_path(x0, y0, x1, y1) + '"/></clipPath>')
    body += [
        f'<g filter="url(#sh)"><path d="{arch_path(x0 - 26, y0 - 26, x1 + 26, y1 + 8)}" fill="url(#stone)" '
        f'stroke="{STONE_DARK}" stroke-width="6"/></g>',
        '<g clip-path="url(#pane)">',
        f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#sky)"/>',
    ]
    # Far hills and the town under the sky, then the stars.
    body.append(f'  <path d="M{x0} {y1 - 70}Q{x0 + 90} {y1 - 120} {x0 + 180} {y1 - 86}T{x1} {y1 - 96}V{y1}H{x0}z" '
                f'fill="{"#3a4d8e" if winter else "#141b44"}"/>')
    if winter:
        body.append(f'  <path d="M{x0} {y1 - 40}Q{x0 + 130} {y1 - 84} {x0 + 250} {y1 - 52}T{x1} {y1 - 60}V{y1}H{x0}z" '
                    'fill="#dfe9ff" opacity=".9"/>')
    for _ in range(26):
        sx, sy = rnd.uniform(x0 + 10, x1 - 10), rnd.uniform(y0 + 20, y1 - 150)
        body.append(f'  <circle cx="{num(sx)}" cy="{num(sy)}" r="{num(rnd.uniform(1.2, 3))}" fill="{SPARK}" '
                    f'opacity="{num(rnd.uniform(0.35, 0.9))}"/>')
    for sx, sy, s in ((x0 + 70, y0 + 190, 0.5), (x0 + 250, y0 + 120, 0.38), (x0 + 130, y0 + 300, 0.32)):
        body.append("  " + spark(sx, sy, s, 0.85))
    mx, my = x1 - 120, y0 + 170
    body += [
        f'  <circle cx="{mx}" cy="{my}" r="140" fill="url(#moonglow)"/>',
        f'  <path d="M{mx + 2} {my - 56}A56 56 0 1 1 {mx - 50} {my + 25} 50 50 0 0 0 {mx + 2} {my - 56}z" '
        f'fill="{SPARK}"/>',
    ]
    if winter:
        for _ in range(40):
            sx, sy = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
            body.append(f'  <circle cx="{num(sx)}" cy="{num(sy)}" r="{num(rnd.uniform(2, 4.5))}" fill="#fff" '
                        f'opacity="{num(rnd.uniform(0.4, 0.85))}"/>')
    # The bars: a cross of lead with a soft highlight.
    cx = (x0 + x1) / 2
    body += [
        f'  <rect x="{num(cx - 9)}" y="{y0}" width="18" height="{y1 - y0}" fill="url(#bar)"/>',
        f'  <rect x="{x0}" y="{y1 - 230}" width="{x1 - x0}" height="16" fill="url(#bar)"/>',
        f'  <rect x="{num(cx - 9)}" y="{y0}" width="4" height="{y1 - y0}" fill="#8a78c4" opacity=".45"/>',
    ]
    if winter:
        body += [
            f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#frost)"/>',
            # Snow caught in the lower corners of the panes and on the bar.
            f'  <path d="M{x0} {y1}V{y1 - 46}Q{x0 + 40} {y1 - 20} {x0 + 110} {y1 - 12}T{num(cx - 9)} {y1 - 8}V{y1}z" '
            'fill="url(#snow)"/>',
            f'  <path d="M{num(cx + 9)} {y1}V{y1 - 10}Q{x1 - 110} {y1 - 14} {x1 - 40} {y1 - 24}T{x1} {y1 - 50}V{y1}z" '
            'fill="url(#snow)"/>',
            f'  <path d="M{x0} {y1 - 230}Q{x0 + 60} {y1 - 244} {num(cx)} {y1 - 238}T{x1} {y1 - 234}V{y1 - 228}H{x0}z" '
            'fill="#fff"/>',
        ]
    body.append("</g>")
    body.append(f'<path d="{arch_path(x0, y0, x1, y1)}" fill="none" stroke="{STONE_DARK}" stroke-width="8"/>')
    # Keystone and sill.
    body += [
        f'<path d="M{WIN_W / 2 - 30} {y0 - 34}h60l-10 44h-40z" fill="url(#sill)" stroke="{STONE_DARK}" stroke-width="5"/>',
        f'<g filter="url(#sh)"><rect x="{x0 - 50}" y="{y1 - 4}" width="{x1 - x0 + 100}" height="44" rx="10" '
        f'fill="url(#sill)" stroke="{STONE_DARK}" stroke-width="5"/></g>',
        f'<rect x="{x0 - 40}" y="{y1 + 2}" width="{x1 - x0 + 80}" height="6" rx="3" fill="#a796db" opacity=".5"/>',
    ]
    if winter:
        body += [
            f'<path d="M{x0 - 52} {y1 + 6}Q{x0 - 50} {y1 - 22} {x0 + 10} {y1 - 20}Q{WIN_W / 2} {y1 - 34} {x1 - 10} {y1 - 22}'
            f'Q{x1 + 50} {y1 - 24} {x1 + 52} {y1 + 6}Q{x1 + 20} {y1 + 20} {x1 - 40} {y1 + 12}Q{WIN_W / 2} {y1 + 22} '
            f'{x0 + 40} {y1 + 12}Q{x0 - 20} {y1 + 20} {x0 - 52} {y1 + 6}z" fill="url(#snow)" stroke="#a9bde6" '
            'stroke-width="3"/>',
            f'<path d="M{x0 + 30} {y1 + 14}q6 26 0 40M{x1 - 60} {y1 + 14}q6 18 0 30M{WIN_W / 2 + 40} {y1 + 18}q5 16 0 26" '
            'stroke="#e6f0ff" stroke-width="9" stroke-linecap="round" fill="none"/>',
            f'<path d="M{WIN_W / 2 - 38} {y0 - 36}q38-20 76 0q-10 6-38 6t-38-6z" fill="#fff"/>',
        ]
    write("menu", "window_winter" if winter else "window_night", WIN_W, WIN_H, defs, body, BACKDROP_SCALE)


# ---------------------------------------------------------------- the shelves
SHELF_W, SHELF_H = 360, 300


def bottle(kind, colour, x, base, scale):
    """A potion bottle standing at (x, base): a round flask or a tall one, after the concept's shapes."""
    if kind == "round":
        glass = "M-14-135H14V-88A48 48 0 1 1-14-88z"
        potion = "M-42-48H42A42 42 0 1 1-42-48z"
        cork = '<rect x="-17" y="-152" width="34" height="22" rx="6" fill="#b07a45"/>'
    else:
        glass = "M-14-150H14V-120Q34-110 34-90V-10Q34 0 24 0H-24Q-34 0-34-10V-90Q-34-110-14-120z"
        potion = "M-29-75H29V-10Q29-5 24-5H-24Q-29-5-29-10z"
        cork = '<rect x="-17" y="-168" width="34" height="22" rx="6" fill="#b07a45"/>'
    return [
        f'<g transform="translate({num(x)} {num(base)}) scale({num(scale)})">',
        f'  <circle cy="-45" r="62" fill="{colour}" opacity=".4" filter="url(#soft)"/>',
        f'  <path d="{glass}" fill="#b9d0f5" fill-opacity=".18" stroke="{GLASS}" stroke-opacity=".75" stroke-width="4"/>',
        f'  <path d="{potion}" fill="{colour}"/>',
        f'  <path d="{potion}" fill="#fff" opacity=".12" transform="translate(6 -6) scale(.7)"/>',
        "  " + cork,
        '  <path d="M-22-66V-40" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".5"/>',
        "</g>",
    ]


def garland(x0, x1, y, rnd):
    """Pine sprigs draped along the shelf's edge with red berries and a bow."""
    out = []
    n = 9
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        sag = math.sin(t * math.pi * 2) * 10 + 14
        for k in range(3):
            a = rnd.uniform(-40, 40)
            out.append(f'<ellipse cx="{num(x + rnd.uniform(-8, 8))}" cy="{num(y + sag + rnd.uniform(-4, 4))}" '
                       f'rx="22" ry="9" fill="{PINE[k]}" transform="rotate({num(a)} {num(x)} {num(y + sag)})"/>')
    for i in range(7):
        t = (i + 0.5) / 7
        x = x0 + (x1 - x0) * t
        sag = math.sin(t * math.pi * 2) * 10 + 18
        out.append(f'<circle cx="{num(x)}" cy="{num(y + sag)}" r="7" fill="{BERRY}" stroke="#7a1326" stroke-width="2"/>')
        out.append(f'<circle cx="{num(x - 2)}" cy="{num(y + sag - 2)}" r="2" fill="#fff" opacity=".7"/>')
    bx = (x0 + x1) / 2
    out += [
        f'<path d="M{bx} {y + 16}l-34-18q-8 18 0 34zM{bx} {y + 16}l34-18q8 18 0 34z" fill="{BERRY}" '
        'stroke="#7a1326" stroke-width="3" stroke-linejoin="round"/>',
        f'<path d="M{bx} {y + 16}l-14 40 10-4 4 10zM{bx} {y + 16}l14 40-10-4-4 10z" fill="#c4213d"/>',
        f'<circle cx="{bx}" cy="{y + 16}" r="9" fill="#ff6b7d" stroke="#7a1326" stroke-width="3"/>',
    ]
    return out


def shelf(side, winter):
    rnd = random.Random(11 if side == "left" else 13)
    defs = [
        lin("wood", [(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])]),
        shadow("sh", SHELF_W, SHELF_H, blur=8, dy=10, opacity=0.55),
        blur("soft", SHELF_W, SHELF_H, 10),
    ]
    base = 220
    body = []
    # Brackets under the plank, at the wall's side.
    for bx in ((40, 250) if side == "left" else (110, 320)):
        body.append(f'<path d="M{bx} {base + 30}h22v16q-2 34-22 40z" fill="{WOOD[2]}" stroke="{WOOD_DARK}" '
                    'stroke-width="4"/>')
    body.append(f'<g filter="url(#sh)"><rect x="0" y="{base}" width="{SHELF_W}" height="32" rx="8" '
                f'fill="url(#wood)" stroke="{WOOD_DARK}" stroke-width="4"/></g>')
    body.append(f'<rect x="8" y="{base + 5}" width="{SHELF_W - 16}" height="4" rx="2" fill="#b07a45" opacity=".6"/>')
    if side == "left":
        body += bottle("round", POTIONS["red"], 90, base, 1.05)
        body += bottle("tall", POTIONS["yellow"], 210, base, 0.9)
        body += [f'<rect x="272" y="{base - 46}" width="60" height="46" rx="6" fill="#6b3f22" stroke="{WOOD_DARK}" '
                 'stroke-width="4"/>',
                 f'<rect x="266" y="{base - 58}" width="72" height="16" rx="5" fill="#8a5a32" stroke="{WOOD_DARK}" '
                 'stroke-width="4"/>']
    else:
        body += [f'<g transform="translate(60 {base}) rotate(-8)"><rect x="-28" y="-64" width="56" height="64" rx="6" '
                 f'fill="#4f2a96" stroke="{INK}" stroke-width="4"/><rect x="-20" y="-54" width="40" height="8" '
                 'fill="#e9b64b"/></g>']
        body += bottle("tall", POTIONS["blue"], 160, base, 0.9)
        body += bottle("round", POTIONS["purple"], 275, base, 1.05)
    if winter:
        body += garland(6, SHELF_W - 6, base + 12, rnd)
    write("menu", f"shelf_{side}" + ("_winter" if winter else ""), SHELF_W, SHELF_H, defs, body, BACKDROP_SCALE)


# ---------------------------------------------------------------- the candle and its light
def candle(winter):
    w, h = 200, 320
    defs = [
        lin("wax", [(0, "#fff4d6"), (1, "#e8cd92")], x2=1, y2=0),
        lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
        rad("flame", [(0, "#fff8d8"), (0.5, "#ffd24a"), (1, "#ff8a1f", 0)]),
        rad("halo", [(0, GLOW, 0.55), (1, GLOW, 0)]),
        shadow("sh", w, h, blur=6, dy=8, opacity=0.5),
    ]
    cx = w / 2
    body = [
        f'<circle cx="{cx}" cy="96" r="96" fill="url(#halo)"/>',
        f'<g filter="url(#sh)">',
        f'  <ellipse cx="{cx}" cy="292" rx="78" ry="18" fill="url(#brass)" stroke="{BRASS_DARK}" stroke-width="4"/>',
        f'  <path d="M{cx - 30} 290q0-16 30-18q30 2 30 18z" fill="url(#brass)" stroke="{BRASS_DARK}" stroke-width="4"/>',
        f'  <rect x="{cx - 24}" y="140" width="48" height="136" rx="8" fill="url(#wax)" stroke="#a67c3d" stroke-width="3"/>',
        "</g>",
        f'<path d="M{cx - 24} 150q10 14 4 40q-2 12 6 14q6-10 2-30q8-8 12-24z" fill="#fffaf0" opacity=".9"/>',
        f'<path d="M{cx} 140v-14" stroke="#3b2116" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M{cx} 60q22 34 12 56q-6 12-12 12t-12-12q-10-22 12-56z" fill="url(#flame)"/>',
        f'<path d="M{cx} 92q8 14 4 24q-4 6-4 6t-4-6q-4-10 4-24z" fill="#fff"/>',
    ]
    if winter:
        body += [f'<path d="M{cx - 80} 286q-10-30 22-34q10-26 36-10q14-22 44-6q30-12 38 16q26 6 14 34z" '
                 f'fill="{PINE[1]}" stroke="{PINE[2]}" stroke-width="3"/>']
        for bx, by in ((cx - 52, 268), (cx - 30, 262), (cx + 40, 266), (cx + 58, 274)):
            body.append(f'<circle cx="{num(bx)}" cy="{by}" r="8" fill="{BERRY}" stroke="#7a1326" stroke-width="2"/>')
    write("menu", "candle" + ("_winter" if winter else ""), w, h, defs, body, BACKDROP_SCALE)


# ---------------------------------------------------------------- snow
def snowflakes():
    s = 32
    write("menu", "snow_soft", s, s, [rad("dot", [(0, "#ffffff", 1), (0.45, "#f4f8ff", 0.85), (1, "#dfe9ff", 0)])],
          [f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2}" fill="url(#dot)"/>'])
    s = 72
    c = s / 2
    arms = []
    for i in range(6):
        a = i * 60
        arms.append(f'<g transform="translate({c} {c}) rotate({a})">'
                    '<path d="M0 0V-30M0-12l-9-8M0-12l9-8M0-22l-6-6M0-22l6-6" stroke="#ffffff" stroke-width="4" '
                    'stroke-linecap="round" fill="none"/></g>')
    write("menu", "snow_crystal", s, s, [blur("glow", s, s, 2.2)],
          [f'<g filter="url(#glow)" opacity=".8">' + "".join(arms) + "</g>"] + arms +
          [f'<circle cx="{c}" cy="{c}" r="5" fill="#fff"/>'])


# ---------------------------------------------------------------- loading screen
def logo():
    w, h = 760, 300
    defs = [
        lin("brass", [(0, "#fff0b3"), (0.5, "#e9b64b"), (1, "#96621a")]),
        shadow("sh", w, h, blur=8, dy=10, opacity=0.6),
    ]
    text = 'x="380" y="228" font-family="Vollkorn" font-weight="900" font-size="220" text-anchor="middle"'
    body = [
        '<g filter="url(#sh)">',
        f'  <text {text} fill="{INK}" stroke="{INK}" stroke-width="30" stroke-linejoin="round">Orvel</text>',
        f'  <text {text} fill="url(#brass)">Orvel</text>',
        "</g>",
        f'<text {text} fill="none" stroke="#fff6c8" stroke-width="2" opacity=".5">Orvel</text>',
    ]
    for x, y, s, o in ((170, 120, 0.9, 0.95), (598, 96, 0.7, 0.85), (318, 204, 0.5, 0.7), (660, 220, 0.45, 0.6)):
        body.append(spark(x, y, s, o))
    write("menu", "logo", w, h, defs, body)


FLASK_W, FLASK_H = 420, 520


def flask_path(cx, top):
    """A round-bottomed alchemist's flask with a long neck, its bulb centred at (cx, top + 320)."""
    r = 170
    by = top + 320
    return (f"M{cx - 36} {top}H{cx + 36}V{by - r + 14}A{r} {r} 0 1 1 {cx - 36} {by - r + 14}z", by, r)


def flask():
    cx, top = FLASK_W / 2, 20
    path, by, r = flask_path(cx, top)
    defs = [
        lin("potion", [(0, "#c8ff9a"), (0.4, "#7dea6a"), (1, "#2f9440")]),
        rad("inner", [(0, "#ffffff", 0.16), (1, "#b9d0f5", 0.05)], f' cx="0.4" cy="0.65" r="0.6"'),
        lin("cork", [(0, "#c08a55"), (1, "#7a4c26")]),
        lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])], x2=1, y2=0),
        rad("mist", [(0, "#8dff9a", 0.55), (1, "#8dff9a", 0)]),
        shadow("sh", FLASK_W, FLASK_H, blur=10, dy=12, opacity=0.55),
    ]
    # The glass behind the potion.
    back = [
        f'<ellipse cx="{cx}" cy="{by + 10}" rx="{r + 40}" ry="{r + 30}" fill="url(#mist)"/>',
        f'<g filter="url(#sh)"><path d="{path}" fill="#1b1240" fill-opacity=".55" stroke="{GLASS}" '
        'stroke-opacity=".85" stroke-width="8"/></g>',
        f'<path d="{path}" fill="url(#inner)"/>',
    ]
    # The potion: the bulb and neck filled, to be cut from below by the fill.
    liquid = [
        f'<clipPath id="glass"><path d="{path}" transform="translate({cx} {by}) scale(.955) translate({-cx} {-by})"/>'
        '</clipPath>',
    ]
    write("menu", "flask_potion", FLASK_W, FLASK_H, defs + liquid, [
        '<g clip-path="url(#glass)">',
        f'  <rect x="0" y="{top + 40}" width="{FLASK_W}" height="{FLASK_H}" fill="url(#potion)"/>',
        f'  <ellipse cx="{cx - 60}" cy="{by + 60}" rx="26" ry="26" fill="#e3ffd9" opacity=".35"/>',
        f'  <ellipse cx="{cx + 50}" cy="{by + 110}" rx="16" ry="16" fill="#e3ffd9" opacity=".3"/>',
        f'  <ellipse cx="{cx + 10}" cy="{by}" rx="10" ry="10" fill="#e3ffd9" opacity=".35"/>',
        "</g>",
    ])
    # The glass in front: rim, cork, brass collar and the highlights.
    front = [
        f'<path d="M{cx - 120} {by - 40}Q{cx - 150} {by + 40} {cx - 100} {by + 110}" fill="none" stroke="#fff" '
        'stroke-width="18" stroke-linecap="round" opacity=".28"/>',
        f'<path d="M{cx - 16} {top + 60}V{by - r + 20}" stroke="#fff" stroke-width="8" stroke-linecap="round" '
        'opacity=".3"/>',
        f'<ellipse cx="{cx + 90}" cy="{by - 90}" rx="14" ry="8" fill="#fff" opacity=".45" '
        f'transform="rotate(-35 {cx + 90} {by - 90})"/>',
        f'<rect x="{cx - 50}" y="{top + 40}" width="100" height="22" rx="8" fill="url(#brass)" stroke="{BRASS_DARK}" '
        'stroke-width="4"/>',
        f'<path d="M{cx - 30} {top + 42}L{cx - 36} {top - 8}Q{cx} {top - 22} {cx + 36} {top - 8}L{cx + 30} {top + 42}z" '
        f'fill="url(#cork)" stroke="#4a2c12" stroke-width="4" transform="translate(0 4)"/>',
    ]
    write("menu", "flask", FLASK_W, FLASK_H, defs, back + front)


def bubble():
    s = 40
    write("menu", "bubble", s, s, [], [
        f'<circle cx="20" cy="20" r="16" fill="#a8ff98" fill-opacity=".45" stroke="#e3ffd9" stroke-width="3"/>',
        '<circle cx="14" cy="14" r="4" fill="#fff" opacity=".8"/>'])


# ---------------------------------------------------------------- offline
def crystal_ball():
    w, h = 420, 440
    cx, cy, r = w / 2, 190, 160
    defs = [
        rad("orb", [(0, "#6b4fb8"), (0.7, "#2c1f5c"), (1, "#140c30")], ' cx="0.4" cy="0.38" r="0.7"'),
        rad("fog", [(0, "#c7b6ff", 0.55), (1, "#c7b6ff", 0)]),
        rad("halo", [(0.6, "#9a6be0", 0.35), (1, "#9a6be0", 0)]),
        lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
        shadow("sh", w, h, blur=10, dy=12, opacity=0.55),
        blur("soft", w, h, 10),
    ]
    body = [
        f'<circle cx="{cx}" cy="{cy}" r="{r + 40}" fill="url(#halo)"/>',
        f'<g filter="url(#sh)">',
        f'  <path d="M{cx - 120} {h - 30}Q{cx - 110} {cy + 120} {cx} {cy + 130}Q{cx + 110} {cy + 120} {cx + 120} {h - 30}z" '
        f'fill="url(#brass)" stroke="{BRASS_DARK}" stroke-width="6"/>',
        f'  <rect x="{cx - 150}" y="{h - 44}" width="300" height="30" rx="12" fill="url(#brass)" stroke="{BRASS_DARK}" '
        'stroke-width="6"/>',
        f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#orb)" stroke="#b39ae8" stroke-width="6"/>',
        "</g>",
        f'<g filter="url(#soft)">',
        f'  <ellipse cx="{cx - 40}" cy="{cy + 30}" rx="90" ry="40" fill="url(#fog)"/>',
        f'  <ellipse cx="{cx + 50}" cy="{cy - 20}" rx="80" ry="36" fill="url(#fog)"/>',
        f'  <ellipse cx="{cx}" cy="{cy + 80}" rx="110" ry="30" fill="url(#fog)"/>',
        "</g>",
        f'<path d="M{cx - 110} {cy - 40}A120 120 0 0 1 {cx - 30} {cy - 130}" fill="none" stroke="#fff" '
        'stroke-width="14" stroke-linecap="round" opacity=".35"/>',
        f'<circle cx="{cx + 70}" cy="{cy - 90}" r="9" fill="#fff" opacity=".5"/>',
        f'<path d="M{cx - 90} {cy + 172}h180" stroke="#fff0b3" stroke-width="4" opacity=".6"/>',
    ]
    for x, y, s in ((cx - 200, cy - 120, 0.6), (cx + 190, cy - 60, 0.45), (cx + 160, cy + 140, 0.35)):
        body.append(spark(x, y, s, 0.8))
    write("menu", "crystal_ball", w, h, defs, body, 0.8)


def spinner():
    s = 200
    c = s / 2
    r = 74
    defs = [rad("head", [(0, "#ffffff"), (0.4, SPARK), (1, GLOW, 0)]), blur("glow", s, s, 4)]
    body = [f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="#ffffff" stroke-opacity=".12" stroke-width="14"/>']
    steps = 28
    for i in range(steps):
        a0 = math.radians(-90 + i * 270 / steps)
        a1 = math.radians(-90 + (i + 1) * 270 / steps)
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        t = (i + 1) / steps
        body.append(f'<path d="M{num(x0)} {num(y0)}A{r} {r} 0 0 1 {num(x1)} {num(y1)}" fill="none" '
                    f'stroke="{GLOW}" stroke-opacity="{num(t * 0.95)}" stroke-width="{num(6 + 8 * t)}" '
                    'stroke-linecap="round"/>')
    hx, hy = c + r * math.cos(math.radians(180)), c + r * math.sin(math.radians(180))
    body += [f'<circle cx="{num(hx)}" cy="{num(hy)}" r="22" fill="url(#head)"/>',
             f'<path d="{SPARK_PATH}" fill="#fff" transform="translate({num(hx)} {num(hy)}) scale(.8)"/>']
    write("menu", "spinner", s, s, defs, body)


# ---------------------------------------------------------------- settings icons
def settings_icon(name, parts):
    c = ICON / 2
    defs = [shadow("shadow", ICON, ICON, blur=2.5, dy=3, opacity=0.5, color="#1a0c33")]
    body = ['<g filter="url(#shadow)">', f'  <g transform="translate({c} {c - 2})">']
    body += ["    " + p for p in parts]
    body += ["  </g>", "</g>"]
    write("settings", "icon_" + name, ICON, ICON, defs, body)


def stroke(width):
    return f'fill="none" stroke="{CREAM}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"'


def settings_icons():
    settings_icon("language", [
        f'<circle r="40" {stroke(7)}/>',
        f'<ellipse rx="17" ry="40" {stroke(6)}/>',
        f'<path d="M-40 0H40M-34-20H34M-34 20H34" {stroke(5)}/>',
    ])
    settings_icon("quality", [
        f'<path d="M-40-12-22-36H22L40-12 0 40z" {stroke(7)}/>',
        f'<path d="M-40-12H40M-14-36-20-12 0 40 20-12 14-36" {stroke(5)}/>',
    ])
    settings_icon("digits", [
        f'<circle cx="-10" cy="12" r="26" {stroke(7)}/>',
        f'<path d="M-10 1V23" {stroke(6)}/>',
        f'<path d="M24-24V-44M14-34H34" {stroke(7)}/>',
    ])
    settings_icon("effects", [
        f'<path d="{SPARK_PATH}" fill="{CREAM}" transform="translate(-8 6) scale(1.9)"/>',
        f'<path d="{SPARK_PATH}" fill="{CREAM}" transform="translate(28 -28) scale(.9)"/>',
        f'<circle cx="30" cy="26" r="6" fill="{CREAM}"/>',
    ])
    settings_icon("power", [
        f'<rect x="-38" y="-22" width="68" height="44" rx="9" {stroke(7)}/>',
        f'<path d="M38-8V8" {stroke(8)}/>',
        f'<path d="M-2-14-14 2H-2L-6 14 6-2H-6z" fill="{CREAM}" stroke="{CREAM}" stroke-width="3" stroke-linejoin="round"/>',
    ])
    settings_icon("erase", [
        f'<path d="M-32-26H32M-12-26V-36H12V-26" {stroke(7)}/>',
        f'<path d="M-26-16-20 38H20L26-16" {stroke(7)}/>',
        f'<path d="M-8-4V26M8-4V26" {stroke(5)}/>',
    ])


def no_ads_icon():
    """A screen with its play sign, struck through by a red ring: no adverts for a while."""
    c = ICON / 2
    defs = [shadow("shadow", ICON, ICON, blur=2.5, dy=3, opacity=0.5, color="#1a0c33")]
    body = [
        '<g filter="url(#shadow)">', f'  <g transform="translate({c} {c - 2})">',
        f'    <rect x="-36" y="-26" width="72" height="52" rx="10" {stroke(7)}/>',
        f'    <path d="M-8-12 14 0-8 12z" fill="{CREAM}"/>',
        '    <circle r="50" fill="none" stroke="#e8394f" stroke-width="9"/>',
        '    <path d="M-35 35 35-35" stroke="#e8394f" stroke-width="9" stroke-linecap="round"/>',
        "  </g>", "</g>"]
    write("menu", "icon_no_ads", ICON, ICON, defs, body)


def divider():
    w, h = 760, 40
    defs = [lin("brass", [(0, BRASS[2], 0), (0.25, BRASS[1]), (0.5, BRASS[0]), (0.75, BRASS[1]), (1, BRASS[2], 0)],
                x2=1, y2=0)]
    c = w / 2
    body = [
        f'<rect x="0" y="{h / 2 - 2}" width="{w}" height="4" rx="2" fill="url(#brass)"/>',
        f'<path d="M{c} {h / 2 - 14}l14 14-14 14-14-14z" fill="{BRASS[1]}" stroke="{BRASS_DARK}" stroke-width="3"/>',
        f'<circle cx="{c - 40}" cy="{h / 2}" r="5" fill="{BRASS[1]}"/>',
        f'<circle cx="{c + 40}" cy="{h / 2}" r="5" fill="{BRASS[1]}"/>',
    ]
    write("settings", "divider", w, h, defs, body)


for winter in (False, True):
    window(winter)
    shelf("left", winter)
    shelf("right", winter)
    candle(winter)
snowflakes()
logo()
flask()
bubble()
crystal_ball()
spinner()
settings_icons()
no_ads_icon()
divider()
print(COUNT[0], "sprites")
