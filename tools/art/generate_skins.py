#!/usr/bin/env python3
"""Writes the pipe skins and the board backgrounds that the board skin editor offers, as SVG.

    tools/art/generate_skins.py art/sprites

Pipe skins go to <out>/skins (128 px, the tube 36 px wide on the tile's centre line, collars at the tile's edge, as
the default glass skin), backgrounds to <out>/scene (drawn at 1080x2400 and rasterised at half that, the board's middle kept dark and
plain). The tube is
always see-through, since the board draws the fluid under it: a skin changes the glass's tint, the collars and the
valve wheel, never what the player needs to read."""
import math
import os
import random
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else "out"
NIGHT = "#0a0518"
WRITTEN = []

# Each skin: the glass tint and outline, the collar metal (light, mid, dark) and its edge, the valve's hub colour,
# and the collar's shape.
PIPE_SKINS = {
    "iron": {"tint": "#b8c0d8", "tint_op": 0.22, "line": "#161324", "metal": ("#eef1f7", "#9aa3b5", "#4b5266"),
             "edge": "#1b1e2a", "hub": "#232634", "collar": "riveted"},
    "amethyst": {"tint": "#d8b8ff", "tint_op": 0.26, "line": "#2a1550", "metal": ("#f1e2ff", "#a779ec", "#4f2a96"),
                 "edge": "#24104a", "hub": "#3a1d70", "collar": "faceted"},
    "jade": {"tint": "#bff0c8", "tint_op": 0.24, "line": "#0f3a1c", "metal": ("#d9f7c9", "#4fbf5a", "#1c6a35"),
             "edge": "#0c2e16", "hub": "#16402a", "collar": "banded"},
    "frost": {"tint": "#d6f2ff", "tint_op": 0.30, "line": "#14324a", "metal": ("#ffffff", "#a6dcf2", "#3d7fa8"),
              "edge": "#123047", "hub": "#1d4660", "collar": "icy"},
}

# Each background: the wall's three tones, the motif drawn on it, and the light at its edges.
BACKGROUNDS = {
    "greenhouse": {"tones": ("#16301f", "#0f2218", "#081410"), "motif": "leaves", "light": "#a6ef6a"},
    "forge": {"tones": ("#3a1a14", "#26110e", "#140807"), "motif": "embers", "light": "#ffa723"},
    "frost_cavern": {"tones": ("#15304a", "#0e2136", "#07111e"), "motif": "crystals", "light": "#9fe4ff"},
    "observatory": {"tones": ("#101a44", "#0b1230", "#050818"), "motif": "stars", "light": "#ffe9a3"},
}


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def write(group, name, w, h, defs, body, scale=1.0):
    """`scale` sizes the picture's pixels against its drawing: the backgrounds are soft and dark, so half their
    pixels look the same on the board and keep the sprite atlas small."""
    folder = os.path.join(ROOT, group)
    os.makedirs(folder, exist_ok=True)
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w * scale)}" height="{num(h * scale)}" '
             f'viewBox="0 0 {w} {h}">']
    if defs:
        lines += ["<defs>"] + defs + ["</defs>"]
    lines += body + ["</svg>"]
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write("\n".join(lines) + "\n")
    WRITTEN.append(f"{group}/{name}")


# ---------------------------------------------------------------- pipes
def metal_defs(skin):
    light, mid, dark = skin["metal"]
    grad = f'<stop offset="0" stop-color="{dark}"/><stop offset="0.35" stop-color="{light}"/>' \
           f'<stop offset="0.7" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/>'
    return [f'<linearGradient id="metal" x1="0" y1="0" x2="1" y2="0">{grad}</linearGradient>',
            f'<linearGradient id="metalv" x1="0" y1="0" x2="0" y2="1">{grad}</linearGradient>',
            f'<radialGradient id="disc" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="0.6" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></radialGradient>',
            '<filter id="shadow" filterUnits="userSpaceOnUse" x="0" y="0" width="128" height="128" '
            'color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/>'
            '<feOffset dy="3" result="drop"/><feFlood flood-color="#0a0518" flood-opacity="0.5"/>'
            '<feComposite in2="drop" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/>'
            '</feMerge></filter>']


def collar(skin, side):
    """A collar across the opening on one side ('N', 'S' or 'E'), drawn in the skin's shape."""
    horizontal = side in ("N", "S")
    grad = "url(#metal)" if horizontal else "url(#metalv)"
    edge = skin["edge"]
    if horizontal:
        x, y, w, h = 40, 2 if side == "N" else 112, 48, 14
    else:
        x, y, w, h = 112, 40, 14, 48
    shape = skin["collar"]
    out = []
    if shape == "faceted":
        # A gem-cut band: its ends are points.
        if horizontal:
            pts = [(x, y + h / 2), (x + 8, y), (x + w - 8, y), (x + w, y + h / 2), (x + w - 8, y + h), (x + 8, y + h)]
        else:
            pts = [(x + w / 2, y), (x + w, y + 8), (x + w, y + h - 8), (x + w / 2, y + h), (x, y + h - 8), (x, y + 8)]
        out.append(f'<polygon points="{" ".join(f"{num(a)},{num(b)}" for a, b in pts)}" fill="{grad}" '
                   f'stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>')
    elif shape == "icy":
        # A frosted band with three icicle teeth towards the tile's middle.
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="{grad}" stroke="{edge}" '
                   'stroke-width="3"/>')
        for i in range(3):
            if horizontal:
                cx = x + 10 + i * 14
                tip = y + h + 9 if side == "N" else y - 9
                base = y + h if side == "N" else y
                out.append(f'<path d="M{num(cx - 4)} {num(base)} L{num(cx)} {num(tip)} L{num(cx + 4)} {num(base)} Z" '
                           f'fill="{skin["metal"][1]}" stroke="{edge}" stroke-width="1.5"/>')
            else:
                cy = y + 10 + i * 14
                out.append(f'<path d="M{num(x)} {num(cy - 4)} L{num(x - 9)} {num(cy)} L{num(x)} {num(cy + 4)} Z" '
                           f'fill="{skin["metal"][1]}" stroke="{edge}" stroke-width="1.5"/>')
    else:
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="{grad}" stroke="{edge}" '
                   'stroke-width="3"/>')
        if shape == "riveted":
            for i in (0, 1):
                if horizontal:
                    cx, cy = x + 8 + i * (w - 16), y + h / 2
                else:
                    cx, cy = x + w / 2, y + 8 + i * (h - 16)
                out.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="3" fill="{skin["metal"][0]}" '
                           f'stroke="{edge}" stroke-width="1.5"/>')
        elif shape == "banded":
            # A gold ring around the jade band.
            if horizontal:
                out.append(f'<rect x="{x + 2}" y="{num(y + h / 2 - 2)}" width="{w - 4}" height="4" fill="#f2cf62" '
                           f'stroke="{edge}" stroke-width="1"/>')
            else:
                out.append(f'<rect x="{num(x + w / 2 - 2)}" y="{y + 2}" width="4" height="{h - 4}" fill="#f2cf62" '
                           f'stroke="{edge}" stroke-width="1"/>')
    return "".join(out)


def glass(skin, d):
    return (f'<path d="{d}" fill="{skin["tint"]}" fill-opacity="{num(skin["tint_op"])}" stroke="{skin["line"]}" '
            'stroke-width="4" stroke-linejoin="round"/>')


def straight(name, skin):
    body = ['<g filter="url(#shadow)">', glass(skin, "M46 4 H82 V124 H46 Z"), collar(skin, "N"), collar(skin, "S"),
            "</g>",
            '<rect x="52" y="18" width="6" height="92" rx="3" fill="#fff" opacity=".45"/>',
            '<rect x="72" y="18" width="3" height="92" rx="1.5" fill="#fff" opacity=".2"/>']
    write("skins", f"pipe_{name}_straight", 128, 128, metal_defs(skin), body)


def curved(name, skin):
    body = ['<g filter="url(#shadow)">', glass(skin, "M46 4 A78 78 0 0 0 124 82 L124 46 A42 42 0 0 1 82 4 Z"),
            collar(skin, "N"), collar(skin, "E"), "</g>",
            '<path d="M54 18 A70 70 0 0 0 110 74" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" '
            'opacity=".45"/>']
    write("skins", f"pipe_{name}_curved", 128, 128, metal_defs(skin), body)


def valve(name, skin):
    """The valve's wheel in the skin's metal: a rim, four (or six, for frost) spokes round the hub, the tube north."""
    edge = skin["edge"]
    spokes = 6 if skin["collar"] == "icy" else 4
    parts = ['<g filter="url(#shadow)">', glass(skin, "M46 4 H82 V48 H46 Z"), collar(skin, "N")]
    if skin["collar"] == "faceted":
        pts = [(64 + 40 * math.cos(math.pi * i / 4 + math.pi / 8), 74 + 40 * math.sin(math.pi * i / 4 + math.pi / 8))
               for i in range(8)]
        parts.append(f'<polygon points="{" ".join(f"{num(a)},{num(b)}" for a, b in pts)}" fill="url(#disc)" '
                     f'stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>')
    else:
        parts.append(f'<circle cx="64" cy="74" r="40" fill="url(#disc)" stroke="{edge}" stroke-width="4"/>')
    parts.append(f'<circle cx="64" cy="74" r="28" fill="{skin["hub"]}" stroke="{edge}" stroke-width="3"/>')
    parts.append("</g>")
    for i in range(spokes):
        a = 2 * math.pi * i / spokes - math.pi / 2
        x, y = 64 + 34 * math.cos(a), 74 + 34 * math.sin(a)
        parts.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="6" fill="url(#disc)" stroke="{edge}" '
                     'stroke-width="2.5"/>')
    if skin["collar"] == "banded":
        parts.append('<circle cx="64" cy="74" r="34" fill="none" stroke="#f2cf62" stroke-width="2" opacity=".8"/>')
    parts.append('<ellipse cx="56" cy="60" rx="12" ry="6" fill="#fff" opacity=".3"/>')
    write("skins", f"pipe_{name}_valve", 128, 128, metal_defs(skin), parts)


# ---------------------------------------------------------------- backgrounds
W, H = 1080, 2400
HUSH = (60, 460, 960, 1560)  # where the board stands: plain and dark
BACKGROUND_SCALE = 0.5


def hush_defs():
    x, y, w, h = HUSH
    return ['<radialGradient id="hush" cx="0.5" cy="0.45" r="0.6">'
            '<stop offset="0" stop-color="#0a0518" stop-opacity="0.55"/>'
            '<stop offset="0.75" stop-color="#0a0518" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#0a0518" stop-opacity="0"/></radialGradient>',
            '<radialGradient id="vignette" cx="0.5" cy="0.5" r="0.75">'
            '<stop offset="0.6" stop-color="#0a0518" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#0a0518" stop-opacity="0.7"/></radialGradient>',
            '<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>',
            '<filter id="haze" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="40"/>'
            '</filter>']


def in_hush(x, y, margin=40):
    hx, hy, hw, hh = HUSH
    return hx - margin < x < hx + hw + margin and hy - margin < y < hy + hh + margin


def leaves(rnd, light):
    """Vines down both sides and a fern fringe along the top and the foot; glass panes faintly behind."""
    out = []
    for x in range(0, W, 180):
        out.append(f'<path d="M{x} 0 V{H}" stroke="#a6ef6a" stroke-width="3" opacity="0.06"/>')
    for y in range(0, H, 240):
        out.append(f'<path d="M0 {y} H{W}" stroke="#a6ef6a" stroke-width="3" opacity="0.05"/>')
    for side in (0, 1):
        x0 = 26 if side == 0 else W - 26
        pts = []
        for i in range(0, 61):
            y = i * H / 60
            pts.append((x0 + math.sin(i * 0.7) * 18 * (1 if side == 0 else -1), y))
        out.append('<path d="M' + " L".join(f"{num(a)} {num(b)}" for a, b in pts) +
                   '" fill="none" stroke="#2f6a36" stroke-width="10"/>')
        for i in range(0, 60, 2):
            x, y = pts[i]
            ang = rnd.uniform(-40, 40) + (0 if side == 0 else 180)
            size = rnd.uniform(38, 62)
            colour = rnd.choice(["#45b543", "#2f9440", "#7dd65a"])
            out.append(f'<path d="M0 0 Q{num(size / 2)} {num(-size * 0.4)} {num(size)} 0 Q{num(size / 2)} '
                       f'{num(size * 0.4)} 0 0 Z" fill="{colour}" opacity="0.85" '
                       f'transform="translate({num(x)} {num(y)}) rotate({num(ang)})"/>')
            if rnd.random() < 0.25:
                out.append(f'<circle cx="{num(x + rnd.uniform(-14, 14))}" cy="{num(y + rnd.uniform(-14, 14))}" r="7" '
                           f'fill="#ffd1f0" opacity="0.8"/>')
    for band_y in (230, H - 420):
        for i in range(24):
            x = rnd.uniform(0, W)
            size = rnd.uniform(70, 130)
            ang = rnd.uniform(-150, -30) if band_y < 1000 else rnd.uniform(30, 150)
            out.append(f'<path d="M0 0 Q{num(size / 2)} {num(-size * 0.25)} {num(size)} 0 Q{num(size / 2)} '
                       f'{num(size * 0.25)} 0 0 Z" fill="#2f9440" opacity="0.55" '
                       f'transform="translate({num(x)} {num(band_y + rnd.uniform(-60, 60))}) rotate({num(ang)})"/>')
    out.append(f'<ellipse cx="540" cy="120" rx="520" ry="160" fill="{light}" opacity="0.10" filter="url(#haze)"/>')
    return out


def embers(rnd, light):
    """Rough stone blocks, a glowing hearth across the foot, sparks rising up the sides and chains at the top."""
    out = []
    for row in range(0, H // 150 + 1):
        offset = 0 if row % 2 == 0 else 120
        for col in range(-1, W // 240 + 1):
            x, y = col * 240 + offset, row * 150
            out.append(f'<rect x="{x + 4}" y="{y + 4}" width="232" height="142" rx="14" fill="#5a2a1e" '
                       f'opacity="{num(rnd.uniform(0.10, 0.22))}"/>')
    out.append(f'<rect x="0" y="{H - 360}" width="{W}" height="360" fill="{light}" opacity="0.18" filter="url(#haze)"/>')
    out.append(f'<rect x="0" y="{H - 150}" width="{W}" height="150" fill="#e8820e" opacity="0.35" filter="url(#haze)"/>')
    for i in range(16):
        x = rnd.uniform(0, W)
        out.append(f'<path d="M{num(x - 40)} {H} Q{num(x)} {num(H - rnd.uniform(120, 260))} {num(x + 40)} {H} Z" '
                   f'fill="{rnd.choice(["#ffa723", "#ff7a1a", "#ffe07a"])}" opacity="0.55"/>')
    for i in range(90):
        x = rnd.choice([rnd.uniform(10, 150), rnd.uniform(W - 150, W - 10), rnd.uniform(0, W)])
        y = rnd.uniform(200, H - 100)
        if in_hush(x, y):
            continue
        r = rnd.uniform(2, 6)
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{rnd.choice(["#ffe07a", "#ffa723"])}" '
                   f'opacity="{num(rnd.uniform(0.4, 0.9))}"/>')
    for x in (140, W - 140):
        for i in range(7):
            out.append(f'<ellipse cx="{x}" cy="{20 + i * 34}" rx="12" ry="20" fill="none" stroke="#8a7a70" '
                       'stroke-width="7" opacity="0.8"/>')
        out.append(f'<path d="M{x - 40} 262 H{x + 40} L{x + 24} 300 H{x - 24} Z" fill="#4b4040" stroke="#1a1010" '
                   'stroke-width="4"/>')
    return out


def crystals(rnd, light):
    """Cave walls of dark ice with crystal clusters at the corners and icicles hanging from the ceiling."""
    out = []
    for i in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        r = rnd.uniform(120, 260)
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="#2a5a80" '
                   f'opacity="{num(rnd.uniform(0.05, 0.12))}" filter="url(#haze)"/>')
    x = 0
    while x < W:
        w = rnd.uniform(40, 90)
        h = rnd.uniform(90, 300)
        out.append(f'<path d="M{num(x)} 0 L{num(x + w / 2)} {num(h)} L{num(x + w)} 0 Z" fill="#bfeaff" '
                   f'opacity="{num(rnd.uniform(0.35, 0.6))}" stroke="#e8f8ff" stroke-width="2"/>')
        x += w * rnd.uniform(0.7, 1.1)

    def cluster(cx, cy, flip):
        parts = []
        for i in range(7):
            ang = rnd.uniform(-60, 60) + (180 if flip else 0)
            length = rnd.uniform(140, 320)
            width = rnd.uniform(36, 70)
            colour = rnd.choice(["#9fe4ff", "#6fc3ea", "#d6f2ff", "#b8a8ff"])
            parts.append(f'<path d="M{num(-width / 2)} 0 L{num(-width / 2)} {num(-length * 0.75)} L0 {num(-length)} '
                         f'L{num(width / 2)} {num(-length * 0.75)} L{num(width / 2)} 0 Z" fill="{colour}" '
                         f'opacity="0.8" stroke="#e8f8ff" stroke-width="3" '
                         f'transform="translate({num(cx)} {num(cy)}) rotate({num(ang)})"/>')
            parts.append(f'<path d="M0 {num(-length * 0.2)} L0 {num(-length * 0.9)}" stroke="#ffffff" stroke-width="4" '
                         f'opacity="0.5" transform="translate({num(cx)} {num(cy)}) rotate({num(ang)})"/>')
        return parts

    out += cluster(60, H - 40, False) + cluster(W - 60, H - 40, False)
    out += cluster(40, 1100, False)[:6] + cluster(W - 40, 1250, False)[:6]
    for i in range(60):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        if in_hush(x, y):
            continue
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(rnd.uniform(2, 5))}" fill="#ffffff" '
                   f'opacity="{num(rnd.uniform(0.3, 0.8))}"/>')
    out.append(f'<ellipse cx="540" cy="{H - 120}" rx="560" ry="180" fill="{light}" opacity="0.12" filter="url(#haze)"/>')
    return out


def stars(rnd, light):
    """A night sky through the dome: stars and constellations, the dome's brass ribs, and a telescope at the top."""
    out = []
    for i in range(420):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        r = rnd.choice([1.2, 1.6, 2.2, 3])
        op = rnd.uniform(0.3, 0.95) * (0.35 if in_hush(x, y, 0) else 1)
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{r}" fill="#ffffff" opacity="{num(op)}"/>')
    for cx, cy in ((170, 260), (900, 330), (150, 1900), (930, 2050)):
        pts = [(cx + rnd.uniform(-120, 120), cy + rnd.uniform(-120, 120)) for _ in range(5)]
        out.append('<path d="M' + " L".join(f"{num(a)} {num(b)}" for a, b in pts) +
                   f'" fill="none" stroke="{light}" stroke-width="2" opacity="0.45"/>')
        for a, b in pts:
            out.append(f'<circle cx="{num(a)}" cy="{num(b)}" r="6" fill="{light}" opacity="0.9"/>')
    out.append(f'<ellipse cx="780" cy="600" rx="260" ry="120" fill="#6339b0" opacity="0.18" filter="url(#haze)"/>')
    for i in range(7):
        x = -200 + i * 250
        out.append(f'<path d="M540 -400 Q{num((x + 540) / 2)} 800 {num(x)} {H + 200}" fill="none" stroke="#c9a24a" '
                   'stroke-width="10" opacity="0.22"/>')
    out.append('<g transform="translate(540 120) rotate(-18)">'
               '<rect x="-170" y="-34" width="300" height="68" rx="14" fill="#c9a24a" stroke="#4a2c08" stroke-width="6"/>'
               '<rect x="130" y="-46" width="60" height="92" rx="10" fill="#e9b64b" stroke="#4a2c08" stroke-width="6"/>'
               '<rect x="-230" y="-22" width="60" height="44" rx="8" fill="#96621a" stroke="#4a2c08" stroke-width="6"/>'
               '</g>')
    out.append(f'<circle cx="{W - 150}" cy="{H - 300}" r="90" fill="#fff0b3" opacity="0.9"/>')
    out.append(f'<circle cx="{W - 120}" cy="{H - 320}" r="80" fill="#0b1230"/>')
    return out


MOTIFS = {"leaves": leaves, "embers": embers, "crystals": crystals, "stars": stars}


def background(name, look, seed):
    rnd = random.Random(seed)
    top, mid, bottom = look["tones"]
    defs = hush_defs() + [f'<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
                          f'stop-color="{top}"/><stop offset="0.5" stop-color="{mid}"/><stop offset="1" '
                          f'stop-color="{bottom}"/></linearGradient>']
    hx, hy, hw, hh = HUSH
    body = [f'<rect width="{W}" height="{H}" fill="url(#wall)"/>']
    body += MOTIFS[look["motif"]](rnd, look["light"])
    body.append(f'<rect x="{hx - 120}" y="{hy - 120}" width="{hw + 240}" height="{hh + 240}" fill="url(#hush)"/>')
    body.append(f'<rect width="{W}" height="{H}" fill="url(#vignette)"/>')
    write("scene", f"background_{name}", W, H, defs, body, scale=BACKGROUND_SCALE)


def run():
    for name, skin in PIPE_SKINS.items():
        straight(name, skin)
        curved(name, skin)
        valve(name, skin)
    for seed, (name, look) in enumerate(BACKGROUNDS.items()):
        background(name, look, seed + 11)
    print(len(WRITTEN), "sprites")


if __name__ == "__main__":
    run()
