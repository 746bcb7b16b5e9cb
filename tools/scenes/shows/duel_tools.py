"""Duels and the share card in a show scene: "Challenge a friend" (on the results and in the
kept looks' panel) and "Send my answer" (on the results of a duel), the panel that shows the
code, and the card the Share button draws (the model on the backdrop with the player's name,
the score, a challenge's stars, the title and the look's code).

make_scenes.py calls add() once per show with the scene's pieces before it builds the canvas.
"""
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scene_kit import DIM, PINK, PLUM, SOFT, UI, WHITE, button, call, image, label, node  # noqa: E402


def text_button(name, pos, caption, calls, frame, size, font_size, active=True):
    return node(name, pos, size, [image(UI + frame), button(*calls)],
                [label("Label", caption, (0, 5), (size[0] - 40, size[1] - 30), font_size, WHITE, outline=True,
                       bestFit=True)], active=active)


def duel_panel(canvas):
    holder = canvas + "/Duel"
    close = text_button("Close", (0, -330), "Close", [call(holder, "DuelSend", "Close")], "button_purple.svg",
                        (340, 120), 48)
    close["components"].append({"type": "BackKey"})
    card = node("Card", (0, 40), (900, 860), [image(UI + "panel.svg")], [
        label("Title", "Challenge a friend", (0, 340), (760, 90), 58, PLUM, bestFit=True),
        label("Hint", "Your friend plays this code against your look", (0, 240), (780, 56), 32, SOFT, bestFit=True),
        node("CodeBox", (0, 100), (800, 170), [image(UI + "toast.svg", raycast=False)], [
            label("Code", "", (0, 0), (760, 140), 48, PINK, font="mono", bestFit=True, richText=False)]),
        label("Link", "", (0, -40), (800, 60), 26, SOFT, font="sans", bestFit=True, richText=False),
        label("Notice", "", (0, -150), (800, 90), 36, PLUM, bestFit=True),
        close,
    ])
    panel = node("Panel", None, None, [image(color=DIM)], [card], active=False, stretch=True)
    duel = node("Duel", None, None, [], [panel], stretch=True)
    duel["components"] = [{
        "type": "DuelSend", "show": "/Show", "panel": "Panel", "titleText": "Panel/Card/Title",
        "codeText": "Panel/Card/CodeBox/Code", "linkText": "Panel/Card/Link", "noticeText": "Panel/Card/Notice",
        "answerButton": canvas + "/LevelComplete/SendAnswer",
        "challengeButton": canvas + "/LevelComplete/ChallengeFriend",
    }]
    return duel


def share_card(canvas, title):
    stars = node("Stars", (0, -70), (300, 80), [], [
        node("Star%d" % i, (-100 + 100 * (i - 1), 0), (80, 80), [image(UI + "icons/star.svg", raycast=False)])
        for i in (1, 2, 3)], active=False)
    layer = node("Layer", None, None, [], [
        node("TitleBand", (0, 850), (940, 150), [image(UI + "toast.svg", raycast=False)], [
            label("Title", title, (0, 0), (860, 110), 60, PLUM, bestFit=True)]),
        node("Info", (0, -700), (960, 440), [image(UI + "panel.svg", raycast=False)], [
            label("Name", "", (0, 120), (860, 90), 64, PLUM, bestFit=True, richText=False),
            label("Score", "", (0, 20), (700, 90), 56, PINK, bestFit=True),
            stars,
            label("Code", "", (0, -150), (880, 56), 30, SOFT, font="sans", bestFit=True, richText=False),
        ]),
    ], active=False, stretch=True)
    holder = node("ShareCard", None, None, [], [layer], stretch=True)
    holder["components"] = [{
        "type": "ShareCard", "show": "/Show", "photo": canvas + "/LookPhoto", "card": "Layer",
        "titleText": "Layer/TitleBand/Title", "nameText": "Layer/Info/Name", "scoreText": "Layer/Info/Score",
        "codeText": "Layer/Info/Code", "starsRow": "Layer/Info/Stars", "title": title,
    }]
    return holder


def add(canvas, title, canvas_children, level_complete, looks_panel):
    """Adds the duel buttons, the code panel and the share card to one show scene."""
    send = call(canvas + "/Duel", "DuelSend", "ChallengeFriend")
    # One slot between the results' top corners: in a duel its answer takes the place.
    level_complete["children"].append(text_button("ChallengeFriend", (0, 1490), "Challenge a friend", [send],
                                                  "button_pink.svg", (480, 120), 42))
    level_complete["children"].append(text_button("SendAnswer", (0, 1490), "Send my answer",
                                                  [call(canvas + "/Duel", "DuelSend", "SendAnswer")],
                                                  "button_green.svg", (480, 120), 42, active=False))
    # In the kept looks' panel, beside Keep: a duel of the look the model wears.
    looks_panel["children"].append(node("Challenge", (134, looks_panel["transform"]["size"][1] / 2 - 62), (64, 64),
                                        [image(UI + "button_round_pink.svg"), button(send)], [
        node("Icon", (0, 1), (40, 40), [image(UI + "icons/share.svg", raycast=False)])]))
    names = [c.get("name") for c in canvas_children]
    at = names.index("LookPhoto") + 1 if "LookPhoto" in names else len(canvas_children)
    canvas_children[at:at] = [share_card(canvas, title), duel_panel(canvas)]
