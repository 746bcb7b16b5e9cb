"""The wardrobe tools of a show scene: the kept looks (a strip of figures on the show's backdrop
with keep, wear, delete and undo of a delete), undo and redo, and the colour swatches of the
garments.

make_scenes.py calls add_wardrobe_tools() once per show. Everything stands at the left edge
(the looks and the arrows) and at the right edge below the ready button (the swatches), clear
of the model in both camera positions, the category bar and the item strips.
"""

from scene_kit import DIM, PLUM, UI, WHITE, button, call, image, label, node

# The swatches, in the order of swatchColours() in src/shows/wardrobe_model.h (0: own colours;
# the chips' art is drawn in these colours by tools/art/ui/wardrobe_tools_art.py).
SWATCHES = [None, "#ff8fb0", "#b58cff", "#80c7ff", "#8ce0b0", "#ffd46b", "#ff997a", "#9e9eb3"]
MAX_LOOKS = 12

W = "/Canvas/GamePanel/Wardrobe"
LOOKS = W + "/LookBook"
PANEL = LOOKS + "/Panel"
# The looks' toggle stands under the undo and redo arrows; the panel opens below it, wider than
# the column (its left edge near the screen's) and opaque, covering the photo button below.
TOOLS_X, ARROWS_Y, TOGGLE_Y = -420, 716, 610
PANEL_W, PANEL_H, PANEL_X = 340, 760, 70
PANEL_Y = TOGGLE_Y - 56 - PANEL_H / 2
SLOT_W, SLOT_H, SLOT_STEP_X, SLOT_STEP_Y = 150, 250, 162, 262
FIGURE_SCALE = 0.16


def round_button(name, pos, icon, calls, size=96):
    return node(name, pos, (size, size), [image(UI + "button_round_white.svg"), button(*calls)],
                [node("Icon", (0, 2), (size * 0.64, size * 0.64), [image(UI + "icons/" + icon, raycast=False)])])


def look_figure_template(show):
    """Name of the template of a kept look's figure: every slot holds the same one."""
    return show["scene"] + "LookFigure"


def look_figure(show, manifest, figure):
    """The model as a kept look shows it, small; LookBook dresses it from the look."""
    return node("Figure", (0, -4), (600, 1400), [image(manifest["model"]["player"], raycast=False)],
                figure(show, manifest, True), scale=[FIGURE_SCALE, FIGURE_SCALE, 1])


def look_slot(index, figure_template, backdrop):
    col, row = index % 2, index // 2
    x = (col - 0.5) * SLOT_STEP_X
    y = -(10 + SLOT_H / 2 + row * SLOT_STEP_Y)
    # The look's backdrop (LookBook sets it) behind the figure, inside the card's frame.
    back = node("Backdrop", (0, 0), (SLOT_W - 16, SLOT_H - 16), [image(backdrop, raycast=False)])
    figure = {"template": figure_template}
    delete = node("Delete", (SLOT_W / 2 - 14, SLOT_H / 2 - 14), (44, 44),
                  [image(UI + "button_round_pink.svg"), button(call(LOOKS, "LookBook", "DeleteLook", index))],
                  [node("Icon", (0, 1), (26, 26), [image(UI + "icons/close.svg", raycast=False)])])
    return node("Look%02d" % (index + 1), (x, y), (SLOT_W, SLOT_H),
                [image(UI + "look_card.svg"), button(call(LOOKS, "LookBook", "WearLook", index))],
                [back, figure, delete], active=False, anchor=[0.5, 1])


def looks_panel(show, text_button, backdrop):
    """The toggle and, closed at the start (nothing more to draw while dressing), the panel:
    the keep button, the strip of kept looks, the notice and the undo of a delete."""
    slots = [look_slot(i, look_figure_template(show), backdrop) for i in range(MAX_LOOKS)]
    rows = (MAX_LOOKS + 1) // 2
    content = node("Content", (0, 0), (PANEL_W, 20 + rows * SLOT_STEP_Y), [], slots, anchor=[0.5, 1], pivot=[0.5, 1])
    strip_h = PANEL_H - 220
    strip = node("Strip", (0, PANEL_H / 2 - 130 - strip_h / 2), (PANEL_W, strip_h),
                 [image(color="#ffffff00"), {"type": "ScrollRect", "content": "Content", "horizontal": False,
                                             "vertical": True}, {"type": "RectMask2D"}], [content])
    keep = node("Keep", (0, PANEL_H / 2 - 62), (196, 96),
                [image(UI + "button_pink.svg"), button(call(LOOKS, "LookBook", "SaveLook"))],
                [node("Icon", (-58, 4), (64, 64), [image(UI + "icons/keep_look.svg", raycast=False)]),
                 label("Label", "Keep", (26, 4), (110, 60), 34, WHITE, outline=True, bestFit=True)])
    notice = label("Notice", "", (-70, -PANEL_H / 2 + 48), (PANEL_W - 160, 64), 24, PLUM, font="sans-bold",
                   bestFit=True)
    undo = text_button("Undo", (PANEL_W / 2 - 76, -PANEL_H / 2 + 48), "Undo", [call(LOOKS, "LookBook", "UndoDelete")],
                       "button_green.svg", (136, 68), 30, active=False)
    panel = node("Panel", (PANEL_X, PANEL_Y - TOGGLE_Y), (PANEL_W, PANEL_H), [image(UI + "panel.svg")],
                 [keep, strip, notice, undo], active=False)
    # While the panel is open, the back key closes it through its toggle.
    toggle = node("Open", (0, 0), (210, 84), [image(UI + "button_purple.svg"),
                                              button(call(LOOKS, "LookBook", "ToggleLooks")),
                                              {"type": "BackKey", "whileActive": PANEL}],
                  [label("Label", "My looks", (0, 4), (180, 56), 34, WHITE, outline=True, bestFit=True)])
    book = {"type": "LookBook", "show": "/Show", "panel": PANEL, "strip": PANEL + "/Strip/Content",
            "replacePanel": "/Canvas/ReplaceLook", "noticeText": PANEL + "/Notice", "undoButton": PANEL + "/Undo"}
    return node("LookBook", (TOOLS_X, TOGGLE_Y), (PANEL_W, 96), [book], [toggle, panel])


def history():
    h = W + "/History"
    return node("History", (TOOLS_X, ARROWS_Y), (PANEL_W, 100),
                [{"type": "WardrobeHistory", "show": "/Show", "undoButton": h + "/Undo", "redoButton": h + "/Redo"}],
                [round_button("Undo", (-56, 0), "undo.svg", [call(h, "WardrobeHistory", "Undo")]),
                 round_button("Redo", (56, 0), "redo.svg", [call(h, "WardrobeHistory", "Redo")])])


def swatches():
    t = W + "/Colours"
    chips = []
    step = 66
    top = (len(SWATCHES) - 1) * step / 2
    for i, colour in enumerate(SWATCHES):
        art = image(UI + ("swatch_own.svg" if colour is None else "swatch_%d.svg" % i))
        chips.append(node("Swatch%d" % i, (0, top - i * step), (62, 62),
                          [art, button(call(t, "ColourSwatches", "SetColour", i))],
                          [node("Ring", (0, 0), (72, 72), [image(UI + "swatch_ring.svg", raycast=False)],
                                active=(i == 0))]))
    row = node("Row", (0, 0), (84, len(SWATCHES) * step + 16), [], chips,
               active=False)
    return node("Colours", (478, -26), (84, len(SWATCHES) * step + 16),
                [{"type": "ColourSwatches", "show": "/Show", "row": t + "/Row"}], [row])


def back(button_node):
    """The button the back key presses while its dialog is on top."""
    button_node["components"].append({"type": "BackKey"})
    return button_node


def replace_dialog(dialog, text_button):
    return dialog("ReplaceLook", "Your looks are full", "Replace your oldest look with this one?", [
        back(text_button("No", (-200, -200), "Keep old", [call(LOOKS, "LookBook", "CancelReplace")],
                         "button_purple.svg", (320, 120), 44)),
        text_button("Yes", (200, -200), "Replace", [call(LOOKS, "LookBook", "ConfirmReplace")], "button_green.svg",
                    (320, 120), 44),
    ])


def add_wardrobe_tools(show, wardrobe_ui, canvas_children, dialog, text_button):
    """Adds the tools to the wardrobe UI node and the replace question to the canvas (above the
    wardrobe, below the other dialogs)."""
    # The show's first backdrop, as the canvas draws it behind the model.
    bg_layer = next(c[2] for c in show["categories"] if c[0] == "BackGround")
    backdrop = next(c["components"][0]["sprite"] for c in canvas_children if c.get("name") == bg_layer)
    wardrobe_ui.setdefault("children", []).extend([history(), looks_panel(show, text_button, backdrop), swatches()])
    names = [c.get("name") for c in canvas_children]
    at = names.index("NotEnoughPanel") if "NotEnoughPanel" in names else len(canvas_children)
    canvas_children.insert(at, replace_dialog(dialog, text_button))
