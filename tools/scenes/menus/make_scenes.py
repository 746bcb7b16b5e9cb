#!/usr/bin/env python3
"""Builds the scenes from launch to the shows and their templates.

    python3 tools/scenes/menus/make_scenes.py

Writes assets/scenes/Consent.json, MySplashScreen.json, MyMainMenu.json, ShowSelection.json
and assets/templates/MenuTutorial.json (the instruction panels of the first show), laid out
for a phone in portrait (1080 x 1920 canvas, origin in the middle, y up) with the UI art under
assets/sprites/ui/. Templates and components of other parts of the game (the ad manager,
analytics, sound switches, links, the store panel) are placed when they exist, so the scenes
always load. Python 3 standard library only.

The tutorial template: each instruction shows only while a button of its step is active. A
show scene includes {"name": "Tutorial", "template": "MenuTutorial"}
and points the three steps at its own buttons with an override, for example
    "override": {"Steps/Category": {"TutorialTrigger": {"within": ["/Canvas/GamePanel/Categories"]}},
                 "Steps/Item": {"TutorialTrigger": {"within": ["/Canvas/GamePanel/Strips"]}},
                 "Steps/Ready": {"TutorialTrigger": {"buttons": ["/Canvas/GamePanel/Ready"]}}}
"""

import os
import sys
import re
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scene_kit import (ASSETS, DIM, PINK, PLUM, ROOT, SOFT, UI, WHITE, button, call, first_sound,
                       have_template, image, label, node, sound, text, write_json)  # noqa: E402

SRC = os.path.join(ROOT, "src")



C = "/Canvas"

# The three shows of the list, in the order of their scenes; one free, two bought with coins.
SHOWS = [
    {"title": "Fancy Dress Ball", "card": "cards/fancy.svg", "locked": False, "price": 0},
    {"title": "Casual Culture", "card": "cards/casual.svg", "locked": True, "price": 1500},
    {"title": "Bonfire Night", "card": "cards/bonfire.svg", "locked": True, "price": 3000},
]

GAME_TITLE = "Dress-up Show"

# ----------------------------------------------------------------------------- what exists


def _registered_types():
    found = set()
    pattern = re.compile(r"ENG_REGISTER_COMPONENT\((\w+)\)")
    for folder, _, files in os.walk(SRC):
        for f in files:
            if f.endswith(".cpp"):
                with open(os.path.join(folder, f), encoding="utf-8") as fh:
                    found.update(pattern.findall(fh.read()))
    return found


REGISTERED = _registered_types()


def have(component):
    return component in REGISTERED


CLICK = first_sound("click.wav", "button_click.wav", "item_select.wav")
SELECT = first_sound("item_select.wav", "click.wav")
PURCHASE = first_sound("purchase.wav")
COINS = first_sound("coins.wav")
FIRST_PROMO_ICON = "Resources/CrossPromotion/Icons/Pellmora/com.pellmora.petsalon.svg"
MUSIC = first_sound("music_menu.wav", "menu_music.wav", "bg_menu.wav", "menu.wav")

# ----------------------------------------------------------------------------- building blocks


def round_button(name, pos, icon, calls, frame="button_round_pink.svg", size=(140, 140), caption=None, active=True):
    children = [node("Icon", (0, 0), (size[0] * 0.6, size[1] * 0.6), [image(UI + "icons/" + icon, raycast=False)])]
    if caption:
        children.append(label("Caption", caption, (0, -size[1] / 2 - 28), (240, 48), 32, PLUM))
    return node(name, pos, size, [image(UI + frame), button(*calls)], children, active=active)


def text_button(name, pos, caption, calls, frame="button_pink.svg", size=(420, 140), font_size=52, active=True,
                icon=None):
    children = [label("Label", caption, (50 if icon else 0, 6), (size[0] - (180 if icon else 60), size[1] - 34),
                      font_size, WHITE, outline=True, bestFit=True)]
    if icon:
        children.insert(0, node("Icon", (-size[0] / 2 + 70, 4), (size[1] * 0.62, size[1] * 0.62),
                                [image(UI + "icons/" + icon, raycast=False)]))
    return node(name, pos, size, [image(UI + frame), button(*calls)], children, active=active)


def back_key(n):
    """Marks a button that the back key presses (besides those named Close or Back)."""
    n["components"].append({"type": "BackKey"})
    return n


def switch(panel_path, method):
    return call(panel_path, "PanelSwitch", method)


def dialog(name, title, message, buttons, card_size=(860, 620), active=False):
    """A modal panel: a dim cover that blocks what is below and a card with its buttons."""
    w, h = card_size
    return node(name, None, None, [image(color=DIM), {"type": "PanelSwitch"}], [
        node("Card", (0, 40), card_size, [image(UI + "dialog.svg")], [
            label("Title", title, (0, h / 2 - 95), (w - 100, 90), 56, PLUM),
            label("Message", message, (0, 30), (w - 140, h - 330), 40, SOFT, font="sans"),
        ] + buttons),
    ], active=active, stretch=True)


def loading_panel(background, caption="Loading..."):
    return node("LoadingPanel", None, None, [image(UI + background)], [
        node("Logo", (0, 380), (600, 400), [image(UI + "logo.svg", raycast=False, preserve=True)]),
        label("Label", caption, (0, 60), (800, 110), 72, WHITE, outline=True),
        node("Bar", (0, -80), (800, 60), [image(UI + "loading_bar_bg.svg", raycast=False)], [
            node("Fill", (0, 0), (800, 60), [image(UI + "loading_bar_fill.svg", raycast=False, imageType="Filled",
                                                   fillMethod="Horizontal", fillAmount=0)]),
        ]),
    ], active=False, stretch=True)


def coin_pill(pos):
    return node("Coins", pos, (300, 96), [image(UI + "coin_pill.svg", raycast=False)], [
        label("Amount", "0", (38, 2), (190, 70), 46, PLUM, align="MiddleCenter"),
    ])


def camera(background="#2a0d3a"):
    return node("Main Camera", components=[{"type": "Camera", "orthographic": True, "backgroundColor": background}],
                tag="MainCamera")


def services():
    """The ad manager and analytics, when their templates exist (whichever scene starts first creates them)."""
    return [{"name": t, "template": t} for t in ("AdsManager", "GAManager") if have_template(t)]


# ----------------------------------------------------------------------------- Consent


def consent_scene():
    card = C + "/Dialog/Card"
    dlg = node("Dialog", None, None, [image(color="#00000000")], [
        node("Card", (0, -170), (900, 900), [image(UI + "dialog.svg")], [
            node("Icon", (0, 330), (150, 150), [image(UI + "icons/privacy.svg", raycast=False)]),
            label("Title", "Before you play", (0, 205), (780, 90), 60, PLUM),
            label("Message", "We use data from your device to show ads and to make the game better. "
                  "Please read our Privacy Policy and Terms & Conditions.", (0, 45), (760, 220), 40, SOFT,
                  font="sans"),
            # The links are their own text: the text takes the tap, so it must be a raycast target.
            node("Privacy", (-195, -115), (330, 70), [text("Privacy Policy", 36, PINK, raycastTarget=True), button(
                call("/Consent", "Zarn_ConsentScript", "openPrivacyPolicy"))]),
            node("Terms", (195, -115), (400, 70), [text("Terms & Conditions", 36, PINK, raycastTarget=True), button(
                call("/Consent", "Zarn_ConsentScript", "openTermPolicy"))]),
            text_button("No", (-190, -285), "No, thanks", [call("/Consent", "Zarn_ConsentScript", "No")],
                        "button_purple.svg", (340, 120), 44),
            text_button("Yes", (190, -285), "Accept", [call("/Consent", "Zarn_ConsentScript", "Yes")],
                        "button_pink.svg", (340, 120), 48),
        ]),
    ], active=False, stretch=True)
    canvas = node("Canvas", components=[{"type": "Canvas"}], children=[
        node("Background", None, None, [image(UI + "bg/splash.svg")], stretch=True),
        node("Logo", (0, 600), (600, 400), [image(UI + "logo.svg", raycast=False, preserve=True)]),
        label("Title", GAME_TITLE, (0, 360), (960, 130), 96, WHITE, outline=True),
        dlg,
    ])
    consent = node("Consent", components=[{"type": "Zarn_ConsentScript", "SplashScreen": "MySplashScreen",
                                           "dialog": C + "/Dialog"}])
    del card
    return {"objects": [camera(), canvas, consent] + services()}


# ----------------------------------------------------------------------------- Splash


def splash_scene():
    canvas = node("Canvas", components=[{"type": "Canvas"}], children=[
        node("Background", None, None, [image(UI + "bg/splash.svg")], stretch=True),
        node("Logo", (0, 200), (500, 500), [image(UI + "studio_logo.svg", raycast=False, preserve=True),
                                            {"type": "Zarn_Logo"}]),
        label("Studio", "PELLMORA", (0, -110), (800, 110), 84, PLUM),
        label("Presents", "presents " + GAME_TITLE, (0, -205), (800, 70), 44, SOFT, font="sans"),
        node("LoadingBar", (0, -560), (800, 60), [image(UI + "loading_bar_bg.svg", raycast=False)], [
            node("Fill", (0, 0), (800, 60), [image(UI + "loading_bar_fill.svg", raycast=False, imageType="Filled",
                                                   fillMethod="Horizontal", fillAmount=0)]),
            label("Label", "Loading...", (0, 80), (600, 60), 40, PLUM),
        ]),
    ])
    music = node("Music", components=[sound(MUSIC, loop=True)], tag="bg")
    splash = node("Splash", components=[{"type": "Zarn_SplashScreen", "splashProps": {
        "splashImage": C + "/Logo", "fillBar": C + "/LoadingBar/Fill", "canBlink": True, "blinkType": "onlyOnce",
        "blinkSpeed": 5, "blinkDuration": 1, "waitTime": 4.5, "nextScene": "MyMainMenu", "playBgMusic": True,
        "bgMusic": "/Music", "sameBGMInNextScene": True}}])
    return {"objects": [camera(), canvas, music, splash] + services()}


# ----------------------------------------------------------------------------- MyMainMenu

M = "/Menu"
# The credits column: its width, the height of one line and the characters a line holds
# (DejaVu Sans Mono at 26 px is about 15.7 px a character).
CREDITS_W = 840
CREDITS_LINE = 36
CREDITS_COLUMNS = 52
AVATARS = [UI + "avatars/avatar_%02d.svg" % i for i in range(1, 9)]


def toggle_row(name, y, caption, method, on_icon, off_icon):
    """A settings row: its caption and a switch whose two indicator children show the state."""
    return node(name, (0, y), (760, 140), [], [
        label("Caption", caption, (-170, 0), (420, 80), 52, PLUM, align="MiddleLeft"),
        node("Switch", (250, 0), (140, 140), [image(color="#00000000"), button(call(M, "Zarn_MainMenu", method))], [
            node("On", (0, 0), (140, 140), [image(UI + "button_round_pink.svg", raycast=False)], [
                node("Icon", (0, 0), (84, 84), [image(UI + "icons/" + on_icon, raycast=False)])]),
            node("Off", (0, 0), (140, 140), [image(UI + "button_round_white.svg", raycast=False)], [
                node("Icon", (0, 0), (84, 84), [image(UI + "icons/" + off_icon, raycast=False)])], active=False),
        ]),
    ])


def side_button(name, x, caption, method, icon):
    return node(name, (x, 0), (300, 110), [image(color="#00000000"), button(call(M, "Zarn_MainMenu", method))], [
        node("On", None, None, [image(UI + "tab_on.svg", raycast=False)], [
            node("Icon", (-100, 0), (70, 70), [image(UI + "icons/" + icon, raycast=False)]),
            label("Label", caption, (30, 2), (180, 70), 40, WHITE)], stretch=True),
        node("Off", None, None, [image(UI + "tab_off.svg", raycast=False)], [
            node("Icon", (-100, 0), (70, 70), [image(UI + "icons/" + icon, raycast=False)]),
            label("Label", caption, (30, 2), (180, 70), 40, PLUM)], stretch=True, active=False),
    ])


def daily_card(pos):
    """The "Daily challenge" card: the day's challenge, its show, the first-win bonus, the
    stars earned and the streak, with the button that starts it. DailyChallengeCard fills it."""
    stars = [node("Star%d" % (i + 1), (218 + 60 * i, 62), (46, 46), [image(UI + "icons/rate.svg", raycast=False)])
             for i in range(3)]
    card = node("DailyCard", pos, (960, 200), [image(UI + "toast.svg", raycast=False)], [
        label("Heading", "Daily challenge", (-170, 62), (560, 42), 30, PINK, align="MiddleLeft"),
        label("Title", "", (-170, 18), (560, 56), 42, PLUM, align="MiddleLeft", richText=False, bestFit=True),
        label("Show", "", (-170, -26), (560, 36), 28, SOFT, font="sans", align="MiddleLeft", bestFit=True),
        node("Coin", (-425, -64), (40, 40), [image(UI + "icons/coin.svg", raycast=False)]),
        label("Reward", "", (-170, -64), (460, 38), 28, PLUM, font="sans", align="MiddleLeft", bestFit=True),
        label("Streak", "", (278, -64), (300, 38), 26, SOFT, font="sans", bestFit=True),
        text_button("Go", (278, -4), "Play", [call(C + "/MenuPanel/DailyCard", "DailyChallengeCard", "Play"),
                                             call("/Sounds/Play", "AudioSource", "Play")],
                    "button_green.svg", (240, 84), 40),
    ] + stars)
    card["components"].append({
        "type": "DailyChallengeCard", "title": "Title", "show": "Show", "reward": "Reward", "streakText": "Streak",
        "stars": ["Star%d" % (i + 1) for i in range(3)], "playButton": "Go", "menu": M,
        "showTitles": [show["title"] for show in SHOWS]})
    return card


def main_menu_scene():
    links = have("Links")
    cp = have("Cp")

    store_button = node("Store", (15, 0), (110, 110), [image(UI + "icons/store.svg"), button()])
    store = []
    if have_template("StorePanel"):
        store_button["components"][1]["onClick"] = [switch(C + "/StorePanel", "Show")]
        store = [{"name": "StorePanel", "template": "StorePanel", "active": False,
                  "components": [{"type": "PanelSwitch"}]}]

    top = [
        node("Avatar", (-430, 0), (140, 140), [image(AVATARS[0]), button(call(M, "Zarn_MainMenu", "ShowProfile"))], [
            node("Edit", (50, -50), (56, 56), [image(UI + "icons/edit.svg", raycast=False)])]),
        label("ProfileName", "", (-205, 0), (280, 70), 40, PLUM, align="MiddleLeft", richText=False, bestFit=True),
        coin_pill((375, 0)),
        store_button,
    ]
    # The sound icon switches sound and music together, through the settings, so the icon and
    # the settings panel always show one state.
    top += [
        round_button("SoundOff", (150, 0), "sound_on.svg", [call(M, "Zarn_MainMenu", "MuteAll")],
                     "button_round_white.svg", (110, 110)),
        round_button("SoundOn", (150, 0), "sound_off.svg", [call(M, "Zarn_MainMenu", "UnmuteAll")],
                     "button_round_white.svg", (110, 110), active=False),
    ]

    row2 = []
    if links:
        # Wide enough that the longest caption keeps the row's one font size.
        row2 = [
            text_button("MoreGames", (-340, -365), "More games", [call(M, "Links", "MoreGames")],
                        "button_small.svg", (310, 100), 34),
            text_button("RateUs", (0, -365), "Rate us", [call(M, "Links", "RateUs")], "button_small.svg",
                        (310, 100), 34),
            text_button("Privacy", (340, -365), "Privacy", [call(M, "Links", "PP")], "button_small.svg",
                        (310, 100), 34),
        ]

    promo_children = [
        node("Banner", (0, 0), (700, 170), [image(UI + "toast.svg"), button(call(M, "Zarn_CrossPromotion",
                                                                                 "OpenPromoGame"))], [
            node("Icon", (-265, 0), (130, 130), [image(FIRST_PROMO_ICON, raycast=False, preserve=True)]),
            label("Name", "Pet Salon", (20, 22), (400, 64), 44, PLUM, align="MiddleLeft", richText=False,
                  bestFit=True),
            label("Hint", "More from Pellmora", (20, -32), (420, 44), 30, SOFT, font="sans", align="MiddleLeft"),
            node("Play", (285, 0), (90, 90), [image(UI + "icons/play.svg", raycast=False)]),
        ]),
        node("Frame", (0, 0), (200, 200), [image(UI + "category_frame.svg"), button(call(M, "Zarn_CrossPromotion",
                                                                                        "OpenPromoGame"))], [
            node("Icon", (0, 0), (160, 160), [image(FIRST_PROMO_ICON, raycast=False, preserve=True)])], active=False),
    ]
    promo = node("Promotion", (0, -545), (700, 200), [], promo_children)
    cp_buttons = []
    if cp:
        cp_buttons = [
            round_button("Cp1", (-455, -545), "more_games.svg", [call(M, "Cp", "CP1")], "button_round_purple.svg",
                         (130, 130)),
            round_button("Cp2", (455, -545), "gift.svg", [call(M, "Cp", "CP2")], "button_round_purple.svg",
                         (130, 130)),
        ]


    menu_panel = node("MenuPanel", None, None, [], [
        node("TopBar", (0, 875), (1080, 170), [image(UI + "topbar.svg", raycast=False)], top),
        node("Logo", (0, 635), (450, 300), [image(UI + "logo.svg", raycast=False, preserve=True)]),
        label("Title", GAME_TITLE, (0, 440), (660, 110), 80, PLUM, bestFit=True),
        label("Subtitle", "Style it. Show it. Win it.", (0, 346), (900, 64), 44, SOFT, font="sans"),
        text_button("Play", (0, 215), "PLAY", [call(M, "MainMenu", "Play", "ShowSelection"),
                                               call("/Sounds/Play", "AudioSource", "Play")],
                    "button_pink.svg", (520, 160), 76),
        daily_card((0, 0)),
        round_button("Settings", (-360, -175), "settings.svg", [switch(C + "/SettingsPanel", "Show"),
                                                                call("/Sounds/Click", "AudioSource", "Play")],
                     "button_round_purple.svg", caption="Settings"),
        round_button("Help", (0, -175), "help.svg", [switch(C + "/HelpScreen", "Show"),
                                                       call("/Sounds/Click", "AudioSource", "Play")],
                     "button_round_purple.svg", caption="How to play"),
        back_key(round_button("Exit", (360, -175), "exit.svg", [switch(C + "/ExitDialogue", "Show")],
                              "button_round_purple.svg", caption="Exit")),
    ] + row2 + [promo] + cp_buttons, stretch=True)

    avatar_buttons = []
    for i, sprite in enumerate(AVATARS):
        x = -285 + 190 * (i % 4)
        y = -70 - 200 * (i // 4)
        # The ring behind the chosen avatar (the menu shows the one of the saved avatar).
        avatar_buttons.append(node("Ring%d" % (i + 1), (x, y), (206, 206),
                                   [image(UI + "category_frame_selected.svg", raycast=False)], active=i == 0))
        avatar_buttons.append(node("Avatar%d" % (i + 1), (x, y), (170, 170),
                                   [image(sprite), button(call(M, "Zarn_MainMenu", "SelectAvatar", i))]))
    profile_panel = node("ProfilePanel", None, None, [image(color=DIM)], [
        node("Card", (0, 20), (900, 1300), [image(UI + "panel.svg")], [
            label("Title", "Your profile", (0, 560), (760, 90), 60, WHITE, outline=True),
            node("Picture", (0, 340), (230, 230), [image(AVATARS[0], raycast=False)]),
            node("NameField", (0, 155), (660, 110), [image(UI + "toast.svg"), {
                "type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "caret": "Caret",
                "characterLimit": 16}], [
                label("Text", "", (0, 2), (600, 80), 48, PLUM, richText=False),
                label("Placeholder", "Type your name", (0, 2), (600, 80), 44, "#9a7aa8", font="sans"),
                node("Caret", (0, 2), (600, 80), [text("", 48, PINK)], active=False),
            ]),
            label("Pick", "Pick your look", (0, 55), (700, 60), 40, SOFT, font="sans"),
        ] + avatar_buttons + [
            # Back leaves the panel by its only way out, keeping what was typed.
            back_key(text_button("Save", (0, -500), "Save", [call(M, "Zarn_MainMenu", "CreateProfile")],
                                 "button_green.svg")),
        ]),
    ], active=False, stretch=True)

    settings_panel = node("SettingsPanel", None, None, [image(color=DIM), {"type": "PanelSwitch"}], [
        node("Card", (0, 20), (900, 1300), [image(UI + "panel.svg")], [
            label("Title", "Settings", (0, 560), (760, 90), 60, WHITE, outline=True),
            round_button("Close", (380, 560), "close.svg", [switch(C + "/SettingsPanel", "Hide")],
                         "button_round_white.svg", (110, 110)),
            toggle_row("Sound", 365, "Sound", "AdjustSound", "sound_on.svg", "sound_off.svg"),
            toggle_row("Music", 225, "Music", "AdjustMusic", "music_on.svg", "music_off.svg"),
            toggle_row("Vibration", 85, "Vibration", "AdjustVibration", "vibration_on.svg", "vibration_off.svg"),
            label("ControlsCaption", "Controls", (0, -40), (760, 70), 48, PLUM),
            node("Controls", (0, -135), (760, 120), [], [
                side_button("Left", -170, "Left", "LeftControls", "hand_left.svg"),
                side_button("Right", 170, "Right", "RightControls", "hand_right.svg"),
            ]),
            text_button("Reset", (0, -290), "Reset progress", [switch(C + "/ResetDialogue", "Show")],
                        "button_purple.svg", (580, 130), 44, icon="retry.svg"),
            text_button("Credits", (-190, -435), "Credits", [switch(C + "/CreditsPanel", "Show")],
                        "button_pink.svg", (360, 110), 32),
            text_button("PrivacyChoices", (190, -435), "Privacy choices", [switch(C + "/PrivacyPanel", "Show")],
                        "button_pink.svg", (360, 110), 32),
            node("Version", (0, -552), (600, 50), [text("", 30, SOFT, font="sans"), {"type": "VersionLabel"}]),
        ]),
    ], active=False, stretch=True)

    # The credits and the notices: a long column of lines, of which only those in view are made.
    credit_line = node("LineTemplate", (0, 0), (CREDITS_W, CREDITS_LINE),
                       [text("", 26, PLUM, font="mono", align="MiddleLeft", richText=False)],
                       active=False, anchor=[0.5, 1], pivot=[0.5, 1])
    credits_panel = node("CreditsPanel", None, None, [image(UI + "bg/menu.svg"), {"type": "PanelSwitch"}], [
        node("Card", (0, 70), (960, 1480), [image(UI + "panel.svg")], [
            label("Title", "Credits", (0, 628), (760, 90), 60, WHITE, outline=True),
            round_button("Close", (420, 628), "close.svg", [switch(C + "/CreditsPanel", "Hide")],
                         "button_round_white.svg", (110, 110)),
            node("Text", (0, -105), (CREDITS_W, 1150),
                 [image(color="#ffffff00"), {"type": "ScrollRect", "content": "Content", "horizontal": False,
                                             "vertical": True}, {"type": "RectMask2D"}],
                 [node("Content", (0, 0), (CREDITS_W, 0), [], [credit_line], anchor=[0.5, 1], pivot=[0.5, 1])]),
        ]),
        text_button("Back", (0, -740), "Back", [switch(C + "/CreditsPanel", "Hide")], "button_purple.svg",
                    (340, 100), 44),
    ], active=False, stretch=True)
    credits_panel["components"].append({"type": "CreditsPanel", "scroller": "Card/Text",
                                        "lineTemplate": "Card/Text/Content/LineTemplate",
                                        "lineHeight": CREDITS_LINE, "columns": CREDITS_COLUMNS})

    # The consent screen's question again, with its two answers, and the choice that holds now.
    privacy_panel = dialog("PrivacyPanel", "Privacy choices",
                           "We use data from your device to show ads and to make the game better. "
                           "You can change your answer here at any time.", [
                               round_button("Close", (380, 310), "close.svg", [switch(C + "/PrivacyPanel", "Hide")],
                                            "button_round_white.svg", (100, 100)),
                               label("Status", "", (0, -130), (760, 90), 34, PINK, font="sans"),
                               text_button("No", (-190, -270), "No, thanks",
                                           [call(C + "/PrivacyPanel", "PrivacyChoices", "No"),
                                            switch(C + "/PrivacyPanel", "Hide")],
                                           "button_purple.svg", (340, 120), 44),
                               text_button("Yes", (190, -270), "Accept",
                                           [call(C + "/PrivacyPanel", "PrivacyChoices", "Yes"),
                                            switch(C + "/PrivacyPanel", "Hide")],
                                           "button_pink.svg", (340, 120), 48),
                           ], card_size=(900, 760))
    privacy_panel["components"].append({"type": "PrivacyChoices", "status": "Card/Status"})

    help_screen = dialog("HelpScreen", "How to play",
                         "Pick a show, dress your model from the wardrobe and press Ready. "
                         "In a competition the judges compare your look with a rival's, category by category. "
                         "Watch a video for 2000 coins and spend them on new items and shows!", [
                             back_key(text_button("Ok", (0, -320), "Got it!", [switch(C + "/HelpScreen", "Hide")],
                                                  "button_pink.svg", (360, 120), 48))], card_size=(900, 860))
    exit_dialogue = dialog("ExitDialogue", "Leave the game?", "Your progress is saved.", [
        back_key(text_button("No", (-190, -200), "Stay", [switch(C + "/ExitDialogue", "Hide")], "button_pink.svg",
                             (320, 120), 48)),
        text_button("Yes", (190, -200), "Leave", [call(M, "Zarn_MainMenu", "Exit")], "button_purple.svg",
                    (320, 120), 48),
    ])
    reset_dialogue = dialog("ResetDialogue", "Reset progress?",
                            "Coins, unlocked items and shows go back to a new game.", [
                                back_key(text_button("No", (-190, -200), "Keep",
                                                     [switch(C + "/ResetDialogue", "Hide")], "button_pink.svg",
                                                     (320, 120), 48)),
                                text_button("Yes", (190, -200), "Reset", [
                                    call(M, "Zarn_MainMenu", "ResetSaveData"), switch(C + "/ResetDialogue", "Hide")],
                                            "button_purple.svg", (320, 120), 48),
                            ])

    canvas = node("Canvas", components=[{"type": "Canvas"}], children=[
        node("Background", None, None, [image(UI + "bg/menu.svg")], stretch=True),
        menu_panel, profile_panel, settings_panel, credits_panel, privacy_panel, help_screen, exit_dialogue,
        reset_dialogue,
    ] + store + [loading_panel("bg/menu.svg")])

    s = C + "/SettingsPanel/Card/"
    settings_props = {
        "soundOn": s + "Sound/Switch/On", "soundOff": s + "Sound/Switch/Off",
        "musicOn": s + "Music/Switch/On", "musicOff": s + "Music/Switch/Off",
        "vibrationOn": s + "Vibration/Switch/On", "vibrationOff": s + "Vibration/Switch/Off",
        "leftControlOn": s + "Controls/Left/On", "leftControlOff": s + "Controls/Left/Off",
        "rightControlOn": s + "Controls/Right/On", "rightControlOff": s + "Controls/Right/Off",
    }
    menu_ui = {
        "profileImg": C + "/ProfilePanel/Card/Picture", "ReplaceableAvatar": C + "/MenuPanel/TopBar/Avatar",
        "fillBar": C + "/LoadingPanel/Bar/Fill", "profileName": C + "/MenuPanel/TopBar/ProfileName",
        "inputName": C + "/ProfilePanel/Card/NameField/Text", "totalCoins": C + "/MenuPanel/TopBar/Coins/Amount",
        "loadProgressText": C + "/LoadingPanel/Label", "storeBtn": C + "/MenuPanel/TopBar/Store",
        "HelpScreen": C + "/HelpScreen", "profilePanel": C + "/ProfilePanel", "menuPanel": C + "/MenuPanel",
        "ExitDialogue": C + "/ExitDialogue", "loadingPanel": C + "/LoadingPanel",
    }
    rings = [C + "/ProfilePanel/Card/Ring%d" % (i + 1) for i in range(len(AVATARS))]
    components = [
        {"type": "MainMenu", "loadingPanel": C + "/LoadingPanel", "fillBar": C + "/LoadingPanel/Bar/Fill"},
        {"type": "Zarn_MainMenu", "playerAvatars": AVATARS, "settingsProps": settings_props, "menu_UI": menu_ui,
         "bgMusic": "/Music", "defaultBtn_SFX": "/Sounds/Click", "playBtn_SFX": "/Sounds/Play",
         "NextScene": "MyPlayerSelection", "avatarRings": rings,
         "muteButton": C + "/MenuPanel/TopBar/SoundOff", "unmuteButton": C + "/MenuPanel/TopBar/SoundOn"},
        {"type": "Zarn_CrossPromotion", "EnabePromotion": True, "Developr": "Pellmora", "PromoType": "Banner",
         "RepeatRate": 5, "PromotionPanel": C + "/MenuPanel/Promotion",
         "BannerPanel": C + "/MenuPanel/Promotion/Banner", "FramePanel": C + "/MenuPanel/Promotion/Frame",
         "Icon_banner": C + "/MenuPanel/Promotion/Banner/Icon", "Icon_frame": C + "/MenuPanel/Promotion/Frame/Icon",
         "Name_banner": C + "/MenuPanel/Promotion/Banner/Name"},
    ]
    if links:
        components.append({"type": "Links"})
    if cp:
        components.append({"type": "Cp"})
    menu = node("Menu", components=components)
    # The menu's own music: it stays silent (disabled) until the music switch starts it, and it
    # removes itself when music carried over from the splash screen is already playing.
    music_components = [sound(MUSIC, loop=True, enabled=False)]
    if have("BgSoundController"):
        music_components.append({"type": "BgSoundController"})
    music = node("Music", components=music_components, tag="bg")
    sounds = node("Sounds", children=[
        node("Click", components=[sound(CLICK)]),
        node("Play", components=[sound(CLICK)]),
    ])
    return {"objects": [camera(), canvas, music, sounds, menu] + services()}


# ----------------------------------------------------------------------------- ShowSelection

S = "/Selection"
CARD_STEP = 470


def show_card(i, show):
    x = -300 + CARD_STEP * i
    info = {"type": "ItemInfo", "itemBtn": ".", "itemIcon": ".", "LockIcon": "Lock", "coinSlot": "Price",
            "unlockCoins": "Price/Amount", "isLocked": show["locked"], "coinsUnlock": show["price"] > 0,
            "requiredCoins": show["price"]}
    return node("Show%d" % (i + 1), (x, 40), (420, 560), [image(UI + show["card"]), button(), info], [
        label("Title", show["title"], (0, -222), (380, 70), 42, PLUM, bestFit=True),
        node("Lock", (150, 215), (110, 110), [image(UI + "badge_lock.svg", raycast=False)], active=show["locked"]),
        node("Price", (0, -110), (240, 90), [image(UI + "badge_coin.svg", raycast=False)], [
            label("Amount", str(show["price"]), (32, 2), (150, 70), 44, PLUM)], active=show["locked"]),
    ])


def duel_code_entry():
    """A friend's duel code typed or pasted here plays that show against the friend's look."""
    e = C + "/ModeSelection/DuelCode"
    field = node("Field", (-120, 0), (640, 110), [image(UI + "toast.svg"), {
        "type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "caret": "Caret",
        "characterLimit": 200}], [
        label("Text", "", (0, 2), (600, 80), 40, PLUM, font="mono", bestFit=True, richText=False),
        label("Placeholder", "Enter a code", (0, 2), (600, 80), 42, "#9a7aa8", font="sans"),
        node("Caret", (0, 2), (600, 80), [text("", 40, PINK, font="mono")], active=False),
    ])
    play = text_button("Play", (340, 0), "Play", [call(e, "DuelCodeEntry", "Play")], "button_green.svg", (240, 110),
                       44)
    return node("DuelCode", (0, -620), (980, 110), [{"type": "DuelCodeEntry", "field": "Field",
                                                     "reasonText": "Reason"}], [
        field, play,
        label("Reason", "", (0, -95), (980, 60), 32, WHITE, outline=True, bestFit=True),
    ])


def selection_scene():
    top = node("TopBar", (0, 875), (1080, 170), [image(UI + "topbar.svg", raycast=False)], [
        back_key(round_button("Home", (-440, 0), "home.svg", [call(S, "SceneLoader", "Load", "MyMainMenu")],
                              "button_round_white.svg", (120, 120))),
        label("Title", "Fashion Shows", (-40, 0), (520, 90), 58, PLUM),
        coin_pill((375, 0)),
    ])
    modes = node("ModeSelection", None, None, [], [
        label("Heading", "How do you want to play?", (0, 630), (980, 90), 56, WHITE, outline=True),
        node("Competition", (0, 330), (640, 417), [image(UI + "mode_competition.svg"),
                                                   button(call(S, "SelectionLevel", "SelectMode", 1))], [
            label("Name", "Competition", (0, -150), (600, 90), 60, WHITE, outline=True),
        ]),
        label("CompetitionHint", "Beat a rival in each show, one after another", (0, 85), (980, 60), 38, WHITE,
              outline=True),
        node("FreeDressUp", (0, -195), (640, 417), [image(UI + "mode_free.svg"),
                                                    button(call(S, "SelectionLevel", "SelectMode", 0))], [
            label("Name", "Free Dress-up", (0, -150), (600, 90), 60, WHITE, outline=True),
        ]),
        label("FreeHint", "Pick a show and dress up as you like", (0, -440), (980, 60), 38, WHITE, outline=True),
        duel_code_entry(),
    ], stretch=True)
    cards = [show_card(i, s) for i, s in enumerate(SHOWS)]
    content_w = CARD_STEP * (len(SHOWS) - 1) + 420 + 120
    shows = node("LevelSelection", None, None, [], [
        label("Heading", "Choose a show", (0, 630), (980, 90), 60, WHITE, outline=True),
        label("Hint", "Swipe to see every show", (0, 555), (980, 60), 38, WHITE, outline=True),
        node("Viewport", (0, 110), (1080, 760), [{"type": "RectMask2D"}, {
            "type": "ScrollRect", "content": "Content", "viewport": ".", "horizontal": True, "vertical": False}], [
            node("Content", (0, 0), (content_w, 760), [{"type": "ScrollerManager"}], cards,
                 anchor=[0, 0.5], pivot=[0, 0.5]),
        ]),
        text_button("Back", (0, -430), "Back", [call(S, "SelectionLevel", "Back")], "button_purple.svg",
                    (360, 120), 48, icon="back.svg"),
    ], active=False, stretch=True)
    # Cards sit in the content from its left edge.
    for i, card in enumerate(cards):
        card["transform"]["position"] = [60 + 210 + CARD_STEP * i, 40]
        card["transform"]["anchor"] = [0, 0.5]
    video = text_button("VideoCoins", (345, 740), "+2000", [call(S, "SelectionLevel", "GetRewardedCoins")],
                        "button_gold.svg", (330, 110), 46, icon="video.svg")
    not_enough = dialog("NotEnoughPanel", "Not enough coins", "Watch a video to get 2000 coins, then try again.", [
        back_key(text_button("Ok", (-190, -200), "OK", [switch(C + "/NotEnoughPanel", "Hide")], "button_purple.svg",
                             (320, 120), 48)),
        text_button("Watch", (190, -200), "Get coins", [switch(C + "/NotEnoughPanel", "Hide"),
                                                          call(S, "SelectionLevel", "GetRewardedCoins")],
                    "button_green.svg", (320, 120), 44),
    ])
    no_video = dialog("VideoNotAvailable", "No video right now", "Please try again in a little while.", [
        back_key(text_button("Ok", (0, -200), "OK", [switch(C + "/VideoNotAvailable", "Hide")], "button_purple.svg",
                             (320, 120), 48)),
    ])
    sparkles = node("Sparkles", (0, 0), (10, 10), [{"type": "ParticleSystem", "sprite": UI + "sparkle.svg",
                                                    "burstCount": 30, "size": 48,
                                                    "colors": ["#ffd1e6", "#f7c948", "#ffffff"]}])
    canvas = node("Canvas", components=[{"type": "Canvas"}], children=[
        node("Background", None, None, [image(UI + "bg/selection.svg")], stretch=True),
        top, modes, shows, video, sparkles, not_enough, no_video, loading_panel("bg/selection.svg"),
    ])
    selection = node("Selection", components=[
        {"type": "SelectionLevel", "loadingPanel": C + "/LoadingPanel", "notEnoughPanel": C + "/NotEnoughPanel",
         "videoNotAvalible": C + "/VideoNotAvailable", "modeSelectionPanel": C + "/ModeSelection",
         "LevelselectionPanel": C + "/LevelSelection", "partical": C + "/Sparkles",
         "itemInfo": [C + "/LevelSelection/Viewport/Content/Show%d" % (i + 1) for i in range(len(SHOWS))],
         "totalCoins": C + "/TopBar/Coins/Amount", "fillBar": C + "/LoadingPanel/Bar/Fill",
         "purchaseSFX": "/Sounds/Purchase", "itemSelectSFX": "/Sounds/Select"},
        {"type": "CoinsAdder", "coins": C + "/TopBar/Coins/Amount", "coinSound": "/Sounds/Coins"},
        {"type": "SceneLoader", "loadingPanel": C + "/LoadingPanel", "fillBar": C + "/LoadingPanel/Bar/Fill",
         "seconds": 1.5},
    ])
    sounds = node("Sounds", children=[
        node("Purchase", components=[sound(PURCHASE)]),
        node("Select", components=[sound(SELECT)]),
        node("Coins", components=[sound(COINS)]),
    ])
    return {"objects": [camera(), canvas, sounds, selection] + services()}


# ----------------------------------------------------------------------------- MenuTutorial


TUTORIAL_STEPS = [
    ("Category", "Tap a category below to open its wardrobe", "icons/hand_right.svg"),
    ("Item", "Tap an item to put it on your model", "icons/check.svg"),
    ("Ready", "Your look is complete: press Ready to show it!", "icons/ready.svg"),
]


def tutorial_template():
    panels = []
    for i, (name, message, icon) in enumerate(TUTORIAL_STEPS):
        panels.append(node("Instruction%d" % (i + 1), (0, 0), (860, 170), [], [
            node("Icon", (-340, 0), (110, 110), [image(UI + icon, raycast=False)]),
            label("Text", message, (60, 0), (640, 150), 40, PLUM, bestFit=True),
        ], active=False))
    steps = node("Steps", children=[
        node(name, components=[{"type": "TutorialTrigger", "step": i + 1}])
        for i, (name, _, _) in enumerate(TUTORIAL_STEPS)])
    return node("Tutorial", components=[{"type": "Canvas", "sortingOrder": 20}, {
        "type": "GameTutorial", "Instruction": ["Panel/Instruction%d" % (i + 1) for i in range(len(TUTORIAL_STEPS))],
        "MsgPanel": "Panel/Frame"}], children=[
        node("Panel", (0, 640), (860, 170), [], [
            node("Frame", None, None, [image(UI + "toast.svg", raycast=False)], stretch=True, active=False),
        ] + panels),
        steps,
    ])


# ----------------------------------------------------------------------------- main


def main():
    scenes = {
        "Consent": consent_scene(),
        "MySplashScreen": splash_scene(),
        "MyMainMenu": main_menu_scene(),
        "ShowSelection": selection_scene(),
    }
    for name, doc in scenes.items():
        write_json(os.path.join(ASSETS, "scenes", name + ".json"), doc)
    write_json(os.path.join(ASSETS, "templates", "MenuTutorial.json"), tutorial_template())
    print("wrote %s and templates/MenuTutorial.json" % ", ".join("scenes/%s.json" % n for n in scenes))


if __name__ == "__main__":
    main()
