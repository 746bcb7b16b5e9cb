"""Every picture the game's scenes use, with its natural size: the generator must draw all of them.
The category icons and the shows' cards are those of the game's shows (`dressup --describe-types`)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from game_description import all_categories, shows  # noqa: E402

ICONS = ['coin', 'lock', 'video', 'play', 'pause', 'back', 'home', 'close', 'check', 'ready', 'zoom_in', 'zoom_out',
         'share', 'camera', 'settings', 'sound_on', 'sound_off', 'music_on', 'music_off', 'vibration_on',
         'vibration_off', 'hand_left', 'hand_right', 'profile', 'store', 'star', 'trophy', 'crown', 'retry', 'next',
         'help', 'exit', 'privacy', 'gift', 'undress', 'more_games', 'rate', 'edit']

CATEGORIES = all_categories()

PROMO_BUNDLES = ['com.pellmora.petsalon', 'com.pellmora.cakeshop', 'com.pellmora.nailstudio',
                 'com.pellmora.gardenparty']


def numbered(fmt, n, start=1):
  return [fmt % i for i in range(start, start + n)]


def expected():
  e = {}

  def put(paths, w, h):
    for p in paths if isinstance(paths, list) else [paths]:
      e[p] = (w, h)

  put(['bg/menu.svg', 'bg/selection.svg', 'bg/splash.svg', 'bg/framework.svg', 'bg/gameplay.svg'], 1080, 1920)
  put('logo.svg', 600, 400)
  put('studio_logo.svg', 500, 500)
  put(['button_pink.svg', 'button_purple.svg', 'button_green.svg', 'button_gold.svg'], 420, 140)
  put(['button_round_pink.svg', 'button_round_purple.svg', 'button_round_white.svg'], 140, 140)
  put(['tab_on.svg', 'tab_off.svg'], 300, 110)
  put('button_small.svg', 240, 90)
  put('panel.svg', 900, 1100)
  put('dialog.svg', 860, 620)
  put('strip.svg', 1080, 300)
  put(['category_bar.svg', 'topbar.svg'], 1080, 170)
  put('coin_pill.svg', 300, 96)
  put('toast.svg', 700, 120)
  put(['loading_bar_bg.svg', 'loading_bar_fill.svg'], 800, 60)
  put(['stat_bar_bg.svg', 'stat_bar_fill.svg'], 500, 40)
  put(['item_frame.svg', 'item_frame_selected.svg'], 220, 220)
  put(['category_frame.svg', 'category_frame_selected.svg'], 140, 140)
  put('badge_lock.svg', 80, 80)
  put('badge_video.svg', 90, 70)
  put('badge_coin.svg', 150, 56)
  put(['icons/%s.svg' % n for n in ICONS], 128, 128)
  put(['categories/%s.svg' % n for n in CATEGORIES], 128, 128)
  put(numbered('avatars/avatar_%02d.svg', 8), 256, 256)
  put(numbered('flags/flag_%02d.svg', 10), 240, 160)
  put(numbered('opponents/opponent_%02d.svg', 10), 300, 300)
  put(numbered('search/search_%02d.svg', 4), 300, 300)
  put('vs.svg', 500, 400)
  put('stage.svg', 1080, 600)
  put('spotlight.svg', 600, 1400)
  put('winner_ribbon.svg', 800, 220)
  put(numbered('confetti_%d.svg', 5), 40, 40)
  put('sparkle.svg', 64, 64)
  put(['cards/%s.svg' % show['art'] for show in shows()], 420, 560)
  put(['mode_competition.svg', 'mode_free.svg'], 460, 300)
  put(['framework/char_%d_skin_%d.svg' % (c, s) for c in (1, 2, 3) for s in (1, 2)], 400, 700)
  put(numbered('framework/portrait_%d.svg', 3), 256, 256)
  put(['framework/level_button.svg', 'framework/level_button_locked.svg', 'framework/level_button_special.svg'],
      200, 200)
  put(numbered('framework/target_%d.svg', 3), 160, 160)
  put(['framework/offer_coins.svg', 'framework/offer_revive.svg', 'framework/offer_skip.svg'], 200, 200)
  put(numbered('framework/store_%d.svg', 4), 200, 200)
  put('framework/lock_overlay.svg', 200, 200)
  put(['promo/%s.svg' % b for b in PROMO_BUNDLES], 256, 256)
  return e
