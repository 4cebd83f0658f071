#!/usr/bin/env python3
"""Writes the interface sprites (SVG + nine-slice sidecars) into a folder: tools/art/generate_ui.py art/sprites/ui"""
import json
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "out"
os.makedirs(OUT, exist_ok=True)
MANIFEST = []

# ---------------------------------------------------------------- palette
CREAM = "#fff6dc"
INK = "#2a1550"
NIGHT = "#0a0518"
BRASS = ("#fff0b3", "#e9b64b", "#96621a")
BRASS_DARK = "#4a2c08"
BRASS_RIM = "#b98a35"
WOOD = ("#80502f", "#573220", "#3b2116")
WOOD_DARK = "#2a160c"
PAPER = ("#fbeecb", "#f0d9a4")
PAPER_EDGE = "#d9b877"
PAPER_LINE = "#8a6330"
ROLL = ("#b98f4e", "#fff4d6", "#e8cd92", "#a67c3d")
PAPER_INK = "#5b3717"
RIBBON = "#d23352"
RIBBON_TAIL = "#9c1f3a"
RIBBON_DARK = "#5a0f22"
BADGE = "#f0384f"
SPARK = "#fff3c4"
GLOW = "#ffd98a"
COUNTER = "#150b2a"
SLATE = ("#3d2f63", "#2c2149")

FAMILIES = {
    # name: (top, mid, bottom, dark edge)
    "green": ("#a6ef6a", "#45b543", "#2f9440", "#1c5c2a"),
    "orange": ("#ffe07a", "#ffa723", "#e8820e", "#8a4a08"),
    "purple": ("#9a6be0", "#6339b0", "#4f2a96", "#2a1550"),
    "red": ("#ff8a8f", "#e8394f", "#c4213d", "#5a0f22"),
    "grey": ("#b9b4c6", "#857e98", "#6d6682", "#36304a"),
}


def hexrgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def rgbhex(v):
    return "#" + "".join(f"{max(0, min(255, round(x))):02x}" for x in v)


def shade(c, f):
    """f < 1 darkens, f > 1 lightens towards white."""
    r = hexrgb(c)
    if f <= 1:
        return rgbhex([x * f for x in r])
    return rgbhex([x + (255 - x) * (f - 1) for x in r])


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


# ---------------------------------------------------------------- svg writing
def lin(id_, stops, x2=0, y2=1, extra=""):
    s = [f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}"{extra}>']
    for st in stops:
        off, col = st[0], st[1]
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        s.append(f'  <stop offset="{num(off)}" stop-color="{col}"{op}/>')
    s.append("</linearGradient>")
    return "\n".join(s)


def rad(id_, stops, extra=""):
    s = [f'<radialGradient id="{id_}"{extra}>']
    for st in stops:
        off, col = st[0], st[1]
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        s.append(f'  <stop offset="{num(off)}" stop-color="{col}"{op}/>')
    s.append("</radialGradient>")
    return "\n".join(s)


def shadow_filter(id_, w, h, blur=8, dy=9, opacity=0.5, color=NIGHT):
    """Soft drop shadow behind the source: blur + offset + merge (no feDropShadow)."""
    return "\n".join([
        f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
        'color-interpolation-filters="sRGB">',
        f'  <feGaussianBlur in="SourceAlpha" stdDeviation="{num(blur)}"/>',
        f'  <feOffset dy="{num(dy)}" result="drop"/>',
        f'  <feFlood flood-color="{color}" flood-opacity="{num(opacity)}"/>',
        '  <feComposite in2="drop" operator="in"/>',
        '  <feMerge>',
        '    <feMergeNode/>',
        '    <feMergeNode in="SourceGraphic"/>',
        '  </feMerge>',
        '</filter>'])


def blur_filter(id_, w, h, blur):
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
            f'color-interpolation-filters="sRGB">\n  <feGaussianBlur stdDeviation="{num(blur)}"/>\n</filter>')


def write(name, w, h, defs, body, border=None, kind="", note=""):
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">']
    if defs:
        lines.append("<defs>")
        for d in defs:
            lines.append(d)
        lines.append("</defs>")
    lines.extend(body)
    lines.append("</svg>")
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write("\n".join(lines) + "\n")
    if border is not None:
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(json.dumps({"border": list(border)}) + "\n")
    MANIFEST.append((name, w, h, border, kind, note))


# ---------------------------------------------------------------- buttons
BTN_W, BTN_H, BTN_R, LIP, PRESS = 560, 150, 48, 12, 8
BTN_ML, BTN_MT, BTN_MB = 24, 24, 32


def button(family, pressed):
    top, mid, bot, dark = FAMILIES[family]
    cw, ch = BTN_W + 2 * BTN_ML, BTN_MT + BTN_H + LIP + BTN_MB
    sw = 6
    x, w, h, r = BTN_ML + sw / 2, BTN_W - sw, BTN_H - sw, BTN_R - sw / 2
    dy = PRESS if pressed else 0
    lip = LIP - PRESS if pressed else LIP
    y = BTN_MT + sw / 2 + dy
    f = 0.9 if pressed else 1.0
    defs = [
        lin("body", [(0, shade(top, f)), (0.5, shade(mid, f)), (1, shade(bot, f))]),
        lin("lip", [(0, shade(bot, 0.62 * f)), (1, shade(bot, 0.45 * f))]),
        lin("gloss", [(0, "#fff", 0.42 if not pressed else 0.28), (1, "#fff", 0.12 if not pressed else 0.06)]),
        lin("shine", [(0, "#fff", 0), (0.5, "#fff", 0.5 if not pressed else 0.3), (1, "#fff", 0)], x2=1, y2=0),
        shadow_filter("shadow", cw, ch, blur=4 if pressed else 8, dy=3 if pressed else 9,
                      opacity=0.45 if pressed else 0.5),
    ]
    gy, gh = y + 8, 44
    body = [
        f'<rect x="{num(x)}" y="{num(y + lip)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" '
        f'fill="url(#lip)" stroke="{dark}" stroke-width="{sw}" filter="url(#shadow)"/>',
        f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" '
        f'fill="url(#body)" stroke="{dark}" stroke-width="{sw}"/>',
        f'<rect x="{num(x + 13)}" y="{num(gy)}" width="{num(w - 26)}" height="{num(gh)}" rx="{num(gh * 0.62)}" '
        'fill="url(#gloss)"/>',
        f'<rect x="{num(x + r)}" y="{num(y + 3.5)}" width="{num(w - 2 * r)}" height="3" rx="1.5" fill="url(#shine)"/>',
    ]
    name = f"button_{family}" + ("_pressed" if pressed else "")
    # top border holds the gloss (pressed moves it down by PRESS), bottom holds corner, lip and shadow
    write(name, cw, ch, defs, body, border=[80, 92, 80, 88], kind="button",
          note=f"face {BTN_W}x{BTN_H}+lip {LIP}; margin l/r {BTN_ML}, top {BTN_MT}, bottom {BTN_MB}")


ROUND_D = 128


def round_button(family, pressed):
    top, mid, bot, dark = FAMILIES[family]
    m, mb = 24, 32
    cw, ch = ROUND_D + 2 * m, m + ROUND_D + LIP + mb
    sw = 6
    rr = ROUND_D / 2 - sw / 2
    cx = cw / 2
    dy = PRESS if pressed else 0
    lip = LIP - PRESS if pressed else LIP
    cy = m + ROUND_D / 2 + dy
    f = 0.9 if pressed else 1.0
    defs = [
        lin("body", [(0, shade(top, f)), (0.5, shade(mid, f)), (1, shade(bot, f))]),
        lin("lip", [(0, shade(bot, 0.62 * f)), (1, shade(bot, 0.45 * f))]),
        lin("gloss", [(0, "#fff", 0.45 if not pressed else 0.3), (1, "#fff", 0.08)]),
        shadow_filter("shadow", cw, ch, blur=4 if pressed else 8, dy=3 if pressed else 9,
                      opacity=0.45 if pressed else 0.5),
    ]
    body = [
        f'<circle cx="{num(cx)}" cy="{num(cy + lip)}" r="{num(rr)}" fill="url(#lip)" stroke="{dark}" '
        f'stroke-width="{sw}" filter="url(#shadow)"/>',
        f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(rr)}" fill="url(#body)" stroke="{dark}" stroke-width="{sw}"/>',
        f'<ellipse cx="{num(cx)}" cy="{num(cy - rr * 0.45)}" rx="{num(rr * 0.72)}" ry="{num(rr * 0.4)}" '
        'fill="url(#gloss)"/>',
    ]
    name = f"button_round_{family}" + ("_pressed" if pressed else "")
    write(name, cw, ch, defs, body, kind="round button",
          note=f"disc {ROUND_D}+lip {LIP}; centre ({num(cx)}, {num(m + ROUND_D / 2)}); margin {m}, bottom {mb}")


# ---------------------------------------------------------------- ribbon
def ribbon():
    m, mb = 20, 30
    tail, notch = 74, 38
    bw, bh = 480, 112
    cw = bw + 2 * tail + 2 * m
    th = 100  # tail band height
    tdy = 30  # how far the band sits below the body top
    ch = m + tdy + th + mb
    bx, by = m + tail, m
    ty = by + tdy
    sw = 6
    defs = [
        lin("face", [(0, "#e8506c"), (0.55, RIBBON), (1, "#b8244a")]),
        lin("tail", [(0, "#b02846"), (1, "#7e1730")]),
        lin("fold", [(0, "#3a0714", 0.8), (1, "#3a0714", 0)], x2=1, y2=0),
        lin("foldR", [(0, "#3a0714", 0), (1, "#3a0714", 0.8)], x2=1, y2=0),
        lin("gloss", [(0, "#fff", 0.3), (1, "#fff", 0)]),
        shadow_filter("shadow", cw, ch),
    ]
    x0, x1 = m, cw - m
    band = (f"M{x0} {ty}H{x1}l{-notch} {th / 2}l{notch} {th / 2}H{x0}l{notch} {-th / 2}z")
    body = [
        f'<g filter="url(#shadow)" stroke="{RIBBON_DARK}" stroke-width="{sw}" stroke-linejoin="round">',
        f'  <path d="{band}" fill="url(#tail)"/>',
        f'  <rect x="{bx}" y="{by}" width="{bw}" height="{bh}" rx="16" fill="url(#face)"/>',
        "</g>",
        # the band turns under the face: a shaded crease at each end
        f'<rect x="{bx - 34}" y="{ty + 3}" width="34" height="{th - 6}" fill="url(#foldR)" opacity=".55"/>',
        f'<rect x="{bx + bw}" y="{ty + 3}" width="34" height="{th - 6}" fill="url(#fold)" opacity=".55"/>',
        f'<rect x="{bx + 8}" y="{by + 7}" width="{bw - 16}" height="{bh * 0.4}" rx="11" fill="url(#gloss)"/>',
        f'<rect x="{bx + 14}" y="{by + 13}" width="{bw - 28}" height="{bh - 26}" rx="9" fill="none" '
        f'stroke="{GLOW}" stroke-width="3"/>',
        f'<rect x="{bx + 14}" y="{by + 15}" width="{bw - 28}" height="{bh - 26}" rx="9" fill="none" '
        f'stroke="{RIBBON_DARK}" stroke-width="1.5" opacity=".35"/>',
    ]
    lb = bx + 44
    write("ribbon", cw, ch, defs, body, border=[lb, ch - (by + bh // 2 + 2), lb, by + bh // 2 - 2],
          kind="ribbon", note=f"face {bw}x{bh} at ({bx},{by}); tails reach {tail} px beyond; stretch across only")


# ---------------------------------------------------------------- parchment
def scroll_body():
    m = 24
    pw, ph = 780, 420
    cw, ch = pw + 2 * m, ph
    defs = [
        lin("paper", [(0, PAPER[0]), (1, PAPER[1])]),
        lin("edgeL", [(0, "#c9a15e", 0.9), (0.35, PAPER_EDGE, 0.45), (1, PAPER_EDGE, 0)], x2=1, y2=0),
        lin("edgeR", [(0, PAPER_EDGE, 0), (0.65, PAPER_EDGE, 0.45), (1, "#c9a15e", 0.9)], x2=1, y2=0),
        shadow_filter("shadow", cw, ch, blur=8, dy=0, opacity=0.55),
    ]
    x, x2 = m, m + pw
    body = [
        f'<rect x="{x}" y="-10" width="{pw}" height="{ph + 20}" fill="url(#paper)" filter="url(#shadow)"/>',
        f'<rect x="{x}" y="0" width="90" height="{ph}" fill="url(#edgeL)"/>',
        f'<rect x="{x2 - 90}" y="0" width="90" height="{ph}" fill="url(#edgeR)"/>',
        f'<path d="M{x + 3} 0V{ph}M{x2 - 3} 0V{ph}" stroke="{PAPER_LINE}" stroke-width="6"/>',
        f'<path d="M{x + 9} 0V{ph}M{x2 - 9} 0V{ph}" stroke="#fff8e2" stroke-width="2" opacity=".5"/>',
    ]
    write("scroll_body", cw, ch, defs, body, border=[m + 96, 8, m + 96, 8], kind="parchment",
          note=f"paper {pw} wide, margin {m} each side for shadow; rolls cover top and bottom")


def scroll_roll(which):
    m = 24
    mb = 36
    rod_w, knob_r = 960, 38
    roll_w, roll_h = 850, 104
    cw = rod_w + 2 * knob_r + 2 * 22
    ch = m + roll_h + mb
    cx, cy = cw / 2, m + roll_h / 2
    defs = [
        lin("wood", [(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])]),
        lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
        lin("roll", [(0, ROLL[0]), (0.33, ROLL[1]), (0.67, ROLL[2]), (1, ROLL[3])]),
        lin("capL", [(0, "#5a3a12", 0.45), (1, "#5a3a12", 0)], x2=1, y2=0),
        lin("capR", [(0, "#5a3a12", 0), (1, "#5a3a12", 0.45)], x2=1, y2=0),
        rad("knob", [(0, "#fffbe6"), (0.35, BRASS[0]), (0.7, BRASS[1]), (1, BRASS[2])],
            ' cx=".4" cy=".35" r=".7"'),
        shadow_filter("shadow", cw, ch),
    ]
    rx0 = cx - roll_w / 2
    # the paper leaves the roll at its bottom (top roll) or enters at its top (bottom roll)
    lipy = cy + roll_h / 2 - 14 if which == "top" else cy - roll_h / 2 + 14
    body = [
        '<g filter="url(#shadow)">',
        f'  <rect x="{num(cx - rod_w / 2)}" y="{num(cy - 20)}" width="{rod_w}" height="40" rx="20" fill="url(#wood)" '
        f'stroke="{WOOD_DARK}" stroke-width="3"/>',
        f'  <circle cx="{num(cx - rod_w / 2)}" cy="{num(cy)}" r="{knob_r}" fill="url(#knob)" stroke="{BRASS_DARK}" '
        'stroke-width="5"/>',
        f'  <circle cx="{num(cx + rod_w / 2)}" cy="{num(cy)}" r="{knob_r}" fill="url(#knob)" stroke="{BRASS_DARK}" '
        'stroke-width="5"/>',
        f'  <rect x="{num(rx0)}" y="{num(cy - roll_h / 2)}" width="{roll_w}" height="{roll_h}" rx="36" '
        f'fill="url(#roll)" stroke="{PAPER_LINE}" stroke-width="6"/>',
        "</g>",
        f'<rect x="{num(rx0 + 3)}" y="{num(cy - roll_h / 2 + 3)}" width="60" height="{roll_h - 6}" rx="33" '
        'fill="url(#capL)"/>',
        f'<rect x="{num(rx0 + roll_w - 63)}" y="{num(cy - roll_h / 2 + 3)}" width="60" height="{roll_h - 6}" rx="33" '
        'fill="url(#capR)"/>',
        f'<path d="M{num(rx0 + 40)} {num(lipy)}H{num(rx0 + roll_w - 40)}" stroke="{PAPER_LINE}" stroke-width="3" '
        'stroke-linecap="round" opacity=".45"/>',
        f'<path d="M{num(rx0 + 40)} {num(cy - roll_h / 2 + 24)}H{num(rx0 + roll_w - 40)}" stroke="#fff" '
        'stroke-width="6" stroke-linecap="round" opacity=".45"/>',
        f'<ellipse cx="{num(cx - rod_w / 2 - 11)}" cy="{num(cy - 13)}" rx="13" ry="9" fill="#fff" opacity=".65"/>',
        f'<ellipse cx="{num(cx + rod_w / 2 - 11)}" cy="{num(cy - 13)}" rx="13" ry="9" fill="#fff" opacity=".65"/>',
    ]
    lb = int(rx0 + 80)
    write(f"scroll_roll_{which}", cw, ch, defs, body, border=[lb, ch - 2, lb, 0], kind="parchment",
          note=f"roll {roll_w}x{roll_h} centred at y {num(cy)}; knobs at the rod ends; stretch across only")


# ---------------------------------------------------------------- frames and plates
def popup_frame():
    m, mb = 28, 40
    s = 480
    cw, ch = s + 2 * m, s + m + mb
    x, y, w, h = m, m, s, s
    rim, r = 20, 44
    ix, iy, iw, ih, ir = x + rim, y + rim, w - 2 * rim, h - 2 * rim, r - rim + 4
    defs = [
        lin("inside", [(0, "#3a2a60"), (0.5, "#2c1f4d"), (1, "#221740")]),
        lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
        lin("brassIn", [(0, BRASS[2]), (0.5, BRASS[1]), (1, BRASS[0])]),
        lin("sheen", [(0, "#b79bff", 0.16), (1, "#b79bff", 0)]),
        rad("gem", [(0, "#f1e2ff"), (0.35, "#b98bff"), (0.8, "#6a3cc0"), (1, "#3a1c78")], ' cx=".38" cy=".32" r=".75"'),
        rad("gemGlow", [(0, "#c98bff", 0.55), (1, "#c98bff", 0)]),
        shadow_filter("shadow", cw, ch, blur=12, dy=12, opacity=0.6),
        blur_filter("soft", cw, ch, 7),
        f'<clipPath id="inner"><rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" rx="{ir}"/></clipPath>',
    ]
    body = [
        f'<rect x="{x + 2}" y="{y + 2}" width="{w - 4}" height="{h - 4}" rx="{r}" fill="url(#brass)" '
        f'stroke="{BRASS_DARK}" stroke-width="4" filter="url(#shadow)"/>',
        f'<rect x="{x + 6}" y="{y + 6}" width="{w - 12}" height="{h - 12}" rx="{r - 4}" fill="none" stroke="#fffbe0" '
        'stroke-width="2" opacity=".6"/>',
        # an engraved groove runs round the middle of the rim
        f'<rect x="{x + 11}" y="{y + 11}" width="{w - 22}" height="{h - 22}" rx="{r - 9}" fill="none" '
        f'stroke="{BRASS_DARK}" stroke-width="2" opacity=".55"/>',
        f'<rect x="{x + 12.5}" y="{y + 12.5}" width="{w - 25}" height="{h - 25}" rx="{r - 10.5}" fill="none" '
        'stroke="#fff3c0" stroke-width="1.5" opacity=".5"/>',
        f'<rect x="{ix - 3}" y="{iy - 3}" width="{iw + 6}" height="{ih + 6}" rx="{ir + 3}" fill="url(#brassIn)"/>',
        f'<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" rx="{ir}" fill="url(#inside)" '
        f'stroke="{BRASS_DARK}" stroke-width="2"/>',
        # inner shadow under the rim and a faint cool sheen at the top
        '<g clip-path="url(#inner)">',
        f'  <rect x="{ix - 10}" y="{iy - 4}" width="{iw + 20}" height="{ih + 20}" rx="{ir + 6}" '
        f'fill="none" stroke="{NIGHT}" stroke-width="16" opacity=".6" filter="url(#soft)"/>',
        f'  <rect x="{ix}" y="{iy}" width="{iw}" height="80" fill="url(#sheen)"/>',
        "</g>",
    ]
    # an amethyst in a brass setting at each corner
    k = 19
    for (px, py) in ((x + k, y + k), (x + w - k, y + k), (x + k, y + h - k), (x + w - k, y + h - k)):
        body += [
            f'<circle cx="{px}" cy="{py}" r="30" fill="url(#gemGlow)"/>',
            f'<circle cx="{px}" cy="{py + 2}" r="17" fill="{BRASS_DARK}" opacity=".55"/>',
            f'<circle cx="{px}" cy="{py}" r="16" fill="url(#brass)" stroke="{BRASS_DARK}" stroke-width="3"/>',
            f'<circle cx="{px}" cy="{py}" r="10" fill="url(#gem)" stroke="#2a1550" stroke-width="2"/>',
            f'<circle cx="{px - 3.5}" cy="{py - 4}" r="2.8" fill="#fff" opacity=".85"/>',
        ]
    write("frame_popup", cw, ch, defs, body, border=[m + 64, mb + 64, m + 64, m + 64], kind="frame",
          note=f"margin {m} (bottom {mb}) for shadow; brass rim {rim}; content inset {rim + 16}")


def plate_row(dark):
    m = 4
    w, h, r = 620, 104, 26
    cw, ch = w + 2 * m, h + 2 * m
    if dark:
        fill, op, shadowc, hl = "#150b2a", 0.55, "#000", "#b79bff"
    else:
        fill, op, shadowc, hl = "#c9a462", 0.36, "#6b4a1c", "#fff8e2"
    defs = [
        f'<clipPath id="plate"><rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{r}"/></clipPath>',
        blur_filter("soft", cw, ch, 3),
    ]
    body = [
        f'<rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{r}" fill="{fill}" opacity="{op}"/>',
        '<g clip-path="url(#plate)">',
        f'  <rect x="{m - 6}" y="{m - 2}" width="{w + 12}" height="{h + 12}" rx="{r + 4}" fill="none" '
        f'stroke="{shadowc}" stroke-width="8" opacity="{0.3 if not dark else 0.5}" filter="url(#soft)"/>',
        "</g>",
        f'<path d="M{m + r} {m + h + 1.5}H{m + w - r}" stroke="{hl}" stroke-width="2" stroke-linecap="round" '
        f'opacity="{0.7 if not dark else 0.12}"/>',
    ]
    name = "plate_row_dark" if dark else "plate_row"
    write(name, cw, ch, defs, body, border=[m + 32, m + 32, m + 32, m + 32], kind="plate",
          note=f"plate {w}x{h}, margin {m}")


def counter_pill():
    m = 6
    w, h = 270, 84
    cw, ch = w + 2 * m, h + 2 * m + 4
    defs = [
        lin("fill", [(0, "#100722"), (1, "#1d1038")]),
        f'<clipPath id="pill"><rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{h / 2}"/></clipPath>',
        blur_filter("soft", cw, ch, 3),
    ]
    body = [
        f'<rect x="{m}" y="{m + 3}" width="{w}" height="{h}" rx="{h / 2}" fill="{NIGHT}" opacity=".35"/>',
        f'<rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{h / 2}" fill="url(#fill)" opacity=".9"/>',
        '<g clip-path="url(#pill)">',
        f'  <rect x="{m - 4}" y="{m - 2}" width="{w + 8}" height="{h + 10}" rx="{h / 2}" fill="none" stroke="#000" '
        'stroke-width="8" opacity=".5" filter="url(#soft)"/>',
        "</g>",
        f'<rect x="{m + 2}" y="{m + 2}" width="{w - 4}" height="{h - 4}" rx="{h / 2 - 2}" fill="none" '
        f'stroke="{BRASS_RIM}" stroke-width="4"/>',
        f'<path d="M{m + h / 2} {m + 5}H{m + w - h / 2}" stroke="{BRASS[0]}" stroke-width="1.5" opacity=".5" '
        'stroke-linecap="round"/>',
    ]
    write("pill_counter", cw, ch, defs, body, border=[m + 44, m + 44 - 4, m + 44, m + 40], kind="plate",
          note=f"pill {w}x{h}, margin {m}; the coin icon overlaps the left end")


def badge():
    m = 10
    d = 64
    cw, ch = d + 2 * m, d + 2 * m + 4
    c = cw / 2
    defs = [
        lin("fill", [(0, "#ff6b7c"), (0.55, BADGE), (1, "#c9213a")]),
        shadow_filter("shadow", cw, ch, blur=3, dy=3, opacity=0.5),
    ]
    body = [
        f'<circle cx="{c}" cy="{c}" r="{d / 2 - 3}" fill="url(#fill)" stroke="{CREAM}" stroke-width="5" '
        'filter="url(#shadow)"/>',
        f'<ellipse cx="{c}" cy="{c - 12}" rx="15" ry="8" fill="#fff" opacity=".3"/>',
    ]
    write("badge", cw, ch, defs, body, kind="plate", note=f"disc {d}, centre ({num(c)},{num(c)}); count drawn on top")


# ---------------------------------------------------------------- bottom bar
def bottom_bar():
    w, h, strip, m = 216, 210, 14, 20
    cw, ch = w, h + m
    defs = [
        lin("wood", [(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])]),
        lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
        lin("cast", [(0, NIGHT, 0), (1, NIGHT, 0.55)]),
    ]
    y = m
    body = [
        f'<rect x="0" y="0" width="{w}" height="{m}" fill="url(#cast)"/>',
        f'<rect x="0" y="{y + strip - 2}" width="{w}" height="{h - strip + 2}" fill="url(#wood)"/>',
    ]
    # horizontal grain stretches cleanly
    for gy, op, sw in ((46, 0.18, 3), (70, 0.1, 2), (104, 0.16, 3), (131, 0.08, 2), (160, 0.14, 3), (188, 0.1, 2)):
        body.append(f'<path d="M0 {y + gy}H{w}" stroke="{WOOD_DARK}" stroke-width="{sw}" opacity="{op}"/>')
    for gy in (58, 118, 174):
        body.append(f'<path d="M0 {y + gy}H{w}" stroke="#c08552" stroke-width="1.5" opacity=".12"/>')
    body += [
        f'<rect x="0" y="{y + strip}" width="{w}" height="10" fill="{NIGHT}" opacity=".28"/>',
        f'<rect x="0" y="{y}" width="{w}" height="{strip}" fill="url(#brass)"/>',
        f'<path d="M0 {y + 0.75}H{w}" stroke="{BRASS_DARK}" stroke-width="1.5"/>',
        f'<path d="M0 {y + strip - 0.75}H{w}" stroke="{BRASS_DARK}" stroke-width="1.5" opacity=".8"/>',
    ]
    write("bar_bottom", cw, ch, defs, body, border=[4, 4, 4, m + strip + 16], kind="bar",
          note=f"brass edge at y {m}; {m} px of cast shadow above; wood below")


def bottom_tab():
    w, h, m, r = 216, 250, 20, 34
    cw, ch = w + 2 * m, h + m
    x, y = m, m
    dark = FAMILIES["orange"][3]
    defs = [
        lin("face", [(0, "#ffe07a"), (0.45, "#ffb234"), (1, "#e8820e")]),
        lin("gloss", [(0, "#fff", 0.45), (1, "#fff", 0.05)]),
        lin("sideL", [(0, "#fff", 0.25), (1, "#fff", 0)], x2=1, y2=0),
        shadow_filter("shadow", cw, ch, blur=8, dy=0, opacity=0.55),
    ]
    shape = (f"M{x + 3} {y + h}V{y + r + 3}A{r - 3} {r - 3} 0 0 1 {x + r} {y + 3}H{x + w - r}"
             f"A{r - 3} {r - 3} 0 0 1 {x + w - 3} {y + r + 3}V{y + h}")
    body = [
        f'<path d="{shape}z" fill="url(#face)" filter="url(#shadow)"/>',
        f'<path d="{shape}" fill="none" stroke="{dark}" stroke-width="6"/>',
        f'<rect x="{x + 12}" y="{y + 10}" width="{w - 24}" height="62" rx="26" fill="url(#gloss)"/>',
        f'<rect x="{x + 6}" y="{y + 40}" width="14" height="{h - 40}" fill="url(#sideL)"/>',
    ]
    write("bar_tab_selected", cw, ch, defs, body, border=[m + 40, 10, m + 40, m + 80], kind="bar",
          note=f"tab {w} wide, rises 26 px above the bar's brass edge; margin {m} at top and sides")


# ---------------------------------------------------------------- icons
ICON = 128
STROKE = 'fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"'


def st(w=8, c=CREAM):
    return STROKE.format(c=c, w=w)


def gear_shape():
    out = []
    for k in range(8):
        out.append(f'<rect x="-8" y="-38" width="16" height="18" rx="4" fill="{CREAM}" transform="rotate({k * 45})"/>')
    out.append(f'<circle r="20" fill="none" stroke="{CREAM}" stroke-width="14"/>')
    return out


def star_path(r_out=50, r_in=None, cx=0, cy=0):
    pts = []
    r_in = r_in if r_in else r_out * 0.5
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = r_out if k % 2 == 0 else r_in
        pts.append(f"{num(cx + r * math.cos(a))} {num(cy + r * math.sin(a))}")
    return "M" + " ".join(pts) + "z"


CONCEPT_STAR = "M0-50 14.7-20.2 47.6-15.5 23.8 7.7 29.4 40.5 0 25-29.4 40.5-23.8 7.7-47.6-15.5-14.7-20.2z"
SPARK_PATH = "M0-20Q2-2 20 0 2 2 0 20-2 2-20 0-2-2 0-20z"

# each glyph is drawn in a 64-unit box centred on the origin, as the concept draws them
GLYPHS = {
    "settings": (1.25, gear_shape()),
    "back": (1.35, [f'<path d="M12-26-16 0 12 26" {st(14)}/>']),
    "close": (1.35, [f'<path d="M-20-20 20 20M20-20-20 20" {st(13)}/>']),
    "plus": (1.35, [f'<path d="M-24 0H24M0-24V24" {st(14)}/>']),
    "hint": (1.35, [
        f'<path d="M-10 30H10M-11 16C-11 2-24-2-24-16A24 24 0 0 1 24-16C24-2 11 2 11 16z" {st(9)}/>',
        f'<path d="M-10-22A12 12 0 0 1 2-29" {st(5)} opacity=".7"/>',
    ]),
    "skip": (1.35, [f'<path d="M-28-22-2 0-28 22zM4-22 30 0 4 22z" fill="{CREAM}" stroke="{CREAM}" '
                    'stroke-width="7" stroke-linejoin="round"/>']),
    "restart": (1.35, [f'<path d="M24 8A25 25 0 1 1 16-19M20-34V-15H1" {st(11)}/>']),
    "levels": (1.35, [f'<rect x="{x}" y="{y}" width="24" height="24" rx="6" fill="{CREAM}"/>'
                      for x, y in ((-28, -28), (-28, 4), (4, -28), (4, 4))]),
    "play": (1.35, [f'<path d="M-14-24 24 0-14 24z" fill="{CREAM}" stroke="{CREAM}" stroke-width="9" '
                    'stroke-linejoin="round"/>']),
    "video": (1.35, [
        f'<rect x="-32" y="-24" width="64" height="48" rx="7" {st(7)}/>',
        f'<path d="M-9-13 14 0-9 13z" fill="{CREAM}" stroke="{CREAM}" stroke-width="4" stroke-linejoin="round"/>',
    ]),
    "shop": (1.35, [f'<path d="M-28-10H28L32 30H-32zM-13-10V-18A13 13 0 0 1 13-18V-10" {st(8)}/>']),
    "trophy": (1.35, [f'<path d="M-20-30H20V-8A20 20 0 0 1-20-8zM0 12V30M-16 30H16M-20-22H-33Q-33-4-19-2M20-22H33'
                      f'Q33-4 19-2" {st(8)}/>']),
    "flask": (1.3, [
        f'<path d="M-11-32H11M-8-32V-10L-28 24Q-30 32-22 32H22Q30 32 28 24L8-10V-32" {st(8)}/>',
        f'<path d="M-18 12Q-9 7 0 12T18 12L23 24Q24 27 20 27H-20Q-24 27-23 24z" fill="{CREAM}" opacity=".9"/>',
    ]),
    "quests": (1.35, [f'<path d="M-24-30H24V30H-24zM-10-14H10M-10 0H10M-10 14H2" {st(8)}/>']),
    "profile": (1.35, [f'<path d="M0-30A15 15 0 1 1-.1-30M-28 32A28 22 0 0 1 28 32z" {st(8)}/>']),
    "calendar": (1.35, [f'<path d="M-28-22H28V28H-28zM-28-6H28M-14-32V-20M14-32V-20" {st(8)}/>',
                        f'<rect x="6" y="6" width="12" height="12" rx="3" fill="{CREAM}"/>']),
    "chest": (1.35, [
        f'<path d="M-34-4Q-34-30 0-30T34-4V28H-34z" fill="#8a4f24" stroke="{CREAM}" stroke-width="7" '
        'stroke-linejoin="round"/>',
        f'<path d="M-34 0H34" stroke="{CREAM}" stroke-width="7"/>',
        f'<circle cy="3" r="9" fill="{CREAM}"/>',
    ]),
    "lock": (1.35, [
        f'<path d="M-15-4V-14A15 15 0 0 1 15-14V-4" {st(8)}/>',
        f'<path d="M-26-4H26V26Q26 32 20 32H-20Q-26 32-26 26zM-7 8A7 7 0 1 1 3 14.3L4.5 22H-4.5L-3 14.3A7 7 0 0 1-7 8z" '
        f'fill="{CREAM}" fill-rule="evenodd" stroke="{CREAM}" stroke-width="2" stroke-linejoin="round"/>',
    ]),
    "check": (1.35, [f'<path d="M-26 2-8 20 26-18" {st(13)}/>']),
    "sound_on": (1.35, [
        f'<path d="M-30-10H-18L-2-24V24L-18 10H-30z" fill="{CREAM}" stroke="{CREAM}" stroke-width="6" '
        'stroke-linejoin="round"/>',
        f'<path d="M8-11A15 15 0 0 1 8 11M16-23A30 30 0 0 1 16 23" {st(7)}/>',
    ]),
    "sound_off": (1.35, [
        f'<path d="M-30-10H-18L-2-24V24L-18 10H-30z" fill="{CREAM}" stroke="{CREAM}" stroke-width="6" '
        'stroke-linejoin="round"/>',
        f'<path d="M10-10 28 8M28-10 10 8" {st(7)}/>',
    ]),
    "music_on": (1.35, [
        f'<path d="M-10 18V-22L24-30V10" {st(7)}/>',
        f'<path d="M-10-12 24-20" {st(7)}/>',
        f'<ellipse cx="-19" cy="20" rx="11" ry="9" fill="{CREAM}" transform="rotate(-20 -19 20)"/>',
        f'<ellipse cx="15" cy="12" rx="11" ry="9" fill="{CREAM}" transform="rotate(-20 15 12)"/>',
    ]),
    "vibration": (1.35, [
        f'<rect x="-12" y="-26" width="24" height="52" rx="6" {st(7)}/>',
        f'<path d="M-24-16-30-8-24 0-30 8-24 16M24-16 30-8 24 0 30 8 24 16" {st(5)}/>',
    ]),
    "sparkle": (1.3, [
        f'<path d="M-4-34Q-1-6 26-2-1 2-4 30-7 2-34-2-7-6-4-34z" fill="{CREAM}"/>',
        f'<path d="M22-30Q23-22 31-21 23-20 22-12 21-20 13-21 21-22 22-30z" fill="{CREAM}"/>',
        f'<path d="M20 16Q21 22 27 23 21 24 20 30 19 24 13 23 19 22 20 16z" fill="{CREAM}"/>',
    ]),
    "time": (1.35, [
        f'<path d="M-20-30H20M-20 30H20M-15-30Q-15-8 0 0Q15-8 15-30M-15 30Q-15 8 0 0Q15 8 15 30" {st(7)}/>',
        f'<path d="M-9 26Q-9 16 0 12Q9 16 9 26z" fill="{CREAM}"/>',
        f'<path d="M-6-18H6L0-10z" fill="{CREAM}" stroke="{CREAM}" stroke-width="3" stroke-linejoin="round"/>',
    ]),
    "tap": (1.3, [
        f'<path d="M-8 8V-14A6 6 0 0 1 4-14V2M4-2A6 6 0 0 1 16-2V4M16 2A6 6 0 0 1 28 4V16Q28 34 12 34H2'
        f'Q-8 34-14 26L-24 12A6 6 0 0 1-14 6L-8 12" {st(7.5)}/>',
        f'<path d="M-16-20A14 14 0 0 1 12-24M-22-30A24 24 0 0 1 18-34" {st(5)} opacity=".8"/>',
    ]),
    "crown": (1.35, [
        f'<path d="M-30 16-34-16-16 0 0-24 16 0 34-16 30 16z" fill="{CREAM}" stroke="{CREAM}" stroke-width="5" '
        'stroke-linejoin="round"/>',
        f'<rect x="-30" y="22" width="60" height="9" rx="3" fill="{CREAM}"/>',
        f'<circle cx="-34" cy="-20" r="5" fill="{CREAM}"/><circle cx="0" cy="-28" r="5" fill="{CREAM}"/>'
        f'<circle cx="34" cy="-20" r="5" fill="{CREAM}"/>',
    ]),
    "gift": (1.35, [
        f'<path d="M-26-4H26V30H-26zM-32-16H32V-4H-32zM0-16V30" {st(7)}/>',
        f'<path d="M0-16Q-6-32-18-30Q-26-26-18-18Q-12-16 0-16Q12-16 18-18Q26-26 18-30Q6-32 0-16" {st(6)}/>',
    ]),
    "wheel": (1.3, [
        f'<circle r="29" {st(7)}/>',
        f'<path d="M0-29V29M-29 0H29M-20.5-20.5 20.5 20.5M20.5-20.5-20.5 20.5" {st(4)} opacity=".85"/>',
        f'<circle r="7" fill="{CREAM}"/>',
        f'<path d="M-9-40H9L0-27z" fill="{CREAM}" stroke="{CREAM}" stroke-width="4" stroke-linejoin="round"/>',
    ]),
    "info": (1.35, [
        f'<circle r="30" {st(7)}/>',
        f'<circle cy="-14" r="5.5" fill="{CREAM}"/>',
        f'<path d="M0-1V16" {st(9)}/>',
    ]),
}


def music_off():
    # the slash cuts a gap through the note so it reads on any face
    mask = "\n".join([
        '<mask id="gap" maskUnits="userSpaceOnUse" x="-50" y="-50" width="100" height="100">',
        '  <rect x="-50" y="-50" width="100" height="100" fill="#fff"/>',
        '  <path d="M-28-28 28 28" stroke="#000" stroke-width="18" stroke-linecap="round"/>',
        '</mask>'])
    return (1.35, [
        '<g mask="url(#gap)">',
        f'  <path d="M-10 18V-22L24-30V10" {st(7)}/>',
        f'  <path d="M-10-12 24-20" {st(7)}/>',
        f'  <ellipse cx="-19" cy="20" rx="11" ry="9" fill="{CREAM}" transform="rotate(-20 -19 20)"/>',
        f'  <ellipse cx="15" cy="12" rx="11" ry="9" fill="{CREAM}" transform="rotate(-20 15 12)"/>',
        '</g>',
        f'<path d="M-28-28 28 28" {st(7)}/>',
    ], [mask])


GLYPHS["music_off"] = music_off()


def icon(name, scale, parts, extra_defs=()):
    c = ICON / 2
    defs = list(extra_defs) + [shadow_filter("shadow", ICON, ICON, blur=2.5, dy=3, opacity=0.5, color="#1a0c33")]
    body = [f'<g filter="url(#shadow)">', f'  <g transform="translate({num(c)} {num(c - 2)}) scale({scale})">']
    body += ["    " + p for p in parts]
    body += ["  </g>", "</g>"]
    write("icon_" + name, ICON, ICON, defs, body, kind="icon", note="cream glyph, soft shadow")


def coin_icon():
    c = ICON / 2
    defs = [
        lin("amber", [(0, "#ffe07a"), (0.5, "#ffa723"), (1, "#e8820e")]),
        lin("rim", [(0, "#c46f10"), (1, "#8a4a08")]),
        shadow_filter("shadow", ICON, ICON, blur=3, dy=4, opacity=0.5),
    ]
    body = [
        '<g filter="url(#shadow)">',
        f'  <g transform="translate({c} {c - 3}) scale(1.2)">',
        '    <circle cy="2.5" r="44" fill="url(#rim)" stroke="#8a4a08" stroke-width="5"/>',
        '    <circle r="44" fill="url(#amber)" stroke="#8a4a08" stroke-width="5"/>',
        "  </g>",
        "</g>",
        f'<g transform="translate({c} {c - 3}) scale(1.2)">',
        '  <circle r="31" fill="none" stroke="#fff1b8" stroke-width="4" opacity=".8"/>',
        f'  <path d="{CONCEPT_STAR}" transform="scale(.42)" fill="#b9660b"/>',
        '  <path d="M-30-16A34 34 0 0 1-4-33" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" '
        'opacity=".7"/>',
        "</g>",
    ]
    write("icon_coin", ICON, ICON, defs, body, kind="icon", note="gold coin, full colour")


def star_icon(name, size, variant):
    c = size / 2
    s = size / 128 * 1.1
    if variant == "full":
        defs = [
            lin("amber", [(0, "#ffe07a"), (0.5, "#ffa723"), (1, "#e8820e")]),
            shadow_filter("shadow", size, size, blur=3 * size / 128, dy=4 * size / 128, opacity=0.5),
        ]
        body = [
            '<g filter="url(#shadow)">',
            f'  <path d="{CONCEPT_STAR}" fill="url(#amber)" stroke="#8a4a08" stroke-width="6" '
            f'stroke-linejoin="round" transform="translate({num(c)} {num(c + 2 * size / 128)}) scale({num(s)})"/>',
            "</g>",
            f'<g transform="translate({num(c)} {num(c + 2 * size / 128)}) scale({num(s)})">',
            '  <path d="M0-36 10-14-10-14z" fill="#fff" opacity=".6"/>',
            '  <path d="M-19 20 0 10 19 20 16 30 0 21-16 30z" fill="#b55d05" opacity=".25"/>',
            "</g>",
        ]
    elif variant == "empty":
        defs = []
        body = [
            f'<g transform="translate({num(c)} {num(c + 2 * size / 128)}) scale({num(s)})">',
            f'  <path d="{CONCEPT_STAR}" fill="#cdb07a" stroke="#a5834a" stroke-width="6" stroke-linejoin="round"/>',
            '  <path d="M0-36 10-14-10-14z" fill="#fff" opacity=".2"/>',
            "</g>",
        ]
    else:  # dim: an empty slot on dark panels
        defs = [lin("slot", [(0, "#1b1036"), (1, "#3a2a62")])]
        body = [
            f'<g transform="translate({num(c)} {num(c + 2 * size / 128)}) scale({num(s)})">',
            f'  <path d="{CONCEPT_STAR}" fill="url(#slot)" stroke="#5c4a8c" stroke-width="6" stroke-linejoin="round"/>',
            "</g>",
        ]
    write(name, size, size, defs, body, kind="icon", note=f"star {variant}")


# ---------------------------------------------------------------- controls
def toggle_track(on):
    m = 6
    w, h = 132, 72
    cw, ch = w + 2 * m, h + 2 * m + 2
    if on:
        top, mid, bot, dark = FAMILIES["green"]
        fill = [(0, shade(bot, 0.75)), (0.5, mid), (1, top)]
    else:
        dark = "#140a28"
        fill = [(0, "#120a26"), (1, "#2c2149")]
    defs = [
        lin("fill", fill),
        f'<clipPath id="track"><rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{h / 2}"/></clipPath>',
        blur_filter("soft", cw, ch, 3),
    ]
    body = [
        f'<rect x="{m}" y="{m + 2}" width="{w}" height="{h}" rx="{h / 2}" fill="#fff" opacity=".08"/>',
        f'<rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{h / 2}" fill="url(#fill)"/>',
        '<g clip-path="url(#track)">',
        f'  <rect x="{m - 4}" y="{m - 2}" width="{w + 8}" height="{h + 12}" rx="{h / 2}" fill="none" stroke="#000" '
        'stroke-width="10" opacity=".45" filter="url(#soft)"/>',
        "</g>",
        f'<rect x="{m + 1.5}" y="{m + 1.5}" width="{w - 3}" height="{h - 3}" rx="{h / 2 - 1.5}" fill="none" '
        f'stroke="{dark if on else BRASS_RIM}" stroke-width="3"/>',
    ]
    write("toggle_track_" + ("on" if on else "off"), cw, ch, defs, body, kind="control",
          note=f"track {w}x{h}, margin {m}; knob centre x {m + h // 2} (off) / {m + w - h // 2} (on)")


def knob(name, d, style):
    m = 8
    cw, ch = d + 2 * m, d + 2 * m + 4
    c = cw / 2
    if style == "cream":
        grad = rad("face", [(0, "#ffffff"), (0.6, CREAM), (1, "#e3cfa0")], ' cx=".4" cy=".32" r=".75"')
        edge = "#8a6330"
    else:
        grad = rad("face", [(0, "#fffbe6"), (0.35, BRASS[0]), (0.75, BRASS[1]), (1, BRASS[2])],
                   ' cx=".4" cy=".32" r=".75"')
        edge = BRASS_DARK
    defs = [grad, shadow_filter("shadow", cw, ch, blur=3, dy=3, opacity=0.55)]
    body = [
        f'<circle cx="{c}" cy="{c}" r="{d / 2 - 2}" fill="url(#face)" stroke="{edge}" stroke-width="4" '
        'filter="url(#shadow)"/>',
        f'<circle cx="{c}" cy="{c}" r="{d / 2 - 9}" fill="none" stroke="#fff" stroke-width="2" opacity=".35"/>',
        f'<ellipse cx="{c - d * 0.1}" cy="{c - d * 0.2}" rx="{d * 0.18}" ry="{d * 0.1}" fill="#fff" opacity=".7"/>',
    ]
    write(name, cw, ch, defs, body, kind="control", note=f"disc {d}, centre ({num(c)},{num(c)})")


def pill_border(cw, ch, ends, vertical=False):
    """A pill stretches along its length only: the caps are borders, across it a 2 px band stretches."""
    if vertical:
        left = (cw - 2) // 2
        return [left, ends, cw - left - 2, ends]
    top = (ch - 2) // 2
    return [ends, ch - top - 2, ends, top]


def inset_bar(name, w, h, rim_color, note):
    m = 6
    cw, ch = w + 2 * m, h + 2 * m + 2
    r = h / 2
    defs = [
        lin("fill", [(0, "#0d0620"), (1, "#241843")]),
        f'<clipPath id="bar"><rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{r}"/></clipPath>',
        blur_filter("soft", cw, ch, 2.5),
    ]
    body = [
        f'<rect x="{m}" y="{m + 2}" width="{w}" height="{h}" rx="{r}" fill="#fff" opacity=".08"/>',
        f'<rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{r}" fill="url(#fill)"/>',
        '<g clip-path="url(#bar)">',
        f'  <rect x="{m - 4}" y="{m - 2}" width="{w + 8}" height="{h + 10}" rx="{r}" fill="none" stroke="#000" '
        'stroke-width="8" opacity=".55" filter="url(#soft)"/>',
        "</g>",
    ]
    if rim_color:
        body.append(f'<rect x="{m + 1.5}" y="{m + 1.5}" width="{w - 3}" height="{h - 3}" rx="{r - 1.5}" '
                    f'fill="none" stroke="{rim_color}" stroke-width="3"/>')
    write(name, cw, ch, defs, body, border=pill_border(cw, ch, m + int(r) + 6), kind="control",
          note=note + f"; margin {m}")


def fill_bar(name, w, h, family, note, glow=False):
    top, mid, bot, dark = FAMILIES[family]
    m = 10 if glow else 2
    cw, ch = w + 2 * m, h + 2 * m
    r = h / 2
    defs = [
        lin("fill", [(0, top), (0.5, mid), (1, bot)]),
        lin("gloss", [(0, "#fff", 0.55), (1, "#fff", 0.1)]),
    ]
    body = []
    if glow:
        defs.append(blur_filter("halo", cw, ch, 5))
        body.append(f'<rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{r}" fill="{mid}" opacity=".6" '
                    'filter="url(#halo)"/>')
    body += [
        f'<rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{r}" fill="url(#fill)" stroke="{dark}" '
        'stroke-width="2"/>',
        f'<rect x="{m + r * 0.6}" y="{m + h * 0.14}" width="{w - r * 1.2}" height="{h * 0.3}" rx="{h * 0.15}" '
        'fill="url(#gloss)"/>',
    ]
    write(name, cw, ch, defs, body, border=pill_border(cw, ch, m + int(r) + 4), kind="control",
          note=note + f"; margin {m}")


def input_field():
    m = 6
    w, h, r = 560, 112, 26
    cw, ch = w + 2 * m, h + 2 * m + 2
    defs = [
        lin("fill", [(0, "#0e0722"), (1, "#1f1439")]),
        f'<clipPath id="box"><rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{r}"/></clipPath>',
        blur_filter("soft", cw, ch, 3),
    ]
    body = [
        f'<rect x="{m}" y="{m + 2}" width="{w}" height="{h}" rx="{r}" fill="#fff" opacity=".08"/>',
        f'<rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{r}" fill="url(#fill)" opacity=".92"/>',
        '<g clip-path="url(#box)">',
        f'  <rect x="{m - 6}" y="{m - 3}" width="{w + 12}" height="{h + 14}" rx="{r + 4}" fill="none" stroke="#000" '
        'stroke-width="10" opacity=".5" filter="url(#soft)"/>',
        "</g>",
        f'<rect x="{m + 1.5}" y="{m + 1.5}" width="{w - 3}" height="{h - 3}" rx="{r - 1.5}" fill="none" '
        f'stroke="{BRASS_RIM}" stroke-width="3"/>',
    ]
    write("input_field", cw, ch, defs, body, border=[m + 34, m + 34, m + 34, m + 34], kind="control",
          note=f"box {w}x{h}, margin {m}; text inset 32")


def scrollbar():
    m = 4
    w, h = 16, 240
    cw, ch = w + 2 * m, h + 2 * m
    body = [f'<rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{w / 2}" fill="{NIGHT}" opacity=".45"/>',
            f'<rect x="{m + 0.75}" y="{m + 0.75}" width="{w - 1.5}" height="{h - 1.5}" rx="{w / 2}" fill="none" '
            'stroke="#b79bff" stroke-width="1.5" opacity=".18"/>']
    b = m + w // 2 + 4
    write("scrollbar_track", cw, ch, [], body, border=pill_border(cw, ch, b, vertical=True), kind="control", note=f"{w} wide, margin {m}")
    h2 = 120
    defs = [lin("thumb", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])], x2=1, y2=0)]
    body = [f'<rect x="{m + 1}" y="{m + 1}" width="{w - 2}" height="{h2 - 2}" rx="{w / 2 - 1}" fill="url(#thumb)" '
            f'stroke="{BRASS_DARK}" stroke-width="2"/>',
            f'<path d="M{m + 5} {m + 10}V{m + h2 - 10}" stroke="#fff" stroke-width="2.5" stroke-linecap="round" '
            'opacity=".5"/>']
    write("scrollbar_thumb", cw, h2 + 2 * m, defs, body, border=pill_border(cw, h2 + 2 * m, b, vertical=True), kind="control",
          note=f"{w} wide, margin {m}")


def checkbox(on):
    m = 8
    s, r = 72, 16
    cw, ch = s + 2 * m, s + 2 * m + 2
    x = y = m
    if on:
        top, mid, bot, dark = FAMILIES["green"]
        defs = [
            lin("face", [(0, top), (0.5, mid), (1, bot)]),
            lin("gloss", [(0, "#fff", 0.45), (1, "#fff", 0.05)]),
            shadow_filter("shadow", cw, ch, blur=2.5, dy=3, opacity=0.45),
            shadow_filter("glyph", cw, ch, blur=1.5, dy=2, opacity=0.4, color=dark),
        ]
        body = [
            f'<rect x="{x + 2.5}" y="{y + 2.5}" width="{s - 5}" height="{s - 5}" rx="{r}" fill="url(#face)" '
            f'stroke="{dark}" stroke-width="5" filter="url(#shadow)"/>',
            f'<rect x="{x + 8}" y="{y + 7}" width="{s - 16}" height="{s * 0.34}" rx="{r * 0.7}" fill="url(#gloss)"/>',
            f'<path d="M{x + 18} {y + 38} {x + 30} {y + 50} {x + 54} {y + 24}" fill="none" stroke="{CREAM}" '
            'stroke-width="9" stroke-linecap="round" stroke-linejoin="round" filter="url(#glyph)"/>',
        ]
    else:
        defs = [
            lin("fill", [(0, "#0e0722"), (1, "#261a46")]),
            f'<clipPath id="box"><rect x="{x}" y="{y}" width="{s}" height="{s}" rx="{r}"/></clipPath>',
            blur_filter("soft", cw, ch, 2.5),
        ]
        body = [
            f'<rect x="{x}" y="{y + 2}" width="{s}" height="{s}" rx="{r}" fill="#fff" opacity=".08"/>',
            f'<rect x="{x}" y="{y}" width="{s}" height="{s}" rx="{r}" fill="url(#fill)"/>',
            '<g clip-path="url(#box)">',
            f'  <rect x="{x - 4}" y="{y - 2}" width="{s + 8}" height="{s + 10}" rx="{r}" fill="none" stroke="#000" '
            'stroke-width="8" opacity=".55" filter="url(#soft)"/>',
            "</g>",
            f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{s - 3}" height="{s - 3}" rx="{r - 1.5}" fill="none" '
            f'stroke="{BRASS_RIM}" stroke-width="3"/>',
        ]
    write("checkbox_" + ("on" if on else "off"), cw, ch, defs, body, kind="control",
          note=f"box {s}, margin {m}")


# ---------------------------------------------------------------- effects and backgrounds
def fx():
    s = 256
    write("fx_glow", s, s, [rad("glow", [(0, GLOW, 0.6), (0.3, GLOW, 0.38), (0.6, GLOW, 0.14), (0.85, GLOW, 0.03),
                                         (1, GLOW, 0)])],
          [f'<rect width="{s}" height="{s}" fill="url(#glow)"/>'], kind="effect", note="warm glow, additive or alpha")
    write("fx_glow_white", s, s, [rad("glow", [(0, "#fff", 0.75), (0.3, "#fff", 0.45), (0.6, "#fff", 0.16),
                                               (0.85, "#fff", 0.03), (1, "#fff", 0)])],
          [f'<rect width="{s}" height="{s}" fill="url(#glow)"/>'], kind="effect", note="white glow for tinting")
    s = 128
    defs = [blur_filter("halo", s, s, 6),
            rad("core", [(0, "#fff", 0.9), (1, "#fff", 0)])]
    body = [
        f'<g transform="translate(64 64) scale(2.6)">',
        f'  <path d="{SPARK_PATH}" fill="{GLOW}" opacity=".8" filter="url(#halo)" transform="scale(1.1)"/>',
        "</g>",
        '<circle cx="64" cy="64" r="22" fill="url(#core)"/>',
        '<g transform="translate(64 64) scale(2.6)">',
        f'  <path d="{SPARK_PATH}" fill="{SPARK}"/>',
        '  <path d="M0-12Q1-1 12 0 1 1 0 12-1 1-12 0-1-1 0-12z" fill="#fff"/>',
        "</g>",
    ]
    write("fx_sparkle", s, s, defs, body, kind="effect", note="four-point sparkle with halo")
    s = 1024
    c = s / 2
    defs = [
        rad("fade", [(0, "#fff"), (0.55, "#fff", 0.6), (1, "#fff", 0)]),
        f'<mask id="fadeMask" maskUnits="userSpaceOnUse" x="0" y="0" width="{s}" height="{s}">'
        f'<rect width="{s}" height="{s}" fill="url(#fade)"/></mask>',
    ]
    rays = []
    for k in range(18):
        rays.append(f'  <path d="M0 0-46-{c}H46z" transform="rotate({k * 20})"/>')
    body = [f'<g mask="url(#fadeMask)">', f'<g transform="translate({c} {c})" fill="{GLOW}" opacity=".16">'] + rays + [
        "</g>", "</g>"]
    write("fx_rays", s, s, defs, body, kind="effect", note="light rays behind rewards; spin slowly")


def bricks():
    W, H = 880, 464
    pw, ph = 220, 116
    bw, bh = 210, 106
    base = "#2a1a4c"
    # a fixed hand-picked spread keeps the pattern calm and the file stable
    shades = [0.045, 0.028, 0.06, 0.035, 0.022, 0.05, 0.038, 0.066, 0.03, 0.055, 0.025, 0.042, 0.058, 0.033,
              0.048, 0.02]
    defs = [
        lin("bevel", [(0, "#b79bff", 0.5), (0.12, "#b79bff", 0), (0.85, NIGHT, 0), (1, NIGHT, 0.6)]),
        f'<filter id="grain" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}" '
        'color-interpolation-filters="sRGB">\n'
        '  <feTurbulence type="fractalNoise" baseFrequency="0.05 0.05" numOctaves="3" seed="7" stitchTiles="stitch"/>\n'
        '  <feColorMatrix values="0 0 0 0 0.72  0 0 0 0 0.6  0 0 0 0 1  0 0 0 -1.6 1.05"/>\n'
        '</filter>',
    ]
    body = [f'<rect width="{W}" height="{H}" fill="{base}"/>']
    k = 0
    for row in range(H // ph):
        off = 5 if row % 2 == 0 else 5 - pw / 2
        for col in range(W // pw):
            x0 = (off + col * pw) % W
            op = shades[k % len(shades)]
            k += 1
            for dx in (0, -W):
                x = x0 + dx
                if x + bw <= 0 or x >= W:
                    continue
                y = 5 + row * ph
                body.append(f'<rect x="{num(x)}" y="{y}" width="{bw}" height="{bh}" rx="16" fill="#b79bff" '
                            f'opacity="{num(op * 1.0)}"/>')
                body.append(f'<rect x="{num(x)}" y="{y}" width="{bw}" height="{bh}" rx="16" fill="url(#bevel)" '
                            'opacity=".25"/>')
    body.append(f'<rect width="{W}" height="{H}" filter="url(#grain)" opacity=".05"/>')
    write("bg_bricks", W, H, defs, body, kind="background", note="seamless tile, repeat both ways")


def vignette():
    w, h = 540, 960
    defs = [rad("vig", [(0.5, NIGHT, 0), (0.8, NIGHT, 0.35), (1, NIGHT, 0.8)], ' r=".75"')]
    write("vignette", w, h, defs, [f'<rect width="{w}" height="{h}" fill="url(#vig)"/>'], kind="background",
          note="stretch over the whole screen")


def shade_overlay():
    w, h = 64, 960
    defs = [lin("night", [(0, "#0a0518", 0.5), (0.45, "#35205e", 0), (1, "#7a44a0", 0.4)])]
    write("bg_shade", w, h, defs, [f'<rect width="{w}" height="{h}" fill="url(#night)"/>'], kind="background",
          note="night sky shading: stretch over the screen above the brick tile")


# ---------------------------------------------------------------- run
for fam in FAMILIES:
    button(fam, False)
    button(fam, True)
for fam in ("purple", "orange", "green", "red"):
    round_button(fam, False)
    round_button(fam, True)
ribbon()
scroll_body()
scroll_roll("top")
scroll_roll("bottom")
popup_frame()
plate_row(False)
plate_row(True)
counter_pill()
badge()
bottom_bar()
bottom_tab()
coin_icon()
star_icon("icon_star", 128, "full")
star_icon("icon_star_empty", 128, "empty")
star_icon("icon_star_dim", 128, "dim")
star_icon("star_large", 288, "full")
star_icon("star_large_empty", 288, "empty")
for n, g in GLYPHS.items():
    icon(n, *g)
toggle_track(True)
toggle_track(False)
knob("toggle_knob", 64, "cream")
inset_bar("slider_track", 400, 28, None, "track 400x28")
fill_bar("slider_fill", 400, 28, "orange", "fill 400x28, sits over the track", glow=False)
knob("slider_knob", 60, "brass")
inset_bar("progress_track", 480, 44, BRASS_RIM, "track 480x44 with brass rim; the fill sits 6 px inside")
fill_bar("progress_fill", 468, 32, "green", "fill 468x32")
input_field()
scrollbar()
checkbox(False)
checkbox(True)
fx()
bricks()
vignette()
shade_overlay()

with open(os.path.join(OUT, "manifest.txt"), "w") as f:
    for name, w, h, border, kind, note in MANIFEST:
        f.write(f"{kind}\t{name}\t{w}x{h}\t{border}\t{note}\n")
print(len(MANIFEST), "sprites")
