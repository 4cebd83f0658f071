#!/usr/bin/env python3
"""Writes the challenge popups' emblems: tools/art/generate_challenges.py art/sprites/challenges"""
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "out"
os.makedirs(OUT, exist_ok=True)

BRASS = ("#fff0b3", "#e9b64b", "#96621a")
BRASS_EDGE = "#4a2c08"
NIGHT = "#0a0518"
INK = "#2a1550"
CREAM = "#fff6dc"
GREEN = ("#a6ef6a", "#45b543", "#2f9440", "#1c5c2a")
RED = ("#ff8a8f", "#e8394f", "#c4213d", "#5a0f22")
PLUM = ("#9a6be0", "#6339b0", "#4f2a96", "#2a1550")
SLATE = ("#3d2f63", "#2c2149")
SIZE = 256


def defs(extra=""):
    return f"""<defs>
<linearGradient id="brass" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{BRASS[0]}"/><stop offset="0.45" stop-color="{BRASS[1]}"/>
  <stop offset="1" stop-color="{BRASS[2]}"/>
</linearGradient>
<linearGradient id="brassSide" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="{BRASS[2]}"/><stop offset="0.35" stop-color="{BRASS[0]}"/>
  <stop offset="0.7" stop-color="{BRASS[1]}"/><stop offset="1" stop-color="{BRASS[2]}"/>
</linearGradient>
<linearGradient id="glass" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#cdb8ff" stop-opacity="0.35"/><stop offset="0.3" stop-color="#ffffff" stop-opacity="0.28"/>
  <stop offset="1" stop-color="#8d6fd0" stop-opacity="0.22"/>
</linearGradient>
<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffd98a" stop-opacity="0.55"/><stop offset="1" stop-color="#ffd98a" stop-opacity="0"/>
</radialGradient>
<filter id="shadow" filterUnits="userSpaceOnUse" x="0" y="0" width="{SIZE}" height="{SIZE}"
        color-interpolation-filters="sRGB">
  <feGaussianBlur in="SourceAlpha" stdDeviation="6"/>
  <feOffset dy="8" result="drop"/>
  <feFlood flood-color="{NIGHT}" flood-opacity="0.55"/>
  <feComposite in2="drop" operator="in"/>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="5"/></filter>
{extra}
</defs>"""


def svg(body, extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f"{defs(extra)}\n{body}\n</svg>\n")


def sand(c, name):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{c[0]}"/>'
            f'<stop offset="0.6" stop-color="{c[1]}"/><stop offset="1" stop-color="{c[2]}"/></linearGradient>')


def hourglass(cx=128, top=30, bottom=226, fluid=GREEN):
    """A brass-framed hourglass whose lower bulb is filling with glowing potion."""
    h = bottom - top
    mid = top + h / 2
    w = 62
    bulb = (f"M{cx - w} {top + 22}C{cx - w} {mid - 26} {cx - 8} {mid - 14} {cx - 8} {mid}"
            f"C{cx - 8} {mid + 14} {cx - w} {mid + 26} {cx - w} {bottom - 22}H{cx + w}"
            f"C{cx + w} {mid + 26} {cx + 8} {mid + 14} {cx + 8} {mid}C{cx + 8} {mid - 14} {cx + w} {mid - 26} "
            f"{cx + w} {top + 22}Z")
    lower = (f"M{cx - w + 4} {bottom - 24}C{cx - w + 6} {mid + 52} {cx - 30} {mid + 38} {cx} {mid + 34}"
             f"C{cx + 30} {mid + 38} {cx + w - 6} {mid + 52} {cx + w - 4} {bottom - 24}Z")
    upper = (f"M{cx - 36} {mid - 34}C{cx - 24} {mid - 22} {cx - 10} {mid - 14} {cx - 6} {mid - 4}H{cx + 6}"
             f"C{cx + 10} {mid - 14} {cx + 24} {mid - 22} {cx + 36} {mid - 34}Z")
    return f"""<g filter="url(#shadow)">
  <ellipse cx="{cx}" cy="{mid + 40}" rx="70" ry="40" fill="{fluid[1]}" opacity="0.35" filter="url(#soft)"/>
  <path d="{bulb}" fill="{INK}" opacity="0.55"/>
  <path d="{lower}" fill="url(#fluid)"/>
  <path d="{upper}" fill="url(#fluid)"/>
  <rect x="{cx - 3}" y="{mid - 4}" width="6" height="40" rx="3" fill="{fluid[0]}"/>
  <circle cx="{cx - 16}" cy="{mid + 58}" r="6" fill="{fluid[0]}" opacity="0.8"/>
  <circle cx="{cx + 18}" cy="{mid + 48}" r="4" fill="{fluid[0]}" opacity="0.8"/>
  <path d="{bulb}" fill="url(#glass)" stroke="#d9c8ff" stroke-width="4" stroke-opacity="0.7"/>
  <path d="M{cx - w + 14} {top + 32}C{cx - w + 14} {mid - 30} {cx - 30} {mid - 22} {cx - 22} {mid - 12}"
        fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.55"/>
  <rect x="{cx - w - 16}" y="{top + 14}" width="12" height="{h - 28}" rx="5" fill="url(#brassSide)"
        stroke="{BRASS_EDGE}" stroke-width="3"/>
  <rect x="{cx + w + 4}" y="{top + 14}" width="12" height="{h - 28}" rx="5" fill="url(#brassSide)"
        stroke="{BRASS_EDGE}" stroke-width="3"/>
  <rect x="{cx - w - 26}" y="{top}" width="{2 * w + 52}" height="24" rx="10" fill="url(#brass)"
        stroke="{BRASS_EDGE}" stroke-width="4"/>
  <rect x="{cx - w - 26}" y="{bottom - 24}" width="{2 * w + 52}" height="24" rx="10" fill="url(#brass)"
        stroke="{BRASS_EDGE}" stroke-width="4"/>
  <path d="M{cx - w - 14} {top + 7}H{cx + w + 14}M{cx - w - 14} {bottom - 17}H{cx + w + 14}" stroke="#fff"
        stroke-width="4" stroke-linecap="round" opacity="0.5"/>
</g>"""


def emblem_hourglass():
    body = f'<circle cx="128" cy="128" r="118" fill="url(#glow)"/>\n{hourglass()}'
    return svg(body, sand(GREEN, "fluid"))


def emblem_extra_attempt():
    badge = f"""<g filter="url(#shadow)">
  <circle cx="194" cy="190" r="44" fill="{GREEN[3]}"/>
  <circle cx="194" cy="186" r="40" fill="url(#badge)" stroke="{GREEN[3]}" stroke-width="5"/>
  <path d="M194 164V208M172 186H216" stroke="{CREAM}" stroke-width="13" stroke-linecap="round"/>
  <path d="M170 172A30 30 0 0 1 190 156" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"
        opacity="0.6"/>
</g>"""
    extra = sand(RED, "fluid") + sand(GREEN, "badge")
    body = f'<circle cx="120" cy="128" r="118" fill="url(#glow)"/>\n<g transform="translate(-14 0)">{hourglass(fluid=RED)}</g>\n{badge}'
    return svg(body, extra)


def emblem_taps():
    """A brass valve wheel around a tube bend full of potion, with the arrow of a quarter turn."""
    body = f"""<circle cx="128" cy="128" r="118" fill="url(#glow)"/>
<g filter="url(#shadow)">
  <circle cx="128" cy="128" r="96" fill="url(#brass)" stroke="{BRASS_EDGE}" stroke-width="6"/>
  <circle cx="128" cy="128" r="78" fill="url(#slate)" stroke="{BRASS_EDGE}" stroke-width="4"/>
  <path d="M128 50V96A32 32 0 0 0 160 128H206" fill="none" stroke="{INK}" stroke-width="44"/>
  <path d="M128 52V96A32 32 0 0 0 160 128H204" fill="none" stroke="url(#tube)" stroke-width="34"/>
  <path d="M128 52V96A32 32 0 0 0 160 128H204" fill="none" stroke="{RED[0]}" stroke-width="10" opacity="0.8"/>
  <path d="M120 58V94" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.55"/>
  <rect x="104" y="40" width="48" height="18" rx="6" fill="url(#brass)" stroke="{BRASS_EDGE}" stroke-width="3"/>
  <rect x="198" y="104" width="18" height="48" rx="6" fill="url(#brassSide)" stroke="{BRASS_EDGE}" stroke-width="3"/>
  <path d="M72 176A70 70 0 0 0 150 196" fill="none" stroke="{CREAM}" stroke-width="12" stroke-linecap="round"/>
  <path d="M142 178L168 194L144 214Z" fill="{CREAM}" stroke="{CREAM}" stroke-width="6" stroke-linejoin="round"/>
  <circle cx="86" cy="110" r="16" fill="{CREAM}" opacity="0.9"/>
  <circle cx="86" cy="110" r="28" fill="none" stroke="{CREAM}" stroke-width="5" opacity="0.55"/>
</g>"""
    extra = (f'<radialGradient id="slate" cx="0.4" cy="0.35" r="0.8"><stop offset="0" stop-color="{SLATE[0]}"/>'
             f'<stop offset="1" stop-color="{SLATE[1]}"/></radialGradient>'
             f'<linearGradient id="tube" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{RED[1]}"/>'
             f'<stop offset="1" stop-color="{RED[2]}"/></linearGradient>')
    return svg(body, extra)


def emblem_hard():
    """A round flask of dark, glowing potion under a brass crown: the hard mode."""
    body = f"""<circle cx="128" cy="138" r="118" fill="url(#glow)"/>
<g filter="url(#shadow)">
  <ellipse cx="128" cy="170" rx="80" ry="56" fill="{PLUM[0]}" opacity="0.45" filter="url(#soft)"/>
  <path d="M108 78V104A70 70 0 1 0 148 104V78Z" fill="{INK}" opacity="0.6"/>
  <path d="M66 162A62 62 0 0 0 190 162C172 150 150 156 128 150C106 144 84 150 66 162Z" fill="url(#potion)"/>
  <circle cx="104" cy="176" r="8" fill="{PLUM[0]}"/>
  <circle cx="146" cy="192" r="6" fill="{PLUM[0]}"/>
  <circle cx="124" cy="200" r="4" fill="#d9c8ff"/>
  <path d="M108 78V104A70 70 0 1 0 148 104V78Z" fill="url(#glass)" stroke="#d9c8ff" stroke-width="4"
        stroke-opacity="0.75"/>
  <path d="M80 150A52 52 0 0 1 104 116" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"
        opacity="0.5"/>
  <rect x="100" y="66" width="56" height="20" rx="7" fill="url(#brass)" stroke="{BRASS_EDGE}" stroke-width="4"/>
  <path d="M86 58L92 18L112 38L128 12L144 38L164 18L170 58Z" fill="url(#brass)" stroke="{BRASS_EDGE}"
        stroke-width="5" stroke-linejoin="round"/>
  <circle cx="128" cy="42" r="8" fill="{RED[1]}" stroke="{RED[3]}" stroke-width="3"/>
  <circle cx="100" cy="48" r="5" fill="{GREEN[1]}" stroke="{GREEN[3]}" stroke-width="2"/>
  <circle cx="156" cy="48" r="5" fill="{GREEN[1]}" stroke="{GREEN[3]}" stroke-width="2"/>
  <path d="M94 54H162" stroke="#fff" stroke-width="3" opacity="0.5"/>
</g>"""
    extra = (f'<linearGradient id="potion" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{PLUM[0]}"/>'
             f'<stop offset="0.5" stop-color="{PLUM[1]}"/><stop offset="1" stop-color="{PLUM[3]}"/></linearGradient>')
    return svg(body, extra)


SPRITES = {
    "emblem_hourglass": emblem_hourglass,
    "emblem_extra_attempt": emblem_extra_attempt,
    "emblem_taps": emblem_taps,
    "emblem_hard": emblem_hard,
}

for name, draw in SPRITES.items():
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(draw())
