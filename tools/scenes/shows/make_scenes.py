#!/usr/bin/env python3
"""Builds the three show scenes and the item-button template.

    python3 tools/scenes/shows/make_scenes.py

Reads the art manifest assets/sprites/shows/layout.json (layer rectangles on the 600 x 1400
figure and their stacking order) and writes assets/scenes/FancyDressShow.json,
CasualCulture.json, BoneFireDressUp.json, assets/templates/ShowItem.json and each show's
kept-look figure (assets/templates/<scene>LookFigure.json). The shows' scenes, categories,
their order, field names, art folders and the items' unlock routes and prices are the game's
own (`dressup --describe-types`, from build/dressup or $DRESSUP). Python 3 standard library
only.
"""

import json
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scene_kit import (ASSETS, DIM, PINK, PLUM, SOUND, UI, WHITE, button, call, game_description, image, label,  # noqa: E402
                       node, sound, write_json)
import duel_tools  # noqa: E402
import results_tools  # noqa: E402
from portrait_tools import rival_portrait  # noqa: E402
from wardrobe_tools import add_wardrobe_tools, look_figure, look_figure_template  # noqa: E402


# ----------------------------------------------------------------------------- show data

# The shows come from the game itself: their scene, component and art folder, their categories
# in value order with the field names bound to each (scroller, model layer, sprite list, item
# list, opponent layer) and their captions, and the items' unlock routes and prices.
GAME_SHOWS = {show["component"]: show for show in game_description()["shows"]}


def categories(component):
    """A show's categories in value order (the argument of the category buttons), each as
    enumerator, scroller, model layer, sprite list, item list, opponent layer."""
    return [(c["name"], c["scroller"], c["layer"], c["sprites"], c["items"], c["oppoLayer"])
            for c in GAME_SHOWS[component]["categories"]]


def unlock_routes(component):
    """Unlock route per item index: "free", ("coins", price) or "video"."""
    return [("coins", u["price"]) if u["route"] == "coins" else u["route"] for u in GAME_SHOWS[component]["unlocks"]]


# What the scene shows of each show besides its tables: the opponent's body, the title, and
# whether the wardrobe tutorial runs in it.
LOOK = {
    "FancyDressShow": {"opponent": "body_2", "title": "Fancy Dress Ball", "tutorial": True},
    "CasualLook": {"opponent": "body_3", "title": "Casual Culture"},
    "BoneFireLook": {"opponent": "body_2", "title": "Bonfire Night"},
}

SHOWS = [dict({"scene": show["scene"], "component": component, "art": show["art"],
               "categories": categories(component)}, **LOOK[component])
         for component, show in GAME_SHOWS.items()]
UNLOCKS = {show["art"]: unlock_routes(show["component"]) for show in SHOWS}

# The caption under each category's button.
CATEGORY_LABELS = {c["name"]: c["caption"] for show in GAME_SHOWS.values() for c in show["categories"]}

# ----------------------------------------------------------------------------- layout

# The figure container. The model's two wardrobe positions are fixed: (0, -50, 200) appears
# at 0.9 of its size and (0, -500, -900) at twice its size in perspective. The container
# scales the figures' x and y (not their depth) and sits so that in full view the whole
# figure stands between the top bar and the category row, feet above the wardrobe, and in
# close-up the face fills the upper screen. The bottom BANNER pixels stay free for the banner.
FIGURE_SCALE = 0.78
STAGE_Y = 255
FIGURE_W, FIGURE_H = 600, 1400
BANNER = 170
STRIP_H = 300
STRIP_Y = -960 + BANNER + STRIP_H / 2
CATEGORY_H = 170
CATEGORY_Y = STRIP_Y + STRIP_H / 2 + CATEGORY_H / 2
TOP_Y = 875
BOTTOM_BAR_Y = -960 + BANNER + 100  # results and submit buttons, just above the banner
ITEM = 220         # item button frame
ITEM_STEP = 240    # item spacing in the strip
THUMB = 176        # the item picture's window in the button
CATEGORY_STEP = 150




def icon_button(name, pos, icon, calls, frame="button_round_pink.svg", size=(130, 130), active=True, caption=None):
    children = [node("Icon", (0, 0), (size[0] * 0.62, size[1] * 0.62), [image(UI + "icons/" + icon, raycast=False)])]
    if caption:
        children.append(label("Caption", caption, (0, -size[1] / 2 - 22), (220, 40), 28, PLUM, outline=False))
    return node(name, pos, size, [image(UI + frame), button(*calls)], children, active=active)


def text_button(name, pos, caption, calls, frame="button_pink.svg", size=(420, 140), font_size=52, active=True):
    return node(name, pos, size, [image(UI + frame), button(*calls)],
                [label("Label", caption, (0, 6), (size[0] - 40, size[1] - 30), font_size, WHITE, outline=True)],
                active=active)


def back_key(button_node):
    """Marks a button as the one the back key presses while it is the topmost a finger reaches."""
    assert any(c.get("type") == "Button" for c in button_node["components"]), button_node["name"]
    button_node["components"].append({"type": "BackKey"})
    return button_node


def dialog(name, title, message, buttons, active=False):
    """A modal panel: a dim cover that blocks the wardrobe and a card with its buttons."""
    return node(name, None, None, [image(color=DIM)], [
        node("Card", (0, 40), (860, 620), [image(UI + "dialog.svg")], [
            label("Title", title, (0, 215), (760, 90), 56, PLUM),
            label("Message", message, (0, 40), (720, 200), 40, "#6b4a78", font="sans"),
        ] + buttons),
    ], active=active, stretch=True)


def layer_rect(rect):
    """Centre and size of a manifest rectangle (top-left origin) relative to the figure centre."""
    x, y, w, h = rect
    return (x + w / 2 - FIGURE_W / 2, FIGURE_H / 2 - (y + h / 2)), (w, h)


def item_sprite(art, category, index):
    return "sprites/shows/%s/%s/%02d.svg" % (art, category, index + 1)


def unlock(show_art, index):
    """An item's unlock route; items past the end of the show's routes repeat its last four."""
    pattern = UNLOCKS[show_art]
    if index >= len(pattern):
        tail = pattern[-4:]
        return tail[(index - len(pattern)) % len(tail)]
    return pattern[index]


# ----------------------------------------------------------------------------- pieces

def opponent_body(show):
    return "sprites/shows/model/%s.svg" % show["opponent"]


def figure(show, manifest, player):
    """A model figure: the body with one image layer per category, stacked as the manifest says. The
    extra layers (the hands) are the ones drawn in the figure's own skin tone."""
    art = show["art"]
    rects = manifest["shows"][art]
    layers = []
    for cat in show["categories"]:
        enum = cat[0]
        if enum == "BackGround":
            continue
        field = cat[2] if player else cat[5]
        info = rects[enum]
        pos, size = layer_rect(info["rect"])
        # The model starts in the first dress, hair and lipstick; every other layer waits hidden.
        worn = player and enum in ("BallDress", "Dress", "Hair", "Lipstick")
        layers.append((info["z"], node(field, pos, size, [image(item_sprite(art, enum, 0), raycast=False)],
                                       active=worn)))
    for extra in manifest["model"].get("extra", []):
        pos, size = layer_rect(extra["rect"])
        if player:
            sprite = extra["player"]
        else:
            tone = manifest["model"]["opponents"].index(opponent_body(show))
            sprite = extra["opponents"][tone]
        layers.append((extra["z"], node(extra["name"], pos, size, [image(sprite, raycast=False)])))
    layers.sort(key=lambda zl: zl[0])
    children = [l for _, l in layers]
    return children


def thumb_icon(info, index):
    """The item icon's transform inside its window: the layer's picture scaled and moved so that the
    manifest's thumbnail crop (the item's own, else its category's) fills the window, which takes the
    crop's shape; the window's mask cuts off the rest. Returns the window's and the icon's transforms,
    None when the whole layer fits the window as it is."""
    thumbs = info.get("thumbs", [])
    crop = thumbs[index] if index < len(thumbs) else info.get("thumb")
    if not crop:
        return None
    x, y, w, h = info["rect"]
    tx, ty, tw, th = crop
    s = THUMB / max(tw, th)
    cx, cy = tx + tw / 2 - x, ty + th / 2 - y
    return ({"size": [round(tw * s, 1), round(th * s, 1)]},
            {"position": [round((w / 2 - cx) * s, 1), round((cy - h / 2) * s, 1)],
             "size": [round(w * s, 1), round(h * s, 1)]})


def item_strip(show, cat, count, info):
    enum, scroller = cat[0], cat[1]
    items = []
    for i in range(count):
        route = unlock(show["art"], i)
        item_info = {"type": "ItemInfo"}
        if route == "video":
            item_info.update({"isLocked": True, "videoUnlock": True})
        elif isinstance(route, tuple):
            item_info.update({"isLocked": True, "coinsUnlock": True, "requiredCoins": route[1]})
        x = -540 + 20 + ITEM / 2 + i * ITEM_STEP
        item = {"name": "Item%02d" % (i + 1), "template": "ShowItem",
                "transform": {"position": [x + 540, 0], "anchor": [0, 0.5]},
                "components": [item_info]}
        icon = thumb_icon(info, i)
        if icon:
            item["override"] = {"Window": {"transform": icon[0]}, "Window/Icon": {"transform": icon[1]}}
        items.append(item)
    width = 40 + count * ITEM_STEP
    content = node("Content", (0, 0), (width, ITEM + 40), [], items, anchor=[0, 0.5], pivot=[0, 0.5])
    return node(scroller, (0, 0), (1080, STRIP_H),
                [{"type": "ScrollRect", "content": "Content", "horizontal": True},
                 {"type": "RectMask2D"}, image(color="#ffffff00")],
                [content])


def category_bar(show, show_path):
    buttons = []
    for value, cat in enumerate(show["categories"]):
        enum = cat[0]
        x = 20 + CATEGORY_STEP / 2 + value * CATEGORY_STEP
        buttons.append(node("Cat_" + enum, (x, 8), (136, 136),
                            [image(UI + "category_frame.svg"),
                             button(call(show_path, show["component"], "SelectedCatagory", value))],
                            [node("Icon", (0, 8), (92, 92), [image(UI + "categories/%s.svg" % enum, raycast=False)]),
                             label("Name", CATEGORY_LABELS.get(enum, enum), (0, -56), (150, 30), 22, PLUM,
                                   font="sans-bold")],
                            anchor=[0, 0.5]))
    width = 40 + len(buttons) * CATEGORY_STEP
    content = node("Content", (0, 0), (width, CATEGORY_H), [], buttons, anchor=[0, 0.5], pivot=[0, 0.5])
    return node("CategoryBar", (0, CATEGORY_Y), (1080, CATEGORY_H),
                [image(UI + "category_bar.svg"), {"type": "ScrollRect", "content": "Content", "horizontal": True},
                 {"type": "RectMask2D"}],
                [content])


def confetti():
    pieces = []
    for i in range(5):
        pieces.append(node("Piece%d" % (i + 1), (-420 + i * 210, 980), (40, 40), [
            {"type": "ParticleSystem", "sprite": UI + "confetti_%d.svg" % (i + 1), "burstCount": 26,
             "lifetime": 3.2, "speed": 520, "gravity": -520, "size": 34, "playOnAwake": True, "loop": True}]))
    return node("Confetti", (0, 0), (1080, 1920), [], pieces, active=False)


def sparkle(name, pos, active=False, loop=True):
    return node(name, pos, (64, 64), [
        {"type": "ParticleSystem", "sprite": UI + "sparkle.svg", "burstCount": 14, "lifetime": 0.9, "speed": 260,
         "gravity": 0, "size": 40, "playOnAwake": loop, "loop": loop,
         "colors": ["#ffe680", "#ffffff", "#ff9ad0"]}], active=active)


# ----------------------------------------------------------------------------- the scene

def build_scene(show, manifest):
    art = show["art"]
    cats = show["categories"]
    comp = show["component"]
    S = "/Show"
    C = "/Canvas"
    rects = manifest["shows"][art]
    counts = {cat[0]: rects[cat[0]]["count"] for cat in cats}

    # --- figures
    stage = node("Stage", (0, -960 + BANNER + 300), (1080, 600), [image(UI + "stage.svg", raycast=False)],
                 active=False)
    model = node("Model", (0, -50, 200), (FIGURE_W, FIGURE_H),
                 [image(manifest["model"]["player"], raycast=False), {"type": "MRS_Manager"}],
                 figure(show, manifest, True) + [sparkle("ItemSparkle", (0, 150), True, False)])
    opponent = node("Opponent", (250, -150, 0), (FIGURE_W, FIGURE_H),
                    [image(opponent_body(show), raycast=False), {"type": "MRS_Manager"}],
                    figure(show, manifest, False), active=False)
    stage_area = node("StageArea", (0, STAGE_Y), (1080, 1920), [], [model, opponent],
                      scale=[FIGURE_SCALE, FIGURE_SCALE, 1])
    # The rival's portraits are copies of the opponent figure's head.
    oppo_rects = {cat[5]: rects[cat[0]]["rect"] for cat in cats if cat[5]}
    oppo_hair = next(cat[5] for cat in cats if cat[0] == "Hair")

    def portrait(name, pos, side, children=None, active=True):
        return rival_portrait(name, pos, side, C + "/StageArea/Opponent", figure(show, manifest, False), oppo_rects,
                              oppo_hair, UI + "opponents/opponent_01.svg", children, active)

    # --- wardrobe
    strips = [item_strip(show, cat, counts[cat[0]], rects[cat[0]]) for cat in cats]
    # The wardrobe UI (aLLScrollers): hidden while the look is submitted and judged.
    top_bar = node("TopBar", (0, TOP_Y), (1080, 170), [image(UI + "topbar.svg")], [
        node("Coins", (-330, 0), (300, 96), [image(UI + "coin_pill.svg"), {"type": "CoinsAdder", "coins": "Amount"}], [
            label("Amount", "2000", (40, 0), (180, 70), 46, PLUM),
        ]),
        icon_button("CoinsVideo", (-110, 0), "video.svg", [call(S, comp, "GetRewardedCoins")],
                    "button_round_purple.svg", (110, 110)),
        label("Title", show["title"], (130, 0), (400, 80), 38, WHITE, outline=True, bestFit=True),
        icon_button("AdButton", (370, 0), "ad.svg", [call(S, comp, "ShowAd")], "button_round_purple.svg",
                    (110, 110)),
        back_key(icon_button("Home", (480, 0), "home.svg", [call(S, comp, "LeaveShow")],
                             "button_round_white.svg", (100, 100))),
    ])
    # The first show teaches the wardrobe: the tutorial's steps wait for a category, an item and
    # the ready button. It lives in the wardrobe, so it hides with it while a look is judged
    # and stays under the search panel and the dialogs.
    tutorial = []
    if show.get("tutorial") and os.path.exists(os.path.join(ASSETS, "templates", "MenuTutorial.json")):
        # The hint stands at the left, beside the model's legs and above the category row, so it
        # never covers the model's feet or the wardrobe.
        hint_w, hint_h = 300, 280
        hint = {"Panel": {"transform": {"position": [-540 + 12 + hint_w / 2, CATEGORY_Y + CATEGORY_H / 2 + 14 + hint_h / 2],
                                        "size": [hint_w, hint_h]}}}
        for n in (1, 2, 3):
            step = "Panel/Instruction%d" % n
            hint[step] = {"transform": {"size": [hint_w, hint_h]}}
            hint[step + "/Icon"] = {"transform": {"position": [0, 84], "size": [80, 80]}}
            hint[step + "/Text"] = {"transform": {"position": [0, -40], "size": [hint_w - 40, 150]}}
        tutorial.append({"name": "Tutorial", "template": "MenuTutorial", "override": dict(hint, **{
            "Steps/Category": {"TutorialTrigger": {"within": [C + "/GamePanel/Wardrobe/CategoryBar"]}},
            "Steps/Item": {"TutorialTrigger": {"within": [C + "/GamePanel/Wardrobe/Strips"]}},
            "Steps/Ready": {"TutorialTrigger": {"buttons": [C + "/GamePanel/Ready"]}}})})
    wardrobe_ui = node("Wardrobe", None, None, [], [
        top_bar,
        icon_button("ZoomIn", (460, 640), "zoom_in.svg", [call(S, comp, "zoomIn")], "button_round_white.svg"),
        icon_button("ZoomOut", (460, 640), "zoom_out.svg", [call(S, comp, "zoomOut")], "button_round_white.svg",
                    active=False),
        icon_button("TakeOff", (460, 480), "undress.svg", [call(S, comp, "UneuipItem")], "button_round_white.svg"),
        category_bar(show, S),
        node("Strips", (0, STRIP_Y), (1080, STRIP_H), [image(UI + "strip.svg")], strips),
    ] + tutorial, stretch=True)
    wardrobe = node("GamePanel", None, None, [], [
        wardrobe_ui,
        node("Ready", (400, 300), (260, 110),
             [image(UI + "button_green.svg"), button(call(S, comp, "Ready"))], [
            node("Icon", (-82, 4), (76, 76), [image(UI + "icons/ready.svg", raycast=False)]),
            label("Label", "Ready!", (34, 4), (170, 70), 44, WHITE, outline=True, bestFit=True),
        ], active=False),
    ], stretch=True)

    # --- competition
    judge_band = node("JudgeBand", (0, 860), (1080, 200), [], [
        node("PlayerTag", (-430, 0), (130, 130), [image(UI + "avatars/avatar_01.svg", raycast=False)],
             [label("Name", "You", (0, -80), (200, 40), 32, WHITE, outline=True, richText=False, bestFit=True)],
             active=False),
        portrait("OpponentTag", (430, 0), 130,
                 [label("Name", "", (0, -80), (200, 40), 32, WHITE, outline=True, richText=False, bestFit=True)],
                 active=False),
        node("ScorePanel", (0, 0), (640, 150), [image(UI + "toast.svg", raycast=False)], [
            label("PlayerScore", "0", (-200, 0), (200, 110), 80, PINK),
            node("Vs", (0, 0), (150, 120), [image(UI + "vs.svg", raycast=False, preserve=True)],
                 [label("Label", "VS", (0, 2), (100, 60), 40, WHITE, outline=True)]),
            label("OpponentScore", "0", (200, 0), (200, 110), 80, PLUM),
            sparkle("PlayerSparkle", (-200, 0)),
            sparkle("OpponentSparkle", (200, 0)),
        ], active=False),
    ])
    submit = node("SubmitPanel", None, None, [], [
        node("CaptureBar", (0, BOTTOM_BAR_Y), (1080, 180), [], [
            text_button("Back", (-300, 0), "Back", [call(S, comp, "Back")], "button_purple.svg", (360, 130), 48),
        ]),
    ], active=False, stretch=True)
    wait = node("WaitPanel", (250, -60), (460, 560), [image(UI + "panel.svg")], [
        # Below the panel's header band.
        label("Title", "Your rival is getting ready", (0, 112), (400, 130), 40, PLUM, bestFit=True),
        label("Countdown", "00:05", (0, -10), (360, 130), 96, PINK),
        text_button("StartNow", (0, -180), "Start now", [call(S, comp, "SubmitAnyWay")], "button_pink.svg",
                    (340, 120), 44),
    ], active=False)
    winner = node("WinnerPanel", (0, BOTTOM_BAR_Y + 230), (800, 220), [image(UI + "winner_ribbon.svg", raycast=False)], [
        label("Label", "Winner!", (0, 18), (520, 110), 76, WHITE, outline=True),
    ], active=False)
    level_complete = node("LevelComplete", (0, BOTTOM_BAR_Y), (1080, 200), [image(UI + "category_bar.svg")], [
        icon_button("Share", (-390, 10), "share.svg", [call(S, comp, "Sharing")], caption="Share"),
        icon_button("Screenshot", (-130, 10), "camera.svg", [call(C + "/LevelComplete", "CaptureScreenshotMgr",
                                                                   "CaptureScreenshot")],
                    "button_round_purple.svg", caption="Gallery"),
        icon_button("NextShow", (130, 10), "next.svg", [call(S, comp, "Play", "ShowSelection")],
                    "button_round_purple.svg", caption="Shows"),
        back_key(icon_button("Menu", (390, 10), "home.svg", [call(S, comp, "Play", "MyMainMenu")], caption="Menu")),
        node("Notice", (0, 1480), (700, 120), [image(UI + "toast.svg", raycast=False)], [
            label("Label", "", (0, 0), (640, 90), 38, PLUM, bestFit=True)], active=False),
    ], active=False)
    level_complete["components"].append({"type": "CaptureScreenshotMgr", "noticePanel": "Notice",
                                          "noticeText": "Notice/Label"})
    vs_group = node("VsAnim", (-1500, 0), (1080, 1920), [
        image(color="#2a0d3acc", raycast=False),
        {"type": "Animator", "enabled": False, "keys": [
            {"time": 0, "hasPosition": True, "position": [-1500, 0, 0]},
            {"time": 0.35, "hasPosition": True, "position": [0, 0, 0]},
            {"time": 1.55, "hasPosition": True, "position": [0, 0, 0]},
            {"time": 1.95, "hasPosition": True, "position": [1500, 0, 0]}]}], [
        node("Player", (-250, 150), (320, 320), [image(UI + "avatars/avatar_01.svg", raycast=False)],
             [label("Name", "You", (0, -200), (300, 60), 48, WHITE, outline=True, richText=False, bestFit=True)]),
        node("Vs", (0, 150), (360, 288), [image(UI + "vs.svg", raycast=False, preserve=True)],
             [label("Label", "VS", (0, 4), (220, 130), 100, WHITE, outline=True)]),
        portrait("Opponent", (250, 150), 320, [
            label("Name", "", (0, -200), (300, 60), 48, WHITE, outline=True, richText=False, bestFit=True),
            label("Number", "", (0, -256), (320, 44), 32, WHITE, outline=True)]),
    ])
    search_children = [
        label("Title", "Finding a rival...", (0, 440), (780, 90), 58, PLUM),
        node("Selection", (0, 210), (300, 300), [image(UI + "search/search_01.svg", raycast=False)]),
        node("Rival", (-190, -150), (280, 280), [image(UI + "opponents/opponent_01.svg", raycast=False)]),
        label("RivalName", "", (-190, -325), (320, 60), 44, PLUM, richText=False, bestFit=True),
        node("Flag", (200, -100), (240, 160), [image(UI + "flags/flag_01.svg", raycast=False)]),
        label("Number", "------", (200, -230), (300, 70), 48, PLUM),
        text_button("LetsGo", (0, -430), "Let's go!", [call(S, comp, "LetsGo")], active=False),
    ]
    search = node("ComparePanel", None, None, [image(color=DIM)], [
        node("Card", (0, 0), (900, 1100), [image(UI + "panel.svg")], search_children),
    ], active=False, stretch=True)

    # --- panels
    not_enough = dialog("NotEnoughPanel", "Not enough coins", "Watch a video to get 2000 coins.", [
        text_button("Ok", (-200, -200), "OK", [call("../..", "PanelSwitch", "Hide")], "button_purple.svg",
                    (320, 120), 48),
        text_button("GetCoins", (200, -200), "Get coins", [call(S, comp, "GetRewardedCoins"),
                                                             call("../..", "PanelSwitch", "Hide")],
                    "button_green.svg", (320, 120), 44),
    ])
    not_enough["components"].append({"type": "PanelSwitch"})
    back_key(not_enough["children"][0]["children"][-2])
    no_video = dialog("VideoNotAvailable", "No video right now", "Please try again in a little while.", [
        text_button("Ok", (0, -200), "OK", [call("../..", "PanelSwitch", "Hide")], "button_purple.svg", (320, 120),
                    48),
    ])
    no_video["components"].append({"type": "PanelSwitch"})
    back_key(no_video["children"][0]["children"][-1])
    # Leaving a competition while dressing asks first; the look is kept either way.
    leave = dialog("LeaveShow", "Leave the show?", "The competition ends here. Your look will be kept.", [
        back_key(text_button("Stay", (-200, -200), "Stay", [call(S, comp, "StayInShow")], "button_purple.svg",
                             (320, 120), 48)),
        text_button("Leave", (200, -200), "Leave", [call(S, comp, "ConfirmLeave")], "button_pink.svg", (320, 120),
                    48),
    ])
    ad_notice = dialog("AdNotice", "Ad coming up", "A short ad is about to play.", [
        node("Icon", (0, -170), (150, 150), [image(UI + "icons/play.svg", raycast=False)])])
    loading = node("LoadingPanel", None, None, [image(UI + "bg/selection.svg")], [
        label("Label", "Loading...", (0, 120), (800, 120), 72, WHITE, outline=True),
        node("Bar", (0, -60), (800, 60), [image(UI + "loading_bar_bg.svg")], [
            node("Fill", (0, 0), (800, 60), [image(UI + "loading_bar_fill.svg", imageType="Filled", fillMethod="Horizontal",
                                                   fillAmount=0)]),
        ]),
    ], active=False, stretch=True)

    bg_cat = cats[-1]
    canvas_children = [
        node(bg_cat[2], None, None, [image(item_sprite(art, "BackGround", 0))], stretch=True),
        stage,
        stage_area,
        judge_band,
        # The confetti falls over the stage and the scores, behind the winner ribbon, the result
        # buttons and their notices.
        confetti(),
        wardrobe,
        submit,
        wait,
        winner,
        level_complete,
        vs_group,
        search,
        not_enough,
        no_video,
        leave,
        ad_notice,
        loading,
    ]
    add_wardrobe_tools(show, wardrobe_ui, canvas_children, dialog, text_button)
    results_tools.add(show, C, S, cats, CATEGORY_LABELS, canvas_children, wardrobe_ui, level_complete)
    book = next(c for c in wardrobe_ui["children"] if c.get("name") == "LookBook")
    duel_tools.add(C, show["title"], canvas_children, level_complete,
                   next(c for c in book["children"] if c.get("name") == "Panel"))
    canvas = node("Canvas", None, None, [{"type": "Canvas"}], canvas_children)

    # --- the show component with its references
    ui = {"AdPenl": C + "/AdNotice", "aLLScrollers": C + "/GamePanel/Wardrobe", "sheIsReady": C + "/GamePanel/Ready",
          "notEnoughPanel": C + "/NotEnoughPanel", "videoNotAvalible": C + "/VideoNotAvailable",
          "LevelComplete": C + "/LevelComplete"}
    opp = {"comparePanel": C + "/ComparePanel", "GamePanel": C + "/GamePanel", "submitpanel": C + "/SubmitPanel",
           "botImagevspanel": C + "/ComparePanel/Card/Rival", "botImageInAnim": C + "/VsAnim/Opponent",
           "BotInJudge": C + "/JudgeBand/OpponentTag", "IdTextvspanel": C + "/ComparePanel/Card/Number",
           "BotIdTextAnim": C + "/VsAnim/Opponent/Number", "playerVoteText": C + "/JudgeBand/ScorePanel/PlayerScore",
           "oppoVoteText": C + "/JudgeBand/ScorePanel/OpponentScore",
           "LetsStartBtn": C + "/ComparePanel/Card/LetsGo"}
    fields = {"type": comp}
    for cat in cats:
        enum, scroller, layer, sprites, items, oppo = cat
        ui[scroller] = C + "/GamePanel/Wardrobe/Strips/" + scroller
        ui[layer] = C + "/" + layer if enum == "BackGround" else C + "/StageArea/Model/" + layer
        if oppo:
            opp[oppo] = C + "/StageArea/Opponent/" + oppo
        fields[sprites] = [item_sprite(art, enum, i) for i in range(counts[enum])]
    fields.update({
        "uIElements": ui, "oppElements": opp,
        "LoadingPanel": C + "/LoadingPanel", "waitpanel": C + "/WaitPanel", "WinnerPanel": C + "/WinnerPanel",
        "ScorePanel": C + "/JudgeBand/ScorePanel", "playerScorePartical": C + "/JudgeBand/ScorePanel/PlayerSparkle",
        "oppoScorePartical": C + "/JudgeBand/ScorePanel/OpponentSparkle", "captuteBar": C + "/SubmitPanel/CaptureBar",
        "Stage": C + "/Stage", "palayerBot": C + "/JudgeBand/PlayerTag",
        "ZoomOutBtn": C + "/GamePanel/Wardrobe/ZoomOut", "ZoominBtn": C + "/GamePanel/Wardrobe/ZoomIn",
        "fillBar": C + "/LoadingPanel/Bar/Fill", "CharactorMover": C + "/StageArea/Model",
        "OpponentMover": C + "/StageArea/Opponent", "coinsAdder": C + "/GamePanel/Wardrobe/TopBar/Coins",
        "VsAnim": C + "/VsAnim", "TotalCoins": C + "/GamePanel/Wardrobe/TopBar/Coins/Amount",
        "oppoWaitText": C + "/WaitPanel/Countdown",
        "selectionImage": C + "/ComparePanel/Card/Selection", "countryImage": C + "/ComparePanel/Card/Flag",
        "selectionSprites": [UI + "search/search_%02d.svg" % i for i in range(1, 5)],
        "countrySprites": [UI + "flags/flag_%02d.svg" % i for i in range(1, 11)],
        "botSprites": [UI + "opponents/opponent_%02d.svg" % i for i in range(1, 11)],
        "SubmitBGSprites": "sprites/shows/%s/submit_bg.svg" % art,
        "itemSelectSFX": S + "/Sounds/ItemSelect", "purchaseSFX": S + "/Sounds/Purchase",
        "CategorySFX": S + "/Sounds/Category", "CoinsSFX": S + "/Sounds/Coins", "winSFX": S + "/Sounds/Win",
        "LoseSFX": S + "/Sounds/Lose", "Confetti": C + "/Confetti", "leaveDialog": C + "/LeaveShow", "ItemPartical": C + "/StageArea/Model/ItemSparkle",
        "selectionSelectedSprite": UI + "item_frame_selected.svg", "selectionDefaultSprite": UI + "item_frame.svg",
    })
    sounds = node("Sounds", None, None, [], [
        node("ItemSelect", components=[sound(SOUND + "item_select.wav")]),
        node("Purchase", components=[sound(SOUND + "purchase.wav")]),
        node("Category", components=[sound(SOUND + "category.wav")]),
        node("Coins", components=[sound(SOUND + "coins.wav")]),
        node("Win", components=[sound(SOUND + "win.wav")]),
        node("Lose", components=[sound(SOUND + "lose.wav")]),
    ])
    show_node = node("Show", None, None, [fields], [sounds])
    camera = node("Main Camera", components=[{"type": "Camera", "orthographic": False,
                                              "backgroundColor": "#2a0d3a"}])
    camera["tag"] = "MainCamera"

    objects = []
    for template in ("AdsManager", "GAManager"):
        if os.path.exists(os.path.join(ASSETS, "templates", template + ".json")):
            objects.append({"name": template, "template": template})
    objects += [camera, canvas, show_node]
    return {"objects": objects}


def item_template():
    return {
        "name": "Item",
        "transform": {"size": [ITEM, ITEM]},
        "components": [
            image(UI + "item_frame.svg"),
            {"type": "Button"},
            {"type": "ItemInfo", "itemBtn": ".", "itemIcon": "Window/Icon", "btnBG": ".", "LockIcon": "Lock",
             "videoBtn": "Video", "coinSlot": "Coin", "unlockCoins": "Coin/Price"},
        ],
        "children": [
            node("Window", (0, 0), (THUMB, THUMB), [{"type": "RectMask2D"}], [
                node("Icon", (0, 0), (THUMB, THUMB), [image(raycast=False, preserve=True)])]),
            node("Lock", (-70, 70), (64, 64), [image(UI + "badge_lock.svg", raycast=False)], active=False),
            node("Video", (62, 72), (90, 70), [image(UI + "badge_video.svg", raycast=False)], active=False),
            node("Coin", (0, -78), (170, 60), [image(UI + "badge_coin.svg", raycast=False)], [
                label("Price", "", (22, 0), (110, 50), 32, PLUM),
            ], active=False),
        ],
    }


def main():
    manifest_path = os.path.join(ASSETS, "sprites", "shows", "layout.json")
    try:
        with open(manifest_path, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError) as e:
        sys.exit("cannot read the art manifest %s: %s" % (manifest_path, e))
    write_json(os.path.join(ASSETS, "templates", "ShowItem.json"), item_template())
    for show in SHOWS:
        write_json(os.path.join(ASSETS, "templates", look_figure_template(show) + ".json"),
                   look_figure(show, manifest, figure))
        write_json(os.path.join(ASSETS, "scenes", show["scene"] + ".json"), build_scene(show, manifest))
        print("wrote assets/scenes/%s.json" % show["scene"])


if __name__ == "__main__":
    main()
