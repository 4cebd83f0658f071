#!/usr/bin/env python3
"""Writes the reward sprites (wheel of fortune, prizes, reward scroll): tools/art/generate_rewards.py art/sprites/rewards"""
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "out"
os.makedirs(OUT, exist_ok=True)

CREAM = "#fff6dc"
INK = "#2a1550"
NIGHT = "#0a0518"
BRASS = ("#fff0b3", "#e9b64b", "#96621a")
BRASS_EDGE = "#4a2c08"
WOOD = ("#80502f", "#573220", "#3b2116", "#2a160c")
PAPER = ("#fbeecb", "#f0d9a4", "#d9b877")
PLUM = ("#9a6be0", "#6339b0", "#4f2a96", "#2a1550")
AMBER = ("#ffe07a", "#ffa723", "#e8820e", "#8a4a08")
RED = ("#ff8a8f", "#e8394f", "#c4213d", "#5a0f22")
GREEN = ("#a6ef6a", "#45b543", "#2f9440", "#1c5c2a")
GLOW = "#ffd98a"


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = [f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">']
    for st in stops:
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        s.append(f'  <stop offset="{num(st[0])}" stop-color="{st[1]}"{op}/>')
    s.append("</linearGradient>")
    return "\n".join(s)


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, units=""):
    u = f' gradientUnits="{units}"' if units else ""
    s = [f'<radialGradient id="{id_}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{u}>']
    for st in stops:
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        s.append(f'  <stop offset="{num(st[0])}" stop-color="{st[1]}"{op}/>')
    s.append("</radialGradient>")
    return "\n".join(s)


def shadow(id_, w, h, blur=8, dy=9, opacity=0.5, color=NIGHT):
    """Soft drop shadow: blur + offset + merge (rsvg of Debian 12 drops feDropShadow)."""
    return "\n".join([
        f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
        'color-interpolation-filters="sRGB">',
        f'  <feGaussianBlur in="SourceAlpha" stdDeviation="{num(blur)}"/>',
        f'  <feOffset dy="{num(dy)}" result="drop"/>',
        f'  <feFlood flood-color="{color}" flood-opacity="{num(opacity)}"/>',
        '  <feComposite in2="drop" operator="in"/>',
        '  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
        '</filter>'])


def blur(id_, w, h, amount):
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
            f'<feGaussianBlur stdDeviation="{num(amount)}"/></filter>')


def write(name, w, h, defs, body):
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">']
    if defs:
        lines += ["<defs>"] + list(defs) + ["</defs>"]
    lines += body + ["</svg>"]
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write("\n".join(lines) + "\n")


def polar(cx, cy, r, deg):
    """A point at `deg` clockwise from the top."""
    a = math.radians(deg - 90)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def sector(cx, cy, r0, r1, a0, a1):
    x0, y0 = polar(cx, cy, r1, a0)
    x1, y1 = polar(cx, cy, r1, a1)
    x2, y2 = polar(cx, cy, r0, a1)
    x3, y3 = polar(cx, cy, r0, a0)
    return (f"M{num(x0)} {num(y0)}A{r1} {r1} 0 0 1 {num(x1)} {num(y1)}"
            f"L{num(x2)} {num(y2)}A{r0} {r0} 0 0 0 {num(x3)} {num(y3)}z")


def ring(cx, cy, r0, r1):
    return (f"M{cx - r1} {cy}a{r1} {r1} 0 1 0 {2 * r1} 0a{r1} {r1} 0 1 0 {-2 * r1} 0z"
            f"M{cx - r0} {cy}a{r0} {r0} 0 1 1 {2 * r0} 0a{r0} {r0} 0 1 1 {-2 * r0} 0z")


# ---------------------------------------------------------------- the wheel
W = 820
C = W / 2
R_RIM, R_BONUS, R_SEP, R_INNER, R_HUB = 396, 372, 290, 278, 74


def wheel_board():
    """The turning wheel: a brass rim, the outer bonus ring of dark wood and the inner ring of parchment and plum.
    Slot i is centred i x 45 degrees clockwise from the top."""
    defs = [
        rad("brass", [(0.86, BRASS[2]), (0.93, BRASS[1]), (0.97, BRASS[0]), (1, BRASS[2])]),
        lin("brassLin", [(0, BRASS[0]), (0.45, BRASS[1]), (1, BRASS[2])]),
        rad("woodA", [(0.76, WOOD[1]), (1, WOOD[2])], cx=C, cy=C, r=R_BONUS, units="userSpaceOnUse"),
        rad("woodB", [(0.76, "#6a3d26"), (1, WOOD[1])], cx=C, cy=C, r=R_BONUS, units="userSpaceOnUse"),
        rad("paper", [(0.25, PAPER[0]), (0.8, PAPER[1]), (1, PAPER[2])], cx=C, cy=C, r=R_INNER,
            units="userSpaceOnUse"),
        rad("plum", [(0.25, PLUM[0]), (0.8, PLUM[1]), (1, PLUM[2])], cx=C, cy=C, r=R_INNER, units="userSpaceOnUse"),
        rad("depth", [(0.0, "#000", 0), (0.82, "#000", 0), (1, NIGHT, 0.35)]),
        lin("gloss", [(0, "#fff", 0.3), (0.5, "#fff", 0)], x2=0.6, y2=1),
        shadow("shadow", W, W, blur=10, dy=12, opacity=0.55),
    ]
    body = [f'<circle cx="{C}" cy="{C}" r="{R_RIM}" fill="url(#brass)" stroke="{BRASS_EDGE}" stroke-width="6" '
            'filter="url(#shadow)"/>']
    for i in range(8):
        a0, a1 = i * 45 - 22.5, i * 45 + 22.5
        body.append(f'<path d="{sector(C, C, R_SEP, R_BONUS, a0, a1)}" fill="url(#{"woodA" if i % 2 else "woodB"})"/>')
        body.append(f'<path d="{sector(C, C, R_HUB, R_INNER, a0, a1)}" fill="url(#{"plum" if i % 2 else "paper"})"/>')
    # wood grain on the bonus ring: thin arcs
    for k in range(6):
        r = R_SEP + 10 + k * 12
        body.append(f'<circle cx="{C}" cy="{C}" r="{r}" fill="none" stroke="#1a0d06" stroke-width="1.5" '
                    f'opacity="{num(0.18 + 0.04 * (k % 2))}" stroke-dasharray="{40 + 9 * k} {18 + 5 * k}"/>')
    # the brass band between the rings
    body.append(f'<path d="{ring(C, C, R_INNER, R_SEP)}" fill="url(#brassLin)" fill-rule="evenodd" '
                f'stroke="{BRASS_EDGE}" stroke-width="3"/>')
    body.append(f'<circle cx="{C}" cy="{C}" r="{R_BONUS}" fill="none" stroke="{BRASS_EDGE}" stroke-width="4"/>')
    # spokes: brass strips on every boundary, with rivets
    for i in range(8):
        a = i * 45 + 22.5
        x0, y0 = polar(C, C, R_HUB - 4, a)
        x1, y1 = polar(C, C, R_BONUS, a)
        body.append(f'<path d="M{num(x0)} {num(y0)}L{num(x1)} {num(y1)}" stroke="{BRASS_EDGE}" stroke-width="12" '
                    'stroke-linecap="round"/>')
        body.append(f'<path d="M{num(x0)} {num(y0)}L{num(x1)} {num(y1)}" stroke="url(#brassLin)" stroke-width="7" '
                    'stroke-linecap="round"/>')
        for r in (R_SEP - 6, R_RIM - 12):
            x, y = polar(C, C, r, a)
            body.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="7" fill="{BRASS[1]}" stroke="{BRASS_EDGE}" '
                        'stroke-width="2.5"/>')
            body.append(f'<circle cx="{num(x - 2)}" cy="{num(y - 2)}" r="2.5" fill="{BRASS[0]}"/>')
    # little glowing lamps round the rim, one in the middle of every slot
    for i in range(8):
        x, y = polar(C, C, R_RIM - 12, i * 45)
        body.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="9" fill="{GLOW}" stroke="{AMBER[3]}" stroke-width="2"/>')
        body.append(f'<circle cx="{num(x - 2.5)}" cy="{num(y - 2.5)}" r="3.5" fill="#fff"/>')
    body.append(f'<circle cx="{C}" cy="{C}" r="{R_INNER}" fill="url(#depth)"/>')
    body.append(f'<circle cx="{C}" cy="{C}" r="{R_RIM - 4}" fill="url(#gloss)" opacity=".5"/>')
    write("wheel_board", W, W, defs, body)


def wheel_bonus_shade():
    """Darkens the bonus ring after a free spin: the outer ring only."""
    body = [f'<path d="{ring(C, C, R_SEP, R_BONUS)}" fill="{NIGHT}" fill-rule="evenodd" opacity=".62"/>']
    write("wheel_bonus_shade", W, W, [], body)


def wheel_bonus_marker():
    """A warm glow round the bonus ring: the advert spin pays it too."""
    defs = [blur("soft", W, W, 9)]
    mid = (R_SEP + R_BONUS) / 2
    body = [
        f'<circle cx="{C}" cy="{C}" r="{R_BONUS + 8}" fill="none" stroke="{GLOW}" stroke-width="18" opacity=".85" '
        'filter="url(#soft)"/>',
        f'<circle cx="{C}" cy="{C}" r="{R_SEP - 4}" fill="none" stroke="{GLOW}" stroke-width="10" opacity=".6" '
        'filter="url(#soft)"/>',
        f'<circle cx="{C}" cy="{C}" r="{num(mid)}" fill="none" stroke="#fff3c4" stroke-width="3" '
        'stroke-dasharray="6 22" opacity=".8"/>',
    ]
    write("wheel_bonus_marker", W, W, defs, body)


def wheel_hub():
    s = 240
    c = s / 2
    defs = [
        rad("brass", [(0, BRASS[0]), (0.55, BRASS[1]), (1, BRASS[2])], cx=0.38, cy=0.32, r=0.75),
        rad("gem", [(0, "#e6d2ff"), (0.35, PLUM[0]), (1, PLUM[3])], cx=0.4, cy=0.35, r=0.7),
        shadow("shadow", s, s, blur=6, dy=7, opacity=0.55),
    ]
    body = [f'<circle cx="{c}" cy="{c}" r="84" fill="url(#brass)" stroke="{BRASS_EDGE}" stroke-width="6" '
            'filter="url(#shadow)"/>',
            f'<circle cx="{c}" cy="{c}" r="66" fill="none" stroke="{BRASS[2]}" stroke-width="4"/>']
    for k in range(8):
        x, y = polar(c, c, 75, k * 45 + 22.5)
        body.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="4.5" fill="{BRASS[2]}"/>')
    gem = " ".join(f"{num(polar(c, c, 40, k * 45)[0])} {num(polar(c, c, 40, k * 45)[1])}" for k in range(8))
    body += [f'<polygon points="{gem}" fill="url(#gem)" stroke="{PLUM[3]}" stroke-width="4" stroke-linejoin="round"/>',
             f'<path d="M{c - 18} {c - 22}L{c - 4} {c - 30}L{c + 2} {c - 14}z" fill="#fff" opacity=".7"/>']
    write("wheel_hub", s, s, defs, body)


def wheel_pointer():
    """The brass pointer over the top of the wheel, its tip pointing down at the slot that wins."""
    w, h = 180, 230
    cx = w / 2
    defs = [
        lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])], x2=1, y2=0.3),
        rad("gem", [(0, "#ffd0d4"), (0.4, RED[1]), (1, RED[3])], cx=0.4, cy=0.35, r=0.7),
        shadow("shadow", w, h, blur=6, dy=8, opacity=0.6),
    ]
    tip = 212
    path = (f"M{cx} {tip}L{cx - 46} 96Q{cx - 70} 56 {cx - 46} 30Q{cx} -2 {cx + 46} 30Q{cx + 70} 56 {cx + 46} 96z")
    body = [
        f'<path d="{path}" fill="url(#brass)" stroke="{BRASS_EDGE}" stroke-width="7" stroke-linejoin="round" '
        'filter="url(#shadow)"/>',
        f'<path d="M{cx} {tip - 26}L{cx - 22} 110M{cx} {tip - 26}L{cx + 22} 110" stroke="{BRASS[2]}" '
        'stroke-width="4" stroke-linecap="round" opacity=".7"/>',
        f'<circle cx="{cx}" cy="62" r="28" fill="url(#gem)" stroke="{RED[3]}" stroke-width="5"/>',
        f'<path d="M{cx - 14} 52Q{cx - 8} 42 {cx + 2} 42" stroke="#fff" stroke-width="5" fill="none" '
        'stroke-linecap="round" opacity=".75"/>',
    ]
    write("wheel_pointer", w, h, defs, body)


def wheel_stand():
    """The wooden easel that holds the wheel, seen below and behind it."""
    w, h = 640, 520
    defs = [
        lin("leg", [(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])], x2=1, y2=0),
        lin("plank", [(0, WOOD[0]), (1, WOOD[2])]),
        lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
        shadow("shadow", w, h, blur=9, dy=10, opacity=0.6),
    ]
    body = ['<g filter="url(#shadow)">',
            f'<path d="M280 40L130 470H190L312 60z" fill="url(#leg)" stroke="{WOOD[3]}" stroke-width="6" '
            'stroke-linejoin="round"/>',
            f'<path d="M360 40L510 470H450L328 60z" fill="url(#leg)" stroke="{WOOD[3]}" stroke-width="6" '
            'stroke-linejoin="round"/>',
            f'<rect x="60" y="440" width="520" height="58" rx="14" fill="url(#plank)" stroke="{WOOD[3]}" '
            'stroke-width="6"/>',
            '</g>',
            f'<path d="M80 456H560" stroke="{WOOD[0]}" stroke-width="4" opacity=".6" stroke-linecap="round"/>',
            f'<rect x="180" y="330" width="280" height="26" rx="10" fill="url(#brass)" stroke="{BRASS_EDGE}" '
            'stroke-width="4"/>']
    for x in (200, 440, 110, 530):
        y = 343 if x in (200, 440) else 469
        body.append(f'<circle cx="{x}" cy="{y}" r="8" fill="{BRASS[1]}" stroke="{BRASS_EDGE}" stroke-width="3"/>')
    write("wheel_stand", w, h, defs, body)


# ---------------------------------------------------------------- prizes
P = 160


def coin(cx, cy, r, tilt=1.0, uid="c"):
    """A gold coin with its rim and star, `tilt` squashing it vertically."""
    ry = r * tilt
    return [
        f'<ellipse cx="{num(cx)}" cy="{num(cy + r * 0.14)}" rx="{num(r)}" ry="{num(ry)}" fill="{AMBER[3]}"/>',
        f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(r)}" ry="{num(ry)}" fill="url(#amber)" '
        f'stroke="{AMBER[3]}" stroke-width="4"/>',
        f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(r * 0.7)}" ry="{num(ry * 0.7)}" fill="none" '
        'stroke="#fff1b8" stroke-width="3" opacity=".8"/>',
        f'<path d="M{num(cx - r * 0.62)} {num(cy - ry * 0.3)}A{num(r * 0.7)} {num(ry * 0.7)} 0 0 1 '
        f'{num(cx - r * 0.1)} {num(cy - ry * 0.7)}" fill="none" stroke="#fff" stroke-width="3.5" '
        'stroke-linecap="round" opacity=".75"/>',
        f'<path d="{star(cx, cy, r * 0.34, ry * 0.34)}" fill="#b9660b"/>',
    ]


def star(cx, cy, rx, ry):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        f = 1 if k % 2 == 0 else 0.45
        pts.append(f"{num(cx + rx * f * math.cos(a))} {num(cy + ry * f * math.sin(a))}")
    return "M" + " ".join(pts) + "z"


def stack(cx, base, r, n):
    out = []
    for k in range(n):
        y = base - k * r * 0.34
        out += [f'<ellipse cx="{num(cx)}" cy="{num(y + r * 0.12)}" rx="{num(r)}" ry="{num(r * 0.42)}" '
                f'fill="{AMBER[3]}"/>',
                f'<rect x="{num(cx - r)}" y="{num(y)}" width="{num(2 * r)}" height="{num(r * 0.14)}" fill="{AMBER[2]}"/>',
                f'<ellipse cx="{num(cx)}" cy="{num(y)}" rx="{num(r)}" ry="{num(r * 0.42)}" fill="url(#amber)" '
                f'stroke="{AMBER[3]}" stroke-width="3.5"/>',
                f'<ellipse cx="{num(cx)}" cy="{num(y)}" rx="{num(r * 0.68)}" ry="{num(r * 0.27)}" fill="none" '
                'stroke="#fff1b8" stroke-width="2.5" opacity=".7"/>']
    return out


def prize(name, parts, extra_defs=()):
    defs = [lin("amber", [(0, AMBER[0]), (0.5, AMBER[1]), (1, AMBER[2])]),
            shadow("shadow", P, P, blur=3.5, dy=5, opacity=0.55)] + list(extra_defs)
    write(name, P, P, defs, ['<g filter="url(#shadow)">'] + parts + ["</g>"])


def prizes():
    prize("prize_coins_small", coin(58, 92, 34, 1, "a") + coin(102, 80, 36, 1, "b"))
    prize("prize_coins_medium", stack(66, 124, 40, 4) + coin(112, 88, 34))
    prize("prize_coins_large", stack(46, 130, 32, 5) + stack(112, 132, 32, 3) + stack(80, 138, 34, 2)
          + coin(84, 50, 30))
    chest = [
        f'<path d="M22 78Q22 34 80 34T138 78Z" fill="url(#lid)" stroke="{WOOD[3]}" stroke-width="6" '
        'stroke-linejoin="round"/>',
        f'<rect x="22" y="74" width="116" height="66" rx="8" fill="url(#box)" stroke="{WOOD[3]}" stroke-width="6"/>',
        f'<path d="M22 90H138" stroke="url(#band)" stroke-width="12"/>',
        f'<path d="M48 38V140M112 38V140" stroke="url(#band)" stroke-width="10"/>',
        f'<rect x="66" y="80" width="28" height="34" rx="6" fill="url(#band)" stroke="{BRASS_EDGE}" stroke-width="4"/>',
        f'<circle cx="80" cy="94" r="5" fill="{BRASS_EDGE}"/>',
    ] + coin(46, 30, 17) + coin(80, 22, 19) + coin(114, 32, 16)
    prize("prize_chest", chest, [lin("lid", [(0, WOOD[0]), (1, WOOD[1])]), lin("box", [(0, WOOD[1]), (1, WOOD[2])]),
                                 lin("band", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])])
    noads = [
        f'<rect x="18" y="38" width="100" height="76" rx="14" fill="url(#screen)" stroke="{PLUM[3]}" '
        'stroke-width="7"/>',
        f'<path d="M56 58L86 76L56 94z" fill="{CREAM}" stroke="{CREAM}" stroke-width="5" stroke-linejoin="round"/>',
        f'<path d="M26 116L112 34" stroke="{RED[3]}" stroke-width="16" stroke-linecap="round"/>',
        f'<path d="M26 116L112 34" stroke="{RED[1]}" stroke-width="9" stroke-linecap="round"/>',
        # the hourglass: time without adverts
        f'<path d="M104 82H146M104 148H146M108 82Q108 108 125 115Q108 122 108 148M142 82Q142 108 125 115'
        f'Q142 122 142 148" fill="url(#glass)" stroke="{BRASS[2]}" stroke-width="6" stroke-linejoin="round" '
        'stroke-linecap="round"/>',
        '<path d="M113 140Q113 128 125 123Q137 128 137 140z" fill="#ffd05a"/>',
        '<path d="M116 92H134L125 106z" fill="#ffd05a"/>',
    ]
    prize("prize_noads", noads, [lin("screen", [(0, PLUM[0]), (1, PLUM[2])]),
                                 lin("glass", [(0, "#fff", 0.55), (1, "#c9b6ff", 0.35)], x2=1, y2=0)])


# ---------------------------------------------------------------- reward scroll and small parts
def scroll_rolled():
    """The rolled-up reward scroll, sealed with red wax, that shakes before it opens."""
    w, h = 520, 260
    defs = [
        lin("paper", [(0, "#fff8e2"), (0.35, PAPER[0]), (0.75, PAPER[1]), (1, "#c9a15e")]),
        lin("end", [(0, PAPER[2]), (1, "#a67c3d")], x2=1, y2=0),
        lin("knob", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
        lin("ribbon", [(0, "#e8506c"), (1, "#9c1f3a")]),
        rad("wax", [(0, "#ff7b7b"), (0.6, RED[2]), (1, RED[3])], cx=0.4, cy=0.35, r=0.7),
        shadow("shadow", w, h, blur=8, dy=10, opacity=0.55),
    ]
    body = ['<g filter="url(#shadow)">',
            f'<rect x="58" y="70" width="404" height="120" rx="20" fill="url(#paper)" stroke="#8a6330" '
            'stroke-width="5"/>',
            f'<ellipse cx="462" cy="130" rx="26" ry="60" fill="url(#end)" stroke="#8a6330" stroke-width="5"/>',
            '<ellipse cx="462" cy="130" rx="12" ry="30" fill="none" stroke="#8a6330" stroke-width="3" opacity=".6"/>',
            f'<rect x="20" y="112" width="46" height="36" rx="10" fill="url(#knob)" stroke="{BRASS_EDGE}" '
            'stroke-width="4"/>',
            f'<rect x="482" y="112" width="30" height="36" rx="10" fill="url(#knob)" stroke="{BRASS_EDGE}" '
            'stroke-width="4"/>',
            '</g>',
            '<path d="M80 92H440M80 168H440" stroke="#8a6330" stroke-width="2" opacity=".35"/>',
            f'<path d="M236 70H284V190H236z" fill="url(#ribbon)"/>',
            f'<path d="M246 186L232 236L252 222L262 240L272 186z" fill="#9c1f3a" stroke="{RED[3]}" stroke-width="3" '
            'stroke-linejoin="round"/>',
            f'<circle cx="260" cy="130" r="40" fill="url(#wax)" stroke="{RED[3]}" stroke-width="5"/>',
            f'<path d="{star(260, 130, 20, 20)}" fill="{RED[3]}" opacity=".55"/>',
            '<path d="M238 114Q246 100 262 98" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round" '
            'opacity=".55"/>']
    write("scroll_rolled", w, h, defs, body)


def spinner():
    """The turning ring that stands for a waiting advert on a button."""
    s = 112
    c = s / 2
    defs = [shadow("shadow", s, s, blur=2.5, dy=3, opacity=0.5, color="#1a0c33")]
    x0, y0 = polar(c, c, 36, 20)
    x1, y1 = polar(c, c, 36, 300)
    body = [f'<g filter="url(#shadow)"><path d="M{num(x0)} {num(y0)}A36 36 0 1 1 {num(x1)} {num(y1)}" fill="none" '
            f'stroke="{CREAM}" stroke-width="11" stroke-linecap="round"/>',
            f'<circle cx="{num(polar(c, c, 36, 340)[0])}" cy="{num(polar(c, c, 36, 340)[1])}" r="6" fill="{CREAM}"/>'
            '</g>']
    write("spinner", s, s, defs, body)


def medallion():
    """The amber disc that carries a charge's icon on the charge reward panel."""
    s = 280
    c = s / 2
    defs = [rad("face", [(0, AMBER[0]), (0.6, AMBER[1]), (1, AMBER[2])], cx=0.4, cy=0.35, r=0.75),
            rad("rim", [(0.86, BRASS[2]), (0.93, BRASS[0]), (1, BRASS[2])]),
            shadow("shadow", s, s, blur=8, dy=10, opacity=0.55)]
    body = [f'<circle cx="{c}" cy="{c}" r="118" fill="url(#rim)" stroke="{BRASS_EDGE}" stroke-width="6" '
            'filter="url(#shadow)"/>',
            f'<circle cx="{c}" cy="{c}" r="100" fill="url(#face)" stroke="{AMBER[3]}" stroke-width="5"/>',
            f'<circle cx="{c}" cy="{c}" r="86" fill="none" stroke="#fff1b8" stroke-width="3" opacity=".6"/>',
            f'<path d="M{c - 70} {c - 30}A76 76 0 0 1 {c - 20} {c - 76}" fill="none" stroke="#fff" stroke-width="7" '
            'stroke-linecap="round" opacity=".6"/>']
    write("medallion", s, s, defs, body)


def mystery():
    """The veiled gift of a calendar day: a plum seal with a brass question mark, drawn as strokes."""
    s = 280
    c = s / 2
    defs = [rad("face", [(0, PLUM[0]), (0.6, PLUM[1]), (1, PLUM[3])], cx=0.4, cy=0.35, r=0.75),
            rad("rim", [(0.86, BRASS[2]), (0.93, BRASS[0]), (1, BRASS[2])]),
            lin("mark", [(0, BRASS[0]), (0.55, BRASS[1]), (1, BRASS[2])]),
            shadow("shadow", s, s, blur=8, dy=10, opacity=0.55),
            shadow("inner", s, s, blur=3, dy=4, opacity=0.6, color="#1a0c33")]
    hook = (f"M{c - 34} {c - 34}C{c - 34} {c - 70} {c + 36} {c - 72} {c + 36} {c - 30}"
            f"C{c + 36} {c - 2} {c} {c - 4} {c} {c + 26}")
    body = [f'<circle cx="{c}" cy="{c}" r="118" fill="url(#rim)" stroke="{BRASS_EDGE}" stroke-width="6" '
            'filter="url(#shadow)"/>',
            f'<circle cx="{c}" cy="{c}" r="100" fill="url(#face)" stroke="{PLUM[3]}" stroke-width="5"/>',
            f'<circle cx="{c}" cy="{c}" r="86" fill="none" stroke="{PLUM[0]}" stroke-width="3" opacity=".7"/>',
            f'<g filter="url(#inner)"><path d="{hook}" fill="none" stroke="{BRASS_EDGE}" stroke-width="30" '
            'stroke-linecap="round"/>',
            f'<circle cx="{c}" cy="{c + 62}" r="17" fill="{BRASS_EDGE}"/>',
            f'<path d="{hook}" fill="none" stroke="url(#mark)" stroke-width="20" stroke-linecap="round"/>',
            f'<circle cx="{c}" cy="{c + 62}" r="11" fill="url(#mark)"/></g>',
            f'<path d="M{c - 70} {c - 30}A76 76 0 0 1 {c - 20} {c - 76}" fill="none" stroke="#fff" stroke-width="7" '
            'stroke-linecap="round" opacity=".45"/>']
    write("mystery", s, s, defs, body)


wheel_board()
wheel_bonus_shade()
wheel_bonus_marker()
wheel_hub()
wheel_pointer()
wheel_stand()
prizes()
scroll_rolled()
spinner()
medallion()
mystery()
print("reward sprites written")
