"""The show selection's "Challenges": its entry among the modes and its panel (a tab per show,
the chosen show's challenges in a scrolled list, Back). The ChallengeList component fills
the rows from the game's challenges; the row here is its template.

make_scenes.py's selection_scene() adds the entry, the panel and the component.
"""
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scene_kit import PINK, PLUM, SOFT, UI, WHITE, button, call, image, label, node  # noqa: E402

C = "/Canvas/ChallengeSelection"
ROW_W, ROW_H, ROW_STEP = 960, 250, 270
VIEW_H = 1000


def star(i):
    return node("Star%d" % (i + 1), (-72 + i * 72, 0), (64, 64),
                [image(UI + "icons/star.svg", color="#5b2a6e55", raycast=False)], [
        node("On", (0, 0), (64, 64), [image(UI + "icons/star.svg", raycast=False)], active=False)])


def row_template(text_button, target):
    return node("RowTemplate", (0, -ROW_STEP / 2), (ROW_W, ROW_H), [image(UI + "panel.svg", raycast=False)], [
        label("Title", "", (-140, 60), (640, 56), 42, PLUM, align="MiddleLeft", bestFit=True),
        label("Details", "", (-140, 16), (640, 40), 28, PINK, align="MiddleLeft", bestFit=True),
        label("Brief", "", (-140, -40), (640, 76), 28, SOFT, font="sans", align="MiddleLeft", bestFit=True),
        label("Reward", "", (-140, -96), (640, 40), 28, PLUM, align="MiddleLeft", bestFit=True),
        node("Stars", (340, 50), (220, 70), [], [star(i) for i in range(3)]),
        text_button("Play", (340, -60), "Play", [], "button_green.svg", (240, 110), 46),
    ], active=False, anchor=[0.5, 1])


def entry(text_button, target):
    """The mode choice's button that opens the list."""
    return text_button("Challenges", (0, -560), "Challenges", [call(target, "ChallengeList", "Open")],
                       "button_gold.svg", (560, 120), 50, icon="trophy.svg")


def panel(text_button, target, shows):
    tabs = []
    for i, show in enumerate(shows):
        tabs.append(node("Tab%d" % (i + 1), (-340 + 340 * i, 0), (320, 100),
                         [image(UI + "tab_off.svg"), button(call(target, "ChallengeList", "ShowList", i))], [
            node("On", None, None, [image(UI + "tab_on.svg", raycast=False)], active=(i == 0), stretch=True),
            label("Label", show["title"], (0, 4), (290, 70), 34, PLUM, bestFit=True)]))
    content = node("Content", (0, 0), (ROW_W, ROW_STEP), [], [row_template(text_button, target)],
                   anchor=[0.5, 1], pivot=[0.5, 1])
    # The clear picture takes the finger's swipe for the scroll view.
    view = node("Viewport", (0, -80), (1000, VIEW_H), [image(color="#ffffff00"), {"type": "RectMask2D"}, {
        "type": "ScrollRect", "content": "Content", "viewport": ".", "horizontal": False, "vertical": True}], [content])
    return node("ChallengeSelection", None, None, [], [
        label("Heading", "Challenges", (0, 625), (600, 90), 60, WHITE, outline=True),
        label("Hint", "Meet the dress code, beat your rival, earn stars and coins", (0, 560), (980, 56), 34,
              WHITE, outline=True, bestFit=True),
        node("Tabs", (0, 470), (1040, 100), [], tabs),
        view,
        dict(label("Empty", "No challenges in this show right now", (0, 200), (900, 80), 40, WHITE, outline=True),
             active=False),
        text_button("Back", (0, -660), "Back", [call(target, "ChallengeList", "Close")], "button_purple.svg",
                    (360, 120), 48, icon="back.svg"),
    ], active=False, stretch=True)


def component(canvas, shows):
    return {"type": "ChallengeList", "panel": canvas + "/ChallengeSelection", "modes": canvas + "/ModeSelection",
            "tabs": [canvas + "/ChallengeSelection/Tabs/Tab%d" % (i + 1) for i in range(len(shows))],
            "content": canvas + "/ChallengeSelection/Viewport/Content",
            "rowTemplate": canvas + "/ChallengeSelection/Viewport/Content/RowTemplate", "rowStep": ROW_STEP,
            "emptyText": canvas + "/ChallengeSelection/Empty", "loader": "/Selection"}
