#!/usr/bin/env python3
"""Contact sheets for looking at the show art: dressed models and item grids, written as SVG.

    python3 tools/art/shows/preview.py OUTDIR

Each sheet is one SVG built from the generated files; rasterise it with any SVG renderer to look at it.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets"))
LAYOUT = json.load(open(os.path.join(ASSETS, "sprites", "shows", "layout.json")))


def parts(path):
    t = open(os.path.join(ASSETS, path)).read()
    body = re.sub(r"^.*?<svg[^>]*>", "", t, count=1, flags=re.S).rsplit("</svg>", 1)[0]
    defs = "".join(re.findall(r"<defs>(.*?)</defs>", body, flags=re.S))
    body = re.sub(r"<defs>.*?</defs>", "", body, flags=re.S)
    return defs, body


def item_path(show, cat, i):
    return "sprites/shows/%s/%s/%02d.svg" % (show, cat, i)


def model(show, outfit, tone="body_1"):
    """defs, body of a dressed model in figure space. outfit: {category: index}."""
    defs, body = parts("sprites/shows/model/%s.svg" % tone)
    layers = [(LAYOUT["shows"][show][cat]["z"], LAYOUT["shows"][show][cat]["rect"], item_path(show, cat, i))
              for cat, i in outfit.items()]
    k = ["body_1", "body_2", "body_3"].index(tone)
    for extra in LAYOUT["model"]["extra"]:
        path = extra["player"] if k == 0 else extra["opponents"][k - 1]
        layers.append((extra["z"], extra["rect"], path))
    layers.sort(key=lambda t: t[0])
    out_defs, out = [defs], [body]
    for _, (x, y, w, h), path in layers:
        d, b = parts(path)
        out_defs.append(d)
        out.append('<g transform="translate(%d %d)">%s</g>' % (x, y, b))
    return "".join(out_defs), "".join(out)


def sheet_models(show, outfits, tones=None, bg=None):
    n = len(outfits)
    W, H = 600 * n, 1400
    defs, out = [], []
    if bg:
        d, b = parts(bg)
        defs.append(d)
        out.append('<g transform="scale(%g %g)">%s</g>' % (W / 1080, H / 1920, b))
    for k, outfit in enumerate(outfits):
        tone = (tones or ["body_1"] * n)[k]
        d, b = model(show, outfit, tone)
        defs.append(d)
        out.append('<g transform="translate(%d 0)">%s</g>' % (600 * k, b))
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>' % (
        W, H, W, H, "".join(defs), "".join(out))


def sheet_items(show, cat, cols=4, cell=300, on_model=False):
    info = LAYOUT["shows"][show][cat]
    x, y, w, h = info["rect"]
    n = info["count"]
    rows = (n + cols - 1) // cols
    defs, out = [], []
    for i in range(n):
        cx, cy = (i % cols) * cell, (i // cols) * cell
        s = min((cell - 10) / w, (cell - 10) / h)
        d, b = parts(item_path(show, cat, i + 1))
        defs.append(d)
        out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (cx + 2, cy + 2, cell - 4, cell - 4,
                                                                            "#ffffff"))
        out.append('<g transform="translate(%g %g) scale(%g)">%s</g>' % (cx + (cell - w * s) / 2, cy + (cell - h * s) / 2,
                                                                        s, b))
    W, H = cols * cell, rows * cell
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>' % (
        W, H, W, H, "".join(defs), "".join(out))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for show, cats in LAYOUT["shows"].items():
        for cat in cats:
            open(os.path.join(out, "%s_%s.svg" % (show, cat)), "w").write(sheet_items(show, cat))


if __name__ == "__main__":
    main()
