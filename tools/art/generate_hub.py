#!/usr/bin/env python3
"""Writes the main hub's sprites (SVG + nine-slice sidecars) into a folder: tools/art/generate_hub.py art/sprites/hub"""
import json
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "out"
os.makedirs(OUT, exist_ok=True)

CREAM = "#fff6dc"
INK = "#2a1550"
NIGHT = "#0a0518"
BRASS = ("#fff0b3", "#e9b64b", "#96621a")
BRASS_DARK = "#4a2c08"
BRASS_RIM = "#b98a35"
AMBER = ("#ffe07a", "#ffa723", "#e8820e", "#8a4a08")
SPARK = "#fff3c4"
GLOW = "#ffd98a"
SPARK_PATH = "M0-20Q2-2 20 0 2 2 0 20-2 2-20 0-2-2 0-20z"
STAR_PATH = "M0-50 14.7-20.2 47.6-15.5 23.8 7.7 29.4 40.5 0 25-29.4 40.5-23.8 7.7-47.6-15.5-14.7-20.2z"


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def lin(id_, stops, x2=0, y2=1):
    s = [f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">']
    for st in stops:
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        s.append(f'  <stop offset="{num(st[0])}" stop-color="{st[1]}"{op}/>')
    s.append("</linearGradient>")
    return "\n".join(s)


def rad(id_, stops):
    s = [f'<radialGradient id="{id_}">']
    for st in stops:
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        s.append(f'  <stop offset="{num(st[0])}" stop-color="{st[1]}"{op}/>')
    s.append("</radialGradient>")
    return "\n".join(s)


def shadow(id_, w, h, blur=8, dy=9, opacity=0.5):
    """A soft drop shadow by blur, offset and merge; the build's rasteriser drops feDropShadow."""
    return "\n".join([
        f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
        'color-interpolation-filters="sRGB">',
        f'  <feGaussianBlur in="SourceAlpha" stdDeviation="{num(blur)}"/>',
        f'  <feOffset dy="{num(dy)}" result="drop"/>',
        f'  <feFlood flood-color="{NIGHT}" flood-opacity="{num(opacity)}"/>',
        '  <feComposite in2="drop" operator="in"/>',
        '  <feMerge>', '    <feMergeNode/>', '    <feMergeNode in="SourceGraphic"/>', '  </feMerge>',
        '</filter>'])


def blur(id_, w, h, amount):
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
            f'color-interpolation-filters="sRGB">\n  <feGaussianBlur stdDeviation="{num(amount)}"/>\n</filter>')


def write(name, w, h, defs, body, border=None):
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">']
    if defs:
        lines += ["<defs>"] + list(defs) + ["</defs>"]
    lines += body
    lines.append("</svg>")
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write("\n".join(lines) + "\n")
    if border is not None:
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(json.dumps({"border": list(border)}) + "\n")


def spark(x, y, s, o):
    return f'<path d="{SPARK_PATH}" fill="{SPARK}" transform="translate({num(x)} {num(y)}) scale({num(s)})" ' \
           f'opacity="{num(o)}"/>'


# ---------------------------------------------------------------- the logo (the one text drawn into a sprite)
def logo():
    w, h = 860, 320
    defs = [lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]), shadow("sh", w, h, 8, 9, 0.55)]
    text = 'x="430" y="232" font-family="Vollkorn" font-weight="900" font-size="220" text-anchor="middle"'
    body = ['<g filter="url(#sh)">',
            f'<text {text} fill="{INK}" stroke="{INK}" stroke-width="30" stroke-linejoin="round">Orvel</text>',
            f'<text {text} fill="url(#brass)">Orvel</text>',
            f'<text {text} fill="none" stroke="#fff6c8" stroke-width="2" opacity=".45">Orvel</text>',
            '</g>']
    for x, y, s, o in [(222, 112, .9, .85), (548, 78, 1.1, .95), (610, 110, .6, .7), (150, 250, .55, .6),
                       (742, 238, .75, .8), (330, 60, .5, .55)]:
        body.append(spark(x, y, s, o))
    write("logo", w, h, defs, body)


# ---------------------------------------------------------------- the cauldron over its fire
def cauldron():
    w, h = 600, 600
    defs = [lin("iron", [(0, "#5b5677"), (0.5, "#2a2640"), (1, "#161324")]),
            lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            lin("amber", [(0, AMBER[0]), (0.5, AMBER[1]), (1, AMBER[2])]),
            lin("potion", [(0, "#b5f58a"), (1, "#5fd14e")]),
            rad("fire", [(0, "#ffe07a", .9), (0.5, "#ff8a2a", .5), (1, "#ff5a1a", 0)]),
            shadow("sh", w, h, 8, 9, 0.5)]
    # The shadow's filter works in the sprite's own space, so it wraps the moved drawing.
    body = ['<ellipse cx="300" cy="550" rx="250" ry="60" fill="url(#fire)"/>',
            '<g filter="url(#sh)"><g transform="translate(-240 -700)" stroke="#0d0820" stroke-width="8">',
            '<path d="M400 1190l-30 70h60l40-50zM680 1190l30 70h-60l-40-50z" fill="#2a2640"/>',
            '<path d="M350 950C270 1080 340 1235 540 1235S810 1080 730 950z" fill="url(#iron)"/>',
            '<ellipse cx="540" cy="945" rx="215" ry="56" fill="url(#brass)"/>',
            '</g></g>',
            '<g transform="translate(-240 -700)">',
            '<ellipse cx="540" cy="942" rx="180" ry="36" fill="url(#potion)" stroke="#2f9440" stroke-width="6"/>',
            '<ellipse cx="500" cy="934" rx="70" ry="10" fill="#eaffd8" opacity=".45"/>',
            '<path d="M372 1030Q352 1110 410 1165" fill="none" stroke="#fff" stroke-width="14" '
            'stroke-linecap="round" opacity=".2"/>',
            f'<path d="{STAR_PATH}" transform="translate(540 1105) scale(.95)" fill="url(#amber)" '
            f'stroke="{AMBER[3]}" stroke-width="6" stroke-linejoin="round"/>',
            '<path d="M540 1071l9 19h-18z" fill="#fff" opacity=".6"/>']
    for x, y, r in [(480, 925, 26), (590, 915, 34), (540, 845, 20), (470, 790, 13), (620, 800, 16),
                    (560, 735, 9)]:
        body.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#a8ff98" fill-opacity=".5" stroke="#e3ffd9" '
                    'stroke-width="4"/>')
        body.append(f'<circle cx="{x - r * .35:.1f}" cy="{y - r * .35:.1f}" r="{max(2, r * .22):.1f}" '
                    'fill="#fff" opacity=".7"/>')
    body.append('</g>')
    write("cauldron", w, h, defs, body)


# ---------------------------------------------------------------- level tiles
def level_tile(name, rim, face, glow):
    w, h = 236, 252
    defs = [lin("face", [(0, face[0]), (1, face[1])]), lin("rim", [(0, rim[0]), (0.5, rim[1]), (1, rim[2])]),
            shadow("sh", w, h, 7, 9, 0.55)]
    body = ['<g filter="url(#sh)">',
            '<rect x="18" y="14" width="200" height="200" rx="44" fill="url(#rim)"/>', '</g>',
            '<rect x="28" y="24" width="180" height="180" rx="36" fill="url(#face)"/>',
            '<rect x="28" y="24" width="180" height="180" rx="36" fill="none" stroke="#0a0518" stroke-width="3" '
            'opacity=".5"/>',
            '<rect x="42" y="32" width="152" height="56" rx="26" fill="#fff" opacity=".12"/>']
    if glow:
        body.append(f'<rect x="22" y="18" width="192" height="192" rx="40" fill="none" stroke="{glow}" '
                    'stroke-width="4" opacity=".8"/>')
    write(name, w, h, defs, body)


# ---------------------------------------------------------------- challenge emblems
def hourglass():
    w, h = 260, 300
    defs = [lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            lin("glass", [(0, "#dbe7ff", .35), (1, "#b9d0f5", .15)]), shadow("sh", w, h, 7, 8, 0.5),
            rad("glow", [(0, "#ffc83a", .55), (1, "#ffc83a", 0)])]
    body = ['<circle cx="130" cy="160" r="120" fill="url(#glow)"/>', '<g filter="url(#sh)">',
            '<path d="M78 50H182Q182 120 138 150Q182 180 182 250H78Q78 180 122 150Q78 120 78 50z" '
            'fill="url(#glass)" stroke="#c4d8f5" stroke-width="5"/>',
            '<path d="M92 80H168Q160 118 130 140Q100 118 92 80z" fill="#ffc83a"/>',
            '<path d="M127 150H133V232H127z" fill="#ffc83a"/>',
            '<path d="M88 246Q92 206 130 200Q168 206 172 246z" fill="#ffc83a"/>',
            f'<rect x="56" y="30" width="148" height="26" rx="10" fill="url(#brass)" stroke="{BRASS_DARK}" '
            'stroke-width="4"/>',
            f'<rect x="56" y="244" width="148" height="26" rx="10" fill="url(#brass)" stroke="{BRASS_DARK}" '
            'stroke-width="4"/>', '</g>',
            '<path d="M96 70V112" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".45"/>']
    body.append(spark(200, 90, .7, .9))
    body.append(spark(64, 210, .5, .7))
    write("emblem_hourglass", w, h, defs, body)


def tube_emblem():
    w, h = 260, 300
    defs = [lin("brassH", [(0, "#8a5816"), (0.33, "#ffe9a3"), (0.67, "#e0a93e"), (1, "#7a4c12")], 1, 0),
            lin("slate", [(0, "#3d2f63"), (1, "#2c2149")]), shadow("sh", w, h, 7, 8, 0.5),
            rad("glow", [(0, "#8dff9a", .5), (1, "#8dff9a", 0)])]
    body = ['<circle cx="130" cy="150" r="120" fill="url(#glow)"/>', '<g filter="url(#sh)">',
            '<rect x="40" y="60" width="180" height="180" rx="30" fill="url(#slate)" stroke="#5c4a8c" '
            'stroke-width="5"/>', '</g>',
            '<path d="M130 60V100A50 50 0 0 0 180 150H220" fill="none" stroke="#1c5c2a" stroke-width="46"/>',
            '<path d="M130 60V100A50 50 0 0 0 180 150H220" fill="none" stroke="#7dea6a" stroke-width="34"/>',
            '<path d="M120 64V100A60 60 0 0 0 180 160" fill="none" stroke="#e3ffd9" stroke-width="6" '
            'opacity=".6"/>',
            '<rect x="104" y="56" width="52" height="16" rx="5" fill="url(#brassH)" stroke="#4a2c08" '
            'stroke-width="2"/>',
            '<rect x="212" y="124" width="16" height="52" rx="5" fill="url(#brassH)" stroke="#4a2c08" '
            'stroke-width="2"/>',
            f'<path d="M60 196A52 52 0 0 1 92 150" fill="none" stroke="{CREAM}" stroke-width="10" '
            'stroke-linecap="round"/>',
            f'<path d="M78 140 96 150 84 168" fill="none" stroke="{CREAM}" stroke-width="10" '
            'stroke-linecap="round" stroke-linejoin="round"/>']
    body.append(spark(214, 80, .7, .9))
    write("emblem_tube", w, h, defs, body)


# ---------------------------------------------------------------- small pieces
def advert_badge():
    w, h = 96, 96
    defs = [lin("amber", [(0, AMBER[0]), (0.5, AMBER[1]), (1, AMBER[2])]), shadow("sh", w, h, 4, 4, 0.5)]
    body = ['<g filter="url(#sh)">',
            f'<circle cx="48" cy="46" r="36" fill="url(#amber)" stroke="{AMBER[3]}" stroke-width="5"/>', '</g>',
            f'<rect x="28" y="33" width="28" height="26" rx="5" fill="none" stroke="{CREAM}" stroke-width="6"/>',
            f'<path d="M58 40 70 33V59L58 52z" fill="{CREAM}"/>']
    write("badge_advert", w, h, defs, body)


def lock_plate():
    w, h = 120, 132
    defs = [lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]), shadow("sh", w, h, 5, 6, 0.55)]
    body = ['<g filter="url(#sh)">',
            '<path d="M36 58V42A24 24 0 0 1 84 42V58" fill="none" stroke="#c9c2dc" stroke-width="12"/>',
            f'<rect x="22" y="56" width="76" height="60" rx="14" fill="url(#brass)" stroke="{BRASS_DARK}" '
            'stroke-width="5"/>', '</g>',
            f'<circle cx="60" cy="80" r="8" fill="{BRASS_DARK}"/>',
            f'<path d="M60 84V100" stroke="{BRASS_DARK}" stroke-width="7" stroke-linecap="round"/>']
    write("lock", w, h, defs, body)


def snowflake():
    w, h = 64, 64
    arms = []
    for k in range(6):
        a = k * 60
        arms.append(f'<g transform="rotate({a} 32 32)"><path d="M32 32V6M32 14 25 8M32 14 39 8" fill="none" '
                    'stroke="#ffffff" stroke-width="4" stroke-linecap="round"/></g>')
    write("snowflake", w, h, [], arms + ['<circle cx="32" cy="32" r="5" fill="#ffffff"/>'])


def glow_disc():
    w, h = 256, 256
    write("mist", w, h, [rad("mist", [(0, "#8dff9a", .6), (0.6, "#8dff9a", .18), (1, "#8dff9a", 0)])],
          ['<circle cx="128" cy="128" r="128" fill="url(#mist)"/>'])


logo()
cauldron()
level_tile("level_tile", BRASS, ("#4a3a7a", "#2c2149"), None)
level_tile("level_tile_locked", ("#8f89a3", "#625b78", "#3f3952"), ("#2e2744", "#1f1a31"), None)
hourglass()
tube_emblem()
advert_badge()
lock_plate()
snowflake()
glow_disc()
