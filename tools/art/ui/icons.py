"""The 128 x 128 icons: white sticker glyphs for actions, coloured objects for things."""
import math

from registry import art
from svg import darker, lighter, outline_of, polar, round_rect_path, circle_path
from style import (PINK, PURPLE, GREEN, GOLD, CORAL, WHITE, LILAC, PLUM, INK, VIOLET, MINT, glyph, glyph_line, coin,
                   padlock, sparkle_path, play_triangle, paint, flat, round_poly, star, heart_path, ellipse_path,
                   arc_path, dress, dress_path)

RED = '#ff4f6d'


def icon(name):
  return art('icons/%s.svg' % name, 128, 128)


def slash(svg):
  """The red bar that turns an icon to its 'off' state."""
  glyph_line(svg, 'M24 24 L104 104', w=12, color=RED, o=5, shade=False)


def arrow_right(cx=64):
  p = [(16, 52), (60, 52), (60, 24), (112, 64), (60, 104), (60, 76), (16, 76)]
  return round_poly([(x - 64 + cx, y) for x, y in p], 6)


def arrow_left():
  return round_poly([(128 - x, y) for x, y in [(16, 52), (60, 52), (60, 24), (112, 64), (60, 104), (60, 76),
                                               (16, 76)]], 6)


@icon('coin')
def i_coin(svg):
  coin(svg, 64, 60, 52)


@icon('lock')
def i_lock(svg):
  padlock(svg, 64, 70, 44, sw=4.5)


def film_tag(svg, x, y, w, h, r=16, base=CORAL, play=True):
  svg.path(round_rect_path(x, y + 6, w, h, r), fill=PLUM, fill_opacity=0.25)
  svg.path(round_rect_path(x, y, w, h, r), fill=svg.lin([lighter(base, 0.25), base, darker(base, 0.1)]),
           stroke=outline_of(base), stroke_width=5)
  n = 6
  step = (w - 24) / n
  for i in range(n):
    hx = x + 12 + i * step + step * 0.2
    for hy in (y + 7, y + h - 17):
      svg.rect(hx, hy, step * 0.6, 10, rx=2.5, fill='#7a2a20', fill_opacity=0.55)
  svg.rect(x + 8, y + 22, w - 16, h - 44, rx=8, fill=darker(base, 0.2), fill_opacity=0.35)
  if play:
    svg.path(play_triangle(x + w / 2 + 3, y + h / 2, h * 0.2), fill=WHITE, stroke='#9c3524', stroke_width=4,
             stroke_linejoin='round')


@icon('video')
def i_video(svg):
  film_tag(svg, 10, 22, 108, 82)


@icon('play')
def i_play(svg):
  glyph(svg, play_triangle(60, 64, 40), w=12)


@icon('pause')
def i_pause(svg):
  glyph(svg, [round_rect_path(30, 22, 24, 84, 9), round_rect_path(74, 22, 24, 84, 9)], w=12)


@icon('back')
def i_back(svg):
  glyph(svg, arrow_left(), w=12)


@icon('next')
def i_next(svg):
  glyph(svg, arrow_right(), w=12)


@icon('home')
def i_home(svg):
  house = round_poly([(64, 14), (116, 60), (102, 60), (102, 110), (26, 110), (26, 60), (12, 60)], 5)
  door = 'M52 110 V86 A12 12 0 0 1 76 86 V110 Z'
  glyph(svg, house + ' ' + door, w=12, evenodd=True)
  svg.rect(84, 24, 12, 22, rx=2, fill=WHITE, stroke=INK, stroke_width=5)


@icon('close')
def i_close(svg):
  glyph_line(svg, ['M32 32 L96 96', 'M96 32 L32 96'], w=20, o=6)


@icon('check')
def i_check(svg):
  glyph_line(svg, 'M28 66 L52 90 L100 38', w=20, o=6)


@icon('ready')
def i_ready(svg):
  dress(svg, PINK, 0.92, 0, 0, sw=4.5)
  svg.circle(94, 96, 27, fill=GREEN, stroke=outline_of(GREEN), stroke_width=4.5)
  svg.circle(94, 96, 27, fill=svg.lin([(0, WHITE, 0.35), (0.5, WHITE, 0)]))
  svg.path('M81 97 L90 106 L107 87', fill='none', stroke=WHITE, stroke_width=8, stroke_linecap='round',
           stroke_linejoin='round')


def magnifier(svg, sign):
  glyph_line(svg, 'M86 86 L110 110', w=22, o=5)
  glyph(svg, circle_path(54, 54, 38), w=12)
  svg.circle(54, 54, 30, fill='none', stroke=INK, stroke_width=4, stroke_opacity=0.35)
  svg.path('M36 54 H72', stroke=INK, stroke_width=10, stroke_linecap='round')
  if sign == '+':
    svg.path('M54 36 V72', stroke=INK, stroke_width=10, stroke_linecap='round')


@icon('zoom_in')
def i_zoom_in(svg):
  magnifier(svg, '+')


@icon('zoom_out')
def i_zoom_out(svg):
  magnifier(svg, '-')


@icon('share')
def i_share(svg):
  glyph_line(svg, ['M88 32 L40 64 L88 96'], w=10, o=5)
  glyph(svg, [circle_path(88, 32, 18), circle_path(38, 64, 18), circle_path(88, 96, 18)], w=11)


@icon('camera')
def i_camera(svg):
  body = round_rect_path(12, 38, 104, 72, 16)
  bump = round_rect_path(40, 24, 44, 24, 8)
  glyph(svg, [bump, body], w=12)
  svg.circle(64, 74, 26, fill=INK)
  svg.circle(64, 74, 19, fill=svg.rad([(0, '#c9a6ff'), (0.6, PURPLE), (1, '#4a1d7a')], 0.4, 0.35, 0.7))
  svg.ellipse(57, 67, 6, 4, fill=WHITE, fill_opacity=0.85)
  svg.circle(98, 52, 5, fill=CORAL)


def gear_path(cx, cy, r_out, r_in, teeth, hole):
  pts = []
  for i in range(teeth):
    a = 360.0 / teeth * i - 90
    w = 360.0 / teeth
    pts += [polar(cx, cy, r_in, a - w * 0.5), polar(cx, cy, r_in, a - w * 0.26), polar(cx, cy, r_out, a - w * 0.16),
            polar(cx, cy, r_out, a + w * 0.16), polar(cx, cy, r_in, a + w * 0.26)]
  return round_poly(pts, 3.5) + ' ' + circle_path(cx, cy, hole)


@icon('settings')
def i_settings(svg):
  glyph(svg, gear_path(64, 64, 52, 40, 8, 16), w=11, evenodd=True)


def speaker(svg):
  glyph(svg, round_poly([(14, 48), (36, 48), (62, 24), (62, 104), (36, 80), (14, 80)], 6), w=12)


@icon('sound_on')
def i_sound_on(svg):
  speaker(svg)
  glyph_line(svg, [arc_path(62, 64, 22, -45, 45), arc_path(62, 64, 42, -45, 45)], w=9, o=5)


@icon('sound_off')
def i_sound_off(svg):
  speaker(svg)
  glyph_line(svg, ['M80 48 L108 80', 'M108 48 L80 80'], w=9, o=5, color=RED)


def notes(svg):
  heads = [ellipse_path(38, 94, 17, 12, -20), ellipse_path(92, 84, 17, 12, -20)]
  stems = ['M50 92 V34 L104 22 V82']
  glyph_line(svg, stems, w=9, o=5, cap='round')
  glyph(svg, heads + [round_poly([(46, 30), (108, 16), (108, 36), (46, 50)], 4)], w=10)


@icon('music_on')
def i_music_on(svg):
  notes(svg)


@icon('music_off')
def i_music_off(svg):
  notes(svg)
  slash(svg)


def phone(svg):
  glyph(svg, round_rect_path(40, 14, 48, 100, 12), w=11)
  svg.rect(47, 26, 34, 70, rx=5, fill=svg.lin([LILAC, '#b99af0']))
  svg.circle(64, 104, 4, fill=INK, fill_opacity=0.6)


@icon('vibration_on')
def i_vibration_on(svg):
  phone(svg)
  glyph_line(svg, ['M26 40 L16 52 L26 64 L16 76 L26 88', 'M102 40 L112 52 L102 64 L112 76 L102 88'], w=6, o=4)


@icon('vibration_off')
def i_vibration_off(svg):
  phone(svg)
  slash(svg)


def hand(svg, flip):
  t = 'translate(128 0) scale(-1 1)' if flip else None
  with svg.g(t):
    fist = round_rect_path(30, 46, 54, 62, 22)
    index = round_rect_path(60, 40, 58, 22, 11)
    bumps = [round_rect_path(62, 60 + i * 15, 30, 17, 8.5) for i in range(3)]
    glyph(svg, [fist, index] + bumps, w=10)
    for y in (75, 90):
      svg.path('M66 %d H88' % y, stroke=INK, stroke_width=4, stroke_linecap='round', stroke_opacity=0.75)
    svg.path('M66 61 H86', stroke=INK, stroke_width=4, stroke_linecap='round', stroke_opacity=0.75)
    svg.path('M40 58 Q46 52 54 54', fill='none', stroke=INK, stroke_width=4, stroke_linecap='round',
             stroke_opacity=0.5)
    svg.path(round_rect_path(8, 50, 28, 58, 8), **paint(svg, PINK, 5))
    svg.rect(13, 56, 8, 46, rx=4, fill=WHITE, fill_opacity=0.4)


@icon('hand_right')
def i_hand_right(svg):
  hand(svg, False)


@icon('hand_left')
def i_hand_left(svg):
  hand(svg, True)


@icon('profile')
def i_profile(svg):
  glyph(svg, [circle_path(64, 42, 24), 'M20 112 C20 84 40 72 64 72 C88 72 108 84 108 112 Q108 116 104 116 H24 '
                                         'Q20 116 20 112 Z'], w=11)


@icon('store')
def i_store(svg):
  svg.path('M44 50 V40 A20 20 0 0 1 84 40 V50', fill='none', stroke=outline_of(GOLD), stroke_width=12,
           stroke_linecap='round')
  svg.path('M44 50 V40 A20 20 0 0 1 84 40 V50', fill='none', stroke=GOLD, stroke_width=6, stroke_linecap='round')
  body = round_poly([(22, 46), (106, 46), (114, 114), (14, 114)], 10)
  svg.path(body, **paint(svg, PINK, 5, 0.35, 0.12))
  svg.path(round_poly([(26, 50), (102, 50), (103, 62), (25, 62)], 4), fill=WHITE, fill_opacity=0.3)
  svg.path(heart_path(64, 86, 17), fill=WHITE, stroke=outline_of(PINK), stroke_width=3.5)
  for x in (42, 86):
    svg.circle(x, 58, 5, fill=PLUM, fill_opacity=0.6)


@icon('star')
def i_star(svg):
  star(svg, 64, 68, 56, GOLD, sw=5, inner=0.5)
  svg.path(sparkle_path(44, 44, 9), fill=WHITE, fill_opacity=0.9)


@icon('rate')
def i_rate(svg):
  star(svg, 26, 78, 22, GOLD, sw=3.5, rot=-100)
  star(svg, 102, 78, 22, GOLD, sw=3.5, rot=-80)
  star(svg, 64, 58, 42, GOLD, sw=4.5)
  svg.path(heart_path(64, 64, 11), fill=PINK, stroke=outline_of(PINK), stroke_width=2.5)


@icon('trophy')
def i_trophy(svg):
  gold = GOLD
  for side in (-1, 1):
    d = 'M%s 34 C%s 34 %s 66 %s 66' % (64 + side * 34, 64 + side * 58, 64 + side * 54, 64 + side * 26)
    svg.path(d, fill='none', stroke=outline_of(gold), stroke_width=14, stroke_linecap='round')
    svg.path(d, fill='none', stroke='#ffd45e', stroke_width=7, stroke_linecap='round')
  cup = 'M28 18 H100 V38 C100 66 84 80 64 82 C44 80 28 66 28 38 Z'
  svg.path(cup, **paint(svg, gold, 5, 0.45, 0.12))
  svg.path('M38 24 H50 V44 C50 56 54 64 58 70 C44 64 38 52 38 40 Z', fill=WHITE, fill_opacity=0.45)
  svg.path(round_rect_path(56, 78, 16, 18, 3), **flat('#f0a62a', 4))
  svg.path(round_rect_path(34, 94, 60, 22, 6), **paint(svg, VIOLET, 5))
  svg.rect(50, 100, 28, 8, rx=3, fill=GOLD)
  star(svg, 64, 46, 14, '#fff1b0', sw=2.5)


@icon('crown')
def i_crown(svg):
  body = round_poly([(16, 40), (40, 64), (64, 26), (88, 64), (112, 40), (102, 100), (26, 100)], 6)
  svg.path(body, **paint(svg, GOLD, 5, 0.45, 0.12))
  svg.path(round_rect_path(24, 86, 80, 22, 6), **paint(svg, '#f2a517', 5))
  for x, c in ((40, PINK), (64, PURPLE), (88, MINT)):
    svg.path(round_poly([(x, 90), (x + 7, 97), (x, 104), (x - 7, 97)], 2), fill=c, stroke=outline_of(c),
             stroke_width=2.5)
  for x, y in ((16, 38), (64, 22), (112, 38)):
    svg.circle(x, y, 8, fill=svg.lin(['#ffe6f2', PINK]), stroke=outline_of(PINK), stroke_width=3.5)
  svg.path('M34 56 L40 66 L52 48', fill='none', stroke=WHITE, stroke_opacity=0.5, stroke_width=5,
           stroke_linecap='round')


@icon('gift')
def i_gift(svg):
  for side in (-1, 1):
    loop = 'M64 36 C%s 6 %s 14 %s 34 Z' % (64 + side * 14, 64 + side * 46, 64 + side * 10)
    svg.path(loop, **flat(GOLD, 4.5))
  svg.path(round_rect_path(20, 56, 88, 58, 8), **paint(svg, PINK, 5))
  svg.path(round_rect_path(12, 36, 104, 26, 8), **paint(svg, '#ff7cb4', 5))
  svg.rect(54, 36, 20, 78, fill=svg.lin(['#ffe27a', GOLD]), stroke=outline_of(GOLD), stroke_width=4)
  svg.rect(20, 64, 30, 6, fill=PLUM, fill_opacity=0.15)
  svg.circle(64, 36, 8, fill=GOLD, stroke=outline_of(GOLD), stroke_width=4)
  svg.rect(20, 42, 26, 8, rx=4, fill=WHITE, fill_opacity=0.4)


@icon('ad')
def i_ad(svg):
  """What the show's ad button does: a play badge marked AD (it plays an ad and gives nothing)."""
  svg.path(round_rect_path(6, 30, 116, 74, 18), fill=PLUM, fill_opacity=0.25)
  svg.path(round_rect_path(6, 24, 116, 74, 18), fill=svg.lin([lighter(GOLD, 0.35), GOLD, darker(GOLD, 0.08)]),
           stroke=outline_of(GOLD), stroke_width=5)
  svg.path(round_rect_path(14, 30, 100, 22, 10), fill=WHITE, fill_opacity=0.35)
  svg.path(play_triangle(31, 61, 13), fill=WHITE, stroke=PLUM, stroke_width=4, stroke_linejoin='round')
  letters = ['M50 80 L62 42 L74 80', 'M55 67 L69 67', 'M84 42 L84 80 L92 80 Q110 80 110 61 Q110 42 92 42 Z']
  for d in letters:
    svg.path(d, fill='none', stroke=PLUM, stroke_width=9, stroke_linecap='round', stroke_linejoin='round')


@icon('retry')
def i_retry(svg):
  cx, cy, r = 60, 70, 36
  a1 = 262
  glyph_line(svg, arc_path(cx, cy, r, 0, a1), w=14, o=5)
  e = polar(cx, cy, r, a1)
  t = (-math.sin(math.radians(a1)), math.cos(math.radians(a1)))
  n = (math.cos(math.radians(a1)), math.sin(math.radians(a1)))
  tip = (e[0] + t[0] * 28, e[1] + t[1] * 28)
  b1 = (e[0] + n[0] * 20 - t[0] * 2, e[1] + n[1] * 20 - t[1] * 2)
  b2 = (e[0] - n[0] * 20 - t[0] * 2, e[1] - n[1] * 20 - t[1] * 2)
  glyph(svg, round_poly([tip, b1, b2], 4), w=10, shade=False)


@icon('help')
def i_help(svg):
  glyph_line(svg, 'M42 46 C42 18 88 18 88 44 C88 62 64 62 64 80', w=18, o=6)
  glyph(svg, circle_path(64, 104, 11), w=10)


@icon('exit')
def i_exit(svg):
  glyph(svg, round_rect_path(16, 14, 56, 100, 8), w=11)
  svg.path(round_poly([(24, 22), (58, 30), (58, 112), (24, 106)], 4), fill=svg.lin([LILAC, '#a98be0']),
           stroke=INK, stroke_width=4)
  svg.circle(50, 68, 4, fill=INK)
  glyph(svg, round_poly([(58, 56), (86, 56), (86, 36), (118, 66), (86, 96), (86, 76), (58, 76)], 5), w=10)


@icon('privacy')
def i_privacy(svg):
  shield = 'M64 10 L110 26 V58 C110 88 90 106 64 118 C38 106 18 88 18 58 V26 Z'
  keyhole = 'M58 66 A13 13 0 1 1 70 66 L74 90 H54 Z'
  glyph(svg, shield + ' ' + keyhole, w=11, evenodd=True)
  svg.path('M30 32 L64 20 V106 C46 96 30 82 30 60 Z', fill=LILAC, fill_opacity=0.45)


@icon('undress')
def i_undress(svg):
  glyph(svg, dress_path(0.9, 0, 2), w=10)
  svg.circle(92, 92, 26, fill=svg.lin([lighter(RED, 0.3), RED]), stroke=outline_of(RED), stroke_width=4.5)
  svg.path('M82 82 L102 102 M102 82 L82 102', stroke=WHITE, stroke_width=7, stroke_linecap='round')


@icon('more_games')
def i_more_games(svg):
  cols = [(PINK, 14, 14), (PURPLE, 68, 14), (GOLD, 14, 68), (MINT, 68, 68)]
  for c, x, y in cols:
    svg.path(round_rect_path(x, y + 4, 46, 46, 13), fill=PLUM, fill_opacity=0.25)
    svg.path(round_rect_path(x, y, 46, 46, 13), **paint(svg, c, 4.5))
    svg.rect(x + 7, y + 6, 32, 12, rx=6, fill=WHITE, fill_opacity=0.4)
  svg.path(play_triangle(38, 38, 9), fill=WHITE)
  svg.path(heart_path(91, 39, 10), fill=WHITE)
  star(svg, 37, 92, 12, WHITE, sw=0.01, flat_fill=True)
  svg.path('M83 91 H99 M91 83 V99', stroke=WHITE, stroke_width=6, stroke_linecap='round')


@icon('edit')
def i_edit(svg):
  with svg.g('rotate(45 64 64)'):
    svg.path(round_rect_path(50, 6, 28, 22, 8), **flat('#ff9fc6', 4.5))
    svg.path('M50 24 H78 V32 H50 Z', **flat(SILVER_DARK, 4))
    svg.path('M50 32 H78 V92 H50 Z', **paint(svg, GOLD, 4.5))
    svg.rect(55, 34, 6, 56, fill=WHITE, fill_opacity=0.45)
    svg.path('M50 92 H78 L64 118 Z', fill='#ffe0bd', stroke='#b07a4a', stroke_width=4, stroke_linejoin='round')
    svg.path('M59 108 H69 L64 118 Z', fill=INK)


SILVER_DARK = '#c4bcd8'


@icon('language')
def i_language(svg):
  glyph_line(svg, [circle_path(64, 64, 46), ellipse_path(64, 64, 20, 46), 'M18 64 H110', 'M28 40 H100', 'M28 88 H100'],
             w=9, o=5)
