#!/usr/bin/python3
"""Contact sheets of every panel that has a layout: one PNG per language and screen height, each panel opened on its
own on the main hub through the driver and photographed, its name and any text that does not fit written beneath.

Usage: panel_sheet.py DRIVER OUT_DIR [LANG ...]   (languages: en pl de ru es pt; all six by default)
Needs Debian's python3-pil; the build and the tests do not use this script."""
import json
import os
import subprocess
import sys
import tempfile
from PIL import Image, ImageDraw, ImageFont

DRIVER, OUT = sys.argv[1], sys.argv[2]
LANGS = sys.argv[3:] or ["en", "pl", "de", "ru", "es", "pt"]
HEIGHTS = [1920, 2400]
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
LAYOUTS = os.path.join(ROOT, "assets", "Prefabs", "UI")
SHOT_WIDTH = 360
COLUMNS = 8
CAPTION = 74
# Menu tutorial done, so that its dialog does not cover every picture.
TUTORIAL_DONE = 'pref achievements {"achievements":[{"achi":4,"date":null,"tier":1}]}'
# Reward scrolls unroll before their texts show; a popup springs in under a second.
SETTLE = {"GoldRewardPanel": 3, "QuestRewardPanel": 3, "RewardPanelCaseAdd": 3}
font = ImageFont.truetype("/usr/share/fonts/truetype/lato/Lato-Bold.ttf", 17)


class Drive:
    def __init__(self, profile, lang, height):
        self.proc = subprocess.Popen(
            [DRIVER, "--profile", profile, "--height", str(height), "--locale", f"{lang}_{lang.upper()}"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, cwd=ROOT)

    def __call__(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        return json.loads(self.proc.stdout.readline())

    def close(self):
        self("quit")
        self.proc.stdin.close()
        self.proc.wait()


def reach_hub(drive):
    drive(TUTORIAL_DONE)
    for _ in range(40):
        drive("wait 0.5")
        look = drive("look")
        if look["state"] == "MainHub":
            return True
        for button in look["buttons"]:
            if look["state"] == "Consent" and button["name"] == "Play":
                drive(f"tap {button['x']} {button['y']}")
    return False


def sheet(lang, height, panels, work):
    drive = Drive(os.path.join(work, f"profile_{lang}_{height}"), lang, height)
    if not reach_hub(drive):
        sys.exit(f"{lang} {height}: the main hub never came")
    cells = []
    for name in panels:
        before = drive("look")["panels"]
        answer = drive(f"open {name}")
        drive(f"wait {SETTLE.get(name, 1)}")
        file = os.path.join(work, f"{name}.png")
        look = drive("look")
        drive(f"shot {file} {SHOT_WIDTH}")
        cut = [label["text"] for label in look["labels"] if label["panel"] == name and not label["fits"]]
        cells.append((name, answer.get("error"), cut, Image.open(file).convert("RGB")))
        if name not in before and "error" not in answer:
            drive(f"close {name}")
            drive("wait 0.5")
    drive.close()
    shot_h = round(height * SHOT_WIDTH / 1080)
    rows = (len(cells) + COLUMNS - 1) // COLUMNS
    out = Image.new("RGB", (COLUMNS * (SHOT_WIDTH + 12) + 12, rows * (shot_h + CAPTION + 12) + 12), "#1b1030")
    draw = ImageDraw.Draw(out)
    for i, (name, error, cut, image) in enumerate(cells):
        x = 12 + (i % COLUMNS) * (SHOT_WIDTH + 12)
        y = 12 + (i // COLUMNS) * (shot_h + CAPTION + 12)
        out.paste(image, (x, y))
        draw.text((x, y + shot_h + 4), name, font=font, fill="#fff6dc")
        notes = [f"error: {error}"] if error else [f"cut: {text[:38]}" for text in cut[:2]]
        for line, note in enumerate(notes):
            draw.text((x, y + shot_h + 26 + 22 * line), note, font=font, fill="#ff8a7a")
    path = os.path.join(OUT, f"panels_{lang}_{height}.png")
    out.save(path)
    print(path, sum(1 for cell in cells if cell[1] or cell[2]), "panels with faults")


def main():
    os.makedirs(OUT, exist_ok=True)
    panels = sorted(n[: -len("Prefab.xml")] for n in os.listdir(LAYOUTS) if n.endswith("Prefab.xml"))
    with tempfile.TemporaryDirectory() as work:
        for lang in LANGS:
            for height in HEIGHTS:
                sheet(lang, height, panels, work)


main()
