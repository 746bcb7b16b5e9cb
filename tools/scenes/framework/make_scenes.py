#!/usr/bin/env python3
"""Builds the framework's play chain: character selection, level selection and the gameplay
scene with its sample level, plus the store panel the main menu opens.

    python3 tools/scenes/framework/make_scenes.py

Writes assets/scenes/MyPlayerSelection.json, MyLevelSelection.json, MyGamePlay.json and the
templates assets/templates/StorePanel.json (placed in the main menu, shown by its store
button) and FrameworkBalloon/Butterfly/Star.json (the sample level's targets, copied by the
enemy spawner). Laid out for a phone in portrait: 1080 x 1920 canvas, origin in the middle,
y up, with the UI art under assets/sprites/ui/. The ad manager and analytics templates are
placed when they exist. Python 3 standard library only.
"""

import os
import sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scene_kit import (ASSETS, DIM, PLUM, SOFT, UI, WHITE, button, call, first_sound, have_template, image,
                       label, node, sound, write_json)  # noqa: E402


FW = UI + "framework/"

RED = "#d7263d"
CLEAR = "#00000000"

C = "/Canvas"

# ----------------------------------------------------------------------------- game data

# The playable characters, in paging order: name, stats (0 to 100), lock and cost.
CHARACTERS = [
    {"name": "Mia", "health": 80, "damage": 45, "range": 60, "locked": False, "cost": 0},
    {"name": "Leo", "health": 65, "damage": 75, "range": 55, "locked": False, "cost": 0},
    {"name": "Zoe", "health": 90, "damage": 85, "range": 80, "locked": True, "cost": 1500},
]

# Special levels (events), bought with coins in list order.
EVENTS = [
    {"title": "Spring Gala", "cost": 500},
    {"title": "Summer Party", "cost": 1000},
    {"title": "Winter Ball", "cost": 2000},
]

TARGETS = {"Balloon": "target_1.svg", "Butterfly": "target_2.svg", "Star": "target_3.svg"}

# Normal levels: what the spawner brings in (robot and animal lists with their counts), the
# countdown and the rewards. Spawn points are laid out in the play area above the character.
LEVELS = [
    {"robots": ["Balloon"], "robotCount": 3, "animals": [], "animalCount": 0,
     "winReward": 100, "loseReward": 20, "kill": 10},
    {"robots": ["Butterfly"], "robotCount": 4, "animals": [], "animalCount": 0,
     "time": 40, "timeReward": 60, "winReward": 120, "loseReward": 20, "kill": 10,
     "instruction": "Catch all 4 butterflies before the time runs out!"},
    {"robots": ["Balloon", "Butterfly"], "robotCount": 3, "animals": ["Star"], "animalCount": 2,
     "winReward": 150, "loseReward": 25, "kill": 10, "objective": 50,
     "instruction": "Balloons, butterflies and stars! Tap every one of them."},
    {"robots": ["Balloon", "Star"], "robotCount": 4, "animals": ["Butterfly"], "animalCount": 2,
     "time": 30, "timeReward": 80, "winReward": 180, "loseReward": 30, "kill": 12},
    {"robots": ["Star", "Butterfly"], "robotCount": 4, "animals": ["Balloon"], "animalCount": 3,
     "time": 45, "timeReward": 90, "winReward": 220, "loseReward": 30, "kill": 12, "objective": 60,
     "instruction": "Seven targets, forty-five seconds. Show them your speed!"},
    {"robots": ["Balloon", "Butterfly", "Star"], "robotCount": 6, "animals": ["Star"], "animalCount": 2,
     "time": 25, "timeReward": 120, "winReward": 300, "loseReward": 40, "kill": 15,
     "instruction": "The grand finale: eight targets in twenty-five seconds!"},
]

# Where targets may appear (canvas points above the character and below the top bar).
SPOTS = [(-330, 470), (0, 540), (330, 450), (-180, 250), (190, 300), (-380, 80), (380, 120), (0, 60),
         (-220, -120), (230, -80)]

STORE_ITEMS = [
    {"name": "Gem Pack", "key": "gems_small", "price": 250, "amount": 50, "icon": "store_1.svg"},
    {"name": "Sun Hat", "key": "hat_sun", "price": 400, "amount": 1, "icon": "store_2.svg"},
    {"name": "Perfume", "key": "perfume_rose", "price": 600, "amount": 1, "icon": "store_3.svg"},
    {"name": "Handbag", "key": "bag_pink", "price": 900, "amount": 1, "icon": "store_4.svg"},
]


CLICK = first_sound("click.wav", "button_click.wav")
SELECT = first_sound("item_select.wav", "select.wav", "click.wav")
PURCHASE = first_sound("purchase.wav")
COINS = first_sound("coins.wav")
WIN = first_sound("win.wav", "win_fanfare.wav", "fanfare.wav")
LOSE = first_sound("lose.wav")
TICK = first_sound("countdown_tick.wav", "tick.wav", "countdown.wav")
POP = first_sound("item_select.wav", "click.wav")
MENU_MUSIC = first_sound("music_menu.wav", "menu_music.wav")
GAME_MUSIC = first_sound("music_show.wav", "show_music.wav", "music_menu.wav")

# ----------------------------------------------------------------------------- building blocks


def icon(name, file, pos, size):
    return node(name, pos, size, [image(UI + "icons/" + file, raycast=False, preserve=True)])


def round_button(name, pos, icon_file, calls, frame="button_round_pink.svg", size=(130, 130), active=True,
                 mirror=False):
    glyph = node("Icon", (0, 0), (size[0] * 0.6, size[1] * 0.6), [image(UI + "icons/" + icon_file, raycast=False)])
    if mirror:
        glyph["transform"]["scale"] = [-1, 1, 1]
    return node(name, pos, size, [image(UI + frame), button(*calls)], [glyph], active=active)


def text_button(name, pos, caption, calls, frame="button_pink.svg", size=(420, 140), font_size=52, active=True,
                icon_file=None):
    """A wide button with its caption as its first child and an optional icon on the left."""
    children = [label("Label", caption, (30 if icon_file else 0, 6), (size[0] - (130 if icon_file else 60),
                                                                      size[1] - 34),
                      font_size, WHITE, outline=True, bestFit=True)]
    if icon_file:
        children.append(node("Icon", (-size[0] / 2 + 68, 4), (size[1] * 0.6, size[1] * 0.6),
                             [image(UI + "icons/" + icon_file, raycast=False)]))
    return node(name, pos, size, [image(UI + frame), button(*calls)], children, active=active)


def card(name, size, title, children, pos=(0, 40), sprite="dialog.svg"):
    w, h = size
    return node(name, pos, size, [image(UI + sprite)], [label("Title", title, (0, h / 2 - 90), (w - 120, 90), 58, PLUM)]
                + children)


def cover(name, children, active=False, components=None):
    """A full-screen dim cover that blocks what is below it."""
    return node(name, None, None, [image(color=DIM)] + (components or []), children, active=active, stretch=True)


def coin_pill(name, pos, amount_name="Amount", active=True):
    return node(name, pos, (300, 96), [image(UI + "coin_pill.svg", raycast=False)], [
        label(amount_name, "0", (38, 2), (190, 70), 46, PLUM),
    ], active=active)


def fill_bar(name, pos, size, back, fill):
    return node(name, pos, size, [image(UI + back, raycast=False)], [
        node("Fill", (0, 0), size, [image(UI + fill, raycast=False, imageType="Filled", fillMethod="Horizontal",
                                          fillAmount=0)]),
    ])


def loading_panel(background, caption):
    return node("LoadingPanel", None, None, [image(UI + background)], [
        node("Logo", (0, 380), (600, 400), [image(UI + "logo.svg", raycast=False, preserve=True)]),
        label("Caption", caption, (0, 90), (900, 100), 64, PLUM),
        label("Percent", "0%", (0, -10), (400, 80), 52, SOFT),
        fill_bar("Bar", (0, -110), (800, 60), "loading_bar_bg.svg", "loading_bar_fill.svg"),
    ], active=False, stretch=True)


def sound(name, clip, loop=False, play_on_awake=False, tag=None):
    c = {"type": "AudioSource", "clip": clip}
    if loop:
        c["loop"] = True
    if play_on_awake:
        c["playOnAwake"] = True
    return node(name, components=[c], tag=tag)


def camera(background="#2a0d3a"):
    return node("Main Camera", components=[{"type": "Camera", "orthographic": True, "backgroundColor": background}],
                tag="MainCamera")


def services():
    """The ad manager and analytics, when their templates exist (whichever scene starts first creates them)."""
    return [{"name": t, "template": t} for t in ("AdsManager", "GAManager") if have_template(t)]


def top_bar(children):
    return node("TopBar", (0, 875), (1080, 170), [image(UI + "topbar.svg", raycast=False)], children)


# ----------------------------------------------------------------------------- MyPlayerSelection

PS = "/Screen"


def skin_for(character):
    """The skin a character wears when chosen on the selection screen.

    The selection hands the character's own index over as the skin index, so every
    character's skin list holds one entry per character; they alternate between its two
    outfits, and the selection screen shows the outfit the level will use."""
    return (character % 2) + 1


def skin_path(character, skin):
    return FW + "char_%d_skin_%d.svg" % (character + 1, skin)


def player_selection_scene():
    def ps(method, *args):
        return call(PS, "Zarn_PlayerSelection", method, *args)

    models = []
    for i, ch in enumerate(CHARACTERS):
        models.append(node("Character%d" % (i + 1), (0, 300), (380, 680), [], [
            node("Figure", (0, 0), (360, 630), [image(skin_path(i, skin_for(i)), raycast=False, preserve=True)]),
            node("NamePlate", (0, -345), (280, 80), [image(UI + "button_small.svg", raycast=False)], [
                label("Name", ch["name"], (0, 4), (260, 64), 46, WHITE, outline=True)]),
        ], active=(i == 0)))

    def stat_row(name, caption, y, icon_file):
        return node(name, (0, y), (820, 80), [], [
            icon("Icon", icon_file, (-370, 0), (64, 64)),
            label("Caption", caption, (-230, 0), (200, 60), 40, PLUM, align="MiddleLeft"),
            fill_bar("Bar", (140, 0), (500, 40), "stat_bar_bg.svg", "stat_bar_fill.svg"),
        ])

    stats = node("Stats", (0, -320), (900, 400), [image(UI + "dialog.svg", raycast=False)], [
        label("Title", "Stats", (0, 158), (400, 60), 44, WHITE, outline=True),
        stat_row("Health", "Health", 55, "star.svg"),
        stat_row("Damage", "Damage", -35, "trophy.svg"),
        stat_row("Range", "Range", -125, "crown.svg"),
    ])

    popup = cover("BuyPopup", [
        card("Card", (860, 640), "Unlock Character", [
            label("Message", "Unlock this character for", (0, 120), (760, 70), 42, SOFT, font="sans"),
            node("Price", (0, 30), (420, 100), [], [
                icon("Coin", "coin.svg", (-110, 0), (90, 90)),
                label("Amount", "0", (60, 0), (240, 90), 70, PLUM, align="MiddleLeft"),
            ]),
            label("NotEnough", "Not enough coins!", (0, -60), (760, 60), 42, RED),
            text_button("Cancel", (-195, -210), "Cancel", [ps("CancelPopup")], "button_purple.svg", (340, 120), 46),
            text_button("Buy", (195, -210), "Buy", [ps("BuyWithCoins")], "button_gold.svg", (340, 120), 50,
                        icon_file="coin.svg"),
        ]),
    ])
    # The "not enough coins" label starts switched off; the screen enables it when a purchase fails.
    popup["children"][0]["children"][3]["components"][0]["enabled"] = False

    canvas = node("Canvas", components=[{"type": "Canvas"}], children=[
        node("Background", None, None, [image(UI + "bg/framework.svg")], stretch=True),
        top_bar([
            round_button("Back", (-460, 0), "back.svg", [ps("BackBtn")], "button_round_purple.svg", (120, 120)),
            node("Avatar", (-320, 0), (120, 120), [image(UI + "avatars/avatar_01.svg", raycast=False)]),
            label("ProfileName", "", (-110, 0), (260, 70), 40, PLUM, align="MiddleLeft", bestFit=True),
            coin_pill("Coins", (375, 0)),
        ]),
        label("Title", "Choose Your Character", (0, 690), (1000, 100), 68, PLUM),
    ] + models + [
        round_button("Left", (-420, 300), "next.svg", [ps("LeftSelectionBtn")], "button_round_pink.svg",
                     (130, 130), active=False, mirror=True),
        round_button("Right", (420, 300), "next.svg", [ps("RightSeletionBtn")], "button_round_pink.svg", (130, 130)),
        stats,
        node("CoinSlot", (0, -575), (220, 82), [image(UI + "badge_coin.svg", raycast=False)], [
            label("Cost", "0", (28, 2), (130, 60), 40, PLUM)], active=False),
        text_button("Buy", (0, -690), "UNLOCK", [ps("BuyBtn")], "button_gold.svg", (460, 150), 60,
                    icon_file="lock.svg", active=False),
        text_button("Next", (0, -680), "PLAY", [ps("PlayLevel")], "button_pink.svg", (520, 170), 80,
                    icon_file="play.svg"),
        popup,
        loading_panel("bg/framework.svg", "Loading levels..."),
    ])

    sounds = node("Sounds", children=[
        sound("Music", MENU_MUSIC, loop=True, play_on_awake=True, tag="bg"),
        sound("Click", CLICK), sound("Next", CLICK), sound("Back", CLICK), sound("Select", SELECT),
        sound("Purchase", PURCHASE),
    ])

    props = []
    for i, ch in enumerate(CHARACTERS):
        props.append({"playerName": ch["name"], "playerHealth": ch["health"], "playerDamage": ch["damage"],
                      "playerRange": ch["range"], "playerObject": C + "/Character%d" % (i + 1),
                      "isLocked": ch["locked"], "unlockType": "withCoins" if ch["locked"] else "none",
                      "unlockCoins": ch["cost"], "isCoinBased": ch["locked"], "updateNow": False})

    screen = node("Screen", components=[{
        "type": "Zarn_PlayerSelection",
        "soundProps": {"bgMusic": "/Sounds/Music", "defaultBtnSFX": "/Sounds/Click", "nextBtnSFX": "/Sounds/Next",
                       "backBtnSFX": "/Sounds/Back", "selectionBtnSFX": "/Sounds/Select",
                       "purchasingSFX": "/Sounds/Purchase"},
        "uIElements": {
            "buyBtn": C + "/Buy", "nextBtn": C + "/Next", "profileImg": C + "/TopBar/Avatar",
            "buyingCoinSlot": C + "/CoinSlot", "loadingFillBar": C + "/LoadingPanel/Bar/Fill",
            "profileName": C + "/TopBar/ProfileName", "requiredCoins": C + "/BuyPopup/Card/Price/Amount",
            "loadProgressText": C + "/LoadingPanel/Percent", "totalCoins": C + "/TopBar/Coins/Amount",
            "notEnoughCoins": C + "/BuyPopup/Card/NotEnough", "buyingPopup": C + "/BuyPopup",
            "rightBtn": C + "/Right", "leftBtn": C + "/Left", "loadingPanel": C + "/LoadingPanel"},
        "playerStats": {"healthFill": C + "/Stats/Health/Bar/Fill", "damageFill": C + "/Stats/Damage/Bar/Fill",
                        "rangeFill": C + "/Stats/Range/Bar/Fill"},
        "playerAvatars": [UI + "avatars/avatar_%02d.svg" % i for i in range(1, 9)],
        "playerProps": props,
        "PreviousScene": "MyMainMenu",
        "NextScene": "MyLevelSelection",
    }])
    return {"objects": [camera(), canvas, sounds, screen] + services()}


# ----------------------------------------------------------------------------- MyLevelSelection

LS = "/Screen"
COLUMNS = (-300, 0, 300)


def level_selection_scene():
    def ls(method, *args):
        return call(LS, "Zarn_LevelSelection", method, *args)

    normal_buttons = []
    for i in range(len(LEVELS)):
        x = COLUMNS[i % 3]
        y = 260 - (i // 3) * 330
        normal_buttons.append(node("Level%d" % (i + 1), (x, y), (240, 240),
                                   [image(FW + "level_button.svg"), button()], [
            label("Number", str(i + 1), (0, 6), (200, 160), 110, WHITE, outline=True),
            label("Kind", "%d s" % LEVELS[i]["time"] if "time" in LEVELS[i] else "", (0, -150), (240, 50), 34, SOFT),
        ]))

    special_buttons = []
    for j, ev in enumerate(EVENTS):
        x = COLUMNS[j]
        overlay = node("Overlay", (0, 0), (260, 260), [image(FW + "lock_overlay.svg"), button(ls("UnlockBtn", j))], [
            node("CostGroup", (0, -100), (210, 78), [image(UI + "badge_coin.svg", raycast=False)], [
                label("Cost", str(ev["cost"]), (28, 2), (130, 56), 38, PLUM)]),
        ])
        special_buttons.append(node("Event%d" % (j + 1), (x, 280), (260, 260),
                                    [image(FW + "level_button_special.svg"), button()], [
            overlay,
            label("Title", ev["title"], (0, -185), (300, 60), 38, PLUM, bestFit=True),
            node("Badge", (100, 100), (90, 90), [image(UI + "icons/star.svg", raycast=False)]),
        ]))

    tabs_y = 640
    normal_panel = node("NormalLevels", None, None, [], [
        node("Tab", (-170, tabs_y), (300, 110), [image(UI + "tab_on.svg", raycast=False)], [
            label("Label", "Levels", (0, 4), (260, 80), 48, WHITE, outline=True)]),
        node("Grid", (0, 0), (1000, 800), [], normal_buttons),
        label("Hint", "Pick an unlocked level, then press play", (0, -350), (960, 60), 38, SOFT, font="sans"),
        text_button("Play", (0, -640), "PLAY", [ls("PlayLevel")], "button_pink.svg", (520, 170), 80,
                    icon_file="play.svg"),
    ], stretch=True)
    special_panel = node("SpecialLevels", None, None, [], [
        node("Tab", (170, tabs_y), (300, 110), [image(UI + "tab_on.svg", raycast=False)], [
            label("Label", "Events", (0, 4), (260, 80), 48, WHITE, outline=True)]),
        node("Row", (0, -80), (1000, 600), [], special_buttons),
        label("Hint", "Special events open one after another with coins", (0, -350), (960, 60), 38, SOFT,
              font="sans"),
    ], active=False, stretch=True)

    unlock = cover("UnlockPanel", [
        card("Body", (860, 640), "Unlock Event", [
            text_button("Offer", (0, -10), "0", [ls("PurchaseWithCoins")], "button_gold.svg", (420, 140), 60,
                        icon_file="coin.svg"),
            label("Message", "Events open in order: the next locked one is yours.", (0, 120), (760, 80), 36, SOFT,
                  font="sans"),
            label("NotEnough", "Not enough coins!", (0, -115), (760, 60), 42, RED),
            text_button("Cancel", (0, -210), "Cancel", [ls("CancleBtn")], "button_purple.svg", (340, 120), 46),
        ]),
    ])
    # The coin offer is the body's second child (after the title) and carries the price as its first child.
    body = unlock["children"][0]
    body["children"][3]["components"][0]["enabled"] = False

    canvas = node("Canvas", components=[{"type": "Canvas"}], children=[
        node("Background", None, None, [image(UI + "bg/framework.svg")], stretch=True),
        top_bar([
            round_button("Back", (-460, 0), "back.svg", [ls("BackBtn")], "button_round_purple.svg", (120, 120)),
            label("Title", "Select Level", (-60, 0), (520, 90), 56, PLUM),
            coin_pill("Coins", (375, 0), active=False),
        ]),
        normal_panel,
        special_panel,
        node("EventsBtn", (170, tabs_y), (300, 110), [image(UI + "tab_off.svg"), button(ls("SpecialEvents"))], [
            label("Label", "Events", (0, 4), (260, 80), 48, PLUM)]),
        node("LevelsBtn", (-170, tabs_y), (300, 110), [image(UI + "tab_off.svg"), button(ls("NormalLevels"))], [
            label("Label", "Levels", (0, 4), (260, 80), 48, PLUM)], active=False),
        unlock,
        loading_panel("bg/framework.svg", "Getting the level ready..."),
    ])

    sounds = node("Sounds", children=[
        sound("Music", MENU_MUSIC, loop=True, play_on_awake=True, tag="bg"),
        sound("Click", CLICK), sound("Next", CLICK), sound("Back", CLICK), sound("Select", SELECT),
        sound("Buy", PURCHASE),
    ])
    screen = node("Screen", components=[{
        "type": "Zarn_LevelSelection",
        "soundProps": {"bgMusic": "/Sounds/Music", "defaultBtnSFX": "/Sounds/Click", "nextBtnSFX": "/Sounds/Next",
                       "backBtnSFX": "/Sounds/Back", "selectionBtnSFX": "/Sounds/Select",
                       "buyingBtnSFX": "/Sounds/Buy"},
        "levelSelectionUI": {
            "loadingPanel": C + "/LoadingPanel", "normalLevelPanel": C + "/NormalLevels",
            "specialLevelPanel": C + "/SpecialLevels", "unlockPanel": C + "/UnlockPanel",
            "eventsBtn": C + "/EventsBtn", "levelsBtn": C + "/LevelsBtn",
            "defaultImage": FW + "level_button.svg", "lockedImage": FW + "level_button_locked.svg",
            "loadProgressText": C + "/LoadingPanel/Percent", "totalCoins": C + "/TopBar/Coins/Amount",
            "notEnoughCoins": C + "/UnlockPanel/Body/NotEnough", "barFill": C + "/LoadingPanel/Bar/Fill"},
        "normalLevelProps": [{"gamelLevel": C + "/NormalLevels/Grid/Level%d" % (i + 1)} for i in range(len(LEVELS))],
        "specialLevelProps": [{"gamelLevel": C + "/SpecialLevels/Row/Event%d" % (j + 1), "isLocked": True,
                               "unlockType": "withCoins", "unlockCoins": ev["cost"], "isCoinBased": True}
                              for j, ev in enumerate(EVENTS)],
        "PreviousScene": "MyPlayerSelection",
        "NextScene": "MyGamePlay",
        "LoadingSequence": False,
    }])
    return {"objects": [camera(), canvas, sounds, screen] + services()}


# ----------------------------------------------------------------------------- targets


def target_template(name, sprite):
    return node(name, None, (170, 170), [
        image(FW + sprite, preserve=True),
        button(call(".", "SampleTarget", "Hit")),
        {"type": "SampleTarget", "bobHeight": 16, "bobSpeed": 2.4},
    ])


# ----------------------------------------------------------------------------- MyGamePlay

GC = "/Controller"
H = "/HUD"


def gameplay_scene():
    def gc(method, *args):
        return call(GC, "Zarn_GameController", method, *args)

    def offers(method, *args):
        return call(GC, "SampleVideoOffers", method, *args)

    def click():
        return call("/Sounds/Click", "AudioSource", "Play")

    # World: the levels' content (with their spawners and points), the character spots and the characters.
    levels = []
    level_props = []
    for i, lv in enumerate(LEVELS):
        n = i + 1
        count = lv["robotCount"] + lv["animalCount"]
        points = [node("Point%d" % (k + 1), SPOTS[(k * 3 + i) % len(SPOTS)]) for k in range(count)]
        spawner = {"type": "MyEnemySpawner",
                   "robotPrefabs": ["template:Framework" + t for t in lv["robots"]],
                   "animalPrefabs": ["template:Framework" + t for t in lv["animals"]],
                   "spawnPoint": ["Points/Point%d" % (k + 1) for k in range(count)]}
        level = {"type": "SampleLevel",
                 "spawnTargets": [call(".", "MyEnemySpawner", "Spawn", lv["robotCount"], 0, lv["animalCount"])],
                 "controller": GC, "killsLabel": H + "/Kills/Amount", "hitSFX": "/Sounds/Pop",
                 "clearObjective": "objective" in lv}
        levels.append(node("Level%d" % n, None, None, [spawner, level], [node("Points", None, None, [], points)],
                           active=False))
        levels.append(node("Spot%d" % n, ((-1) ** i * 20, -470)))
        timed = "time" in lv
        level_props.append({
            "gameLevel": "/World/Level%d" % n, "spawnPoint": "/World/Spot%d" % n,
            "winReward": lv["winReward"], "loseReward": lv["loseReward"],
            "isKillingIncluded": True, "targetsToKill": count, "perKillReward": lv["kill"],
            "isObjecttiveIncluded": "objective" in lv, "totalObjectives": 1 if "objective" in lv else 0,
            "perObjectiveReward": lv.get("objective", 0),
            "isTimeBased": timed, "timeInSeconds": lv.get("time", 0), "timeReward": lv.get("timeReward", 0),
            "failOnTimeUp": timed, "showInstruction": "instruction" in lv,
            "levelInstruction": lv.get("instruction", "")})

    heroes = []
    player_props = []
    for i in range(len(CHARACTERS)):
        n = i + 1
        skins = [skin_path(i, skin_for(k)) for k in range(len(CHARACTERS))]
        heroes.append(node("Hero%d" % n, (0, -470), (300, 525), [
            {"type": "MeshRenderer", "materials": [{"name": "Char%d_Body" % n, "mainTexture": skin_path(i, 1)}]}],
            active=False))
        player_props.append({"player": "/World/Hero%d" % n, "playerTextures": skins})

    backdrop = node("Backdrop", components=[{"type": "Canvas", "sortingOrder": -10}], children=[
        node("Background", None, None, [image(UI + "bg/gameplay.svg", raycast=False)], stretch=True),
    ])
    world = node("World", components=[{"type": "Canvas", "sortingOrder": 0}], children=levels + heroes)

    def panel_buttons(y, entries):
        xs = {1: [0], 2: [-195, 195], 3: [-260, 0, 260]}[len(entries)]
        out = []
        for x, (name, icon_file, calls, frame) in zip(xs, entries):
            out.append(round_button(name, (x, y), icon_file, calls + [click()], frame, (150, 150)))
            out.append(label(name + "Caption", name, (x, y - 105), (240, 50), 34, PLUM))
        return out

    complete = cover("LevelComplete", [
        card("Card", (880, 1000), "Level Complete!", [
            icon("Trophy", "trophy.svg", (0, 225), (170, 170)),
            node("Earned", (0, 85), (520, 110), [], [
                icon("Coin", "coin.svg", (-150, 0), (96, 96)),
                label("Amount", "0", (60, 0), (300, 100), 80, PLUM, align="MiddleLeft")]),
            node("BoostOffer", (0, -60), (700, 130), [], [
                text_button("Watch", (0, 0), "Double coins", [offers("WatchVideo", 0)], "button_gold.svg",
                            (520, 130), 48, icon_file="video.svg")]),
        ] + panel_buttons(-270, [("Menu", "home.svg", [gc("MainMenu")], "button_round_purple.svg"),
                                 ("Retry", "retry.svg", [gc("RetryLevel")], "button_round_purple.svg"),
                                 ("Next", "next.svg", [gc("NextLevel")], "button_round_pink.svg")])),
    ])
    game_complete = cover("GameComplete", [
        card("Card", (880, 900), "All Levels Done!", [
            icon("Crown", "crown.svg", (0, 175), (160, 160)),
            label("Message", "You finished every level. Superstar!", (0, 55), (760, 60), 40, SOFT, font="sans"),
            node("Earned", (0, -45), (520, 110), [], [
                icon("Coin", "coin.svg", (-150, 0), (96, 96)),
                label("Amount", "0", (60, 0), (300, 100), 80, PLUM, align="MiddleLeft")]),
        ] + panel_buttons(-230, [("Menu", "home.svg", [gc("MainMenu")], "button_round_purple.svg"),
                                 ("Retry", "retry.svg", [gc("RetryLevel")], "button_round_pink.svg")])),
    ])
    fail = cover("LevelFailed", [
        card("Card", (880, 1000), "Time's Up!", [
            label("Message", "So close! Try again, or watch a video:", (0, 225), (780, 60), 40, SOFT, font="sans"),
            node("ReviveOffer", (0, 100), (700, 130), [], [
                text_button("Watch", (0, 0), "+15 seconds", [offers("WatchVideo", 1)], "button_pink.svg",
                            (520, 130), 48, icon_file="video.svg")]),
            node("SkipOffer", (0, -45), (700, 130), [], [
                text_button("Watch", (0, 0), "Skip level", [offers("WatchVideo", 2)], "button_purple.svg",
                            (520, 130), 48, icon_file="video.svg")]),
        ] + panel_buttons(-260, [("Menu", "home.svg", [gc("MainMenu")], "button_round_purple.svg"),
                                 ("Retry", "retry.svg", [gc("RetryLevel")], "button_round_pink.svg")])),
    ])
    pause = cover("PausePanel", [
        card("Card", (820, 700), "Paused", [
            text_button("Resume", (0, 90), "Resume", [gc("ResumeGame"), click()], "button_pink.svg", (460, 140), 56,
                        icon_file="play.svg"),
        ] + panel_buttons(-130, [("Menu", "home.svg", [gc("MainMenu")], "button_round_purple.svg"),
                                 ("Retry", "retry.svg", [gc("RetryLevel")], "button_round_purple.svg")])),
    ])
    instruction = cover("Instruction", [
        card("Card", (880, 720), "Get Ready!", [
            label("Typed", "", (0, 40), (760, 260), 46, SOFT, font="sans"),
            text_button("Start", (0, -220), "START", [gc("StartPlaying"), click()], "button_pink.svg", (460, 150), 64,
                        icon_file="play.svg"),
        ]),
    ])

    hud = node("HUD", components=[{"type": "Canvas", "sortingOrder": 10}], children=[
        top_bar([
            round_button("Pause", (-460, 0), "pause.svg", [gc("PauseGame"), click()], "button_round_purple.svg",
                         (120, 120), active=False),
            label("LevelCaption", "LEVEL", (-300, 24), (200, 50), 34, SOFT),
            label("LevelNo", "1", (-300, -24), (200, 66), 60, PLUM),
            node("Timer", (-30, 0), (260, 90), [image(UI + "toast.svg", raycast=False)], [
                label("Time", "00 : 00", (0, 2), (220, 70), 46, WHITE, outline=True)]),
            coin_pill("Coins", (375, 0)),
        ]),
        node("Kills", (0, 705), (360, 80), [image(UI + "toast.svg", raycast=False)], [
            label("Caption", "Targets", (-70, 2), (170, 60), 36, WHITE, outline=True),
            label("Amount", "0 / 0", (90, 2), (150, 60), 40, WHITE, outline=True)]),
        label("Hint", "Tap every balloon, butterfly and star!", (0, 610), (1000, 56), 38, WHITE, outline=True),
        instruction, pause, complete, game_complete, fail,
        node("NoVideo", (0, -300), (700, 120), [image(UI + "toast.svg", raycast=False)], [
            label("Label", "No video available right now", (0, 2), (640, 80), 38, WHITE, outline=True)],
            active=False),
        loading_panel("bg/gameplay.svg", "Loading..."),
    ])

    sounds = node("Sounds", children=[
        sound("Music", GAME_MUSIC, loop=True, play_on_awake=True, tag="bg"),
        sound("Click", CLICK), sound("Win", WIN), sound("Lose", LOSE), sound("Complete", WIN),
        sound("Tick", TICK), sound("Pop", POP),
    ])

    controller = node("Controller", components=[
        {"type": "Zarn_GameController",
         "soundProps": {"bgMusic": "/Sounds/Music", "defaultBtnSFX": "/Sounds/Click", "winSFX": "/Sounds/Win",
                        "loseSFX": "/Sounds/Lose", "gameCompleteSFX": "/Sounds/Complete",
                        "countDownSFX": "/Sounds/Tick"},
         "gameplay_UI": {
             "pausePanel": H + "/PausePanel", "levelCompletePanel": H + "/LevelComplete",
             "gameCompletePanel": H + "/GameComplete", "levelFailPanel": H + "/LevelFailed",
             "loadingPanel": H + "/LoadingPanel", "instructionPanel": H + "/Instruction",
             "pauseBtn": H + "/TopBar/Pause", "gameLevel": H + "/TopBar/LevelNo", "levelTime": H + "/TopBar/Timer/Time",
             "totalCoins": H + "/TopBar/Coins/Amount", "totalKills": H + "/Kills/Amount",
             "startInstruction": H + "/Instruction/Card/Typed", "loadProgressText": H + "/LoadingPanel/Percent",
             "levelCompleteCoins": H + "/LevelComplete/Card/Earned/Amount",
             "gameCompleteCoins": H + "/GameComplete/Card/Earned/Amount",
             "loadingBarFill": H + "/LoadingPanel/Bar/Fill"},
         "playerProps": player_props,
         "gameplay_Level_Props": level_props,
         "isDebug": False, "playLevel": 1, "currentPlayer": 1, "currentTexture": 1,
         "PreviousScene": "MyMainMenu", "NextScene": "MyGamePlay",
         "GameWinDelay": 1.0, "GameLooseDelay": 1.0},
        {"type": "Zarn_OfferWall",
         "videosProperties": [
             {"rewardType": "coinsBoost", "rewardPanel": H + "/LevelComplete/Card/BoostOffer",
              "AdVideoBtn": H + "/LevelComplete/Card/BoostOffer/Watch"},
             {"rewardType": "revivePlayer", "rewardPanel": H + "/LevelFailed/Card/ReviveOffer",
              "AdVideoBtn": H + "/LevelFailed/Card/ReviveOffer/Watch"},
             {"rewardType": "skipLevel", "rewardPanel": H + "/LevelFailed/Card/SkipOffer",
              "AdVideoBtn": H + "/LevelFailed/Card/SkipOffer/Watch"}]},
        {"type": "SampleVideoOffers", "offerWall": ".", "controller": ".",
         "showWith": [H + "/LevelComplete", H + "/LevelFailed", H + "/LevelFailed"],
         "noVideoNotice": H + "/NoVideo", "reviveSeconds": 15},
    ])
    return {"objects": [camera("#7fc8f8"), backdrop, world, hud, sounds, controller] + services()}


# ----------------------------------------------------------------------------- StorePanel


def store_panel():
    items = []
    item_props = []
    for i, it in enumerate(STORE_ITEMS):
        x = -205 if i % 2 == 0 else 205
        y = 170 - (i // 2) * 400
        name = "Item%d" % (i + 1)
        items.append(node(name, (x, y), (360, 370), [image(UI + "item_frame.svg"), button()], [
            node("Icon", (0, 40), (220, 220), [image(FW + it["icon"], raycast=False, preserve=True)]),
            label("Name", "", (0, -95), (320, 56), 40, PLUM, bestFit=True),
            node("PriceTag", (0, -145), (210, 70), [image(UI + "badge_coin.svg", raycast=False)]),
            label("Price", "", (26, -143), (130, 56), 38, PLUM),
        ]))
        item_props.append({"Name": it["name"], "ItemKey": it["key"], "Price": it["price"],
                           "AmountToGive": it["amount"], "Icon": FW + it["icon"],
                           "ItemButton": "Card/Items/" + name})
    return node("StorePanel", None, None, [
        image(color=DIM),
        {"type": "Zarn_StoreManager", "Coins": "Card/Coins/Amount", "VirtualItems": item_props},
    ], [
        node("Card", (0, -20), (960, 1300), [image(UI + "panel.svg")], [
            label("Title", "Store", (0, 560), (600, 100), 72, WHITE, outline=True),
            coin_pill("Coins", (0, 430)),
            node("Items", (0, 0), (900, 900), [], items),
            label("Note", "New goods arrive soon. Have a look!", (0, -560), (860, 56), 36, SOFT, font="sans"),
            round_button("Close", (420, 590), "close.svg", [call("../..", "Zarn_StoreManager", "CloseStore")],
                         "button_round_white.svg", (110, 110)),
        ]),
    ], stretch=True)


# ----------------------------------------------------------------------------- main


def main():
    write_json(os.path.join(ASSETS, "scenes", "MyPlayerSelection.json"), player_selection_scene())
    write_json(os.path.join(ASSETS, "scenes", "MyLevelSelection.json"), level_selection_scene())
    write_json(os.path.join(ASSETS, "scenes", "MyGamePlay.json"), gameplay_scene())
    write_json(os.path.join(ASSETS, "templates", "StorePanel.json"), store_panel())
    for name, sprite in TARGETS.items():
        write_json(os.path.join(ASSETS, "templates", "Framework" + name + ".json"), target_template(name, sprite))


if __name__ == "__main__":
    main()
