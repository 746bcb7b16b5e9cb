#!/usr/bin/env python3
"""Generate the art of the three shows: the model, every wardrobe item, the backgrounds and the manifest.

    python3 tools/art/shows/make_art.py            # write assets/sprites/shows/**
    python3 tools/art/shows/make_art.py --check    # only report items drawn outside their rect

The shows and their categories are the game's own (`dressup --describe-types`, from build/dressup
or $DRESSUP).

Items are drawn in figure space (600 x 1400) around the model's anchors; each file's viewBox is its
category's rect, so the same picture is both the layer on the model and the wardrobe button.
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figure as fg  # noqa: E402
import svg  # noqa: E402
import wear  # noqa: E402
import catalog_garments as cg  # noqa: E402
import accessories as acc  # noqa: E402
import backgrounds as bgs  # noqa: E402
import tags  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from game_description import show_categories  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
OUT = os.path.join(ROOT, "assets", "sprites", "shows")

# Layer rects in figure space (x, y, w, h) and stacking order. Shoes sit under every garment so hems and
# trouser legs fall over them; make-up sits under the hair's fringe; earrings hang over the hair, and
# every style leaves the ear lobes free (long hair is tucked behind the ears), so they hang from the ear.
Z = {"Shoes": 10, "Lower": 20, "Top": 24, "Dress": 30, "BallDress": 30, "Frock": 30, "Maxi": 30,
     "ShalwarQameez": 30, "ShortDress": 30, "NeckLace": 40, "Bangels": 50, "Juice": 55, "Clutch": 55,
     "Flower": 55, "EyeShades": 60, "BlushOn": 61, "Lipstick": 62, "Hair": 70, "EarRings": 80, "BackGround": -1}

COMMON = {
    "Hair": (100, 14, 400, 640),
    "EyeShades": (226, 148, 148, 62),
    "BlushOn": (212, 204, 176, 46),
    "Lipstick": (276, 236, 48, 26),
    "Bangels": (100, 636, 400, 112),
    "NeckLace": (222, 256, 156, 204),
    "EarRings": (180, 196, 240, 104),
    "Juice": (80, 596, 130, 224),
    "Clutch": (56, 640, 200, 260),
    "Flower": (46, 556, 210, 290),
    "Shoes": (236, 1220, 128, 178),
    "BackGround": (0, 0, 1080, 1920),
}

# Each show's categories, in value order, as the game's tables have them: one folder of items per
# category under the show's art folder.
SHOWS = show_categories()

RECTS = {
    "fancy": {"BallDress": (40, 268, 520, 1132), "Frock": (100, 268, 400, 742), "Maxi": (100, 268, 400, 1100),
              "Top": (100, 268, 400, 442), "Lower": (120, 486, 360, 874)},
    "casual": {"Dress": (100, 268, 400, 860), "ShalwarQameez": (80, 268, 440, 1080)},
    "bonfire": {"Dress": (90, 268, 420, 1124), "ShortDress": (100, 268, 400, 560), "Maxi": (100, 268, 400, 1100),
                "Shoes": (226, 940, 148, 458)},
}

# What an item's wardrobe button shows, in figure space: a crop of its layer where the layer holds a
# pair far apart (one bangle stack, one cheek, one earring) or a small thing in a large rect. Missing
# categories show their whole rect.
THUMBS = {
    "Bangels": (105, 634, 76, 76),
    "BlushOn": (214, 192, 68, 68),
    "EarRings": (166, 198, 92, 100),
    "EyeShades": (226, 150, 78, 60),
    "Shoes": (230, 1266, 140, 134),
    "Clutch": (66, 756, 150, 150),
    "Juice": (80, 600, 130, 200),
}
SHOW_THUMBS = {"bonfire": {"Shoes": (200, 1060, 200, 340)}}


# Categories whose items differ much in size (a stud and a chandelier earring, an espadrille and a
# knee boot): each item's button is cropped to what that item draws, on the viewer's left side.
FIT_THUMBS = {"EarRings": {"x_max": 300, "min": 40}, "Shoes": {"x_max": 300, "min": 40}}


def thumb_of(show, cat):
    return SHOW_THUMBS.get(show, {}).get(cat) or THUMBS.get(cat)


_ATTR = re.compile(r'\b(cx|cy|r|rx|ry|x|y|width|height|x1|y1|x2|y2)="(-?[\d.]+)"')
_TOKEN = re.compile(r"[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?")


def _points(element):
    """Rough outline points of one SVG element (absolute path commands, circles, ellipses, rects, lines)."""
    a = {k: float(v) for k, v in _ATTR.findall(element)}
    if element.startswith("<circle") or element.startswith("<ellipse"):
        rx, ry = a.get("rx", a.get("r", 0)), a.get("ry", a.get("r", 0))
        return [(a["cx"] - rx, a["cy"] - ry), (a["cx"] + rx, a["cy"] + ry)]
    if element.startswith("<rect"):
        return [(a["x"], a["y"]), (a["x"] + a["width"], a["y"] + a["height"])]
    if element.startswith("<line"):
        return [(a["x1"], a["y1"]), (a["x2"], a["y2"])]
    m = re.search(r'\bd="([^"]+)"', element)
    if not m:
        return []
    out, cmd, nums = [], None, []
    for tok in _TOKEN.findall(m.group(1)) + ["Z"]:
        if tok.isalpha():
            if cmd is not None and cmd in "MLCQST":
                out += list(zip(nums[0::2], nums[1::2]))
            elif cmd == "A":
                out += [(nums[i + 5], nums[i + 6]) for i in range(0, len(nums) - 6, 7)]
            elif cmd is not None and cmd not in "Zz":
                return []  # relative or one-axis commands: too rough to follow
            cmd, nums = tok, []
        else:
            nums.append(float(tok))
    return out


def fitted_thumb(doc, x_max, least):
    """The box around what the item draws left of x_max, with a margin and at least `least` on each side,
    in figure space."""
    pts = [(x, y) for el in doc.items for x, y in _points(el) if x <= x_max]
    if not pts:
        return None
    x0, x1 = min(p[0] for p in pts), max(p[0] for p in pts)
    y0, y1 = min(p[1] for p in pts), max(p[1] for p in pts)
    w, h = max(x1 - x0 + 10, least), max(y1 - y0 + 10, least)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return [round(cx - w / 2, 1), round(cy - h / 2, 1), round(w, 1), round(h, 1)]


def rect_of(show, cat):
    return RECTS.get(show, {}).get(cat) or COMMON[cat]


def garments(show, cat):
    table = {
        ("fancy", "BallDress"): (wear.dress, cg.FANCY_BALL), ("fancy", "Frock"): (wear.dress, cg.FANCY_FROCK),
        ("fancy", "Maxi"): (wear.dress, cg.FANCY_MAXI), ("fancy", "Top"): (wear.top, cg.FANCY_TOP),
        ("fancy", "Lower"): (wear.lower, cg.FANCY_LOWER),
        ("casual", "Dress"): (wear.dress, cg.CASUAL_DRESS),
        ("casual", "ShalwarQameez"): (wear.shalwar_qameez, cg.CASUAL_SQ),
        ("bonfire", "Dress"): (wear.dress, cg.BONFIRE_DRESS), ("bonfire", "ShortDress"): (wear.dress, cg.BONFIRE_SHORT),
        ("bonfire", "Maxi"): (wear.dress, cg.BONFIRE_MAXI),
    }
    if (show, cat) not in table:
        return None
    fn, specs = table[(show, cat)]
    return [(lambda doc, s=s, fn=fn: fn(doc, s)) for s in specs]


def items_of(show, cat):
    """List of drawing functions (doc -> None), one per item, in wardrobe order."""
    g = garments(show, cat)
    if g is not None:
        return g
    if cat == "BackGround":
        return bgs.backgrounds(show)
    return acc.items(show, cat)


SHORT = {"fancy": "f", "casual": "c", "bonfire": "b"}
COMPONENT = {"fancy": "FancyDressShow", "casual": "CasualLook", "bonfire": "BoneFireLook"}
TAGS = os.path.join(ROOT, "assets", "tags")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            old = fh.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text)


_NUM = re.compile(r"-?\d+(?:\.\d+)?")


def out_of_rect(doc):
    """Rough check: absolute coordinates of circles and M/L/C/Q paths that fall outside the viewBox."""
    ox, oy = doc.origin
    bad = 0
    for s in doc.items:
        for m in re.finditer(r'\bd="([^"]+)"', s):
            d = m.group(1)
            if re.search(r"[a-zA]", d.replace("e", "")):
                continue
            nums = [float(v) for v in _NUM.findall(d)]
            for x, y in zip(nums[0::2], nums[1::2]):
                if not (ox - 3 <= x <= ox + doc.w + 3 and oy - 3 <= y <= oy + doc.h + 3):
                    bad += 1
    return bad


def main(argv):
    check_only = "--check" in argv
    layout = {"figure": {"width": fg.W, "height": fg.H},
              "model": {"player": "sprites/shows/model/body_1.svg",
                        "opponents": ["sprites/shows/model/body_2.svg", "sprites/shows/model/body_3.svg"],
                        "extra": [{"name": "hands", "rect": list(fg.HANDS_RECT), "z": 45,
                                   "player": "sprites/shows/model/hands_1.svg",
                                   "opponents": ["sprites/shows/model/hands_2.svg",
                                                 "sprites/shows/model/hands_3.svg"]}]},
              "shows": {}}
    if not check_only:
        for tone in ("body_1", "body_2", "body_3"):
            write(os.path.join(OUT, "model", tone + ".svg"), fg.body_svg(tone))
            write(os.path.join(OUT, "model", "hands_" + tone[-1] + ".svg"), fg.hands_svg(tone))
    problems = []
    for show, cats in SHOWS.items():
        layout["shows"][show] = {}
        show_tags = []
        for cat in cats:
            cat_tags = []
            x, y, w, h = rect_of(show, cat)
            fns = items_of(show, cat)
            fitted = []
            for i, fn in enumerate(fns):
                prefix = "%s%s%d_" % (SHORT[show], cat, i + 1)
                origin = (0, 0) if cat == "BackGround" else (x, y)
                doc = svg.Doc(w, h, prefix, origin)
                fn(doc)
                fit = None
                if cat in FIT_THUMBS and not check_only:
                    fit = fitted_thumb(doc, FIT_THUMBS[cat]["x_max"], FIT_THUMBS[cat]["min"])
                    if fit:
                        fitted.append(fit)
                box = fit or thumb_of(show, cat) or (origin[0], origin[1], w, h)
                shares = tags.colour_shares(doc, box, _points)
                least = tags.SCENE_LEAST if cat == "BackGround" else tags.LEAST
                cat_tags.append({"colours": tags.colour_tags(shares, least),
                                 "styles": tags.style_tags(show, cat, fn)})
                if cat != "BackGround":
                    n = out_of_rect(doc)
                    if n:
                        problems.append("%s/%s/%02d: %d points outside" % (show, cat, i + 1, n))
                if not check_only:
                    write(os.path.join(OUT, show, cat, "%02d.svg" % (i + 1)), doc.text())
            layout["shows"][show][cat] = {"rect": [x, y, w, h], "count": len(fns), "z": Z[cat]}
            if thumb_of(show, cat):
                layout["shows"][show][cat]["thumb"] = list(thumb_of(show, cat))
            if fitted and len(fitted) == len(fns):
                layout["shows"][show][cat]["thumbs"] = fitted
            show_tags.append((cat, cat_tags))
        if not check_only:
            doc = svg.Doc(1080, 1920, "%ssub_" % SHORT[show])
            bgs.submit_bg(show)(doc)
            write(os.path.join(OUT, show, "submit_bg.svg"), doc.text())
            write(os.path.join(TAGS, COMPONENT[show] + ".json"), tags.tags_text(COMPONENT[show], show_tags))
    if not check_only:
        write(os.path.join(OUT, "layout.json"), json.dumps(layout, indent=2) + "\n")
    for p in problems:
        print(p)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
