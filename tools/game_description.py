"""What the built game says it is made of (`dressup --describe-types`): its component types and
the shows' tables (each show's component, scene and art folder, its categories in value order
with their field names and captions, and its items' unlock routes and prices). The scene and
art generators read the shows from here instead of listing them again.

The binary is $DRESSUP, or build/dressup of this checkout. Python 3 standard library only.
"""
import json
import os
import subprocess

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

_cached = None


def game_description():
    global _cached
    if _cached is None:
        binary = os.environ.get("DRESSUP") or os.path.join(ROOT, "build", "dressup")
        try:
            out = subprocess.run([binary, "--describe-types"], check=True, capture_output=True, timeout=60).stdout
            _cached = json.loads(out)
        except (OSError, subprocess.SubprocessError, ValueError) as e:
            raise SystemExit("cannot read the game's description from %s (build it first, or set DRESSUP): %s"
                             % (binary, e))
    return _cached


def shows():
    """The shows in the order of the show-selection list."""
    return game_description()["shows"]


def show_categories():
    """Art folder of each show -> its category names in value order."""
    return {s["art"]: [c["name"] for c in s["categories"]] for s in shows()}


def all_categories():
    """Every category name of the shows, each once, in first-seen order."""
    seen = []
    for s in shows():
        for c in s["categories"]:
            if c["name"] not in seen:
                seen.append(c["name"])
    return seen
