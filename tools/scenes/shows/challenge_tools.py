"""A challenge played in a show scene: the dress code checklist, the clock and the refused
Ready's notice in the wardrobe, the stars and coins on the results, and the ChallengeRound
component beside the show that runs them. All of it stays hidden outside a challenge.

make_scenes.py calls add() once per show with the scene's pieces before it builds the canvas.
"""
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scene_kit import GOLD, PINK, PLUM, SOFT, UI, WHITE, image, label, node  # noqa: E402

W = "/Canvas/GamePanel/Wardrobe"
MAX_ROWS = 3
# The checklist stands in the left column under the photo button, clear of the model.
LIST_X, LIST_Y, LIST_W, LIST_H = -352, 160, 360, 350
ROW_STEP = 72
RESULT_Y = 1475  # in the results bar's space: the top of the screen between its two buttons


def checklist_row(i):
    y = LIST_H / 2 - 166 - i * ROW_STEP
    return node("Row%d" % (i + 1), (0, y), (LIST_W - 24, 64), [], [
        node("Highlight", (0, 0), (LIST_W - 24, 64), [image(color="#ff5a8a55", raycast=False)], active=False),
        node("Box", (-LIST_W / 2 + 46, 0), (46, 46), [image(UI + "button_round_white.svg", raycast=False)], [
            node("Tick", (0, 0), (40, 40), [image(UI + "icons/check.svg", raycast=False)], active=False)]),
        label("Label", "", (34, 0), (LIST_W - 110, 56), 32, PLUM, align="MiddleLeft", bestFit=True),
    ], active=False)


def checklist():
    return node("DressCode", (LIST_X, LIST_Y), (LIST_W, LIST_H), [image(UI + "panel.svg", raycast=False)], [
        # Heading and title in boxes of their own, both best fit; the title's box holds two
        # lines, so a long title at a larger text size wraps inside it.
        label("Heading", "Dress code", (0, LIST_H / 2 - 48), (LIST_W - 40, 40), 28, SOFT, bestFit=True),
        label("Title", "", (0, LIST_H / 2 - 101), (LIST_W - 40, 62), 32, PINK, bestFit=True),
    ] + [checklist_row(i) for i in range(MAX_ROWS)], active=False)


def clock():
    # Under the top bar, above the model's head.
    return node("Clock", (0, 745), (230, 84), [image(UI + "toast.svg", raycast=False)], [
        label("Time", "0:00", (0, 2), (190, 64), 46, PINK),
    ], active=False)


def notice():
    # Over the model's legs, above the category bar and right of the first show's hint.
    return node("DressCodeNotice", (130, -230), (640, 110), [image(UI + "toast.svg", raycast=False)], [
        label("Label", "", (0, 0), (590, 84), 38, PINK, bestFit=True)], active=False)


def star(i):
    return node("Star%d" % (i + 1), (-120 + i * 120, 0), (104, 104),
                [image(UI + "icons/star.svg", color="#5b2a6e66", raycast=False)], [
        node("On", (0, 0), (104, 104), [image(UI + "icons/star.svg", raycast=False)], active=False)])


def results():
    return node("ChallengeResult", (0, RESULT_Y), (700, 300), [image(UI + "panel.svg", raycast=False)], [
        label("Title", "", (0, 100), (620, 56), 38, PLUM, bestFit=True),
        node("Stars", (0, 18), (380, 110), [], [star(i) for i in range(3)]),
        label("Margin", "", (-215, -88), (230, 56), 28, SOFT, bestFit=True),
        label("Paid", "", (-15, -88), (160, 56), 30, PINK, bestFit=True),
        node("Coins", (205, -88), (230, 76), [image(UI + "coin_pill.svg", raycast=False),
                                              {"type": "CoinsAdder", "coins": "Amount", "coinSound": "/Show/Sounds/Coins"}], [
            label("Amount", "0", (30, 2), (150, 56), 40, PLUM)]),
    ], active=False)


def add(canvas, level_complete, wardrobe_ui, show_components):
    """Adds the round's pieces to the wardrobe and the results, and its component to the show's
    object."""
    # Below the wardrobe tools, so the kept looks' panel opens over the checklist.
    names = [c.get("name") for c in wardrobe_ui["children"]]
    at = min([names.index(n) for n in ("Photo", "History") if n in names] or [len(names)])
    wardrobe_ui["children"][at:at] = [checklist(), clock(), notice()]
    level_complete["children"].append(results())
    R = canvas + "/LevelComplete/ChallengeResult"
    show_components.append({
        "type": "ChallengeRound", "checklist": W + "/DressCode", "clock": W + "/Clock", "clockText": W + "/Clock/Time",
        "notice": W + "/DressCodeNotice", "noticeText": W + "/DressCodeNotice/Label",
        "readyButton": canvas + "/GamePanel/Ready", "wardrobe": W, "searchPanel": canvas + "/ComparePanel",
        "leaveDialog": canvas + "/LeaveShow",
        "results": R, "resultTitle": R + "/Title", "resultMargin": R + "/Margin", "resultPaid": R + "/Paid",
        "coinsAdder": R + "/Coins",
    })
