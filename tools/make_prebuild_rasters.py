#!/usr/bin/env python3
"""Writes tools/prebuild_rasters.txt, the driver script that the build runs to fill the raster
cache it ships: the first screens, then every category of each show, with the shows, their
scenes and their category counts as the game describes them (`dressup --describe-types`, from
build/dressup or $DRESSUP). tools/scenes/check_generated.sh checks the committed script is what
this makes.

    python3 tools/make_prebuild_rasters.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_description import ROOT, shows  # noqa: E402

HEADER = """\
# Visits the first screens and every category of each show at the reference canvas size
# (1080 x 1920), drawing every frame, so that their pictures are rasterised into the raster
# cache that the build ships beside the game (see CMakeLists.txt).
# Made by tools/make_prebuild_rasters.py from the game's own description: do not edit.
"""
FIRST_SCREENS = ["MySplashScreen", "MyMainMenu", "ShowSelection"]
FRAMES = "frames 3"


def script():
    lines = [FRAMES]
    for scene in FIRST_SCREENS:
        lines += ["load " + scene, FRAMES]
    # The shows open in the wardrobe, not the competition.
    lines.append("set @GameManager.selectedmode 0")
    for show in shows():
        lines += ["load " + show["scene"], FRAMES]
        for category in show["categories"]:
            lines += ["call @%s.SelectedCatagory %d" % (show["component"], category["value"]), FRAMES]
    return HEADER + "\n".join(lines) + "\n"


def main():
    path = os.path.join(ROOT, "tools", "prebuild_rasters.txt")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(script())
    return 0


if __name__ == "__main__":
    sys.exit(main())
