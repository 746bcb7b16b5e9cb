#!/usr/bin/env python3
"""Takes the screenshots of the three shows through the game's automation driver.

    python3 tools/scenes/shows/take_screenshots.py [--all] [path/to/dressup] [output folder]

Defaults: build/dressup and docs/screenshots/shows. Each show is shot at its start, with a
full look on, with its earrings' and bangles' buttons, in close-up and with each of its panels open; the competition (search, versus,
submit, judging, winner, results) is shot in the first show, or in every show with --all.
Python 3 standard library only.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_scenes  # noqa: E402

from scene_kit import ROOT  # noqa: E402
W = "/Canvas/GamePanel/Wardrobe"

# A full look per show: (category, item index), all items free or bought on the way.
LOOKS = {
    "fancy": [("Top", 1), ("Lower", 2), ("Hair", 2), ("EyeShades", 1), ("Lipstick", 2), ("NeckLace", 1),
              ("EarRings", 2), ("Bangels", 1), ("Shoes", 1), ("Juice", 1), ("BackGround", 1)],
    "casual": [("ShalwarQameez", 1), ("Hair", 2), ("EyeShades", 1), ("Lipstick", 2), ("NeckLace", 1),
               ("EarRings", 2), ("Bangels", 1), ("Shoes", 1), ("Flower", 1), ("BackGround", 1)],
    "bonfire": [("Maxi", 1), ("Hair", 2), ("EyeShades", 1), ("Lipstick", 2), ("NeckLace", 1), ("EarRings", 2),
                ("Bangels", 1), ("Shoes", 1), ("Clutch", 1), ("BackGround", 2)],
}


def first_index(art, want):
    for i in range(40):
        route = make_scenes.unlock(art, i)
        if want == "video" and route == "video":
            return i
        if want == "coins" and isinstance(route, tuple):
            return i
    raise ValueError(want)


def script(show, out, competition):
    comp, art, cats = show["component"], show["art"], show["categories"]
    value = {c[0]: i for i, c in enumerate(cats)}
    scroller = {c[0]: c[1] for c in cats}
    first = cats[0][0]
    shot = lambda name: "screenshot %s" % os.path.join(out, "%s_%s.png" % (art, name))
    # A finger swipes the category bar and the strip to what it taps.
    tap = lambda path: ["reveal " + path, "click " + path]
    pick = lambda cat, i: (tap("%s/CategoryBar/Content/Cat_%s" % (W, cat)) +
                           tap("%s/Strips/%s/Content/Item%02d" % (W, scroller[cat], i + 1)))
    lines = ["ads fill none", "frames 3", "wait 0.5", shot("start")]
    for cat, i in LOOKS[art]:
        lines += pick(cat, i)
    lines += ["wait 1", shot("look")]
    # The wardrobe buttons of the small things, each cropped to its item.
    for cat in ("EarRings", "Bangels"):
        lines += tap("%s/CategoryBar/Content/Cat_%s" % (W, cat)) + ["wait 0.7", shot("items_" + cat.lower())]
    lines += ["call @%s.zoomIn" % comp, "wait 0.7", shot("closeup"), "call @%s.zoomOut" % comp, "wait 0.7"]
    lines += ["set @SaveData.Coins 10"] + pick(first, first_index(art, "coins")) + ["frames 2", shot("not_enough"),
                                                                                  "click /Canvas/NotEnoughPanel/Card/Ok"]
    lines += pick(first, first_index(art, "video")) + ["frames 2", shot("no_video"),
                                                       "click /Canvas/VideoNotAvailable/Card/Ok"]
    lines += ["call @%s.ShowInterstitialAD" % comp, "frames 2", shot("ad_notice"), "wait 2.5"]
    if not competition:
        return "\n".join(lines) + "\n"
    # The competition, from a fresh start of the show in competition mode.
    lines += ["set @SaveData.Coins 2000", "set @GameManager.selectedmode 1", "load %s" % show["scene"], "frames 2",
              "wait 2", shot("search"), "wait 13", shot("search_found"),
              "click @%s.oppElements.LetsStartBtn" % comp, "wait 0.75", shot("versus"), "wait 2"]
    for cat, i in LOOKS[art]:
        lines += pick(cat, i)
    lines += ["wait 1", shot("ready"), "click @%s.uIElements.sheIsReady" % comp, "wait 2", shot("submit"),
              "click /Canvas/WaitPanel/StartNow", "wait 1", shot("judging_start"), "wait 6", shot("judging"),
              "wait 9", shot("winner"), "wait 3", shot("results"),
              "click /Canvas/LevelComplete/Screenshot", "frames 3", shot("gallery_saved")]
    return "\n".join(lines) + "\n"


def main():
    args = [a for a in sys.argv[1:] if a != "--all"]
    every = "--all" in sys.argv[1:]
    binary = args[0] if args else os.path.join(ROOT, "build", "dressup")
    out = os.path.abspath(args[1] if len(args) > 1 else os.path.join(ROOT, "docs", "screenshots", "shows"))
    os.makedirs(out, exist_ok=True)
    failed = False
    for n, show in enumerate(make_scenes.SHOWS):
        with tempfile.TemporaryDirectory() as data:
            path = os.path.join(data, "shots.txt")
            with open(path, "w") as f:
                f.write(script(show, out, every or n == 0))
            run = subprocess.run([binary, "--headless", "--seed", "3", "--data-dir", data, "--scene", show["scene"],
                                  "--script", path], capture_output=True, text=True)
            errors = [l for l in run.stdout.splitlines() if '"ok":false' in l]
            print("%s: %s" % (show["scene"], "ok" if run.returncode == 0 else "failed"))
            for e in errors:
                print("  " + e)
            failed = failed or run.returncode != 0
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
