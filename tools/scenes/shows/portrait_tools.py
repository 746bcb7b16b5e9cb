"""The rival's portrait on the versus and judging panels: the opponent figure's own head, made of
copies of its body and of the layers around its face behind a square mask, between a backdrop
and a frame. A FigurePortrait component keeps the copies in step with the figure, so the
portrait wears the hair, make-up and earrings the rival wears on stage.

make_scenes.py calls rival_portrait() for each panel that shows the rival.
"""
from scene_kit import UI, image, node

FIGURE_W, FIGURE_H = 600, 1400
# The head and shoulders on the figure (top-left origin), framed as the avatars frame the
# player's face: hair at the top, shoulders at the foot.
CROP_X, CROP_Y, CROP = 300, 172, 340
# The mask's share of the frame: the frame's ring covers its corners.
WINDOW = 0.89


def _crop_overlaps(rect):
    x, y, w, h = rect
    return (x < CROP_X + CROP / 2 and x + w > CROP_X - CROP / 2 and
            y < CROP_Y + CROP / 2 and y + h > CROP_Y - CROP / 2)


def rival_portrait(name, pos, side, figure_path, layers, rects, hair, picture, children=None, active=True):
    """The portrait object `name`, `side` pixels square. Its own image keeps the picture the
    search drew (`picture`) and is drawn clear; `layers` are the opponent figure's layer
    nodes (figure-centred positions), `rects` their manifest rectangles by name, `hair` the
    name of the hair layer, which the portrait always shows (before the rival is dressed its
    hidden layer holds the figure's first hair)."""
    window = round(side * WINDOW)
    s = window / CROP
    copies = []
    for layer in layers:
        rect = rects.get(layer["name"])
        if rect and _crop_overlaps(rect):
            if layer["name"] == hair:
                layer.pop("active", None)
            copies.append(layer)
    shown = [c["name"] for c in copies if c["name"] != hair]
    body = node("Body", (round((FIGURE_W / 2 - CROP_X) * s, 2), round(-(FIGURE_H / 2 - CROP_Y) * s, 2)),
                (FIGURE_W, FIGURE_H), [image(color="#ffffff00", raycast=False)], copies, scale=[s, s, 1])
    portrait = {"type": "FigurePortrait", "figure": figure_path, "body": "Head/Body",
                "hair": figure_path + "/" + hair, "hairCopy": "Head/Body/" + hair,
                "layers": [figure_path + "/" + n for n in shown], "copies": ["Head/Body/" + n for n in shown]}
    return node(name, pos, (side, side), [image(picture, color="#ffffff00", raycast=False), portrait], [
        node("Backdrop", (0, 0), (side, side), [image(UI + "opponents/portrait_back.svg", raycast=False)]),
        node("Head", (0, 0), (window, window), [{"type": "RectMask2D"}], [body]),
        node("Frame", (0, 0), (side, side), [image(UI + "opponents/portrait_frame.svg", raycast=False)]),
    ] + (children or []), active=active)
