#!/usr/bin/env python3
"""Takes the main menu, a wardrobe and the score card in every language the game speaks.

    python3 tools/locale/take_screenshots.py [path/to/dressup] [output folder]

Defaults: build/dressup and docs/screenshots/languages. The driver's `language` command picks
the language; the wardrobe and the score card are those of a competition in the first show.
Python 3 standard library only.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "scenes", "shows"))
sys.path.insert(0, os.path.join(HERE, "..", "scenes"))
import take_screenshots as shows  # noqa: E402
from scene_kit import ROOT, game_description  # noqa: E402

W = "/Canvas/GamePanel/Wardrobe"


def script(code, show, out):
    comp, art, cats = show["component"], show["art"], show["categories"]
    scroller = {c[0]: c[1] for c in cats}
    shot = lambda name: "screenshot %s" % os.path.join(out, "%s_%s.png" % (code, name))
    tap = lambda path: ["reveal " + path, "click " + path]
    pick = lambda cat, i: (tap("%s/CategoryBar/Content/Cat_%s" % (W, cat)) +
                           tap("%s/Strips/%s/Content/Item%02d" % (W, scroller[cat], i + 1)))
    lines = ["language " + code, "ads fill none", "load MyMainMenu", "frames 2", "wait 2", shot("menu"),
             "set @SaveData.Coins 2000", "set @GameManager.selectedmode 1", "load " + show["scene"], "frames 2",
             "wait 15", "click @%s.oppElements.LetsStartBtn" % comp, "wait 2.75"]
    for cat, i in shows.LOOKS[art]:
        lines += pick(cat, i)
    lines += ["wait 1", shot("wardrobe"), "click @%s.uIElements.sheIsReady" % comp, "wait 2",
              "click /Canvas/WaitPanel/StartNow", "wait 19", "click /Canvas/LevelComplete/ScoreCard", "wait 1",
              shot("score_card")]
    return "\n".join(lines) + "\n"


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "dressup")
    out = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs", "screenshots", "languages"))
    os.makedirs(out, exist_ok=True)
    show = shows.make_scenes.SHOWS[0]
    failed = False
    for code in game_description()["languages"]:
        with tempfile.TemporaryDirectory() as data:
            path = os.path.join(data, "shots.txt")
            with open(path, "w") as f:
                f.write(script(code, show, out))
            run = subprocess.run([binary, "--headless", "--seed", "3", "--data-dir", data, "--script", path],
                                 capture_output=True, text=True)
            errors = [l for l in run.stdout.splitlines() if '"ok":false' in l]
            print("%s: %s" % (code, "ok" if run.returncode == 0 and not errors else "failed"))
            for e in errors:
                print("  " + e)
            failed = failed or run.returncode != 0 or bool(errors)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
