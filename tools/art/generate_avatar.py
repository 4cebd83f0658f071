#!/usr/bin/env python3
"""Writes the apprentice portraits and the avatar catalogue:
tools/art/generate_avatar.py art/sprites/avatar assets/GameData/AvatarData/avatar_staff_Data_.json

Every layer of a portrait is a 400 by 400 canvas drawn over the others in this order: background, head, hair, eyes,
brows, lips, accessory. Faces share one frame (eyes on y 222, mouth on y 292, hairline at y 130), so any hair, eyes,
brows, lips and accessory sit well on any head. Face features also get a close-up icon for the outfit list.
"""
import json
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "out"
CATALOGUE = sys.argv[2] if len(sys.argv) > 2 else os.path.join(OUT, "avatar_staff_Data_.json")
GROUP = "avatar"
os.makedirs(OUT, exist_ok=True)

S = 400
# Layers are drawn on a 400 canvas and rasterised at 256, the size the portraits are shown at.
LAYER = 256
# Face features are drawn in their own boxes of the canvas (x, y, width, height): the portrait places them there.
EYE_BOX = (120, 176, 160, 92)
BROW_BOX = (120, 152, 160, 64)
LIP_BOX = (160, 262, 80, 68)
# Every hair style stays inside this box of the canvas, where the portrait places the hair.
HAIR_BOX = (64, 44, 272, 320)
FEATURE_SCALE = 1.2
INK = "#2a1550"
NIGHT = "#0a0518"
CREAM = "#fff6dc"
BRASS = ("#fff0b3", "#e9b64b", "#96621a")
BRASS_EDGE = "#4a2c08"
PLUM = ("#9a6be0", "#6339b0", "#4f2a96", "#2a1550")
BROW_INK = "#3b2116"
LIP = ("#d9727a", "#a8434f")

EYE_L, EYE_R, EYE_Y = 160, 240, 222
MOUTH_Y = 292


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = [f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">']
    for st in stops:
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        s.append(f'<stop offset="{num(st[0])}" stop-color="{st[1]}"{op}/>')
    return "".join(s) + "</linearGradient>"


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = [f'<radialGradient id="{id_}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}">']
    for st in stops:
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        s.append(f'<stop offset="{num(st[0])}" stop-color="{st[1]}"{op}/>')
    return "".join(s) + "</radialGradient>"


def soft(id_, amount):
    return (f'<filter id="{id_}" filterUnits="userSpaceOnUse" x="0" y="0" width="{S}" height="{S}">'
            f'<feGaussianBlur stdDeviation="{num(amount)}"/></filter>')


def shade(hex_, k):
    """The colour darkened (k < 1) or lightened (k > 1)."""
    r, g, b = (int(hex_[i:i + 2], 16) for i in (1, 3, 5))
    if k < 1:
        r, g, b = (int(c * k) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (k - 1)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def write(name, defs, body, box=(0, 0, S, S), size=None):
    w, h = size or ((LAYER, LAYER) if box == (0, 0, S, S) else (box[2], box[3]))
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
             f'viewBox="{box[0]} {box[1]} {box[2]} {box[3]}">']
    if defs:
        lines += ["<defs>"] + list(defs) + ["</defs>"]
    lines += list(body) + ["</svg>"]
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return f"{GROUP}/{name}"


# ---------------------------------------------------------------- backgrounds
def stars(points, r=3.2, color=CREAM):
    out = []
    for x, y, k in points:
        rr = r * k
        out.append(f'<path d="M{x} {y - rr * 2.4}L{x + rr * .6} {y - rr * .6}L{x + rr * 2.4} {y}'
                   f'L{x + rr * .6} {y + rr * .6}L{x} {y + rr * 2.4}L{x - rr * .6} {y + rr * .6}'
                   f'L{x - rr * 2.4} {y}L{x - rr * .6} {y - rr * .6}z" fill="{color}" opacity="{num(.55 + .3 * k)}"/>')
    return out


SKY_STARS = [(52, 70, .9), (118, 40, .6), (300, 58, 1), (352, 118, .7), (70, 160, .5), (338, 200, .6),
             (40, 300, .7), (364, 300, .5), (210, 30, .5)]


def background(kind):
    defs = [soft("bgBlur", 14)]
    clip = f'<clipPath id="bgClip"><rect x="8" y="8" width="{S - 16}" height="{S - 16}" rx="56"/></clipPath>'
    defs.append(clip)
    body = []
    if kind == "night":
        defs.append(lin("sky", [(0, "#170e2e"), (0.6, "#35205e"), (1, "#4a2a63")]))
        body += [f'<rect width="{S}" height="{S}" fill="url(#sky)"/>'] + stars(SKY_STARS)
        body.append('<circle cx="318" cy="92" r="34" fill="#ffe9a8"/><circle cx="334" cy="80" r="30" fill="#2a1a4c"/>')
    elif kind == "window":
        defs += [lin("wall", [(0, "#2a1a4c"), (1, "#1b1034")]), lin("glass", [(0, "#1d2a5e"), (1, "#4c3a8e")])]
        body.append(f'<rect width="{S}" height="{S}" fill="url(#wall)"/>')
        for row in range(8):
            y = row * 52
            off = 0 if row % 2 else 40
            for col in range(-1, 6):
                body.append(f'<rect x="{off + col * 80 + 3}" y="{y + 3}" width="74" height="46" rx="6" '
                            'fill="#b79bff" opacity="0.06"/>')
        body.append('<path d="M60 400V170a140 140 0 0 1 280 0V400z" fill="#4a2c08"/>')
        body.append('<path d="M76 400V172a124 124 0 0 1 248 0V400z" fill="url(#glass)"/>')
        body += stars([(130, 120, .8), (262, 96, .6), (290, 170, .9), (120, 210, .5)])
        body.append('<circle cx="236" cy="140" r="26" fill="#ffe9a8" opacity="0.9"/>')
        body.append('<path d="M200 50V400M76 240H324" stroke="#4a2c08" stroke-width="10"/>')
    elif kind == "shelves":
        defs += [lin("wood", [(0, "#573220"), (1, "#2a160c")]), rad("lamp", [(0, "#ffd98a", .55), (1, "#ffd98a", 0)])]
        body.append(f'<rect width="{S}" height="{S}" fill="#24163f"/>')
        body.append(f'<circle cx="200" cy="180" r="220" fill="url(#lamp)"/>')
        for y in (120, 260):
            body.append(f'<rect x="0" y="{y}" width="{S}" height="18" fill="url(#wood)"/>')
        bottles = [(40, 120, "#e8394f"), (92, 120, "#45b543"), (300, 120, "#4aa3ff"), (350, 120, "#ffa723"),
                   (30, 260, "#9a6be0"), (344, 260, "#e8394f"), (300, 260, "#ffe07a")]
        for x, y, c in bottles:
            body.append(f'<path d="M{x - 6} {y - 58}h12v16a20 20 0 1 1 -12 0z" fill="#cfd8ff" opacity="0.35"/>')
            body.append(f'<circle cx="{x}" cy="{y - 22}" r="16" fill="{c}" opacity="0.9"/>')
            body.append(f'<rect x="{x - 7}" y="{y - 66}" width="14" height="10" rx="3" fill="#80502f"/>')
        for x, h, c in ((130, 70, "#6339b0"), (150, 60, "#c4213d"), (168, 76, "#2f9440"), (240, 64, "#e8820e")):
            body.append(f'<rect x="{x}" y="{260 - h}" width="18" height="{h}" rx="3" fill="{c}"/>')
    elif kind == "cauldron":
        defs += [lin("sky2", [(0, "#1b1034"), (1, "#35205e")]), rad("brew", [(0, "#a6ef6a", .8), (1, "#45b543", 0)])]
        body.append(f'<rect width="{S}" height="{S}" fill="url(#sky2)"/>')
        body.append('<ellipse cx="200" cy="360" rx="230" ry="150" fill="url(#brew)"/>')
        for x, y, r in ((70, 300, 14), (110, 250, 9), (320, 280, 16), (290, 220, 8), (60, 200, 6), (350, 170, 10)):
            body.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#c9ffa0" stroke-width="3" '
                        'opacity="0.7"/>')
        body += stars(SKY_STARS[:5], color="#e6ffd0")
    elif kind == "constellation":
        defs.append(rad("deep", [(0, "#3d2a78"), (1, "#120a26")], cy=0.4, r=0.7))
        body.append(f'<rect width="{S}" height="{S}" fill="url(#deep)"/>')
        pts = [(60, 90), (130, 60), (200, 100), (270, 70), (340, 110), (300, 190), (90, 200)]
        body.append('<path d="M' + "L".join(f"{x} {y}" for x, y in pts[:5]) + 'M340 110L300 190M60 90L90 200" '
                    'stroke="#ffe9a8" stroke-width="2" opacity="0.5" fill="none"/>')
        body += stars([(x, y, 1) for x, y in pts], r=3.6, color="#ffe9a8")
        body += stars([(40, 330, .5), (360, 340, .6), (160, 360, .4), (250, 320, .5)])
    elif kind == "aurora":
        defs += [lin("dark", [(0, "#0e0826"), (1, "#2a1a4c")]),
                 lin("band", [(0, "#45b543", 0), (0.5, "#7fe0c0", .7), (1, "#9a6be0", 0)], x2=1, y2=0)]
        body.append(f'<rect width="{S}" height="{S}" fill="url(#dark)"/>')
        body.append('<path d="M-20 150C80 60 160 200 240 110S380 90 420 60V180C340 210 280 160 200 230S40 220 -20 '
                    '260z" fill="url(#band)" filter="url(#bgBlur)"/>')
        body.append('<path d="M-20 250C90 200 180 290 280 230S400 220 420 200V280C320 300 240 270 160 320S20 330 -20 '
                    '340z" fill="url(#band)" opacity="0.6" filter="url(#bgBlur)"/>')
        body += stars(SKY_STARS)
    framed = [f'<g clip-path="url(#bgClip)">'] + body + ['</g>',
              f'<rect x="8" y="8" width="{S - 16}" height="{S - 16}" rx="56" fill="none" stroke="{NIGHT}" '
              'stroke-opacity="0.35" stroke-width="6"/>']
    return write(f"bg_{kind}", defs, framed)


# ---------------------------------------------------------------- heads
SKINS = [("porcelain", "#f7dcc8"), ("peach", "#f2c29b"), ("honey", "#dca06f"), ("bronze", "#b97a4d"),
         ("umber", "#8a5534"), ("ebony", "#5e3822")]

FACE = ("M200 102C258 102 294 146 294 212C294 282 252 336 200 336C148 336 106 282 106 212C106 146 142 102 200 102z")


def head(name, skin):
    dark, deep = shade(skin, .84), shade(skin, .68)
    defs = [rad("skin", [(0, shade(skin, 1.08)), (0.75, skin), (1, dark)], cy=0.42, r=0.62),
            lin("robe", [(0, PLUM[1]), (1, PLUM[3])]), lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            f'<clipPath id="frame"><rect x="8" y="8" width="{S - 16}" height="{S - 16}" rx="56"/></clipPath>']
    body = [
        # robe and collar, inside the portrait's rounded frame
        '<g clip-path="url(#frame)"><path d="M40 400C48 350 100 322 160 314H240C300 322 352 350 360 400z" '
        'fill="url(#robe)"/>',
        f'<path d="M160 314L200 372L240 314" fill="{PLUM[3]}" opacity="0.6"/></g>',
        # neck
        f'<path d="M168 300V336C178 352 222 352 232 336V300z" fill="{dark}"/>',
        f'<path d="M166 340C182 360 218 360 234 340L240 316H160z" fill="{PLUM[0]}" opacity="0.9"/>',
        '<circle cx="200" cy="362" r="11" fill="url(#brass)" stroke="#4a2c08" stroke-width="3"/>',
        # ears
        f'<ellipse cx="106" cy="226" rx="16" ry="26" fill="{dark}"/>',
        f'<ellipse cx="294" cy="226" rx="16" ry="26" fill="{dark}"/>',
        f'<ellipse cx="108" cy="228" rx="7" ry="14" fill="{deep}" opacity="0.5"/>',
        f'<ellipse cx="292" cy="228" rx="7" ry="14" fill="{deep}" opacity="0.5"/>',
        # face
        f'<path d="{FACE}" fill="url(#skin)" stroke="{deep}" stroke-opacity="0.35" stroke-width="3"/>',
        '<ellipse cx="146" cy="266" rx="20" ry="12" fill="#e8394f" opacity="0.16"/>',
        '<ellipse cx="254" cy="266" rx="20" ry="12" fill="#e8394f" opacity="0.16"/>',
        # nose
        f'<path d="M196 240C192 258 190 266 200 270C206 271 210 268 212 264" fill="none" stroke="{deep}" '
        'stroke-width="4" stroke-linecap="round" opacity="0.55"/>',
    ]
    face = one_eye(EYE_L, "round", "#6b4a2a", 0) + one_eye(EYE_R, "round", "#6b4a2a", 1) + brow_paths("soft") + \
        lip_paths("smile")
    write(f"head_{name}_icon", defs, body + face, box=(40, 60, 320, 320), size=(176, 176))
    return write(f"head_{name}", defs, body)


def head_shadow():
    """The plain head that hair and accessories are shown on in the outfit list."""
    light, mid = "#c9b8f0", "#a892dc"
    body = [f'<ellipse cx="106" cy="226" rx="16" ry="26" fill="{mid}"/>',
            f'<ellipse cx="294" cy="226" rx="16" ry="26" fill="{mid}"/>',
            f'<path d="M168 300V336C178 352 222 352 232 336V300z" fill="{mid}"/>',
            f'<path d="{FACE}" fill="{light}" stroke="{PLUM[1]}" stroke-opacity="0.5" stroke-width="3"/>']
    # The same head in the hair's box, so that a hair outfit's picture and this one line up.
    scale = LAYER / S
    write("head_shadow_hair", [], body, box=HAIR_BOX, size=(round(HAIR_BOX[2] * scale), round(HAIR_BOX[3] * scale)))
    return write("head_shadow", [], body)


# ---------------------------------------------------------------- eyes
EYE_COLOURS = [("amber", "#b8731f"), ("moss", "#4f9a3a"), ("sky", "#3a7fd0"), ("violet", "#8a4fd8")]
EYE_SHAPES = ["round", "almond", "sleepy", "sparkle", "wink"]


def one_eye(cx, shape, iris, index):
    y = EYE_Y
    out = []
    if shape == "wink" and index == 1:
        return [f'<path d="M{cx - 22} {y + 2}Q{cx} {y - 14} {cx + 22} {y + 2}" fill="none" stroke="{INK}" '
                'stroke-width="6" stroke-linecap="round"/>']
    rx, ry = {"round": (22, 22), "almond": (25, 15), "sleepy": (23, 17), "sparkle": (24, 26), "wink": (22, 22)}[shape]
    out.append(f'<ellipse cx="{cx}" cy="{y}" rx="{rx}" ry="{ry}" fill="#fffdf6" stroke="{INK}" stroke-width="4"/>')
    ir = min(rx, ry) * (0.78 if shape != "sparkle" else 0.86)
    out.append(f'<circle cx="{cx}" cy="{y + 1}" r="{num(ir)}" fill="{iris}"/>')
    out.append(f'<circle cx="{cx}" cy="{y + 1}" r="{num(ir * .55)}" fill="{NIGHT}"/>')
    out.append(f'<circle cx="{cx - ir * .35}" cy="{y - ir * .35}" r="{num(ir * .28)}" fill="#fff"/>')
    if shape == "sparkle":
        out.append(f'<circle cx="{cx + ir * .35}" cy="{y + ir * .35}" r="{num(ir * .14)}" fill="#fff"/>')
    if shape == "sleepy":
        out.append(f'<path d="M{cx - rx - 2} {y}A{rx + 2} {ry + 2} 0 0 1 {cx + rx + 2} {y}z" fill="{INK}" '
                   'opacity="0.85"/>')
    # the upper lash line
    side = -1 if index == 0 else 1
    out.append(f'<path d="M{cx - rx - 1} {y - 2}Q{cx} {y - ry - 9} {cx + rx + 1} {y - 2}" fill="none" '
               f'stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
    out.append(f'<path d="M{cx + side * rx} {y - 6}l{side * 9} -7" stroke="{INK}" stroke-width="5" '
               'stroke-linecap="round"/>')
    return out


def eyes(shape, colour):
    body = one_eye(EYE_L, shape, colour[1], 0) + one_eye(EYE_R, shape, colour[1], 1)
    return feature(f"eyes_{shape}_{colour[0]}", body, EYE_BOX)


def feature(name, body, box):
    """A face feature in its own box, which is also its close-up in the outfit list."""
    return write(name, [], body, box=box, size=(round(box[2] * FEATURE_SCALE), round(box[3] * FEATURE_SCALE)))


# ---------------------------------------------------------------- brows
BROWS = {
    "soft": "M{a} 192Q{m} 180 {b} 188",
    "arched": "M{a} 196Q{m} 170 {b} 190",
    "straight": "M{a} 188L{b} 186",
    "raised": "M{a} 186Q{m} 168 {b} 178",
    "stern": "M{a} 182L{b} 194",
}


def brow_paths(shape):
    body = []
    for index, cx in enumerate((EYE_L, EYE_R)):
        a, b = (cx - 28, cx + 26) if index == 0 else (cx + 28, cx - 26)
        d = BROWS[shape].format(a=a, m=cx, b=b)
        width = 11 if shape in ("straight", "stern") else 9
        body.append(f'<path d="{d}" fill="none" stroke="{BROW_INK}" stroke-width="{width}" stroke-linecap="round" '
                    'opacity="0.92"/>')
    return body


def brows(shape):
    body = brow_paths(shape)
    return feature(f"brows_{shape}", body, BROW_BOX)


# ---------------------------------------------------------------- lips
def lip_paths(shape):
    y = MOUTH_Y
    line = f'stroke="{LIP[1]}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"'
    body = {
        "smile": [f'<path d="M176 {y - 4}Q200 {y + 18} 224 {y - 4}" fill="none" {line}/>'],
        "grin": [f'<path d="M170 {y - 6}Q200 {y + 30} 230 {y - 6}z" fill="#5a0f22" {line}/>',
                 f'<path d="M176 {y - 3}Q200 {y + 6} 224 {y - 3}z" fill="#fffdf6"/>'],
        "round": [f'<ellipse cx="200" cy="{y + 2}" rx="10" ry="12" fill="#7a2634" {line}/>'],
        "smirk": [f'<path d="M180 {y + 2}Q204 {y + 10} 226 {y - 8}" fill="none" {line}/>'],
        "rosy": [f'<path d="M178 {y}Q190 {y - 10} 200 {y - 4}Q210 {y - 10} 222 {y}Q200 {y + 16} 178 {y}z" '
                 f'fill="{LIP[0]}" {line}/>'],
    }[shape]
    return body


def lips(shape):
    body = lip_paths(shape)
    return feature(f"lips_{shape}", body, LIP_BOX)


# ---------------------------------------------------------------- hair
HAIR_COLOURS = [("raven", "#2b1d2e"), ("chestnut", "#6b3a1f"), ("copper", "#b4521e"), ("flax", "#e0b45a"),
                ("silver", "#c9c6d8")]
HAIR_STYLES = {
    # a fringe over the hairline and the crown, with locks over the ears
    "crop": ["M104 214C96 130 150 86 206 88C268 90 306 136 298 214C290 184 282 160 262 146C232 160 186 158 150 146"
             "C128 160 112 186 104 214z"],
    "long": ["M98 330C78 250 86 120 200 88C314 120 322 250 302 330C292 290 290 240 288 196C260 166 230 146 200 140"
             "C170 146 140 166 112 196C110 240 108 290 98 330z"],
    "bun": ["M104 210C98 132 148 96 200 96C252 96 302 132 296 210C284 170 262 146 200 138C138 146 116 170 104 210z",
            "M162 82a38 34 0 1 1 76 0a38 34 0 1 1 -76 0z"],
    "curls": ["M92 236C70 200 86 150 112 130C118 96 160 76 200 82C240 76 282 96 288 130C314 150 330 200 308 236"
              "C300 206 292 184 276 170C268 150 240 142 226 150C212 138 188 138 174 150C160 142 132 150 124 170"
              "C108 184 100 206 92 236z"],
    "braids": ["M106 212C100 130 150 92 200 92C250 92 300 130 294 212C286 178 270 154 200 146C130 154 114 178 106 212z",
               "M100 210C88 250 92 300 104 350l18 -4C112 300 112 256 120 220z",
               "M300 210C312 250 308 300 296 350l-18 -4C288 300 288 256 280 220z"],
    "swept": ["M102 232C92 140 140 90 210 90C274 92 306 140 298 214C284 178 262 156 238 148C200 180 150 196 112 200"
              "C108 210 104 220 102 232z"],
    "spikes": ["M106 206L96 150L128 156L124 112L160 130L170 84L200 116L230 84L240 130L276 112L272 156L304 150"
               "L294 206C280 174 250 152 200 148C150 152 120 174 106 206z"],
}


def hair(style, colour):
    base = colour[1]
    defs = [lin("hair", [(0, shade(base, 1.25)), (0.55, base), (1, shade(base, .7))])]
    body = []
    for d in HAIR_STYLES[style]:
        body.append(f'<path d="{d}" fill="url(#hair)" stroke="{shade(base, .55)}" stroke-width="3" '
                    'stroke-linejoin="round"/>')
    # a soft sheen across the crown
    body.append(f'<path d="M150 112Q200 96 250 112" fill="none" stroke="{shade(base, 1.5)}" stroke-width="6" '
                'stroke-linecap="round" opacity="0.45"/>')
    if style == "braids":
        for x in (110, 290):
            for y in (262, 300, 336):
                body.append(f'<path d="M{x - 10} {y}q10 8 20 0" fill="none" stroke="{shade(base, .55)}" '
                            'stroke-width="3"/>')
    if style == "bun":
        body.append(f'<path d="M172 80q28 -22 56 0" fill="none" stroke="{shade(base, .55)}" stroke-width="3"/>')
    scale = LAYER / S
    return write(f"hair_{style}_{colour[0]}", defs, body, box=HAIR_BOX,
                 size=(round(HAIR_BOX[2] * scale), round(HAIR_BOX[3] * scale)))


# ---------------------------------------------------------------- accessories
def accessory(kind):
    defs = [lin("brass", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            lin("plum", [(0, PLUM[0]), (1, PLUM[2])])]
    body = []
    edge = f'stroke="{BRASS_EDGE}" stroke-width="3"'
    if kind == "none":
        pass
    elif kind == "spectacles":
        for cx in (EYE_L, EYE_R):
            body.append(f'<circle cx="{cx}" cy="{EYE_Y}" r="32" fill="#cfe3ff" fill-opacity="0.18" stroke="url(#brass)" '
                        'stroke-width="7"/>')
        body.append(f'<path d="M192 216Q200 208 208 216" fill="none" stroke="url(#brass)" stroke-width="6"/>')
        body.append(f'<path d="M128 214L104 206M272 214L296 206" stroke="url(#brass)" stroke-width="6"/>')
    elif kind == "goggles":
        body.append('<path d="M100 150C140 130 260 130 300 150L300 172C260 154 140 154 100 172z" fill="#3b2116"/>')
        for cx in (158, 242):
            body.append(f'<circle cx="{cx}" cy="150" r="30" fill="url(#brass)" {edge}/>')
            body.append(f'<circle cx="{cx}" cy="150" r="20" fill="#5fd0c0" stroke="{BRASS_EDGE}" stroke-width="3"/>')
            body.append(f'<circle cx="{cx - 7}" cy="143" r="6" fill="#fff" opacity="0.7"/>')
    elif kind == "hat":
        body.append('<path d="M200 14C176 52 150 90 130 126H270C256 90 236 52 200 14z" fill="url(#plum)" '
                    f'stroke="{PLUM[3]}" stroke-width="4"/>')
        body.append('<ellipse cx="200" cy="128" rx="126" ry="24" fill="url(#plum)" '
                    f'stroke="{PLUM[3]}" stroke-width="4"/>')
        body.append('<path d="M136 116C170 126 230 126 264 116L268 128C230 138 170 138 132 128z" fill="url(#brass)"/>')
        body += stars([(188, 80, 1.2), (214, 54, .8), (216, 104, .7)], color="#ffe07a")
    elif kind == "flowers":
        for i, (x, y) in enumerate(((118, 164), (146, 128), (182, 110), (218, 110), (254, 128), (282, 164))):
            colour = ("#ff8a8f", "#ffe07a", "#c9a6ff")[i % 3]
            for k in range(5):
                body.append(f'<circle cx="{x}" cy="{y - 10}" r="9" fill="{colour}" '
                            f'transform="rotate({k * 72} {x} {y})"/>')
            body.append(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffa723"/>')
        body.append('<path d="M104 176Q200 90 296 176" fill="none" stroke="#2f9440" stroke-width="5" opacity="0.8"/>')
    elif kind == "earrings":
        for x in (106, 294):
            body.append(f'<circle cx="{x}" cy="252" r="5" fill="url(#brass)" {edge}/>')
            body += stars([(x, 276, 1.6)], color="#ffe07a")
    elif kind == "scarf":
        body.append('<path d="M140 318C170 344 230 344 260 318L274 346C236 376 164 376 126 346z" fill="#c4213d" '
                    'stroke="#5a0f22" stroke-width="3"/>')
        body.append('<path d="M236 350L262 400H222L214 356z" fill="#e8394f" stroke="#5a0f22" stroke-width="3"/>')
        for x in (150, 190, 230):
            body.append(f'<path d="M{x} 340l10 14" stroke="#ffe07a" stroke-width="4" opacity="0.8"/>')
    elif kind == "monocle":
        body.append(f'<circle cx="{EYE_R}" cy="{EYE_Y}" r="34" fill="#cfe3ff" fill-opacity="0.2" stroke="url(#brass)" '
                    'stroke-width="8"/>')
        body.append('<path d="M262 250Q290 300 270 360" fill="none" stroke="url(#brass)" stroke-width="4"/>')
    elif kind == "pendant":
        body.append('<path d="M160 320Q200 362 240 320" fill="none" stroke="url(#brass)" stroke-width="5"/>')
        body.append('<path d="M200 344L214 364L200 392L186 364z" fill="#9a6be0" stroke="#2a1550" stroke-width="3"/>')
        body.append('<path d="M200 350L206 364L200 380" fill="none" stroke="#fff" stroke-width="3" opacity="0.6"/>')
    elif kind == "feather":
        body.append('<path d="M96 170C110 112 170 90 230 98C282 104 310 140 306 172C260 150 150 146 96 170z" '
                    'fill="#2f9440" stroke="#1c5c2a" stroke-width="4"/>')
        body.append('<path d="M260 118C300 60 340 40 372 30C350 70 320 110 276 130z" fill="#ffe07a" '
                    'stroke="#8a4a08" stroke-width="3"/>')
        body.append('<path d="M272 126L366 36" stroke="#8a4a08" stroke-width="2"/>')
    # Nothing reaches past the portrait's rounded frame.
    defs.append(f'<clipPath id="frame"><rect x="8" y="8" width="{S - 16}" height="{S - 16}" rx="56"/></clipPath>')
    return write(f"acc_{kind}", defs, ['<g clip-path="url(#frame)">'] + body + ['</g>'])


# ---------------------------------------------------------------- the editor's own sprites
def icon(name, body, defs=()):
    return write(name, list(defs), body, box=(0, 0, 120, 120))


def editor_sprites():
    cream = f'fill="{CREAM}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"'
    icons = {
        "SkinTone": ['<path d="M60 18C84 18 98 36 98 62C98 88 80 106 60 106C40 106 22 88 22 62C22 36 36 18 60 18z" '
                     f'{cream}/>', '<circle cx="46" cy="58" r="5" fill="#2a1550"/>',
                     '<circle cx="74" cy="58" r="5" fill="#2a1550"/>',
                     '<path d="M46 80Q60 90 74 80" fill="none" stroke="#2a1550" stroke-width="4"/>'],
        "Hair": [f'<path d="M18 80C10 40 34 14 60 14C86 14 110 40 102 80C96 60 86 46 60 42C34 46 24 60 18 80z" '
                 f'{cream}/>', f'<path d="M30 96C24 80 26 66 32 58M90 96C96 80 94 66 88 58" fill="none" '
                 f'stroke="{CREAM}" stroke-width="8" stroke-linecap="round"/>'],
        "Brow": [f'<path d="M16 60Q36 34 56 52" fill="none" stroke="{CREAM}" stroke-width="12" stroke-linecap="round"/>',
                 f'<path d="M104 60Q84 34 64 52" fill="none" stroke="{CREAM}" stroke-width="12" '
                 'stroke-linecap="round"/>', f'<circle cx="36" cy="82" r="8" fill="{CREAM}"/>',
                 f'<circle cx="84" cy="82" r="8" fill="{CREAM}"/>'],
        "Eye": [f'<path d="M12 60Q60 10 108 60Q60 110 12 60z" {cream}/>', '<circle cx="60" cy="60" r="20" '
                'fill="#6339b0"/>', '<circle cx="60" cy="60" r="9" fill="#0a0518"/>',
                '<circle cx="53" cy="53" r="5" fill="#fff"/>'],
        "Lips": [f'<path d="M14 58Q38 30 60 46Q82 30 106 58Q60 104 14 58z" fill="#ff8a8f" stroke="{INK}" '
                 'stroke-width="4" stroke-linejoin="round"/>', '<path d="M22 58Q60 70 98 58" fill="none" '
                 f'stroke="{INK}" stroke-width="4"/>'],
        "StarBgc": stars([(60, 60, 5.2)], color=CREAM) + stars([(20, 22, 1.6), (100, 100, 1.4), (102, 24, 1.2)],
                                                                color=CREAM),
        "Accessories": [f'<circle cx="36" cy="64" r="22" fill="none" stroke="{CREAM}" stroke-width="9"/>',
                        f'<circle cx="84" cy="64" r="22" fill="none" stroke="{CREAM}" stroke-width="9"/>',
                        f'<path d="M54 58Q60 52 66 58" fill="none" stroke="{CREAM}" stroke-width="8"/>'],
    }
    names = {}
    for part, body in icons.items():
        names[part] = icon(f"tab_{part.lower()}", [f'<g>{"".join(body)}</g>'])
    tab = [lin("tabPlum", [(0, PLUM[1]), (1, PLUM[3])]), lin("tabGold", [(0, "#ffe07a"), (1, "#e8820e")])]
    write("tab_back", tab, ['<rect x="6" y="6" width="128" height="140" rx="30" fill="url(#tabPlum)" '
                            f'stroke="{INK}" stroke-width="5"/>'], box=(0, 0, 140, 152))
    write("tab_front", tab, ['<rect x="6" y="6" width="128" height="140" rx="30" fill="url(#tabGold)" '
                             f'stroke="#8a4a08" stroke-width="5"/>',
                             '<rect x="18" y="14" width="104" height="30" rx="14" fill="#fff" opacity="0.3"/>'],
          box=(0, 0, 140, 152))
    # the colour swatch: a round flask whose fluid is tinted by the code, on a stand that lights up when chosen
    write("potion_glass", [], ['<path d="M48 12h32v30a42 42 0 1 1 -32 0z" fill="#cfd8ff" fill-opacity="0.22" '
                               f'stroke="{CREAM}" stroke-width="5" stroke-linejoin="round"/>',
                               '<rect x="44" y="6" width="40" height="14" rx="6" fill="#80502f" '
                               'stroke="#2a160c" stroke-width="3"/>',
                               '<path d="M36 74a30 30 0 0 1 14 -22" fill="none" stroke="#fff" stroke-width="5" '
                               'stroke-linecap="round" opacity="0.6"/>'], box=(0, 0, 128, 132))
    write("potion_fluid", [], ['<circle cx="64" cy="82" r="36" fill="#fff"/>'], box=(0, 0, 128, 132))
    write("swatch_on", [lin("on", [(0, "#ffe07a"), (1, "#e8820e")])],
          ['<rect x="4" y="4" width="152" height="152" rx="40" fill="url(#on)" stroke="#8a4a08" stroke-width="5"/>'],
          box=(0, 0, 160, 160))
    write("swatch_off", [lin("off", [(0, PLUM[2]), (1, PLUM[3])])],
          ['<rect x="4" y="4" width="152" height="152" rx="40" fill="url(#off)" stroke="#170e2e" stroke-width="5"/>'],
          box=(0, 0, 160, 160))
    # the outfit tile, its selection ring and the backdrop that the code tints
    write("tile", [lin("tile", [(0, "#3d2a78"), (1, "#1b1034")])],
          ['<rect x="6" y="6" width="248" height="248" rx="44" fill="url(#tile)" stroke="#b98a35" stroke-width="5"/>'],
          box=(0, 0, 260, 260))
    write("tile_selected", [lin("ring", [(0, BRASS[0]), (0.5, "#ffd98a"), (1, BRASS[1])])],
          ['<rect x="6" y="6" width="248" height="248" rx="44" fill="none" stroke="url(#ring)" stroke-width="12"/>',
           '<circle cx="222" cy="38" r="26" fill="#45b543" stroke="#1c5c2a" stroke-width="4"/>',
           '<path d="M210 38l9 9l16 -18" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" '
           'stroke-linejoin="round"/>'], box=(0, 0, 260, 260))
    write("tile_glow", [rad("g", [(0, "#fff", .9), (0.7, "#fff", .25), (1, "#fff", 0)])],
          ['<circle cx="130" cy="130" r="124" fill="url(#g)"/>'], box=(0, 0, 260, 260))
    write("tile_face", [rad("f", [(0, "#ffffff"), (0.8, "#eeeeee"), (1, "#d8d8d8")])],
          ['<rect x="22" y="22" width="216" height="216" rx="36" fill="url(#f)"/>'], box=(0, 0, 260, 260))
    write("icon_none", [], ['<circle cx="60" cy="60" r="40" fill="none" stroke="#b9a8e6" stroke-width="10"/>',
                            '<path d="M32 88L88 32" stroke="#b9a8e6" stroke-width="10" stroke-linecap="round"/>'],
          box=(0, 0, 120, 120))
    # the portrait's brass ring
    write("portrait_ring", [lin("r", [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])],
          [f'<rect x="10" y="10" width="{S}" height="{S}" rx="62" fill="none" stroke="{BRASS_EDGE}" stroke-width="22"/>',
           f'<rect x="10" y="10" width="{S}" height="{S}" rx="62" fill="none" stroke="url(#r)" stroke-width="14"/>'],
          box=(0, 0, S + 20, S + 20))
    return names


# ---------------------------------------------------------------- the catalogue
def item(sprite, cost=0, price=0, foreground=None, background=None, layer="", colour=0):
    return {"sprite": sprite, "cost": cost, "price": price, "fg": foreground or sprite, "bg": background or "",
            "layer": layer, "colour": colour}


FREE, GOLD, ADVERT = 0, 1, 2

# The colour list: white first (an untinted backdrop), then the skin tones, the hair and the eye colours, the plum.
COLOURS = ["#ffffffff"] + [s[1] + "ff" for s in SKINS] + [h[1] + "ff" for h in HAIR_COLOURS] + \
    [e[1] + "ff" for e in EYE_COLOURS] + ["#6339b0ff"]
SKIN_COLOUR = 1
HAIR_COLOUR = 1 + len(SKINS)
EYE_COLOUR = HAIR_COLOUR + len(HAIR_COLOURS)
PLUM_COLOUR = EYE_COLOUR + len(EYE_COLOURS)

# The sprite ids that the starter kit of every new player names.
STARTER = {"StarBgc": 3, "Brow": 11, "Eye": 15, "SkinTone": 24, "Hair": 50, "Lips": 51, "Accessories": [68, 75]}

# Costs by position in a part's list (the same for every colour of a coloured part).
HAIR_COSTS = [(FREE, 0), (FREE, 0), (GOLD, 100), (GOLD, 250), (ADVERT, 0), (GOLD, 400), (ADVERT, 0)]
EYE_COSTS = [(FREE, 0), (FREE, 0), (GOLD, 150), (ADVERT, 0), (GOLD, 300)]
BROW_COSTS = [(FREE, 0), (FREE, 0), (FREE, 0), (GOLD, 120), (ADVERT, 0)]
LIP_COSTS = [(FREE, 0), (FREE, 0), (GOLD, 120), (ADVERT, 0), (GOLD, 200)]
BG_COSTS = [(FREE, 0), (FREE, 0), (GOLD, 300), (ADVERT, 0), (GOLD, 600), (ADVERT, 0)]
ACC_COSTS = [(FREE, 0), (FREE, 0), (FREE, 0), (GOLD, 200), (ADVERT, 0), (GOLD, 350), (ADVERT, 0), (GOLD, 500),
             (ADVERT, 0), (GOLD, 800)]


def main():
    tabs = editor_sprites()
    face = f"{GROUP}/tile_face"
    glow = f"{GROUP}/tile_glow"
    parts = {}
    parts["StarBgc"] = [[item(background(k), c, p) for k, (c, p) in
                         zip(["night", "window", "shelves", "cauldron", "constellation", "aurora"], BG_COSTS)]]
    shadow = head_shadow()
    parts["SkinTone"] = [[item(head(n, c), FREE, 0, foreground=f"{GROUP}/head_{n}_icon", background=glow,
                               colour=SKIN_COLOUR + i)
                          for i, (n, c) in enumerate(SKINS)]]
    parts["Hair"] = [[item(hair(s, colour), c, p, background=glow, layer=f"{GROUP}/head_shadow_hair",
                      colour=HAIR_COLOUR + ci)
                      for s, (c, p) in zip(HAIR_STYLES, HAIR_COSTS)] for ci, colour in enumerate(HAIR_COLOURS)]
    parts["Eye"] = [[item(eyes(s, colour), c, p, background=face,
                           colour=SKIN_COLOUR + 1) for s, (c, p) in zip(EYE_SHAPES, EYE_COSTS)]
                    for colour in EYE_COLOURS]
    parts["Brow"] = [[item(brows(s), c, p, background=face,
                           colour=SKIN_COLOUR + 1) for s, (c, p) in zip(BROWS, BROW_COSTS)]]
    parts["Lips"] = [[item(lips(s), c, p, background=face,
                           colour=SKIN_COLOUR + 1) for s, (c, p) in zip(["smile", "rosy", "grin", "round", "smirk"],
                                                                           LIP_COSTS)]]
    accs = ["goggles", "spectacles", "none", "hat", "flowers", "earrings", "scarf", "monocle", "pendant", "feather"]
    parts["Accessories"] = [[item(accessory(k), c, p, background=glow, layer="" if k == "none" else shadow,
                                  colour=PLUM_COLOUR,
                                  foreground=f"{GROUP}/icon_none" if k == "none" else None)
                             for k, (c, p) in zip(accs, ACC_COSTS)]]

    # The starter items: the first item of each part (of the first colour), and the second accessory as well.
    starters = {"StarBgc": [parts["StarBgc"][0][0]], "Brow": [parts["Brow"][0][0]], "Eye": [parts["Eye"][0][0]],
                "SkinTone": [parts["SkinTone"][0][1]], "Hair": [parts["Hair"][0][0]], "Lips": [parts["Lips"][0][0]],
                "Accessories": [parts["Accessories"][0][0], parts["Accessories"][0][1]]}
    reserved = {}
    for part, ids in STARTER.items():
        for entry, sid in zip(starters[part], ids if isinstance(ids, list) else [ids]):
            reserved[sid] = entry
    order = ["StarBgc", "Brow", "Eye", "SkinTone", "Hair", "Lips", "Accessories"]
    rest = [e for p in order for s in parts[p] for e in s if all(e is not r for r in reserved.values())]
    total = len(rest) + len(reserved)
    sprites = []
    for index in range(total):
        entry = reserved.get(index) or rest.pop(0)
        entry["id"] = index
        sprites.append(entry["sprite"])
    filters = []
    bookmark_order = ["SkinTone", "Hair", "Brow", "Eye", "Lips", "StarBgc", "Accessories"]
    colour_of = {"Hair": HAIR_COLOUR, "Eye": EYE_COLOUR}
    for part in bookmark_order:
        sets = []
        for si, entries in enumerate(parts[part]):
            sets.append({"AvatarItemColor": {"IsFinderEnable": part in colour_of,
                                             "ColorID": colour_of.get(part, 0) + si if part in colour_of else 0},
                         "ItemsProperties": [{"ItemSpriteID": e["id"], "ItemForeground": e["fg"],
                                              "ItemBackground": e["bg"], "ItemNextLeyer": e["layer"],
                                              "ItemColor": {"IsFinderEnable": True, "ColorID": e["colour"]},
                                              "CostType": e["cost"], "CostValue": e["price"]} for e in entries]})
        filters.append({"PartType": part, "DecorationBookmarks": tabs[part], "DecorationNew": "",
                        "HasColorVariants": part in colour_of, "Items": {"ItemStaff": sets}})
    catalogue = {"ItemsSpriteList": {"ItemsSprite": sprites}, "AvatarItemColorDatabase": {"ItemColorList": COLOURS},
                 "AvatarItemFilter": filters}
    os.makedirs(os.path.dirname(CATALOGUE) or ".", exist_ok=True)
    with open(CATALOGUE, "w") as f:
        json.dump(catalogue, f, indent=1)
        f.write("\n")


main()
