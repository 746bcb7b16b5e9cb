"""Item tags: the colour families an item's picture is drawn in, its styles and its category.

Colours come from the drawn document itself (the fills and strokes it holds, weighted by how much of
the item's button they cover); styles come from the words of the item's own description (its kind,
print, trims and the drawing call that makes it). The game reads the tags file each show gets.
"""

import colorsys
import json
import re

from svg import hexc, rgb

# The colour families, in the order the tags list them. Keep in step with the game's list.
FAMILIES = ["pink", "red", "orange", "yellow", "gold", "brown", "green", "blue", "purple", "white", "silver",
            "grey", "black"]
MULTI = "multi"
STYLES = ["sparkly", "floral", "traditional", "party", "casual", "cosy", "formal", "beach"]


def family_of(hex_colour):
    """The family of one colour, by hue, lightness and chroma (the same rules as the game's)."""
    c = hex_colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return family_of_rgb(r, g, b)


def family_of_rgb(r, g, b):
    hi, lo = max(r, g, b), min(r, g, b)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    # Rounded, so that a colour on a border falls the same side of it in the game's copy.
    chroma, h, l, s = round(hi - lo, 4), round(h * 360.0, 3), round(l, 4), round(s, 4)
    if chroma < 0.12:
        if l >= 0.93:
            return "white"
        if l >= 0.70:
            return "silver"
        return "grey" if l >= 0.22 else "black"
    if l < 0.12:
        return "black"
    if 35 <= h < 52 and 0.35 <= s <= 0.86 and 0.38 <= l <= 0.66:
        return "gold"
    if 12 <= h < 45 and (l < 0.42 or (s < 0.55 and l < 0.62)):
        return "brown"
    if h >= 345 or h < 12:
        return "pink" if l >= 0.65 else "red"
    if h < 40:
        return "orange"
    if h < 70:
        return "green" if h >= 52 and l < 0.42 else "yellow"
    if h < 170:
        return "green"
    if h < 255:
        return "blue"
    if h < 290:
        return "purple"
    if l >= 0.45:
        return "pink"
    return "red" if h >= 335 else "purple"


# ---------------------------------------------------------------- colours of a drawn document

_FILL = re.compile(r'\bfill="([^"]+)"')
_STROKE = re.compile(r'\bstroke="([^"]+)"')
_WIDTH = re.compile(r'\bstroke-width="([\d.]+)"')
_OPACITY = re.compile(r'\bopacity="([\d.]+)"')
_D = re.compile(r'\bd="([^"]+)"')
_GRADIENT = re.compile(r'<(?:linear|radial)Gradient id="([^"]+)"[^>]*>(.*?)</(?:linear|radial)Gradient>')
_STOP = re.compile(r'stop-color="(#[0-9a-fA-F]{6})"(?: stop-opacity="([\d.]+)")?')


def _paints(doc):
    """Gradient id -> [(colour, weight)] of its stops."""
    out = {}
    for gid, body in _GRADIENT.findall("".join(doc.defs)):
        stops = [(c, float(o) if o else 1.0) for c, o in _STOP.findall(body)]
        if stops:
            out[gid] = [(c, o / len(stops)) for c, o in stops]
    return out


def _colours(paint, gradients):
    if paint.startswith("#") and len(paint) == 7:
        return [(paint, 1.0)]
    m = re.match(r"url\(#([^)]+)\)", paint)
    return gradients.get(m.group(1), []) if m else []


def _clip(points, box):
    x, y, w, h = box
    xs = [min(max(p[0], x), x + w) for p in points]
    ys = [min(max(p[1], y), y + h) for p in points]
    return (max(xs) - min(xs)), (max(ys) - min(ys))


def colour_shares(doc, box, points_of):
    """Family -> share of the weighted paint inside `box` (figure space). A fill weighs its outline's
    box area there, a stroke its length times its width; both times their opacity."""
    gradients = _paints(doc)
    weight, lines = {}, {}
    for el in doc.items:
        pts = points_of(el)
        if not pts:
            continue
        op = float(_OPACITY.search(el).group(1)) if _OPACITY.search(el) else 1.0
        fill = _FILL.search(el)
        if fill and fill.group(1) != "none":
            w, h = _clip(pts, box)
            for c, k in _colours(fill.group(1), gradients):
                weight[family_of(c)] = weight.get(family_of(c), 0.0) + w * h * op * k
        stroke = _STROKE.search(el)
        if stroke:
            sw = float(_WIDTH.search(el).group(1)) if _WIDTH.search(el) else 1.0
            w, h = _clip(pts, box)
            line = lines.setdefault(_D.search(el).group(1) if _D.search(el) else el, [0.0, 0.0, 0.0, 0.0])
            for c, k in _colours(stroke.group(1), gradients):
                v = (w + h) * sw * op * k
                line[:3] = [line[i] + rgb(c)[i] * v for i in range(3)]
                line[3] += v
    # A path stroked more than once (a chain's dark edge under its light core) is seen as one
    # line of the strokes' blended tone.
    for r, g, b, v in lines.values():
        if v:
            f = family_of(hexc((r / v, g / v, b / v)))
            weight[f] = weight.get(f, 0.0) + v
    total = sum(weight.values())
    return {f: v / total for f, v in weight.items()} if total else {}


# The share of an item a family must cover to be one of its colours; a backdrop is a scene of many
# things, so a family covering a tenth of it counts.
LEAST = 0.15
SCENE_LEAST = 0.10


def colour_tags(shares, least=LEAST):
    """The families that cover at least `least` of the item (always its largest), "multi" for three or more."""
    ranked = sorted(shares.items(), key=lambda kv: (-kv[1], FAMILIES.index(kv[0])))
    out = [f for i, (f, v) in enumerate(ranked) if i == 0 or v >= least]
    out = sorted(out, key=FAMILIES.index)
    return out + [MULTI] if len(out) >= 3 else out


# ---------------------------------------------------------------- styles from an item's description

# Words of an item's description -> the styles they give it.
WORD_STYLES = {
    "sparkly": {"sequins", "gems", "sparkle", "glitter", "stars", "star", "diamonds", "tiara", "chandelier",
                "sparkles", "chandeliers"},
    "floral": {"florals", "rose", "tulip", "daisy", "sunflower", "lavender", "marigold", "peony", "hibiscus", "lily",
               "orchid", "crown", "flower_crown", "garden", "flowers_row", "rosette", "bloom"},
    "traditional": {"jutti", "kundan", "jhumka", "potli", "tikka", "paisley", "bazaar", "coin", "shalwar_qameez",
                    "beaded", "tassel"},
    "party": {"bow", "hearts", "heart", "dots", "tutu", "platform", "glitter", "ruffle", "tiers", "flute",
              "coupe", "martini", "bunting", "fairy_lights", "peplum"},
    "casual": {"flat", "hoop", "denim", "check", "cafe", "pony", "mule", "loafer", "envelope",
               "bucket", "skinny", "culottes", "bob", "lob", "stud", "chain", "clip", "headband", "sneaker"},
    "cosy": {"boot", "knee", "bandana", "hat", "feather", "fringe", "bonfire", "tent", "pine",
             "elbow", "threequarter", "braid", "side_braid", "twin_braids"},
    "formal": {"ball", "pump", "pearls", "pearl", "ballroom", "staircase", "locket", "choker", "mermaid", "pencil",
               "slim", "slingback", "peeptoe", "bun", "low_bun", "updo", "neck_trim", "palazzo"},
    "beach": {"shell", "espadrille", "sandal", "wedge", "waves", "bamboo", "lime", "umbrella", "hurricane",
              "straw"},
}
# What a show's or a category's items are when their description names nothing above.
CATEGORY_STYLES = {"BallDress": ["formal"], "ShalwarQameez": ["traditional"], "Flower": ["floral"],
                   "Juice": ["party"]}
SHOW_STYLES = {"fancy": "party", "casual": "casual", "bonfire": "cosy"}


def _words(value, out):
    if isinstance(value, str):
        out.update(w for w in re.split(r"[^a-z_]+", value.lower()) if w and not value.startswith("#"))
    elif isinstance(value, dict):
        for k, v in value.items():
            if v not in (None, False):
                out.add(k)
            _words(v, out)
    elif isinstance(value, (list, tuple)):
        for v in value:
            _words(v, out)


def words_of(fn):
    """The words of an item's description: the strings (and the keys set) in what its drawing call is
    given, and the names of the functions it calls."""
    out = set()
    defaults = fn.__defaults__ or ()
    names = fn.__code__.co_varnames[fn.__code__.co_argcount - len(defaults):fn.__code__.co_argcount]
    for name, value in zip(names, defaults):
        if callable(value):
            out.add(value.__name__)
        elif value not in (None, False):
            out.add(name)
            _words(value, out)
    out.update(n for n in fn.__code__.co_names)
    out.update(str(c) for c in fn.__code__.co_consts if isinstance(c, str))
    return out


def style_tags(show, cat, fn):
    words = words_of(fn)
    out = [s for s in STYLES if WORD_STYLES[s] & words]
    for s in CATEGORY_STYLES.get(cat, []):
        if s not in out:
            out.append(s)
    if not out:
        out.append(SHOW_STYLES[show])
    return sorted(out, key=STYLES.index)


def tags_text(component, categories):
    """The tags file of one show: categories in the show's order, each item's colours and styles."""
    doc = {"show": component, "families": FAMILIES + [MULTI], "styles": STYLES,
           "categories": [{"category": cat, "items": items} for cat, items in categories]}
    return json.dumps(doc, indent=2) + "\n"


if __name__ == "__main__":
    # `tags.py --grid N`: the family of every colour of an N x N x N grid of the RGB cube, one a line
    # ("#rrggbb family"), so the game's copy of the rule can be checked against this one.
    import sys
    n = int(sys.argv[sys.argv.index("--grid") + 1]) if "--grid" in sys.argv else 8
    steps = [round(255 * i / (n - 1)) for i in range(n)]
    for r in steps:
        for g in steps:
            for b in steps:
                c = "#%02x%02x%02x" % (r, g, b)
                print(c, family_of(c))
