#!/usr/bin/env python3
"""Writes the sprites of the profile page, the profile popup, the board skin editor and the highscore list as SVG.

    tools/art/generate_profile.py art/sprites

Everything goes to <out>/profile. The three box backdrops are nine-slice panels with a brass rim; each has its own
inner tone and corner ornament, so the player sees at once which box is open: plum with moons for the profile,
amber with stars for the achievements, green with leaves for the quests."""
import json
import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else "out"

NIGHT = "#0a0518"
INK = "#2a1550"
BRASS = ("#fff0b3", "#e9b64b", "#96621a")
BRASS_EDGE = "#4a2c08"
CREAM = "#fff6dc"
AMBER = ("#ffe07a", "#ffa723", "#e8820e")
GREEN = ("#a6ef6a", "#45b543", "#2f9440")

WRITTEN = []


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def write(name, w, h, defs, body, border=None):
    folder = os.path.join(ROOT, "profile")
    os.makedirs(folder, exist_ok=True)
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">']
    if defs:
        lines += ["<defs>"] + defs + ["</defs>"]
    lines += body + ["</svg>"]
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write("\n".join(lines) + "\n")
    if border is not None:
        with open(os.path.join(folder, name + ".json"), "w") as f:
            f.write(json.dumps({"border": list(border)}) + "\n")
    WRITTEN.append("profile/" + name)


def brass_gradient(id_, vertical=True):
    x2, y2 = (0, 1) if vertical else (1, 0)
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{BRASS[0]}"/><stop offset="0.45" stop-color="{BRASS[1]}"/>'
            f'<stop offset="1" stop-color="{BRASS[2]}"/></linearGradient>')


def moon(x, y, r, colour, op):
    """A crescent opening to the right."""
    return (f'<path d="M{num(x)} {num(y - r)} A{num(r)} {num(r)} 0 1 0 {num(x)} {num(y + r)} '
            f'A{num(r * 0.75)} {num(r)} 0 1 1 {num(x)} {num(y - r)} Z" fill="{colour}" opacity="{num(op)}"/>')


def star(x, y, r, colour, op, points=5):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{num(x + rr * math.cos(a))},{num(y + rr * math.sin(a))}")
    return f'<polygon points="{" ".join(pts)}" fill="{colour}" opacity="{num(op)}"/>'


def leaf(x, y, r, angle, colour, op):
    return (f'<path d="M0 0 Q{num(r * 0.5)} {num(-r * 0.42)} {num(r)} 0 Q{num(r * 0.5)} {num(r * 0.42)} 0 0 Z" '
            f'fill="{colour}" opacity="{num(op)}" transform="translate({num(x)} {num(y)}) rotate({num(angle)})"/>')


def box(name, top, bottom, ornament):
    """A 360 px square panel: a dark inner field in the box's tone under a double brass rim, with the same small
    ornament in each corner (the corners are not stretched by the nine-slice, so the ornaments keep their shape)."""
    size, rim = 360, 14
    defs = [
        brass_gradient("rim"),
        f'<linearGradient id="field" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>',
        f'<radialGradient id="sheen" cx="0.5" cy="0.2" r="0.8"><stop offset="0" stop-color="#ffffff" '
        f'stop-opacity="0.10"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>',
    ]
    body = [
        f'<rect x="6" y="10" width="{size - 12}" height="{size - 12}" rx="44" fill="{NIGHT}" opacity="0.45"/>',
        f'<rect x="4" y="4" width="{size - 8}" height="{size - 12}" rx="44" fill="url(#rim)" stroke="{BRASS_EDGE}" '
        'stroke-width="4"/>',
        f'<rect x="{rim + 4}" y="{rim + 4}" width="{size - 2 * rim - 8}" height="{size - 2 * rim - 16}" rx="32" '
        f'fill="url(#field)" stroke="{BRASS_EDGE}" stroke-width="3"/>',
        f'<rect x="{rim + 4}" y="{rim + 4}" width="{size - 2 * rim - 8}" height="{size - 2 * rim - 16}" rx="32" '
        'fill="url(#sheen)"/>',
        f'<rect x="{rim + 14}" y="{rim + 14}" width="{size - 2 * rim - 28}" height="{size - 2 * rim - 36}" rx="24" '
        f'fill="none" stroke="{BRASS[1]}" stroke-width="2" opacity="0.35"/>',
    ]
    for cx, cy, flip in ((62, 62, 1), (size - 62, 62, -1), (62, size - 70, 1), (size - 62, size - 70, -1)):
        body.append(ornament(cx, cy, flip))
    write(name, size, size, defs, body, border=(90, 90, 90, 90))


def profile_ornament(x, y, flip):
    return moon(x, y, 22, BRASS[0], 0.7) + star(x + 30 * flip, y + 24, 8, CREAM, 0.7, 4)


def achievement_ornament(x, y, flip):
    return star(x, y, 24, AMBER[0], 0.75) + star(x + 30 * flip, y + 26, 9, CREAM, 0.65)


def quest_ornament(x, y, flip):
    return (leaf(x - 10 * flip, y, 30, -30 * flip + (180 if flip < 0 else 0), GREEN[0], 0.55)
            + leaf(x, y + 6, 24, 40 * flip + (180 if flip < 0 else 0), GREEN[1], 0.55))


def avatar_frame():
    """The round brass frame of the player's portrait, and the night disc behind the figure."""
    size = 220
    c = size / 2
    defs = [brass_gradient("ring"),
            '<radialGradient id="sky" cx="0.5" cy="0.35" r="0.7"><stop offset="0" stop-color="#6339b0"/>'
            '<stop offset="1" stop-color="#1a1030"/></radialGradient>']
    ring = [
        f'<circle cx="{c}" cy="{c + 4}" r="{c - 4}" fill="none" stroke="{NIGHT}" stroke-width="18" opacity="0.4"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 12}" fill="none" stroke="url(#ring)" stroke-width="18"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 3}" fill="none" stroke="{BRASS_EDGE}" stroke-width="3"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 21}" fill="none" stroke="{BRASS_EDGE}" stroke-width="3"/>',
    ]
    for i in range(8):
        a = math.pi * i / 4
        ring.append(f'<circle cx="{num(c + (c - 12) * math.cos(a))}" cy="{num(c + (c - 12) * math.sin(a))}" r="5" '
                    f'fill="{BRASS[0]}" stroke="{BRASS_EDGE}" stroke-width="2"/>')
    write("avatar_frame", size, size, defs, ring)
    back = [f'<circle cx="{c}" cy="{c}" r="{c - 2}" fill="url(#sky)"/>',
            star(c - 50, c - 46, 6, CREAM, 0.7, 4), star(c + 52, c - 30, 4, CREAM, 0.6, 4),
            star(c + 30, c - 62, 3, CREAM, 0.5, 4)]
    write("avatar_frame_back", size, size, defs, back)


def own_row():
    """The highscore row of the player: the dark row plate lit amber, so the own place stands out in the list."""
    w, h = 628, 112
    defs = [f'<linearGradient id="lit" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{AMBER[1]}" '
            f'stop-opacity="0.55"/><stop offset="1" stop-color="{AMBER[2]}" stop-opacity="0.35"/></linearGradient>']
    body = [f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="26" fill="#2a1a4c"/>',
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="26" fill="url(#lit)" stroke="{AMBER[0]}" '
            'stroke-width="4"/>']
    write("row_own", w, h, defs, body, border=(36, 36, 36, 36))


def skin_card():
    """A card of the skin editor's list: a framed well for the skin's picture, and its selected twin with an amber
    rim and glow."""
    w, h = 300, 360
    for name, rim, glow in (("skin_card", BRASS[1], 0), ("skin_card_selected", AMBER[0], 1)):
        defs = [brass_gradient("edge"),
                '<linearGradient id="well" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#35205e"/>'
                '<stop offset="1" stop-color="#1a1030"/></linearGradient>']
        body = [f'<rect x="10" y="16" width="{w - 20}" height="{h - 24}" rx="34" fill="{NIGHT}" opacity="0.45"/>']
        if glow:
            body.append(f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="36" fill="none" stroke="{AMBER[1]}" '
                        'stroke-width="8" opacity="0.6"/>')
        body += [f'<rect x="10" y="10" width="{w - 20}" height="{h - 24}" rx="30" fill="url(#well)" stroke="{rim}" '
                 f'stroke-width="{8 if glow else 5}"/>',
                 f'<rect x="22" y="22" width="{w - 44}" height="{h - 48}" rx="22" fill="none" stroke="{BRASS_EDGE}" '
                 'stroke-width="2" opacity="0.8"/>']
        write(name, w, h, defs, body, border=(60, 60, 60, 60))


def filter_tab():
    """A section tab of the skin editor's filter bar and the amber marker under the selected one."""
    w, h = 300, 150
    defs = ['<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#80502f"/>'
            '<stop offset="1" stop-color="#3b2116"/></linearGradient>']
    write("filter_tab", w, h, defs,
          [f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="36" fill="url(#wood)" stroke="#2a160c" '
           'stroke-width="5"/>',
           f'<rect x="16" y="14" width="{w - 32}" height="10" rx="5" fill="#ffffff" opacity="0.12"/>'],
          border=(48, 48, 48, 48))
    defs = [f'<linearGradient id="amber" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{AMBER[0]}"/>'
            f'<stop offset="1" stop-color="{AMBER[2]}"/></linearGradient>']
    write("filter_tab_selected", w, h, defs,
          [f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="36" fill="url(#amber)" stroke="#8a4a08" '
           'stroke-width="5"/>',
           f'<rect x="16" y="14" width="{w - 32}" height="10" rx="5" fill="#ffffff" opacity="0.3"/>'],
          border=(48, 48, 48, 48))


def filter_background():
    """The background section's picture in the skin editor: a small arched window on the wall, with the moon."""
    w, h = 120, 120
    defs = [brass_gradient("frame"),
            '<linearGradient id="night" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#35205e"/>'
            '<stop offset="1" stop-color="#170e2e"/></linearGradient>']
    arch = "M22 108 V50 A38 38 0 0 1 98 50 V108 Z"
    write("filter_background", w, h, defs,
          [f'<path d="{arch}" fill="url(#night)" stroke="url(#frame)" stroke-width="8"/>',
           f'<path d="{arch}" fill="none" stroke="{BRASS_EDGE}" stroke-width="2"/>',
           moon(70, 44, 14, BRASS[0], 0.95), star(44, 64, 5, CREAM, 0.8, 4), star(56, 36, 3, CREAM, 0.7, 4),
           '<path d="M60 14 V108 M22 72 H98" stroke="#4a2c08" stroke-width="4"/>'])


def vellorite():
    """Vellorite, the purple crystal that achievement claims pay: a cut gem with a bright upper facet."""
    w, h = 96, 96
    defs = ['<linearGradient id="gem" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e3c8ff"/>'
            '<stop offset="0.5" stop-color="#9a3ee0"/><stop offset="1" stop-color="#4f1a86"/></linearGradient>']
    outline = "48,6 84,34 66,88 30,88 12,34"
    write("icon_vellorite", w, h, defs,
          [f'<polygon points="{outline}" fill="url(#gem)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
           '<polygon points="48,6 62,34 48,88 34,34" fill="#ffffff" opacity="0.18"/>',
           '<polygon points="12,34 84,34 62,34 48,6 34,34" fill="#ffffff" opacity="0.35"/>',
           f'<path d="M12 34 H84 M34 34 L48 88 M62 34 L48 88" stroke="{INK}" stroke-width="2.5" opacity="0.6"/>'])


def parchment_plate():
    """An opaque parchment plate for rows that sit on the dark popup: paper with a brass rim, for dark ink."""
    w, h = 628, 200
    defs = ['<linearGradient id="paper" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fbeecb"/>'
            '<stop offset="1" stop-color="#f0d9a4"/></linearGradient>', brass_gradient("rim")]
    write("plate_parchment", w, h, defs,
          [f'<rect x="4" y="10" width="{w - 8}" height="{h - 14}" rx="30" fill="{NIGHT}" opacity="0.45"/>',
           f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="30" fill="url(#paper)" stroke="url(#rim)" '
           'stroke-width="6"/>',
           f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="30" fill="none" stroke="{BRASS_EDGE}" '
           'stroke-width="2"/>',
           f'<rect x="16" y="16" width="{w - 32}" height="{h - 36}" rx="20" fill="none" stroke="#d9b877" '
           'stroke-width="2"/>'],
          border=(44, 44, 44, 44))


def run():
    box("box_profile", "#4a2c7e", "#24143f", profile_ornament)
    box("box_achievements", "#5a3a1c", "#2a1a2c", achievement_ornament)
    box("box_quests", "#234a38", "#16212c", quest_ornament)
    avatar_frame()
    own_row()
    skin_card()
    filter_tab()
    filter_background()
    vellorite()
    parchment_plate()
    print(len(WRITTEN), "sprites")


if __name__ == "__main__":
    run()
