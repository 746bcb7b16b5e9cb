"""Backgrounds, the game's emblem, the studio mark, the show cards and the mode pictures."""
import math
import random

import categories  # the category drawings dress the cards' dress forms
import icons
import people
from registry import art
from svg import darker, lighter, outline_of, num, polar, round_rect_path, smooth_open
from style import (WHITE, GOLD, GOLD_L, PINK, PURPLE, VIOLET, CORAL, PLUM, CREAM, sparkle, star, paint, heart_path,
                   dress, dress_path)

W, H = 1080, 1920


# ---------------------------------------------------------------- pieces of scenery

def rays(svg, cx, cy, n, length, width_deg, op=0.08, color=WHITE, a0=0):
  for k in range(n):
    a = a0 + k * 360.0 / n
    p1, p2 = polar(cx, cy, length, a - width_deg / 2), polar(cx, cy, length, a + width_deg / 2)
    svg.path('M%s %s L%s %s L%s %s Z' % tuple(num(v) for v in (cx, cy, p1[0], p1[1], p2[0], p2[1])), fill=color,
             fill_opacity=op)


def fan(svg, cx, cy, angles, length, width_deg, op=0.08, color=WHITE):
  for a in angles:
    p1, p2 = polar(cx, cy, length, a - width_deg / 2), polar(cx, cy, length, a + width_deg / 2)
    svg.path('M%s %s L%s %s L%s %s Z' % tuple(num(v) for v in (cx, cy, p1[0], p1[1], p2[0], p2[1])),
             fill=svg.lin([(0, color, op * 2), (1, color, 0)], 0, 0, 0, 1))


def bokeh(svg, rng, n, x0, y0, x1, y1, rmin, rmax, colors=(WHITE,), omin=0.08, omax=0.25):
  for _ in range(n):
    x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
    r = rng.uniform(rmin, rmax)
    c = rng.choice(colors)
    svg.circle(x, y, r, fill=svg.rad([(0, c, rng.uniform(omin, omax)), (0.8, c, rng.uniform(omin, omax) * 0.8),
                                      (1, c, 0)]))


def sparkles(svg, rng, n, x0, y0, x1, y1, rmin, rmax, color=WHITE, op=0.85):
  for _ in range(n):
    sparkle(svg, rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(rmin, rmax), color, op)


def cloud(svg, x, y, s, op=1.0, color=WHITE):
  with svg.at(x, y, s):
    svg.path('M-60 20 Q-80 20 -80 2 Q-80 -18 -56 -18 Q-50 -46 -20 -44 Q-4 -66 24 -52 Q52 -60 60 -30 Q86 -28 84 -2 '
             'Q82 20 60 20 Z', fill=color, fill_opacity=op)
    svg.path('M-60 20 Q-80 20 -80 2 Q-60 12 -30 10 Q20 14 84 -2 Q82 20 60 20 Z', fill='#e3d6ff', fill_opacity=op * 0.5)


def drape(svg, side, w, h, base=PINK):
  """A velvet curtain swag hanging from a top corner."""
  t = None if side < 0 else 'translate(%d 0) scale(-1 1)' % W
  with svg.g(t):
    d = 'M0 0 H%s Q%s %s %s %s Q%s %s 0 %s Z' % tuple(num(v) for v in (
        w, w * 0.72, h * 0.3, w * 0.45, h * 0.6, w * 0.25, h * 0.88, h))
    svg.path(d, fill=svg.lin([lighter(base, 0.25), base, darker(base, 0.25)], 0, 0, 1, 1), stroke=darker(base, 0.4),
             stroke_width=6)
    for k in range(1, 4):
      f = k / 4
      svg.path('M%s 0 Q%s %s %s %s' % tuple(num(v) for v in (w * f, w * f * 0.75, h * 0.35 * f + 40,
                                                            w * f * 0.2, h * (0.55 + 0.3 * f))),
               fill='none', stroke=darker(base, 0.35), stroke_width=5, stroke_opacity=0.5)
      svg.path('M%s 0 Q%s %s %s %s' % tuple(num(v) for v in (w * f - 24, w * f * 0.7 - 18, h * 0.35 * f + 40,
                                                            w * f * 0.2 - 12, h * (0.55 + 0.3 * f))),
               fill='none', stroke=WHITE, stroke_width=8, stroke_opacity=0.18)
    ty = h * 0.62
    tx = w * 0.42
    svg.path('M0 %s Q%s %s %s %s' % tuple(num(v) for v in (ty - 40, tx * 0.5, ty + 10, tx, ty)), fill='none',
             stroke='#a35c07', stroke_width=14, stroke_linecap='round')
    svg.path('M0 %s Q%s %s %s %s' % tuple(num(v) for v in (ty - 40, tx * 0.5, ty + 10, tx, ty)), fill='none',
             stroke=GOLD, stroke_width=8, stroke_linecap='round', stroke_dasharray='10 6')
    tassel = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(num(v) for v in (
        tx - 9, ty + 14, tx - 26, ty + 74, tx - 22, ty + 100, tx, ty + 112, tx + 22, ty + 100, tx + 26, ty + 74,
        tx + 9, ty + 14))
    svg.path(tassel, **paint(svg, GOLD, 4))
    for dx in (-12, -4, 4, 12):
      svg.path('M%s %s L%s %s' % tuple(num(v) for v in (tx + dx * 0.5, ty + 40, tx + dx, ty + 102)),
               stroke='#c47a0b', stroke_width=2.5, stroke_linecap='round')
    svg.rect(tx - 16, ty + 30, 32, 10, rx=5, fill='#f29a1c', stroke='#a35c07', stroke_width=3)
    svg.circle(tx, ty + 4, 16, **paint(svg, GOLD, 4))
    svg.rect(0, 0, w + 20, 36, fill=svg.lin(['#fff0a8', GOLD, '#e08a10']), stroke='#a35c07', stroke_width=5)


def hanger(svg, x, y, s, color='#d7a24a'):
  with svg.at(x, y, s):
    svg.path('M0 -30 Q12 -30 12 -18 Q12 -8 0 -2 V6', fill='none', stroke='#8e86a8', stroke_width=5,
             stroke_linecap='round')
    svg.path('M-70 34 L0 6 L70 34', fill='none', stroke=outline_of(color), stroke_width=12, stroke_linecap='round',
             stroke_linejoin='round')
    svg.path('M-70 34 L0 6 L70 34', fill='none', stroke=color, stroke_width=6, stroke_linecap='round',
             stroke_linejoin='round')


def rail_of_clothes(svg, y, colors, op):
  with svg.g(opacity=op):
    svg.rect(60, y - 8, 960, 16, rx=8, fill='#ffffff')
    for i, c in enumerate(colors):
      x = 150 + i * 130
      svg.path('M%d %d V%d' % (x, y, y + 30), stroke=WHITE, stroke_width=5)
      with svg.at(x - 64 * 1.3, y + 20, 1.3):
        svg.path(dress_path(), fill=c)


def hills(svg, y, color, amp, phase, top_color=None):
  pts = []
  for i in range(0, 13):
    x = i * 90
    pts.append((x, y - amp * (0.5 + 0.5 * math.sin(i * 0.9 + phase))))
  d = smooth_open([(-40, pts[0][1])] + pts + [(1120, pts[-1][1])]) + ' L1120 1960 L-40 1960 Z'
  svg.path(d, fill=svg.lin([top_color or lighter(color, 0.2), color]), stroke=darker(color, 0.25), stroke_width=5)


def tree(svg, x, y, s, leaf='#5fcf8a'):
  with svg.at(x, y, s):
    svg.path('M-10 0 L-8 -80 H8 L10 0 Z', fill='#b07a4a', stroke='#7a4f2a', stroke_width=4)
    for cx, cy, r in ((-34, -96, 40), (34, -96, 40), (0, -130, 48), (0, -84, 38)):
      svg.circle(cx, cy, r, fill=outline_of(leaf), stroke=outline_of(leaf), stroke_width=8)
    g = svg.lin([lighter(leaf, 0.3), leaf, darker(leaf, 0.1)])
    for cx, cy, r in ((-34, -96, 40), (34, -96, 40), (0, -130, 48), (0, -84, 38)):
      svg.circle(cx, cy, r, fill=g)
    svg.ellipse(-14, -150, 18, 10, fill=WHITE, fill_opacity=0.35)
    for cx, cy in ((-30, -110), (24, -80), (10, -140)):
      svg.circle(cx, cy, 6, fill='#ff7ab8')


def little_flower(svg, x, y, s, c):
  with svg.at(x, y, s):
    for k in range(5):
      px, py = polar(0, 0, 7, k * 72)
      svg.circle(px, py, 6, fill=c)
    svg.circle(0, 0, 4.5, fill=GOLD)


# ---------------------------------------------------------------- backgrounds

@art('bg/menu.svg', W, H)
def bg_menu(svg):
  rng = random.Random(11)
  svg.rect(0, 0, W, H, fill=svg.lin(['#ffd9ec', '#f6c8ee', '#d9b8ff', '#a77ff0']))
  fan(svg, 540, -260, [60, 75, 90, 105, 120], 2400, 7, 0.09)
  bokeh(svg, rng, 30, 0, 0, W, H, 20, 110, (WHITE, '#ffb3d4', '#e6d2ff'))
  rail_of_clothes(svg, 1440, ['#ff9fc6', '#c9a6ff', '#ffc3a6', '#9fe8d4', '#ffe48a', '#ff9fc6', '#b9c4ff'], 0.35)
  svg.rect(0, 1700, W, 220, fill=svg.lin([(0, '#8a5ad8', 0), (1, '#6a3fc0', 0.55)]))
  sparkles(svg, rng, 22, 40, 200, 1040, 1800, 8, 22)
  drape(svg, -1, 400, 760)
  drape(svg, 1, 400, 760)


@art('bg/selection.svg', W, H)
def bg_selection(svg):
  rng = random.Random(23)
  svg.rect(0, 0, W, H, fill=svg.lin(['#2e1450', '#5a2a8e', '#9b4fc8', '#e46aa8']))
  bokeh(svg, rng, 26, 0, 0, W, 1300, 10, 60, (WHITE, '#ffb3d4', GOLD_L), 0.08, 0.3)
  for x, a in ((180, 64), (540, 90), (900, 116)):
    svg.path('M%d -20 L%s 1500 L%s 1500 Z' % (x, num(x - 300 + (a - 90) * 6), num(x + 300 + (a - 90) * 6)),
             fill=svg.lin([(0, '#fff6e0', 0.35), (1, '#fff6e0', 0)]))
  # the runway
  svg.path('M380 1250 H700 L1000 1920 H80 Z', fill=svg.lin(['#ffc7e4', '#ff8fbf', '#e0559a']), stroke='#a02a66',
           stroke_width=6)
  svg.path('M540 1250 V1920', stroke=WHITE, stroke_width=10, stroke_dasharray='30 40', stroke_opacity=0.6)
  for k in range(9):
    t = k / 8
    yl = 1260 + t * t * 640
    xl = 380 - t * 300 + 10
    xr = 700 + t * 300 - 10
    for x in (xl, xr):
      svg.circle(x, yl, 6 + 10 * t, fill='#fffbe6', stroke=GOLD, stroke_width=2 + 2 * t)
  svg.ellipse(540, 1350, 220, 40, fill=WHITE, fill_opacity=0.25)
  # side curtains and a valance on top
  for side in (-1, 1):
    t = None if side < 0 else 'translate(%d 0) scale(-1 1)' % W
    with svg.g(t):
      svg.path('M0 0 H170 Q120 600 150 1200 Q160 1500 110 1920 H0 Z',
               fill=svg.lin(['#ff6fae', '#d43c82', '#8a1f58'], 0, 0, 1, 0),
               stroke='#6a1444', stroke_width=6)
      for x in (40, 90, 130):
        svg.path('M%d 0 Q%d 700 %d 1920' % (x, x - 20, x - 40), fill='none', stroke='#6a1444', stroke_width=5,
                 stroke_opacity=0.45)
  d = 'M0 0 H1080 V120 '
  for k in range(6):
    x1 = 1080 - k * 180
    d += 'Q%d 230 %d 120 ' % (x1 - 90, x1 - 180)
  svg.path(d + 'Z', fill=svg.lin(['#ff8fbf', PINK, '#c23a7c']), stroke='#6a1444', stroke_width=6)
  svg.rect(0, 0, W, 40, fill=svg.lin(['#fff0a8', GOLD, '#e08a10']), stroke='#a35c07', stroke_width=5)
  sparkles(svg, rng, 18, 200, 300, 880, 1200, 8, 20)


@art('bg/splash.svg', W, H)
def bg_splash(svg):
  rng = random.Random(5)
  svg.rect(0, 0, W, H, fill=svg.rad([(0, '#ffe6f3'), (0.3, '#ff9fcb'), (0.65, '#9b5cf0'), (1, '#3f1a6e')], 0.5, 0.42,
                                    0.75))
  rays(svg, 540, 800, 24, 1800, 7, 0.06)
  for r in (360, 520):
    svg.circle(540, 800, r, fill='none', stroke=WHITE, stroke_width=3, stroke_opacity=0.18, stroke_dasharray='4 22',
               stroke_linecap='round')
  bokeh(svg, rng, 26, 0, 0, W, H, 20, 90, (WHITE, '#ffb3d4', GOLD_L), 0.06, 0.2)
  sparkles(svg, rng, 26, 60, 100, 1020, 1820, 8, 26)
  svg.rect(0, 1560, W, 360, fill=svg.lin([(0, '#3f1a6e', 0), (1, '#2a0f4a', 0.6)]))


@art('bg/framework.svg', W, H)
def bg_framework(svg):
  rng = random.Random(8)
  svg.rect(0, 0, W, H, fill=svg.lin(['#7fcaff', '#b8e4ff', '#ffe0f0']))
  svg.circle(860, 300, 180, fill=svg.rad([(0, '#fff6c8', 0.9), (1, '#fff6c8', 0)]))
  svg.circle(860, 300, 90, fill=svg.lin(['#fff8d0', '#ffd76a']), stroke='#f0b43a', stroke_width=6)
  for x, y, s in ((200, 260, 1.6), (620, 520, 1.2), (900, 760, 1.0), (150, 880, 1.3), (560, 160, 0.9)):
    cloud(svg, x, y, s, 0.95)
  hills(svg, 1320, '#b9a4ff', 140, 0.3, '#d9ccff')
  hills(svg, 1500, '#7ee0a8', 110, 1.7)
  hills(svg, 1680, '#4fc98a', 90, 3.1)
  for _ in range(40):
    little_flower(svg, rng.uniform(20, 1060), rng.uniform(1640, 1900), rng.uniform(1.2, 2.2),
                  rng.choice(['#ff7ab8', WHITE, '#ffc53d', '#b98bff']))
  sparkles(svg, rng, 10, 60, 400, 1020, 1200, 8, 16)


@art('bg/gameplay.svg', W, H)
def bg_gameplay(svg):
  rng = random.Random(17)
  svg.rect(0, 0, W, H, fill=svg.lin(['#ff9fc6', '#ffc3b0', '#ffe6b8', '#fff3d6']))
  svg.circle(240, 1180, 260, fill=svg.rad([(0, '#fff3c8', 0.85), (1, '#fff3c8', 0)]))
  svg.circle(240, 1180, 130, fill=svg.lin(['#fff6d0', '#ffb347']))
  for x, y, s in ((780, 240, 1.4), (260, 420, 1.1), (880, 700, 1.2), (420, 860, 0.9)):
    cloud(svg, x, y, s, 0.85, '#fff8fb')
  hills(svg, 1300, '#c58ad8', 120, 0.8, '#e0b4ec')
  hills(svg, 1460, '#8fdc9a', 90, 2.2)
  for x, y, s in ((120, 1480, 1.3), (960, 1470, 1.5), (760, 1530, 1.0)):
    tree(svg, x, y, s)
  # a white picket fence across the garden
  svg.rect(0, 1600, W, 16, fill=WHITE, stroke='#c9a6d6', stroke_width=3)
  svg.rect(0, 1650, W, 16, fill=WHITE, stroke='#c9a6d6', stroke_width=3)
  for k in range(19):
    x = 10 + k * 60
    svg.path('M%d 1690 V1580 L%d 1560 L%d 1580 V1690 Z' % (x, x + 15, x + 30), fill=WHITE, stroke='#c9a6d6',
             stroke_width=3)
  hills(svg, 1720, '#5fcf8a', 40, 0.5)
  for _ in range(50):
    little_flower(svg, rng.uniform(20, 1060), rng.uniform(1720, 1900), rng.uniform(1.2, 2.0),
                  rng.choice(['#ff7ab8', WHITE, '#ffc53d', '#b98bff', CORAL]))


# ---------------------------------------------------------------- emblem and studio mark

@art('logo.svg', 600, 400)
def logo(svg):
  rng = random.Random(3)
  svg.circle(300, 196, 196, fill=svg.rad([(0, '#fff0f8', 0.9), (0.6, '#ffb3d4', 0.45), (1, '#ffb3d4', 0)]))
  svg.circle(300, 200, 150, fill=PLUM, fill_opacity=0.3)
  svg.circle(300, 192, 150, fill=svg.lin(['#ff9fcb', PINK, '#9b5cf0'], 0, 0, 0.4, 1), stroke='#7a2f9c', stroke_width=6)
  svg.circle(300, 192, 138, fill='none', stroke=svg.lin(['#fff0a8', GOLD, '#e08a10']), stroke_width=10)
  svg.circle(300, 192, 124, fill='none', stroke=WHITE, stroke_width=3, stroke_opacity=0.6, stroke_dasharray='3 12',
             stroke_linecap='round')
  rays(svg, 300, 192, 16, 122, 9, 0.1)
  svg.path('M196 120 Q300 50 404 120 Q300 90 196 120 Z', fill=WHITE, fill_opacity=0.3)
  hanger(svg, 300, 96, 1.15, '#ffd45e')
  with svg.at(300 - 64 * 1.55, 88, 1.55):
    dress(svg, '#ff4f93', sw=3)
  # the ribbon across the badge: room for nothing but shine, the title goes under the emblem
  for side in (-1, 1):
    x0 = 300 + side * 170
    xe = 300 + side * 232
    svg.path('M%s 300 L%s 300 L%s 330 L%s 360 L%s 360 Z' % tuple(num(v) for v in (x0, xe, xe - side * 24, xe, x0)),
             fill=svg.lin(['#c9a6ff', VIOLET, '#5e2fa8']), stroke='#4a1d7a', stroke_width=5, stroke_linejoin='round')
  svg.path('M124 282 Q300 250 476 282 L476 346 Q300 314 124 346 Z', fill=svg.lin(['#c9a6ff', PURPLE, '#6a34c0']),
           stroke='#4a1d7a', stroke_width=5, stroke_linejoin='round')
  svg.path('M140 292 Q300 262 460 292 L460 304 Q300 276 140 304 Z', fill=WHITE, fill_opacity=0.35)
  for x in (150, 450):
    star(svg, x, 312, 13, GOLD, sw=2.5)
  for x, y, r in ((112, 92, 22), (492, 120, 18), (460, 44, 12), (140, 206, 12), (470, 230, 10), (300, 28, 10)):
    sparkle(svg, x, y, r, WHITE)
  for x, y, s in ((90, 170, 12), (516, 186, 10)):
    svg.path(heart_path(x, y, s), fill=PINK, stroke='#b02a6a', stroke_width=3)


@art('studio_logo.svg', 500, 500)
def studio_logo(svg):
  cx, cy = 250, 250
  svg.circle(cx, cy, 232, fill=svg.rad([(0, '#fff6fb', 0.9), (0.75, '#ffe0f0', 0.5), (1, '#ffe0f0', 0)]))
  svg.circle(cx, cy, 196, fill='none', stroke=svg.lin(['#fff0a8', GOLD, '#e08a10']), stroke_width=8)
  svg.circle(cx, cy, 178, fill='none', stroke='#c9a6ff', stroke_width=3, stroke_dasharray='2 14',
             stroke_linecap='round')
  def petal(d, c, o):
    svg.path(d, fill=svg.lin([lighter(c, 0.45), c, darker(c, 0.12)]), stroke=o, stroke_width=6, stroke_linejoin='round')

  # a lotus of five petals holding a pearl
  svg.begin('translate(0 18)')
  for side in (-1, 1):
    t = None if side < 0 else 'translate(500 0) scale(-1 1)'
    with svg.g(t):
      petal('M250 338 C170 352 100 322 74 262 C130 252 200 274 250 338 Z', '#6fe3c4', '#2f9a80')
      petal('M250 338 C176 326 124 262 122 176 C182 194 236 250 250 338 Z', '#ff6fae' if side < 0 else '#ff9a6b',
            '#c23a7c' if side < 0 else '#c9553c')
      svg.path('M140 196 C150 240 186 284 226 312', fill='none', stroke=WHITE, stroke_width=6, stroke_opacity=0.4,
               stroke_linecap='round')
  petal('M250 338 C196 290 202 176 250 104 C298 176 304 290 250 338 Z', '#9b5cf0', '#5e2fa8')
  svg.path('M238 150 C222 200 224 252 238 290', fill='none', stroke=WHITE, stroke_width=7, stroke_opacity=0.45,
           stroke_linecap='round')
  svg.circle(cx, 332, 46, fill=PLUM, fill_opacity=0.25)
  svg.circle(cx, 326, 46, fill=svg.rad([(0, WHITE), (0.55, '#f6ecff'), (1, '#cdb6ea')], 0.38, 0.34, 0.7),
             stroke='#8e6ab8', stroke_width=5)
  svg.ellipse(cx - 14, 310, 14, 9, fill=WHITE, transform='rotate(-30 %d 310)' % (cx - 14))
  svg.end()
  sparkle(svg, cx + 150, cy - 150, 18, GOLD_L)
  sparkle(svg, cx - 160, cy + 130, 12, '#ffb3d4')


# ---------------------------------------------------------------- show cards



def dress_form(svg, cx, top, s=1.0, base_y=None):
  """A tailor's dress form: neck knob, a pole and a three-legged foot."""
  wood = '#b07a4a'
  if base_y:
    svg.path('M%s %s V%s' % (num(cx), num(top + 40 * s), num(base_y - 10)), stroke='#6b4a2a', stroke_width=12 * s)
    svg.path('M%s %s V%s' % (num(cx), num(top + 40 * s), num(base_y - 10)), stroke='#c9a27a', stroke_width=6 * s)
    for dx in (-50, 0, 50):
      svg.path('M%s %s L%s %s' % (num(cx), num(base_y - 16), num(cx + dx * s), num(base_y)), stroke='#6b4a2a',
               stroke_width=9 * s, stroke_linecap='round')
  svg.rect(cx - 9 * s, top, 18 * s, 26 * s, rx=4 * s, fill=wood, stroke='#6b4a2a', stroke_width=4 * s)
  svg.ellipse(cx, top, 16 * s, 8 * s, fill='#c9a27a', stroke='#6b4a2a', stroke_width=4 * s)


def card_frame(svg, w, h, r, band_top, band=CREAM):
  svg.path(round_rect_path(0, band_top, w, h - band_top, (0, 0, r, r)), fill=svg.lin([WHITE, band, '#fbe3f0']))
  svg.path('M0 %s H%s' % (num(band_top), num(w)), stroke='#ffb3d4', stroke_width=6)
  svg.path('M0 %s H%s' % (num(band_top + 6), num(w)), stroke=GOLD, stroke_width=3)


def card(svg, scene_fn, band_top=440):
  w, h, r = svg.w, svg.h, 36
  svg.path(round_rect_path(4, 12, w - 8, h - 12, r), fill=PLUM, fill_opacity=0.3)
  with svg.clip_round_rect(3, 3, w - 6, h - 12, r - 2):
    scene_fn(svg)
    card_frame(svg, w, h - 9, r, band_top)
  svg.path(round_rect_path(3, 3, w - 6, h - 12, r - 2), fill='none', stroke='#a04d9a', stroke_width=6)
  svg.path(round_rect_path(11, 11, w - 22, h - 28, r - 9), fill='none', stroke=WHITE, stroke_width=3,
           stroke_opacity=0.7)


def chandelier(svg, cx, cy, s):
  with svg.at(cx, cy, s):
    svg.path('M0 -60 V-10', stroke='#a35c07', stroke_width=4)
    svg.circle(0, 20, 90, fill=svg.rad([(0, '#fff3c8', 0.5), (1, '#fff3c8', 0)]))
    svg.path('M-70 10 Q0 50 70 10', fill='none', stroke='#a35c07', stroke_width=10, stroke_linecap='round')
    svg.path('M-70 10 Q0 50 70 10', fill='none', stroke=GOLD, stroke_width=5, stroke_linecap='round')
    svg.path('M-40 0 Q0 30 40 0', fill='none', stroke=GOLD, stroke_width=5, stroke_linecap='round')
    svg.ellipse(0, 0, 16, 12, **paint(svg, GOLD, 3))
    for x in (-70, -35, 0, 35, 70):
      y = 10 + 30 * (1 - (x / 70) ** 2) * 0.7 if abs(x) != 35 else 22
      svg.rect(x - 4, y - 22, 8, 18, rx=2, fill=WHITE, stroke='#d7a24a', stroke_width=2)
      svg.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(num(v) for v in (
          x, y - 36, x + 6, y - 28, x, y - 22, x - 6, y - 28, x, y - 36)), fill='#ffd45e')
      svg.path('M%s %s L%s %s L%s %s L%s %s Z' % tuple(num(v) for v in (
          x, y + 4, x + 5, y + 12, x, y + 22, x - 5, y + 12)), fill='#e6f6ff', stroke='#8fbde0', stroke_width=1.5)


def fancy_scene(svg):
  rng = random.Random(31)
  svg.rect(0, 0, 420, 560, fill=svg.lin(['#5b2a8e', '#9b4fc8', '#e06aa8']))
  for x in (40, 330):
    svg.path('M%d 360 V120 Q%d 60 %d 120 V360 Z' % (x, x + 25, x + 50), fill='#ffd6ec', fill_opacity=0.25,
             stroke='#ffe48a', stroke_width=3, stroke_opacity=0.6)
    svg.path('M%d 120 V360 M%d 200 H%d M%d 280 H%d' % (x + 25, x, x + 50, x, x + 50), stroke='#ffe48a',
             stroke_width=2, stroke_opacity=0.5)
  svg.rect(0, 380, 420, 180, fill=svg.lin(['#c76ab8', '#8a3fa8']))
  for k in range(8):
    svg.path('M%d 380 L%d 560' % (k * 60, k * 60 - 120 + k * 30), stroke=WHITE, stroke_width=2, stroke_opacity=0.15)
  svg.ellipse(210, 430, 170, 26, fill=PLUM, fill_opacity=0.35)
  bokeh(svg, rng, 14, 0, 0, 420, 380, 8, 30, (WHITE, GOLD_L), 0.1, 0.3)
  chandelier(svg, 210, 56, 1.0)
  dress_form(svg, 210, 120, 1.4)
  with svg.at(210 - 64 * 3.0, 56, 3.0):
    categories.c_balldress(svg)
  sparkles(svg, rng, 8, 30, 120, 390, 420, 6, 14)


def casual_scene(svg):
  rng = random.Random(32)
  svg.rect(0, 0, 420, 560, fill=svg.lin(['#6cc6ff', '#b8e4ff', '#fff0f6']))
  svg.circle(340, 80, 80, fill=svg.rad([(0, '#fff6c8', 0.9), (1, '#fff6c8', 0)]))
  svg.circle(340, 80, 40, fill=svg.lin(['#fff8d0', '#ffd23f']), stroke='#f0b43a', stroke_width=4)
  cloud(svg, 90, 90, 0.8)
  cloud(svg, 250, 170, 0.55)
  svg.path('M-20 330 Q100 280 210 320 Q320 280 440 320 V560 H-20 Z', fill=svg.lin(['#8fe0a8', '#4fc98a']),
           stroke='#2a9a5c', stroke_width=4)
  tree(svg, 50, 350, 0.8)
  tree(svg, 380, 340, 0.7, '#7ed9a0')
  svg.ellipse(210, 430, 130, 18, fill='#2a7a4a', fill_opacity=0.35)
  dress_form(svg, 210, 88, 1.3, base_y=434)
  with svg.at(210 - 64 * 2.6, 64, 2.6):
    categories.c_dress(svg)
  with svg.at(40, 340, 0.75):
    categories.c_flower(svg)
  for _ in range(30):
    little_flower(svg, rng.uniform(10, 410), rng.uniform(360, 440), rng.uniform(0.8, 1.4),
                  rng.choice(['#ff7ab8', WHITE, '#ffc53d', '#b98bff']))


def campfire(svg, x, y, s):
  with svg.at(x, y, s):
    svg.circle(0, -30, 110, fill=svg.rad([(0, '#ffcf6a', 0.55), (1, '#ff8a3a', 0)]))
    for a in (-18, 18):
      svg.path(round_rect_path(-50, -8, 100, 18, 9), fill='#9a5a32', stroke='#5a2e14', stroke_width=4,
               transform='rotate(%d)' % a)
    svg.path('M-34 0 C-44 -40 -14 -50 -10 -90 C4 -60 20 -70 16 -104 C44 -70 44 -30 34 0 Z',
             fill=svg.lin(['#ffe48a', '#ff9f43', '#ff5f3a']), stroke='#c2401f', stroke_width=4, stroke_linejoin='round')
    svg.path('M-16 0 C-22 -24 -4 -30 0 -56 C10 -34 22 -30 16 0 Z', fill=svg.lin(['#fffbe6', '#ffe48a']))
    for dx, dy, r in ((-30, -120, 4), (26, -140, 3), (6, -160, 3.5)):
      svg.circle(dx, dy, r, fill='#ffd45e')


def bonfire_scene(svg):
  rng = random.Random(33)
  svg.rect(0, 0, 420, 560, fill=svg.lin(['#1e1446', '#3b2370', '#8a3f8e']))
  for _ in range(40):
    svg.circle(rng.uniform(0, 420), rng.uniform(0, 300), rng.uniform(1, 2.8), fill=WHITE,
               fill_opacity=rng.uniform(0.5, 1))
  svg.circle(330, 80, 36, fill=svg.lin(['#fffbe6', '#ffe48a']))
  svg.circle(346, 70, 32, fill='#2a1a58')
  # string lights across the top
  svg.path('M-10 40 Q110 110 210 60 Q310 110 430 40', fill='none', stroke='#2a1a3a', stroke_width=3)
  for k in range(11):
    t = k / 10
    x = -10 + t * 440
    y = 40 + 50 * math.sin(t * 2 * math.pi) ** 2 * 0.9 + 10
    c = ['#ffd45e', '#ff7ab8', '#6fe3c4', '#b98bff'][k % 4]
    svg.circle(x, y, 14, fill=svg.rad([(0, c, 0.6), (1, c, 0)]))
    svg.circle(x, y, 5.5, fill=c)
  for x, hgt in ((20, 200), (70, 150), (360, 180), (410, 220)):
    svg.path('M%d %d L%d %d L%d %d Z' % (x - 40, 380, x, 380 - hgt, x + 40, 380), fill='#1a2a3a')
  svg.rect(0, 370, 420, 190, fill=svg.lin(['#4a2a5a', '#2a1a3a']))
  svg.ellipse(210, 432, 130, 18, fill='#000000', fill_opacity=0.3)
  dress_form(svg, 210, 60, 1.3, base_y=436)
  with svg.at(210 - 64 * 2.9, 34, 2.9):
    categories.c_maxi(svg)
  campfire(svg, 70, 420, 0.8)
  svg.rect(0, 0, 420, 560, fill=svg.rad([(0, '#ff9f43', 0.18), (1, '#ff9f43', 0)], 0.15, 0.78, 0.6))


@art('cards/fancy.svg', 420, 560)
def card_fancy(svg):
  card(svg, fancy_scene)


@art('cards/casual.svg', 420, 560)
def card_casual(svg):
  card(svg, casual_scene)


@art('cards/bonfire.svg', 420, 560)
def card_bonfire(svg):
  card(svg, bonfire_scene)


# ---------------------------------------------------------------- the two mode pictures



def mode_frame(svg, scene_fn):
  w, h, r = svg.w, svg.h, 40
  svg.path(round_rect_path(4, 12, w - 8, h - 12, r), fill=PLUM, fill_opacity=0.3)
  with svg.clip_round_rect(3, 3, w - 6, h - 12, r - 2):
    scene_fn(svg)
  svg.path(round_rect_path(3, 3, w - 6, h - 12, r - 2), fill='none', stroke='#a04d9a', stroke_width=6)
  svg.path(round_rect_path(11, 11, w - 22, h - 28, r - 9), fill='none', stroke=WHITE, stroke_width=3,
           stroke_opacity=0.7)


def caption_band(svg, w, h):
  # a darker band at the foot of the picture, for the button's label
  svg.rect(0, h - 96, w, 96, fill=svg.lin([(0, PLUM, 0), (0.45, PLUM, 0.4), (1, PLUM, 0.65)]))


def competition_scene(svg):
  rng = random.Random(41)
  svg.rect(0, 0, 460, 300, fill=svg.rad([(0, '#ffd0e8'), (0.5, '#ff7ab8'), (1, '#7b3fd6')], 0.5, 0.45, 0.7))
  rays(svg, 230, 130, 18, 400, 8, 0.12)
  with svg.at(8, 66, 0.92):
    people.portrait(svg, people.AVATARS[0][0])
  with svg.at(452, 66, 0.92):
    with svg.g('scale(-1 1)'):
      people.portrait(svg, people.RIVALS[3][0])
  with svg.at(230 - 64 * 1.15, 40, 1.15):
    icons.i_trophy(svg)
  sparkles(svg, rng, 7, 20, 20, 440, 200, 7, 16)
  caption_band(svg, 460, 300)


def free_scene(svg):
  rng = random.Random(42)
  svg.rect(0, 0, 460, 300, fill=svg.rad([(0, '#e9fff6'), (0.55, '#9fe8d4'), (1, '#3fbfa0')], 0.5, 0.45, 0.75))
  rays(svg, 230, 130, 18, 400, 8, 0.14)
  hanger(svg, 230, 44, 1.2, '#ffd45e')
  with svg.at(230 - 64 * 1.75, 40, 1.75):
    dress(svg, '#ff6fae', sw=3)
  with svg.at(40, 110, 0.9):
    categories.c_lipstick(svg)
  with svg.at(316, 120, 0.85):
    categories.c_shoes(svg)
  for x, y, s in ((70, 60, 14), (396, 70, 12)):
    svg.path(heart_path(x, y, s), fill=PINK, stroke='#b02a6a', stroke_width=3)
  sparkles(svg, rng, 8, 20, 20, 440, 200, 7, 16)
  caption_band(svg, 460, 300)


@art('mode_competition.svg', 460, 300)
def mode_competition(svg):
  mode_frame(svg, competition_scene)


@art('mode_free.svg', 460, 300)
def mode_free(svg):
  mode_frame(svg, free_scene)
