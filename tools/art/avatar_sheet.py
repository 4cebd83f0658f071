#!/usr/bin/python3
"""A sheet of random apprentices drawn from the avatar catalogue, one portrait per cell, layered as the game does.

tools/art/avatar_sheet.py art/sprites assets/GameData/AvatarData/avatar_staff_Data_.json sheet.png [seed]
Writes the sheet as one SVG beside the PNG, the layers inlined, and rasterises it with rsvg-convert; the build and the tests do not use it."""
import json
import os
import random
import re
import subprocess
import sys

SPRITES, CATALOGUE, OUT = sys.argv[1], sys.argv[2], sys.argv[3]
rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 7)
# The drawing order of the portrait's layers.
LAYERS = ["StarBgc", "SkinTone", "Hair", "Eye", "Brow", "Lips", "Accessories"]
COLUMNS, ROWS, CELL, GAP = 4, 3, 400, 24
# The portraits' drawing canvas.
CANVAS = 400

catalogue = json.load(open(CATALOGUE))
sprites = catalogue["ItemsSpriteList"]["ItemsSprite"]
by_part = {f["PartType"]: f for f in catalogue["AvatarItemFilter"]}
w, h = COLUMNS * (CELL + GAP) + GAP, ROWS * (CELL + GAP) + GAP
lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" '
         f'height="{h}"><rect width="{w}" height="{h}" fill="#170e2e"/>']
for cell in range(COLUMNS * ROWS):
    x, y = GAP + (cell % COLUMNS) * (CELL + GAP), GAP + (cell // COLUMNS) * (CELL + GAP)
    for part in LAYERS:
        chosen = rng.choice(rng.choice(by_part[part]["Items"]["ItemStaff"])["ItemsProperties"])
        text = open(os.path.join(SPRITES, sprites[chosen["ItemSpriteID"]] + ".svg")).read()
        # Each layer keeps its own gradients: prefix its ids so that layers of the sheet do not share them.
        prefix = f"c{cell}{part}"
        text = re.sub(r'id="([^"]+)"', rf'id="{prefix}\1"', text)
        text = re.sub(r'url\(#([^)]+)\)', rf'url(#{prefix}\1)', text)
        # A layer covers the 400 canvas, or its own box of it (the face features): place it there.
        box = [float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split()]
        k = CELL / CANVAS
        text = re.sub(r'<svg [^>]*>', f'<svg x="{x + box[0] * k}" y="{y + box[1] * k}" width="{box[2] * k}" '
                      f'height="{box[3] * k}" viewBox="{" ".join(str(v) for v in box)}">', text, count=1)
        lines.append(text)
lines.append("</svg>")
svg = os.path.splitext(OUT)[0] + ".svg"
with open(svg, "w") as f:
    f.write("\n".join(lines) + "\n")
subprocess.run(["rsvg-convert", "-o", OUT, svg], check=True)
