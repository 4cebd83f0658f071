#!/usr/bin/python3
"""Flow-layout contact sheet of every rasterised sprite on the concept's background colour.

Needs Debian's python3-pil (apt-get install python3-pil); the build and the tests do not use this script."""
import os
import sys
from PIL import Image, ImageDraw, ImageFont
PNG = sys.argv[1]  # a folder of rasterised sprites, e.g. build/generated/Sprites/ui
OUT = sys.argv[2] if len(sys.argv) > 2 else "sheet.png"
font = ImageFont.truetype("/usr/share/fonts/truetype/lato/Lato-Bold.ttf", 16)
names = sorted(n[:-4] for n in os.listdir(PNG) if n.endswith(".png"))
order = lambda n: (not n.startswith("button"), not n.startswith("icon"), n)
names.sort(key=order)
W = 2400
x = y = 20
rowh = 0
cells = []
for n in names:
    im = Image.open(os.path.join(PNG, n + ".png")).convert("RGBA")
    label = f"{n} {im.width}x{im.height}"
    if im.width > 620:
        im = im.resize((620, round(im.height * 620 / im.width)), Image.LANCZOS)
    if im.height > 520:
        im = im.resize((round(im.width * 520 / im.height), 520), Image.LANCZOS)
    cw = max(im.width, int(font.getlength(label))) + 24
    if x + cw > W:
        x, y, rowh = 20, y + rowh, 0
    cells.append((im, label, x, y))
    x += cw
    rowh = max(rowh, im.height + 44)
sheet = Image.new("RGBA", (W, y + rowh + 20), "#2a1a4c")
d = ImageDraw.Draw(sheet)
for im, label, x, y in cells:
    sheet.alpha_composite(im, (x, y))
    d.text((x, y + im.height + 6), label, font=font, fill="#fff6dc")
sheet.convert("RGB").save(OUT)
print(sheet.size)
