"""The look's photo and the score card in a show scene: the photo buttons of the wardrobe and
the results, the score card's button and panel, and the two components behind them.

make_scenes.py calls add() once per show with the scene's pieces before it builds the canvas.
"""
import math
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scene_kit import DIM, GOLD, PINK, PLUM, SOFT, UI, WHITE, button, call, image, label, node  # noqa: E402

ROW_H = 62
ROW_STEP = 70
CARD_W = 940
FULL_ROWS, FULL_H = 14, 1560  # the card's height for the longest judging; shorter ones shrink it
ROWS_FROM_TOP = 315      # from the card's top edge to the centre of the first row
CARD_Y = 90              # the card stands clear of the banner at the foot of the screen
# The panel picture's header band ends this share of its height down (at its middle) and grows
# with the card: the column heads stand at least HEAD_CLEAR below it, so on a tall card they
# and the rows move down and the card grows by as much.
BANNER = 166 / 1100
HEAD_FROM_TOP, HEAD_CLEAR = 252, 22
PLAYER_X, RIVAL_X = 190, 345
MIRRORED = {"type": "MirroredRow"}  # the row reads from the right in a right-to-left language


def round_button(name, pos, icon, calls, caption, frame="button_round_purple.svg", size=(130, 130), active=True):
    return node(name, pos, size, [image(UI + frame), button(*calls)], [
        node("Icon", (0, 0), (size[0] * 0.62, size[1] * 0.62), [image(UI + "icons/" + icon, raycast=False)]),
        label("Caption", caption, (0, -size[1] / 2 - 22), (220, 44), 30, WHITE, outline=True),
    ], active=active)


def score_row(index, rows_top, step=ROW_STEP, height=ROW_H):
    """Row slot `index` of the card: highlight and star (Mark), picture, name, the two points."""
    stripe = "#f7ecfb" if index % 2 == 0 else "#ffffff00"
    return node("Row%02d" % (index + 1), (0, rows_top - index * step), (860, height), [image(color=stripe, raycast=False), MIRRORED], [
        node("Mark", (0, 0), (860, height), [image(UI + "score_row.svg", raycast=False), MIRRORED], [
            node("Star", (-398, 0), (50, 50), [image(UI + "icons/star.svg", raycast=False)])], active=False),
        node("Icon", (-335, 0), (height - 4, height - 4), [image(raycast=False, preserve=True)]),
        label("Name", "", (-120, 0), (360, height - 8), 38, PLUM, align="MiddleLeft", bestFit=True),
        label("Player", "0", (PLAYER_X, 0), (140, height - 8), 42, PINK),
        label("Opponent", "0", (RIVAL_X, 0), (140, height - 8), 42, PLUM),
    ], active=False)


def challenge_row(index, y, step):
    """A challenge row slot: each look's reason on two lines at the left, the two points."""
    height = step - 6
    return node("Challenge%d" % (index + 1), (0, y), (860, height), [image(color="#fff4d6", raycast=False), MIRRORED], [
        label("PlayerReason", "", (-150, height / 4), (520, height / 2), 26, PINK, align="MiddleLeft", bestFit=True),
        label("OpponentReason", "", (-150, -height / 4), (520, height / 2), 24, SOFT, align="MiddleLeft",
              bestFit=True),
        label("Player", "0", (PLAYER_X, 0), (140, height - 8), 40, PINK),
        label("Opponent", "0", (RIVAL_X, 0), (140, height - 8), 40, PLUM),
    ], active=False)


def head_shift(rows, step=ROW_STEP):
    base = FULL_H - FULL_ROWS * ROW_STEP + rows * step
    return max(0, math.ceil((BANNER * base + HEAD_CLEAR - HEAD_FROM_TOP) / (1 - BANNER)))


def card_height(rows, step=ROW_STEP):
    return FULL_H - FULL_ROWS * ROW_STEP + rows * step + head_shift(rows, step)


def rows_top(rows, step=ROW_STEP):
    """The centre of the first row, from the card's centre."""
    return card_height(rows, step) / 2 - ROWS_FROM_TOP - head_shift(rows, step)


# A challenge's card holds its dress code and theme rows after the categories; with the most
# categories its rows are closer together so the card still fits above the banner.
CHALLENGE_ROWS = 4
CHALLENGE_STEP = 58


def score_card(show, canvas, show_path, rows, cats, labels, name="ScoreCard", extra=(), step=ROW_STEP):
    n = len(rows) + len(extra)
    top = card_height(n, step) / 2
    heads_y = top - HEAD_FROM_TOP - head_shift(n, step)
    bottom = rows_top(n, step) - (n - 1) * step - ROW_H / 2
    totals_y = bottom - 62
    card = node("Card", (0, CARD_Y), (CARD_W, card_height(n, step)), [image(UI + "panel.svg"), MIRRORED], [
        label("Title", "Score card", (0, top - 86), (760, 90), 64, PLUM),
        label("Verdict", "", (0, top - 162), (760, 60), 44, WHITE, outline=True),
        label("CategoryHead", "Category", (-210, heads_y), (320, 44), 30, SOFT, align="MiddleLeft"),
        label("PlayerHead", "You", (PLAYER_X, heads_y), (150, 44), 30, SOFT),
        label("OpponentHead", "Rival", (RIVAL_X, heads_y), (150, 44), 30, SOFT),
        node("Rows", None, None, [], rows + list(extra), stretch=True),
        node("Rule", (0, bottom - 14), (860, 6), [image(color="#d9b8e6", raycast=False)]),
        label("TotalHead", "Total", (-210, totals_y), (320, 70), 46, PLUM, align="MiddleLeft"),
        label("PlayerTotal", "0", (PLAYER_X, totals_y), (160, 80), 58, PINK),
        label("OpponentTotal", "0", (RIVAL_X, totals_y), (160, 80), 58, PLUM),
        node("Legend", (0, totals_y - 64), (760, 50), [MIRRORED], [
            node("Star", (-250, 0), (40, 40), [image(UI + "icons/star.svg", raycast=False)]),
            label("Text", "where your look gained most", (40, 0), (500, 44), 28, SOFT, align="MiddleLeft")]),
        node("Close", (0, -top + 80), (340, 120), [image(UI + "button_purple.svg"),
                                                          button(call("../../..", "ScoreCard", "Close"))], [
            label("Label", "Close", (0, 6), (300, 90), 50, WHITE, outline=True)]),
    ])
    panel = node("Panel", None, None, [image(color=DIM)], [card], active=False, stretch=True)
    holder = node(name, None, None, [], [panel], stretch=True)
    holder["components"] = [{
        "type": "ScoreCard", "show": show_path, "panel": "Panel", "openButton": canvas + "/LevelComplete/" + name,
        "rows": ["Panel/Card/Rows/" + r["name"] for r in rows],
        "playerTotal": "Panel/Card/PlayerTotal", "opponentTotal": "Panel/Card/OpponentTotal",
        "verdict": "Panel/Card/Verdict",
        "categoryNames": [labels.get(c[0], c[0]) for c in cats],
        "categoryIcons": [UI + "categories/%s.svg" % c[0] for c in cats],
    }]
    if extra:
        holder["components"][0].update({"challengeCard": True,
                                        "challengeRows": ["Panel/Card/Rows/" + r["name"] for r in extra]})
    return holder


def challenge_score_card(show, canvas, show_path, judged, cats, labels):
    n = len(judged) + CHALLENGE_ROWS
    step = ROW_STEP if n <= FULL_ROWS else CHALLENGE_STEP
    height = min(ROW_H, step - 6)
    first = rows_top(n, step)
    rows = [score_row(i, first, step, height) for i in range(len(judged))]
    extra = [challenge_row(i, first - (len(judged) + i) * step, step) for i in range(CHALLENGE_ROWS)]
    return score_card(show, canvas, show_path, rows, cats, labels, "ChallengeScoreCard", extra, step)


def look_photo(canvas, bg_layer):
    holder = node("LookPhoto", None, None, [], [
        node("Notice", (0, 790), (700, 120), [image(UI + "toast.svg", raycast=False)], [
            label("Label", "", (0, 0), (640, 90), 38, PLUM, bestFit=True)], active=False),
    ], stretch=True)
    holder["components"] = [{
        "type": "LookPhoto",
        "subjects": [canvas + "/" + bg_layer, canvas + "/Stage", canvas + "/StageArea/Model"],
        "leaveOut": [canvas + "/StageArea/Model/ItemSparkle"],
        "model": canvas + "/StageArea/Model",
        "photoPosition": [0, -100, 0], "photoScale": 1.05,
        "noticePanel": "Notice", "noticeText": "Notice/Label",
    }]
    return holder


def add(show, canvas, show_path, cats, labels, canvas_children, wardrobe_ui, level_complete):
    """Adds the photo and score card pieces to one show scene."""
    photo = call(canvas + "/LookPhoto", "LookPhoto", "TakePhoto")
    # The wardrobe's photo button stands in the left column under "My looks" (the right one
    # holds the swatches), before the looks so that their panel, when open, covers it.
    button_node = round_button("Photo", (-420, 470), "photo.svg", [photo], "Photo", "button_round_white.svg")
    names = [c.get("name") for c in wardrobe_ui["children"]]
    at = names.index("LookBook") if "LookBook" in names else len(names)
    wardrobe_ui["children"].insert(at, button_node)
    # On the results, the two stand in the top corners, clear of the model and the bar.
    level_complete["children"].append(round_button("ScoreCard", (-430, 1480), "scores.svg",
                                                   [call(canvas + "/ScoreCard", "ScoreCard", "Open")], "Scores",
                                                   active=False))
    level_complete["children"].append(round_button("ChallengeScoreCard", (-430, 1480), "scores.svg",
                                                   [call(canvas + "/ChallengeScoreCard", "ScoreCard", "Open")],
                                                   "Scores", active=False))
    level_complete["children"].append(round_button("Photo", (430, 1480), "photo.svg", [photo], "Photo"))
    judged = [c for c in cats if c[0] != "BackGround"]
    rows = [score_row(i, rows_top(len(judged))) for i in range(len(judged))]
    place = canvas_children.index(level_complete) + 1
    canvas_children[place:place] = [score_card(show, canvas, show_path, rows, cats, labels),
                                    challenge_score_card(show, canvas, show_path, judged, cats, labels),
                                    look_photo(canvas, cats[-1][2])]
