#!/usr/bin/env python3
"""Writes Mirelda, the witch who teaches and praises, in her poses, and the art of her panels (speech bubble,
tutorial arrow, finger, highlight, shadow hole, countdown backing, praise banner, window icon):
tools/art/generate_mirelda.py art/sprites/mirelda"""
import json
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "out"
os.makedirs(OUT, exist_ok=True)

# ---------------------------------------------------------------- palette (the workshop's, see art/sprites/ui)
INK = "#2a1550"
NIGHT = "#0a0518"
CREAM = "#fff6dc"
BRASS = ("#fff0b3", "#e9b64b", "#96621a")
BRASS_EDGE = "#4a2c08"
PLUM = ("#9a6be0", "#6339b0", "#4f2a96", "#2a1550")
ROBE = ("#4a3580", "#33245e", "#21173f")
GREEN = ("#c8ff8a", "#6fdc55", "#2f9440", "#1c5c2a")
AMBER = ("#ffe07a", "#ffa723", "#e8820e", "#8a4a08")
PAPER = ("#fbeecb", "#f0d9a4", "#d9b877", "#8a6330")
SKIN = ("#ffe4cf", "#f7c4a4", "#e39c80", "#b8684f")
HAIR = ("#ff9a52", "#e0642c", "#a8401c", "#5e1f0c")
IRIS = ("#9af06a", "#3f9e3c", "#1c5c2a")
BLUSH = "#ff7a8a"
SPARK = "#fff3c4"
GLOW = "#ffd98a"


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1, units=""):
    u = f' gradientUnits="{units}"' if units else ""
    s = [f'<linearGradient id="{id_}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{u}>']
    for st in stops:
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        s.append(f'  <stop offset="{num(st[0])}" stop-color="{st[1]}"{op}/>')
    s.append("</linearGradient>")
    return "\n".join(s)


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=""):
    u = f' gradientUnits="{units}"' if units else ""
    f = f' fx="{num(fx)}" fy="{num(fy)}"' if fx is not None else ""
    s = [f'<radialGradient id="{id_}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{f}{u}>']
    for st in stops:
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        s.append(f'  <stop offset="{num(st[0])}" stop-color="{st[1]}"{op}/>')
    s.append("</radialGradient>")
    return "\n".join(s)


def shadow_filter(id_, blur=8, dy=9, opacity=0.5, color=NIGHT):
    """Soft drop shadow behind the source: blur + offset + merge (rsvg drops feDropShadow)."""
    return "\n".join([
        f'<filter id="{id_}" x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB">',
        f'  <feGaussianBlur in="SourceAlpha" stdDeviation="{num(blur)}"/>',
        f'  <feOffset dy="{num(dy)}" result="drop"/>',
        f'  <feFlood flood-color="{color}" flood-opacity="{num(opacity)}"/>',
        '  <feComposite in2="drop" operator="in"/>',
        '  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
        '</filter>'])


def blur_filter(id_, blur):
    return (f'<filter id="{id_}" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">'
            f'<feGaussianBlur stdDeviation="{num(blur)}"/></filter>')


def write(name, w, h, defs, body, border=None, scale=1.0):
    """One sprite, drawn on a w by h canvas and rasterised at `scale` of it (the atlas is shared and full)."""
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * scale)}" height="{round(h * scale)}" '
             f'viewBox="0 0 {w} {h}">']
    if defs:
        lines.append("<defs>")
        lines.extend(defs)
        lines.append("</defs>")
    lines.extend(body)
    lines.append("</svg>")
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write("\n".join(lines) + "\n")
    if border is not None:
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(json.dumps({"border": list(border)}) + "\n")


# ---------------------------------------------------------------- shape helpers
def smooth_closed(points):
    """A closed Catmull-Rom curve through the points, as a path."""
    n = len(points)
    d = [f"M{num(points[0][0])},{num(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}")
    return " ".join(d) + "Z"


def smooth_open(points):
    d = [f"M{num(points[0][0])},{num(points[0][1])}"]
    n = len(points)
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}")
    return " ".join(d)


def limb(spine, widths):
    """The outline of a tapered limb along a polyline: left side out, right side back, rounded by the curve."""
    left, right = [], []
    for i, (x, y) in enumerate(spine):
        a = spine[max(i - 1, 0)]
        b = spine[min(i + 1, len(spine) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = widths[i] / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return smooth_closed(left + right[::-1])


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{num(cx + r * math.cos(a))},{num(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + "Z"


def sparkle(cx, cy, r, color=SPARK, opacity=1.0):
    """A four-pointed twinkle."""
    k = r * 0.22
    d = (f"M{num(cx)},{num(cy - r)} Q{num(cx + k)},{num(cy - k)} {num(cx + r)},{num(cy)} "
         f"Q{num(cx + k)},{num(cy + k)} {num(cx)},{num(cy + r)} Q{num(cx - k)},{num(cy + k)} {num(cx - r)},{num(cy)} "
         f"Q{num(cx - k)},{num(cy - k)} {num(cx)},{num(cy - r)}Z")
    return f'<path d="{d}" fill="{color}" opacity="{num(opacity)}"/>'


def stroke(w=5, c=INK):
    return f'stroke="{c}" stroke-width="{num(w)}" stroke-linejoin="round" stroke-linecap="round"'


# ---------------------------------------------------------------- Mirelda
W, H = 640, 860
HEAD_X, HEAD_Y = 320, 430           # centre of the face
SHOULDER_L, SHOULDER_R = (205, 612), (435, 612)
HAT_LIFT = -24                       # the hat sits above the brows


def figure_defs():
    return [
        lin("skin", [(0, SKIN[0]), (0.6, SKIN[1]), (1, SKIN[2])]),
        rad("skinFace", [(0, SKIN[0]), (0.7, SKIN[1]), (1, SKIN[2])], cx=0.42, cy=0.4, r=0.65),
        lin("hair", [(0, HAIR[0]), (0.45, HAIR[1]), (1, HAIR[2])]),
        lin("hairBack", [(0, HAIR[1]), (1, HAIR[3])]),
        lin("hat", [(0, PLUM[0]), (0.55, PLUM[1]), (1, PLUM[2])], x1=0, y1=0, x2=1, y2=0.3),
        lin("hatShade", [(0, "#ffffff", 0.28), (0.35, "#ffffff", 0), (0.7, NIGHT, 0), (1, NIGHT, 0.45)],
            x1=0, y1=0, x2=1, y2=0),
        lin("brim", [(0, PLUM[1]), (0.6, PLUM[2]), (1, PLUM[3])]),
        lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
        lin("robe", [(0, ROBE[0]), (0.5, ROBE[1]), (1, ROBE[2])]),
        lin("sleeve", [(0, ROBE[0]), (1, ROBE[2])], x1=0, y1=0, x2=1, y2=1),
        lin("apron", [(0, PAPER[0]), (1, PAPER[1])]),
        lin("scarf", [(0, GREEN[1]), (1, GREEN[2])]),
        rad("iris", [(0, IRIS[0]), (0.55, IRIS[1]), (1, IRIS[2])], cx=0.5, cy=0.6, r=0.55),
        rad("blush", [(0, BLUSH, 0.55), (1, BLUSH, 0)]),
        rad("potion", [(0, "#e8ffc0"), (0.35, GREEN[1]), (1, GREEN[3])], cx=0.4, cy=0.35, r=0.7),
        rad("potionGlow", [(0, "#b6ff8a", 0.75), (1, "#8dff9a", 0)]),
        rad("warm", [(0, GLOW, 0.5), (1, GLOW, 0)]),
        rad("fadeMask", [(0, "#fff"), (0.78, "#fff"), (1, "#000")], cx=0.5, cy=0.42, r=0.62),
        lin("bottomFade", [(0, "#fff"), (0.86, "#fff"), (1, "#000")]),
        shadow_filter("drop", blur=10, dy=10, opacity=0.45),
        blur_filter("soft", 6),
        blur_filter("softer", 14),
        f'<mask id="fade" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
        f'<rect width="{W}" height="{H}" fill="url(#bottomFade)"/></mask>',
        f'<clipPath id="faceClip"><path d="{face_path()}"/></clipPath>',
        f'<clipPath id="hatClip"><path d="{hat_cone_path()}"/></clipPath>',
        f'<clipPath id="robeClip"><path d="{robe_path()}"/></clipPath>',
    ]


def face_path():
    x, y = HEAD_X, HEAD_Y
    pts = [(x, y - 118), (x + 82, y - 98), (x + 112, y - 30), (x + 104, y + 40), (x + 70, y + 96),
           (x + 26, y + 124), (x - 26, y + 124), (x - 70, y + 96), (x - 104, y + 40), (x - 112, y - 30),
           (x - 82, y - 98)]
    return smooth_closed(pts)


def hat_cone_path():
    x, y = HEAD_X, HEAD_Y
    base_l, base_r = (x - 128, y - 86), (x + 132, y - 98)
    return (f"M{num(base_l[0])},{num(base_l[1])} "
            f"C{num(x - 96)},{num(y - 190)} {num(x - 52)},{num(y - 300)} {num(x + 6)},{num(y - 352)} "
            f"C{num(x + 40)},{num(y - 382)} {num(x + 96)},{num(y - 392)} {num(x + 150)},{num(y - 360)} "
            f"C{num(x + 176)},{num(y - 344)} {num(x + 196)},{num(y - 320)} {num(x + 204)},{num(y - 296)} "
            f"C{num(x + 168)},{num(y - 318)} {num(x + 120)},{num(y - 330)} {num(x + 84)},{num(y - 300)} "
            f"C{num(x + 72)},{num(y - 232)} {num(x + 96)},{num(y - 160)} {num(base_r[0])},{num(base_r[1])} Z")


def robe_path():
    l, r = SHOULDER_L, SHOULDER_R
    return (f"M{num(l[0] + 20)},{num(l[1] - 22)} C{num(l[0] - 40)},{num(l[1] - 6)} {num(l[0] - 70)},{num(l[1] + 60)} "
            f"{num(l[0] - 84)},{num(H + 10)} L{num(r[0] + 84)},{num(H + 10)} "
            f"C{num(r[0] + 70)},{num(r[1] + 60)} {num(r[0] + 40)},{num(r[1] - 6)} {num(r[0] - 20)},{num(r[1] - 22)} Z")


def hair_back():
    x, y = HEAD_X, HEAD_Y
    pts = [(x - 118, y - 80), (x - 150, y + 10), (x - 162, y + 120), (x - 178, y + 210), (x - 150, y + 268),
           (x - 96, y + 240), (x - 60, y + 150), (x, y + 120), (x + 60, y + 150), (x + 96, y + 240),
           (x + 152, y + 268), (x + 182, y + 206), (x + 166, y + 116), (x + 152, y + 8), (x + 122, y - 86)]
    out = [f'<path d="{smooth_closed(pts)}" fill="url(#hairBack)" {stroke(5)}/>']
    # locks: darker strands inside the mass
    for sx, sy, ex, ey in [(-140, 40, -160, 230), (-112, 60, -118, 220), (140, 40, 164, 230), (114, 62, 124, 220)]:
        out.append(f'<path d="M{num(x + sx)},{num(y + sy)} Q{num(x + sx * 1.18)},{num(y + (sy + ey) / 2)} '
                   f'{num(x + ex)},{num(y + ey)}" fill="none" stroke="{HAIR[3]}" stroke-width="4" '
                   'stroke-linecap="round" opacity="0.55"/>')
    return out


def robe():
    l, r = SHOULDER_L, SHOULDER_R
    cx = (l[0] + r[0]) / 2
    out = [f'<path d="{robe_path()}" fill="url(#robe)" {stroke(5)}/>']
    # shading down the sides and a rim of night light on the right
    out.append(f'<g clip-path="url(#robeClip)">'
               f'<ellipse cx="{num(cx - 40)}" cy="{num(l[1] + 60)}" rx="120" ry="70" fill="#8d72d8" opacity="0.28" '
               'filter="url(#softer)"/>'
               f'<rect x="{num(r[0] + 30)}" y="{num(r[1])}" width="80" height="300" fill="{NIGHT}" opacity="0.35" '
               'filter="url(#softer)"/></g>')
    # apron of parchment, with a pocket and a vial peeking out
    ax, ay = cx, l[1] + 70
    apron = (f"M{num(ax - 92)},{num(ay)} C{num(ax - 40)},{num(ay + 14)} {num(ax + 40)},{num(ay + 14)} {num(ax + 92)},{num(ay)} "
             f"L{num(ax + 118)},{num(H + 10)} L{num(ax - 118)},{num(H + 10)} Z")
    out.append(f'<path d="{apron}" fill="url(#apron)" {stroke(4, PAPER[3])}/>')
    out.append(f'<path d="M{num(ax - 92)},{num(ay + 22)} C{num(ax - 40)},{num(ay + 36)} {num(ax + 40)},{num(ay + 36)} '
               f'{num(ax + 92)},{num(ay + 22)}" fill="none" stroke="{PAPER[2]}" stroke-width="3" stroke-dasharray="7 6"/>')
    px, py = ax + 18, ay + 120
    out.append(f'<rect x="{num(px + 16)}" y="{num(py - 40)}" width="22" height="54" rx="8" fill="#7fd0ff" {stroke(3)}/>'
               f'<rect x="{num(px + 14)}" y="{num(py - 52)}" width="26" height="14" rx="4" fill="url(#brass)" {stroke(3, BRASS_EDGE)}/>')
    out.append(f'<path d="M{num(px - 30)},{num(py - 8)} L{num(px + 70)},{num(py - 8)} L{num(px + 64)},{num(py + 62)} '
               f'Q{num(px + 20)},{num(py + 74)} {num(px - 24)},{num(py + 62)} Z" fill="{PAPER[1]}" {stroke(4, PAPER[3])}/>')
    out.append(f'<path d="M{num(px - 24)},{num(py + 4)} L{num(px + 64)},{num(py + 4)}" stroke="{PAPER[2]}" '
               'stroke-width="3" stroke-dasharray="6 5"/>')
    # brass-trimmed collar and a green scarf knot
    out.append(f'<path d="M{num(l[0] + 22)},{num(l[1] - 20)} Q{num(cx)},{num(l[1] + 54)} {num(r[0] - 22)},{num(r[1] - 20)}" '
               f'fill="none" stroke="url(#brass)" stroke-width="12" stroke-linecap="round"/>')
    out.append(f'<path d="M{num(l[0] + 22)},{num(l[1] - 20)} Q{num(cx)},{num(l[1] + 54)} {num(r[0] - 22)},{num(r[1] - 20)}" '
               f'fill="none" stroke="{BRASS_EDGE}" stroke-width="2.5" opacity="0.7"/>')
    kx, ky = cx, l[1] + 22
    out.append(f'<path d="M{num(kx - 8)},{num(ky + 6)} L{num(kx - 40)},{num(ky + 92)} L{num(kx - 8)},{num(ky + 80)} '
               f'L{num(kx + 4)},{num(ky + 100)} L{num(kx + 14)},{num(ky + 8)} Z" fill="url(#scarf)" {stroke(4)}/>')
    out.append(f'<path d="M{num(kx - 62)},{num(ky - 22)} Q{num(kx)},{num(ky + 26)} {num(kx + 62)},{num(ky - 22)} '
               f'Q{num(kx + 30)},{num(ky + 2)} {num(kx)},{num(ky + 6)} Q{num(kx - 30)},{num(ky + 2)} {num(kx - 62)},{num(ky - 22)} Z" '
               f'fill="url(#scarf)" {stroke(4)}/>')
    out.append(f'<ellipse cx="{num(kx)}" cy="{num(ky + 10)}" rx="17" ry="14" fill="{GREEN[1]}" {stroke(4)}/>'
               f'<ellipse cx="{num(kx - 5)}" cy="{num(ky + 6)}" rx="6" ry="4" fill="{GREEN[0]}" opacity="0.8"/>')
    return out


def neck():
    x, y = HEAD_X, HEAD_Y
    return [f'<path d="M{num(x - 34)},{num(y + 96)} L{num(x - 38)},{num(y + 180)} Q{num(x)},{num(y + 206)} '
            f'{num(x + 38)},{num(y + 180)} L{num(x + 34)},{num(y + 96)} Z" fill="url(#skin)" {stroke(4)}/>',
            f'<path d="M{num(x - 36)},{num(y + 128)} Q{num(x)},{num(y + 150)} {num(x + 36)},{num(y + 124)} L{num(x + 36)},{num(y + 100)} '
            f'L{num(x - 36)},{num(y + 100)} Z" fill="{SKIN[2]}" opacity="0.6"/>']


def face(expr):
    x, y = HEAD_X, HEAD_Y
    out = [f'<path d="{face_path()}" fill="url(#skinFace)" {stroke(5)}/>']
    # ears peeking from the hair
    for side in (-1, 1):
        ex = x + side * 110
        out.append(f'<ellipse cx="{num(ex)}" cy="{num(y + 14)}" rx="16" ry="26" fill="{SKIN[1]}" {stroke(4)}/>')
        out.append(f'<circle cx="{num(ex + side * 2)}" cy="{num(y + 44)}" r="6" fill="url(#brass)" {stroke(2.5, BRASS_EDGE)}/>')
    # shading under the hat and the cheeks' blush
    out.append(f'<g clip-path="url(#faceClip)"><ellipse cx="{num(x + 10)}" cy="{num(y - 110)}" rx="150" ry="60" '
               f'fill="{SKIN[3]}" opacity="0.45" filter="url(#soft)"/>'
               f'<ellipse cx="{num(x + 120)}" cy="{num(y + 20)}" rx="40" ry="120" fill="{SKIN[3]}" opacity="0.25" '
               'filter="url(#soft)"/></g>')
    for side in (-1, 1):
        out.append(f'<ellipse cx="{num(x + side * 66)}" cy="{num(y + 48)}" rx="30" ry="19" fill="url(#blush)"/>')
    for fx, fy in [(-76, 36), (-62, 44), (-70, 54), (62, 44), (76, 36), (70, 54)]:
        out.append(f'<circle cx="{num(x + fx)}" cy="{num(y + fy)}" r="2.6" fill="{SKIN[3]}" opacity="0.7"/>')
    out += eyes(expr)
    out += brows(expr)
    out.append(f'<path d="M{num(x - 4)},{num(y + 34)} Q{num(x + 6)},{num(y + 46)} {num(x - 6)},{num(y + 50)}" '
               f'fill="none" stroke="{SKIN[3]}" stroke-width="4" stroke-linecap="round"/>')
    out += mouth(expr)
    return out


def eyes(expr):
    x, y = HEAD_X, HEAD_Y + 2
    out = []
    look = {"pointing": (7, -2), "waving": (0, 0), "thinking": (8, -9), "cheering": (0, 0)}[expr]
    for side in (-1, 1):
        ex = x + side * 46
        if expr == "cheering":
            # happy closed eyes: upturned arcs with lashes
            out.append(f'<path d="M{num(ex - 24)},{num(y + 6)} Q{num(ex)},{num(y - 22)} {num(ex + 24)},{num(y + 6)}" '
                       f'fill="none" {stroke(7)}/>')
            out.append(f'<path d="M{num(ex + side * 24)},{num(y + 4)} l{num(side * 9)},{num(-8)}" fill="none" {stroke(5)}/>')
            continue
        ry = 30 if expr != "thinking" else 27
        out.append(f'<ellipse cx="{num(ex)}" cy="{num(y)}" rx="23" ry="{ry}" fill="#ffffff" {stroke(4)}/>')
        ix, iy = ex + look[0], y + look[1] + 3
        out.append(f'<ellipse cx="{num(ix)}" cy="{num(iy)}" rx="16" ry="20" fill="url(#iris)"/>')
        out.append(f'<ellipse cx="{num(ix)}" cy="{num(iy + 2)}" rx="8" ry="10" fill="{INK}"/>')
        out.append(f'<circle cx="{num(ix - 6)}" cy="{num(iy - 8)}" r="6" fill="#ffffff"/>'
                   f'<circle cx="{num(ix + 6)}" cy="{num(iy + 8)}" r="2.6" fill="#ffffff" opacity="0.85"/>')
        # upper lid and lashes
        lid = y - ry + (8 if expr == "thinking" else 2)
        out.append(f'<path d="M{num(ex - 26)},{num(y - 4)} Q{num(ex - 4)},{num(lid - 10)} {num(ex + 25)},{num(y - 8)}" '
                   f'fill="none" {stroke(7)}/>')
        out.append(f'<path d="M{num(ex + side * 25)},{num(y - 8 + (4 if side < 0 else 0))} l{num(side * 10)},{num(-9)}" '
                   f'fill="none" {stroke(5)}/>')
    return out


def brows(expr):
    x, y = HEAD_X, HEAD_Y
    raise_l, raise_r = {"pointing": (0, 4), "waving": (2, 2), "thinking": (-6, 10), "cheering": (6, 6)}[expr]
    out = []
    for side, lift in ((-1, raise_l), (1, raise_r)):
        bx = x + side * 48
        by = y - 50 - lift
        inner = bx - side * 22
        outer = bx + side * 24
        tilt = -6 if (expr == "thinking" and side < 0) else 0
        out.append(f'<path d="M{num(inner)},{num(by + 4 + tilt)} Q{num(bx)},{num(by - 10)} {num(outer)},{num(by + 2)}" '
                   f'fill="none" stroke="{HAIR[2]}" stroke-width="7" stroke-linecap="round"/>')
    return out


def mouth(expr):
    x, y = HEAD_X, HEAD_Y + 78
    if expr == "cheering":
        d = (f"M{num(x - 34)},{num(y - 6)} Q{num(x)},{num(y - 2)} {num(x + 34)},{num(y - 6)} "
             f"Q{num(x + 28)},{num(y + 36)} {num(x)},{num(y + 38)} Q{num(x - 28)},{num(y + 36)} {num(x - 34)},{num(y - 6)} Z")
        return [f'<path d="{d}" fill="#8a1f3a" {stroke(4.5)}/>',
                f'<ellipse cx="{num(x)}" cy="{num(y + 26)}" rx="16" ry="9" fill="#ff7d8e"/>',
                f'<path d="M{num(x - 26)},{num(y - 3)} Q{num(x)},{num(y + 4)} {num(x + 26)},{num(y - 3)} L{num(x + 24)},{num(y + 6)} '
                f'Q{num(x)},{num(y + 11)} {num(x - 24)},{num(y + 6)} Z" fill="#ffffff"/>']
    if expr == "thinking":
        return [f'<path d="M{num(x - 16)},{num(y + 8)} Q{num(x + 2)},{num(y)} {num(x + 20)},{num(y + 2)}" fill="none" {stroke(5.5)}/>']
    if expr == "waving":
        d = (f"M{num(x - 30)},{num(y - 2)} Q{num(x)},{num(y + 6)} {num(x + 30)},{num(y - 2)} "
             f"Q{num(x + 20)},{num(y + 26)} {num(x)},{num(y + 26)} Q{num(x - 20)},{num(y + 26)} {num(x - 30)},{num(y - 2)} Z")
        return [f'<path d="{d}" fill="#8a1f3a" {stroke(4.5)}/>',
                f'<ellipse cx="{num(x)}" cy="{num(y + 18)}" rx="11" ry="6" fill="#ff7d8e"/>']
    return [f'<path d="M{num(x - 28)},{num(y)} Q{num(x)},{num(y + 24)} {num(x + 28)},{num(y - 2)}" fill="none" {stroke(5.5)}/>',
            f'<path d="M{num(x + 28)},{num(y - 2)} l6,-5" fill="none" {stroke(4)}/>']


def bangs():
    x, y = HEAD_X, HEAD_Y
    pts = [(x - 126, y - 110), (x - 114, y + 6), (x - 98, y - 40), (x - 84, y - 2), (x - 62, y - 66), (x - 30, y - 40),
           (x - 6, y - 84), (x + 24, y - 46), (x + 54, y - 82), (x + 80, y - 38), (x + 98, y - 62), (x + 118, y + 2),
           (x + 130, y - 112), (x, y - 140)]
    out = [f'<path d="{smooth_closed(pts)}" fill="url(#hair)" {stroke(5)}/>']
    out.append(f'<path d="M{num(x - 70)},{num(y - 96)} Q{num(x - 40)},{num(y - 80)} {num(x - 30)},{num(y - 50)}" fill="none" '
               f'stroke="{HAIR[0]}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    out.append(f'<path d="M{num(x + 30)},{num(y - 100)} Q{num(x + 58)},{num(y - 86)} {num(x + 66)},{num(y - 56)}" fill="none" '
               f'stroke="{HAIR[0]}" stroke-width="5" stroke-linecap="round" opacity="0.6"/>')
    return out


def hat():
    x, y = HEAD_X, HEAD_Y
    out = [f'<g transform="translate(0,{HAT_LIFT})">']
    # the brim behind the head's crown, then the cone, band and buckle; the brim's front lip last
    brim_c = (x + 2, y - 92)
    out.append(f'<ellipse cx="{num(brim_c[0])}" cy="{num(brim_c[1])}" rx="226" ry="52" transform="rotate(-4 {num(brim_c[0])} '
               f'{num(brim_c[1])})" fill="url(#brim)" {stroke(5)}/>')
    out.append(f'<path d="{hat_cone_path()}" fill="url(#hat)" {stroke(5)}/>')
    out.append(f'<g clip-path="url(#hatClip)"><rect x="{num(x - 140)}" y="{num(y - 400)}" width="360" height="320" '
               'fill="url(#hatShade)"/>'
               f'<path d="M{num(x - 70)},{num(y - 110)} C{num(x - 50)},{num(y - 200)} {num(x - 20)},{num(y - 280)} '
               f'{num(x + 20)},{num(y - 330)}" fill="none" stroke="#d6bfff" stroke-width="10" stroke-linecap="round" '
               'opacity="0.45" filter="url(#soft)"/>'
               # a patch, stitched on
               f'<path d="M{num(x + 52)},{num(y - 214)} l34,-6 l4,34 l-34,6 Z" fill="{PLUM[0]}" {stroke(3)} opacity="0.95"/>'
               f'<path d="M{num(x + 56)},{num(y - 208)} l26,-4 M{num(x + 58)},{num(y - 188)} l26,-4" stroke="{INK}" '
               'stroke-width="2" stroke-dasharray="4 3"/></g>')
    # the band of brass
    band = (f"M{num(x - 122)},{num(y - 104)} C{num(x - 60)},{num(y - 82)} {num(x + 60)},{num(y - 94)} {num(x + 128)},{num(y - 120)} "
            f"L{num(x + 122)},{num(y - 150)} C{num(x + 60)},{num(y - 124)} {num(x - 60)},{num(y - 114)} {num(x - 112)},{num(y - 134)} Z")
    out.append(f'<path d="{band}" fill="url(#brass)" {stroke(4, BRASS_EDGE)}/>')
    # buckle: a little potion flask of glowing green
    bx, by = x - 4, y - 116
    out.append(f'<circle cx="{num(bx)}" cy="{num(by)}" r="40" fill="url(#potionGlow)"/>')
    out.append(f'<path d="M{num(bx - 7)},{num(by - 26)} L{num(bx + 7)},{num(by - 26)} L{num(bx + 7)},{num(by - 12)} '
               f'Q{num(bx + 24)},{num(by - 4)} {num(bx + 22)},{num(by + 12)} Q{num(bx + 18)},{num(by + 26)} {num(bx)},{num(by + 26)} '
               f'Q{num(bx - 18)},{num(by + 26)} {num(bx - 22)},{num(by + 12)} Q{num(bx - 24)},{num(by - 4)} {num(bx - 7)},{num(by - 12)} Z" '
               f'fill="url(#potion)" {stroke(4)}/>')
    out.append(f'<rect x="{num(bx - 10)}" y="{num(by - 33)}" width="20" height="10" rx="3" fill="url(#brass)" {stroke(3, BRASS_EDGE)}/>')
    out.append(f'<ellipse cx="{num(bx - 8)}" cy="{num(by + 4)}" rx="5" ry="8" fill="#ffffff" opacity="0.7"/>')
    # front lip of the brim, over the hair
    lip = (f"M{num(x - 222)},{num(y - 76)} C{num(x - 150)},{num(y - 26)} {num(x + 150)},{num(y - 38)} {num(x + 228)},{num(y - 108)} "
           f"C{num(x + 200)},{num(y - 64)} {num(x + 120)},{num(y - 44)} {num(x)},{num(y - 44)} "
           f"C{num(x - 110)},{num(y - 44)} {num(x - 190)},{num(y - 56)} {num(x - 222)},{num(y - 76)} Z")
    out.append(f'<path d="{lip}" fill="{PLUM[2]}" {stroke(5)}/>')
    out.append(f'<path d="M{num(x - 200)},{num(y - 74)} C{num(x - 120)},{num(y - 40)} {num(x + 120)},{num(y - 50)} {num(x + 206)},{num(y - 100)}" '
               f'fill="none" stroke="{PLUM[0]}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    # stars on the hat
    out.append(f'<path d="{star(x - 48, y - 196, 13, 5.5)}" fill="{BRASS[0]}" {stroke(2.5, BRASS_EDGE)}/>')
    out.append(f'<path d="{star(x + 18, y - 282, 9, 4)}" fill="{BRASS[0]}" {stroke(2, BRASS_EDGE)}/>')
    out.append(sparkle(x + 196, y - 300, 14))
    out.append("</g>")
    return out


# ---------------------------------------------------------------- arms and hands
def hand(kind, flip=1):
    """A hand drawn about its wrist at the origin, reaching along -y (upwards); flip mirrors it."""
    f = flip
    out = [f'<g transform="scale({f},1)">']
    if kind == "open":
        palm = smooth_closed([(-22, 0), (-28, -30), (-26, -52), (-12, -58), (12, -58), (26, -50), (26, -22), (20, 0)])
        out.append(f'<path d="{palm}" fill="url(#skin)" {stroke(4.5)}/>')
        for fx, top, w in [(-20, -96, 15), (-5, -106, 15), (10, -100, 14), (23, -84, 12)]:
            out.append(f'<rect x="{num(fx - w / 2)}" y="{num(top)}" width="{num(w)}" height="{num(-top - 44)}" rx="{num(w / 2)}" '
                       f'fill="url(#skin)" {stroke(4.5)}/>')
        out.append(f'<path d="{smooth_closed([(-24, -22), (-46, -48), (-52, -62), (-42, -66), (-20, -46)])}" fill="url(#skin)" {stroke(4.5)}/>')
        out.append(f'<path d="{palm}" fill="url(#skin)" stroke="none" transform="translate(0,4) scale(0.92)"/>')
    elif kind == "point":
        fist = smooth_closed([(-24, 0), (-30, -28), (-22, -54), (6, -60), (28, -48), (30, -20), (22, 0)])
        out.append(f'<rect x="-8" y="-118" width="17" height="74" rx="8.5" fill="url(#skin)" {stroke(4.5)}/>')
        out.append(f'<path d="{fist}" fill="url(#skin)" {stroke(4.5)}/>')
        for k in range(3):
            out.append(f'<path d="M{num(10 + k * 0)},{num(-46 + k * 13)} q12,-2 16,6" fill="none" stroke="{SKIN[3]}" '
                       'stroke-width="3.5" stroke-linecap="round"/>')
        out.append(f'<path d="M-26,-30 q-6,-20 8,-28 q10,-2 12,8" fill="url(#skin)" {stroke(4.5)}/>')
    elif kind in ("fist", "hold"):
        fist = smooth_closed([(-26, 0), (-32, -30), (-24, -58), (4, -66), (30, -54), (32, -24), (24, 0)])
        out.append(f'<path d="{fist}" fill="url(#skin)" {stroke(4.5)}/>')
        for k in range(3):
            out.append(f'<path d="M{num(-18 + k * 15)},{num(-62)} q2,10 0,18" fill="none" stroke="{SKIN[3]}" '
                       'stroke-width="3.5" stroke-linecap="round"/>')
        out.append(f'<path d="M-30,-26 q18,-6 30,6" fill="none" {stroke(4.5)}/>')
    elif kind == "chin":
        # a relaxed hand, index finger raised to the chin
        fist = smooth_closed([(-22, 0), (-28, -26), (-20, -50), (8, -56), (28, -44), (28, -18), (20, 0)])
        out.append(f'<rect x="-20" y="-104" width="16" height="62" rx="8" fill="url(#skin)" {stroke(4.5)}/>')
        out.append(f'<path d="{fist}" fill="url(#skin)" {stroke(4.5)}/>')
        out.append(f'<path d="M0,-46 q14,-2 18,8 M2,-32 q14,-2 18,8" fill="none" stroke="{SKIN[3]}" stroke-width="3.5" '
                   'stroke-linecap="round"/>')
    out.append("</g>")
    return out


def arm(spine, widths, hand_kind, hand_angle, flip=1, held=None):
    """A bell sleeve along the spine with a brass cuff, and the hand at its end turned to `hand_angle`."""
    out = [f'<path d="{limb(spine, widths)}" fill="url(#sleeve)" {stroke(5)}/>']
    wx, wy = spine[-1]
    px, py = spine[-2]
    ang = math.degrees(math.atan2(wy - py, wx - px))
    cuff_w = widths[-1] + 6
    out.append(f'<g transform="translate({num(wx)},{num(wy)}) rotate({num(ang)})">'
               f'<rect x="-12" y="{num(-cuff_w / 2)}" width="24" height="{num(cuff_w)}" rx="10" fill="url(#brass)" '
               f'{stroke(4, BRASS_EDGE)}/></g>')
    hx, hy = wx + math.cos(math.radians(ang)) * 8, wy + math.sin(math.radians(ang)) * 8
    out.append(f'<g transform="translate({num(hx)},{num(hy)}) rotate({num(hand_angle)})">')
    if held:
        out += held
    out += hand(hand_kind, flip)
    out.append("</g>")
    return out


def wand():
    """A slim wand of dark wood with a brass ferrule and a star spark at its tip, held along -y."""
    return [f'<path d="M-5,10 L5,10 L3,-150 L-3,-150 Z" fill="#5a3420" {stroke(4)}/>',
            f'<rect x="-7" y="-40" width="14" height="16" rx="4" fill="url(#brass)" {stroke(3, BRASS_EDGE)}/>',
            '<circle cx="0" cy="-158" r="34" fill="url(#warm)"/>',
            f'<path d="{star(0, -158, 20, 8)}" fill="{BRASS[0]}" {stroke(3, BRASS_EDGE)}/>',
            sparkle(26, -190, 10), sparkle(-24, -182, 7)]


def flask():
    """A round potion flask of glowing green, held along -y."""
    body = ("M-9,-66 L9,-66 L9,-52 Q40,-38 40,-4 Q40,30 0,32 Q-40,30 -40,-4 Q-40,-38 -9,-52 Z")
    return ['<circle cx="0" cy="-100" r="84" fill="url(#potionGlow)"/>',
            f'<g transform="translate(0,-104)"><path d="{body}" fill="url(#potion)" {stroke(4.5)}/>'
            f'<path d="M-34,-4 Q0,8 34,-4 Q34,26 0,28 Q-34,26 -34,-4 Z" fill="{GREEN[2]}" opacity="0.55"/>'
            f'<ellipse cx="-16" cy="-24" rx="7" ry="12" fill="#ffffff" opacity="0.75"/>'
            f'<rect x="-12" y="-78" width="24" height="14" rx="4" fill="url(#brass)" {stroke(3, BRASS_EDGE)}/>'
            f'<circle cx="10" cy="-8" r="5" fill="#eaffd0" opacity="0.9"/><circle cx="-6" cy="10" r="3.5" fill="#eaffd0" opacity="0.8"/></g>',
            sparkle(44, -186, 12), sparkle(-48, -150, 8)]


def arms(pose):
    """Back arms (drawn before the body) and front arms for a pose."""
    l, r = SHOULDER_L, SHOULDER_R
    back, front = [], []
    if pose == "pointing":
        # left arm resting at her side, right arm raised, pointing up and to the right with the wand
        front += arm([(l[0] + 10, l[1]), (l[0] - 34, l[1] + 110), (l[0] - 26, l[1] + 236)], [70, 66, 86], "fist", 176)
        front += arm([(r[0] - 8, r[1]), (r[0] + 60, r[1] - 40), (r[0] + 100, r[1] - 140)], [70, 62, 80], "hold", 18,
                     held=wand())
    elif pose == "cheering":
        front += arm([(l[0] + 8, l[1]), (l[0] - 70, l[1] - 60), (l[0] - 104, l[1] - 210)], [70, 62, 80], "fist", -14)
        front += arm([(r[0] - 8, r[1]), (r[0] + 70, r[1] - 60), (r[0] + 92, r[1] - 214)], [70, 62, 80], "hold", 4,
                     held=flask())
    elif pose == "thinking":
        # one arm across the waist, the other bent up to the chin
        front += arm([(l[0] + 10, l[1]), (l[0] - 30, l[1] + 120), (l[0] + 40, l[1] + 200), (l[0] + 130, l[1] + 190)],
                     [70, 66, 70, 80], "fist", 96)
        front += arm([(r[0] - 6, r[1]), (r[0] + 24, r[1] + 110), (HEAD_X + 92, HEAD_Y + 196)], [70, 64, 80], "chin", -28,
                     flip=-1)
    elif pose == "waving":
        front += arm([(l[0] + 10, l[1]), (l[0] - 34, l[1] + 110), (l[0] - 26, l[1] + 236)], [70, 66, 86], "fist", 176)
        front += arm([(r[0] - 8, r[1]), (r[0] + 80, r[1] - 20), (r[0] + 106, r[1] - 146)], [70, 62, 82], "open", 16)
    return back, front


def mirelda(pose):
    expr = pose
    back, front = arms(pose)
    body = []
    body.append(f'<ellipse cx="{num(HEAD_X)}" cy="{num(HEAD_Y + 80)}" rx="260" ry="300" fill="url(#warm)" opacity="0.55"/>')
    body.append('<g filter="url(#drop)"><g mask="url(#fade)">')
    body += back
    body += hair_back()
    body += robe()
    body += neck()
    body += face(expr)
    body += bangs()
    body += hat()
    body += front
    body.append("</g></g>")
    if pose == "cheering":
        for sx, sy, sr in [(80, 150, 20), (560, 170, 24), (600, 330, 14), (46, 330, 14), (130, 60, 12), (520, 60, 12)]:
            body.append(sparkle(sx, sy, sr))
        body.append(f'<path d="{star(110, 250, 18, 7)}" fill="{AMBER[0]}" {stroke(3, AMBER[3])}/>')
        body.append(f'<path d="{star(540, 260, 15, 6)}" fill="{AMBER[0]}" {stroke(3, AMBER[3])}/>')
    elif pose == "thinking":
        for cx, cy, r in [(470, 290, 12), (508, 240, 18)]:
            body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{CREAM}" opacity="0.9" {stroke(3)}/>')
        body.append(f'<circle cx="560" cy="170" r="42" fill="{CREAM}" {stroke(4)}/>')
        body.append(f'<path d="{star(560, 170, 22, 9)}" fill="{AMBER[1]}" {stroke(3, AMBER[3])}/>')
    elif pose == "waving":
        for k, rr in enumerate((150, 180)):
            body.append(f'<path d="M{num(SHOULDER_R[0] + 40 + k * 8)},{num(SHOULDER_R[1] - 300 - k * 20)} '
                        f'a{rr},{rr} 0 0 1 {num(70 + k * 10)},{num(60 + k * 10)}" fill="none" stroke="{CREAM}" '
                        'stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    write(f"mirelda_{pose}", W, H, figure_defs(), body, scale=0.66)


# ---------------------------------------------------------------- the panels' art
def bubble():
    """Mirelda's speech bubble: parchment with an ink-brown rim and a soft shadow; nine-sliced."""
    w, h, m, mb, r = 420, 300, 28, 40, 64
    defs = [lin("paper", [(0, PAPER[0]), (1, PAPER[1])]),
            lin("gloss", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)]),
            shadow_filter("drop", blur=10, dy=10, opacity=0.5)]
    x, y, bw, bh = m, m, w - 2 * m, h - m - mb
    body = [f'<rect x="{x}" y="{y}" width="{bw}" height="{bh}" rx="{r}" fill="url(#paper)" {stroke(6, PAPER[3])} '
            'filter="url(#drop)"/>',
            f'<rect x="{x + 12}" y="{y + 12}" width="{bw - 24}" height="{bh - 24}" rx="{r - 12}" fill="none" '
            f'stroke="{PAPER[2]}" stroke-width="3" stroke-dasharray="10 8"/>',
            f'<rect x="{x + 20}" y="{y + 8}" width="{bw - 40}" height="34" rx="17" fill="url(#gloss)"/>']
    write("bubble", w, h, defs, body, border=[100, 104, 100, 100])


def bubble_tail():
    """The bubble's tail, pointing left at whoever speaks; its root covers the bubble's left rim."""
    w, h = 140, 120
    defs = [shadow_filter("drop", blur=6, dy=6, opacity=0.45)]
    d = "M124,18 C96,34 60,60 6,98 C54,88 92,90 124,100 Z"
    body = [f'<path d="{d}" fill="{PAPER[1]}" {stroke(6, PAPER[3])} filter="url(#drop)"/>',
            f'<rect x="118" y="12" width="22" height="94" fill="{PAPER[1]}"/>']
    write("bubble_tail", w, h, defs, body)


def arrow():
    """The tutorial arrow, pointing down: amber with a brass rim and a warm glow."""
    w, h = 180, 230
    defs = [lin("amber", [(0, AMBER[0]), (0.5, AMBER[1]), (1, AMBER[2])]),
            lin("gloss", [(0, "#ffffff", 0.6), (1, "#ffffff", 0)]),
            rad("glow", [(0, GLOW, 0.7), (1, GLOW, 0)]),
            shadow_filter("drop", blur=7, dy=8, opacity=0.5)]
    d = "M60,20 L120,20 Q128,20 128,28 L128,104 L160,104 Q170,104 163,113 L97,196 Q90,205 83,196 L17,113 Q10,104 20,104 L52,104 L52,28 Q52,20 60,20 Z"
    body = [f'<ellipse cx="90" cy="120" rx="90" ry="112" fill="url(#glow)"/>',
            f'<path d="{d}" fill="url(#amber)" {stroke(7, AMBER[3])} filter="url(#drop)"/>',
            f'<path d="M64,30 L116,30 L116,96 L64,96 Z" fill="url(#gloss)" opacity="0.7"/>',
            sparkle(140, 40, 14), sparkle(36, 70, 9)]
    write("arrow", w, h, defs, body)


def highlight():
    """A glowing brass ring laid over the tile the tutorial talks about, with twinkles at its corners."""
    w = h = 240
    defs = [lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            rad("glow", [(0, GLOW, 0), (0.55, GLOW, 0), (0.75, GLOW, 0.55), (1, GLOW, 0)]),
            blur_filter("soft", 4)]
    body = [f'<rect x="0" y="0" width="{w}" height="{h}" rx="60" fill="url(#glow)"/>',
            f'<rect x="36" y="36" width="168" height="168" rx="34" fill="none" stroke="{GLOW}" stroke-width="16" '
            'opacity="0.6" filter="url(#soft)"/>',
            f'<rect x="36" y="36" width="168" height="168" rx="34" fill="none" stroke="url(#brass)" stroke-width="9"/>',
            f'<rect x="36" y="36" width="168" height="168" rx="34" fill="none" stroke="{BRASS_EDGE}" stroke-width="2" '
            'opacity="0.6"/>',
            sparkle(40, 40, 22), sparkle(200, 200, 18), sparkle(204, 44, 12), sparkle(38, 202, 10)]
    write("highlight", w, h, defs, body, scale=0.8)


def hole():
    """The shape cut out of the tutorial shadow (as a mask), and the warm rim drawn just inside it."""
    w = h = 300
    write("hole", w, h, [], [f'<circle cx="150" cy="150" r="146" fill="#ffffff"/>'], scale=0.4)
    defs = [rad("rim", [(0, GLOW, 0), (0.78, GLOW, 0), (0.94, GLOW, 0.55), (1, BRASS[1], 0.9)])]
    write("hole_rim", w, h, defs, [f'<circle cx="150" cy="150" r="150" fill="url(#rim)"/>'], scale=0.6)


def finger(name, marks):
    """Mirelda's hand with its finger out, for the tutorial's gestures; the fingertip is at (70, 28)."""
    w, h = 200, 230
    defs = [lin("skin", [(0, SKIN[0]), (0.6, SKIN[1]), (1, SKIN[2])]),
            lin("sleeve", [(0, ROBE[0]), (1, ROBE[2])]),
            lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            shadow_filter("drop", blur=6, dy=7, opacity=0.5)]
    body = list(marks)
    body.append('<g filter="url(#drop)" transform="rotate(-14 100 130)">')
    body.append(f'<path d="M88,176 L150,176 L170,232 L70,232 Z" fill="url(#sleeve)" {stroke(5)}/>')
    body.append(f'<rect x="80" y="164" width="80" height="24" rx="10" fill="url(#brass)" {stroke(4, BRASS_EDGE)}/>')
    body.append(f'<rect x="60" y="26" width="30" height="110" rx="15" fill="url(#skin)" {stroke(5)}/>')
    fist = smooth_closed([(78, 170), (58, 130), (64, 98), (96, 88), (140, 96), (162, 124), (156, 166)])
    body.append(f'<path d="{fist}" fill="url(#skin)" {stroke(5)}/>')
    for k in range(3):
        body.append(f'<path d="M{100 + k * 18},96 q4,14 0,26" fill="none" stroke="{SKIN[3]}" stroke-width="4" '
                    'stroke-linecap="round"/>')
    body.append(f'<path d="M62,124 q-8,-22 10,-30 q14,-2 16,10" fill="url(#skin)" {stroke(5)}/>')
    body.append(f'<ellipse cx="75" cy="40" rx="8" ry="6" fill="#ffffff" opacity="0.55"/>')
    body.append("</g>")
    write(name, w, h, defs, body, scale=0.8)


def finger_marks():
    ripple = [f'<circle cx="62" cy="32" r="{r}" fill="none" stroke="{CREAM}" stroke-width="{wd}" opacity="{op}"/>'
              for r, wd, op in ((22, 6, 0.9), (40, 5, 0.55))]
    chev = lambda x, y, d: (f'<path d="M{x},{y - 16} l{-16 * d},16 l{16 * d},16" fill="none" stroke="{CREAM}" '
                            'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
    vchev = lambda x, y, d: (f'<path d="M{x - 16},{y} l16,{-16 * d} l16,{16 * d}" fill="none" stroke="{CREAM}" '
                             'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
    finger("finger_tap", ripple)
    finger("finger_point", [sparkle(40, 22, 16), sparkle(100, 14, 10)])
    finger("finger_swipe_in", [chev(40, 60, 1), chev(20, 60, 1)])
    finger("finger_swipe_out", [chev(140, 40, -1), chev(164, 40, -1)])
    finger("finger_scroll", [vchev(160, 40, 1), vchev(160, 96, -1)])


def countdown_backing():
    """The medallion behind the countdown's numbers: a brass ring around a glowing flask of night."""
    w = h = 480
    c, r = 240, 190
    defs = [lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            lin("brassIn", [(0, BRASS[2]), (1, BRASS[0])]),
            rad("glass", [(0, "#7d54d6"), (0.6, PLUM[2]), (1, "#1e1040")], cx=0.45, cy=0.38, r=0.7),
            rad("halo", [(0, "#b894ff", 0.55), (0.7, "#8dff9a", 0.12), (1, "#8dff9a", 0)]),
            lin("gloss", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)]),
            shadow_filter("drop", blur=10, dy=10, opacity=0.55)]
    body = [f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#halo)"/>',
            f'<g filter="url(#drop)"><circle cx="{c}" cy="{c}" r="{r}" fill="url(#brass)" {stroke(7, BRASS_EDGE)}/>',
            f'<circle cx="{c}" cy="{c}" r="{r - 26}" fill="url(#brassIn)" {stroke(4, BRASS_EDGE)}/>',
            f'<circle cx="{c}" cy="{c}" r="{r - 38}" fill="url(#glass)" {stroke(5, INK)}/></g>',
            f'<ellipse cx="{c - 30}" cy="{c - 96}" rx="92" ry="36" fill="url(#gloss)"/>',
            f'<circle cx="{c + 84}" cy="{c + 84}" r="10" fill="#ffffff" opacity="0.25"/>',
            f'<circle cx="{c + 104}" cy="{c + 54}" r="6" fill="#ffffff" opacity="0.2"/>']
    for k in range(12):
        a = math.radians(k * 30)
        body.append(f'<circle cx="{num(c + math.cos(a) * (r - 13))}" cy="{num(c + math.sin(a) * (r - 13))}" r="5" '
                    f'fill="{BRASS[0]}" {stroke(2, BRASS_EDGE)}/>')
    body += [sparkle(c + 150, c - 150, 20), sparkle(c - 160, c + 130, 14), sparkle(c - 130, c - 168, 10)]
    write("countdown_backing", w, h, defs, body, scale=0.84)


def praise_banner():
    """The banner of Mirelda's short cheer: plum cloth with brass edges and folded tails; stretch across only."""
    w, h = 760, 220
    defs = [lin("cloth", [(0, PLUM[0]), (0.55, PLUM[1]), (1, PLUM[2])]),
            lin("tail", [(0, PLUM[2]), (1, PLUM[3])]),
            lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            lin("gloss", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)]),
            shadow_filter("drop", blur=8, dy=9, opacity=0.5)]
    top, bot = 40, 170
    body = ['<g filter="url(#drop)">',
            f'<path d="M8,{top + 30} L120,{top + 30} L120,{bot + 24} L8,{bot + 24} L48,{(top + bot) / 2 + 27} Z" '
            f'fill="url(#tail)" {stroke(6)}/>',
            f'<path d="M{w - 8},{top + 30} L{w - 120},{top + 30} L{w - 120},{bot + 24} L{w - 8},{bot + 24} '
            f'L{w - 48},{(top + bot) / 2 + 27} Z" fill="url(#tail)" {stroke(6)}/>',
            f'<path d="M96,{bot} L120,{bot + 24} L120,{bot} Z" fill="{PLUM[3]}"/>',
            f'<path d="M{w - 96},{bot} L{w - 120},{bot + 24} L{w - 120},{bot} Z" fill="{PLUM[3]}"/>',
            f'<rect x="80" y="{top}" width="{w - 160}" height="{bot - top}" rx="18" fill="url(#cloth)" {stroke(6)}/>',
            '</g>',
            f'<rect x="90" y="{top + 12}" width="{w - 180}" height="8" rx="4" fill="url(#brass)"/>',
            f'<rect x="90" y="{bot - 20}" width="{w - 180}" height="8" rx="4" fill="url(#brass)"/>',
            f'<rect x="96" y="{top + 24}" width="{w - 192}" height="34" rx="14" fill="url(#gloss)"/>',
            f'<path d="{star(80, top + 4, 22, 9)}" fill="{AMBER[0]}" {stroke(3.5, AMBER[3])}/>',
            f'<path d="{star(w - 80, top + 4, 22, 9)}" fill="{AMBER[0]}" {stroke(3.5, AMBER[3])}/>']
    write("praise_banner", w, h, defs, body, border=[170, 60, 170, 60])


def praise_burst():
    """Stars and twinkles thrown around the cheer; it turns slowly behind the banner."""
    w = h = 640
    c = 320
    defs = [rad("glow", [(0, GLOW, 0.55), (0.5, GLOW, 0.18), (1, GLOW, 0)])]
    body = [f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#glow)"/>']
    for k in range(10):
        a = math.radians(k * 36 + 8)
        rr = 250 if k % 2 == 0 else 196
        x, y = c + math.cos(a) * rr, c + math.sin(a) * rr
        if k % 3 == 0:
            body.append(f'<path d="{star(x, y, 26, 10.5, rot=k * 17)}" fill="{AMBER[0]}" {stroke(3.5, AMBER[3])}/>')
        else:
            body.append(sparkle(x, y, 22 if k % 2 else 16))
    for k in range(14):
        a = math.radians(k * 25.7 + 20)
        body.append(f'<circle cx="{num(c + math.cos(a) * 286)}" cy="{num(c + math.sin(a) * 286)}" r="{4 + k % 3 * 2}" '
                    f'fill="{SPARK}" opacity="0.8"/>')
    write("praise_burst", w, h, defs, body, scale=0.66)


def window_icon():
    """The game's window icon: Mirelda's hat with its flask buckle on a night-blue tile."""
    w = h = 256
    defs = [lin("night", [(0, "#2a1a52"), (1, "#170e2e")]),
            lin("hat", [(0, PLUM[0]), (0.6, PLUM[1]), (1, PLUM[2])], x2=1, y2=0.3),
            lin("brim", [(0, PLUM[1]), (1, PLUM[3])]),
            lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            rad("potion", [(0, "#e8ffc0"), (0.35, GREEN[1]), (1, GREEN[3])], cx=0.4, cy=0.35, r=0.7),
            rad("glow", [(0, "#b6ff8a", 0.7), (1, "#8dff9a", 0)]),
            rad("moon", [(0, GLOW, 0.35), (1, GLOW, 0)])]
    body = [f'<rect x="6" y="6" width="244" height="244" rx="56" fill="url(#night)" {stroke(6, BRASS[2])}/>',
            '<circle cx="186" cy="66" r="60" fill="url(#moon)"/>',
            sparkle(196, 62, 14), sparkle(50, 70, 9), sparkle(214, 148, 7),
            f'<ellipse cx="128" cy="192" rx="104" ry="28" transform="rotate(-5 128 192)" fill="url(#brim)" {stroke(5)}/>',
            f'<path d="M64,190 C76,140 96,84 122,54 C140,34 170,30 190,44 C170,44 150,56 146,80 C144,120 164,160 '
            f'190,182 Z" fill="url(#hat)" {stroke(5)}/>',
            f'<path d="M68,176 C100,188 160,182 188,166 L184,148 C156,164 104,170 74,158 Z" fill="url(#brass)" '
            f'{stroke(4, BRASS_EDGE)}/>',
            '<circle cx="128" cy="168" r="30" fill="url(#glow)"/>',
            f'<path d="M123,146 L133,146 L133,154 Q146,160 144,172 Q142,184 128,184 Q114,184 112,172 Q110,160 123,154 Z" '
            f'fill="url(#potion)" {stroke(3.5)}/>',
            f'<ellipse cx="122" cy="166" rx="3.5" ry="6" fill="#ffffff" opacity="0.7"/>']
    write("window_icon", w, h, defs, body, scale=0.5)


for pose in ("pointing", "cheering", "thinking", "waving"):
    mirelda(pose)
bubble()
bubble_tail()
arrow()
highlight()
hole()
finger_marks()
countdown_backing()
praise_banner()
praise_burst()
window_icon()
