"""Building blocks shared by the scene generators: nodes, the common components, and lookups
of what the assets folder holds. A generator imports what it needs:

    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    from scene_kit import node, image, text, ...
"""
import json
import os
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")))
from game_description import game_description  # noqa: E402,F401  (re-exported for the generators)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


UI = "sprites/ui/"
SOUND = "sounds/"

PINK = "#e0457b"
PLUM = "#5b2a6e"
SOFT = "#6b4a78"
WHITE = "#ffffff"
GOLD = "#f7c948"
DIM = "#1d0b26c8"


def node(name, pos=None, size=None, components=None, children=None, active=True, tag=None, **transform):
    """An object: its position and size, then any other transform keys (anchor, stretch, ...)."""
    n = {"name": name}
    if not active:
        n["active"] = False
    if tag:
        n["tag"] = tag
    t = {}
    if pos is not None:
        t["position"] = list(pos)
    if size is not None:
        t["size"] = list(size)
    t.update(transform)
    if t:
        n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, raycast=True, preserve=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    if preserve:
        c["preserveAspect"] = True
    c.update(extra)
    return c


def text(value, size=44, color=WHITE, font="sans-bold", align="MiddleCenter", outline=False, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "font": font, "color": color, "alignment": align,
         "raycastTarget": False}
    if outline:
        c["outline"] = True
    # A written label shrinks to fit its box, so a longer translation never runs out of it;
    # labels the code fills (numbers, names, the caret) keep their size.
    if value:
        c["bestFit"] = True
    c.update(extra)
    return c


def call(target, component, method, *args):
    """One call of a button or event list."""
    return {"target": target, "component": component, "method": method, "args": list(args)}


def button(*calls):
    return {"type": "Button", "onClick": list(calls)}


def sound(clip, loop=False, enabled=True):
    c = {"type": "AudioSource", "clip": clip}
    if loop:
        c["loop"] = True
    if not enabled:
        c["enabled"] = False
    return c


def label(name, value, pos, size, font_size=44, color=WHITE, **extra):
    return node(name, pos, size, [text(value, font_size, color, **extra)])


def have_template(name):
    return os.path.exists(os.path.join(ASSETS, "templates", name + ".json"))


def first_sound(*names):
    """The first of these sound files that exists (the first name when none does yet)."""
    for n in names:
        if os.path.exists(os.path.join(ASSETS, "sounds", n)):
            return SOUND + n
    return SOUND + names[0]


# Scene files are written compactly: a value that fits on its line stays on it, a longer
# one opens with one member per line. Loader errors name JSON pointers, not lines, so the
# layout costs no precision.
LINE = 110


def _dumps(value, indent, prefix):
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if indent + prefix + len(flat) <= LINE or not isinstance(value, (dict, list)) or not value:
        return flat
    inner = " " * (indent + 1)
    if isinstance(value, dict):
        parts = []
        for k, v in value.items():
            key = json.dumps(k, ensure_ascii=False) + ": "
            parts.append(inner + key + _dumps(v, indent + 1, len(key)))
        return "{\n" + ",\n".join(parts) + "\n" + " " * indent + "}"
    return "[\n" + ",\n".join(inner + _dumps(v, indent + 1, 0) for v in value) + "\n" + " " * indent + "]"


def write_json(path, doc):
    """Writes a scene or template file: compact (see LINE), UTF-8, a final newline."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(_dumps(doc, 0, 0))
        f.write("\n")
