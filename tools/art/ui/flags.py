"""Flags of ten imaginary countries (240 x 160): simple bands, shapes and stars in the game's colours."""

from registry import art
from svg import num, polar, round_rect_path, star_points, poly_path
from style import WHITE, GOLD, PLUM, round_poly, heart_path

W, H, R = 240, 160, 14


def _star(svg, cx, cy, r, color=WHITE):
  svg.path(round_poly(star_points(cx, cy, r, r * 0.45), r * 0.06), fill=color)


def f1(svg):
  svg.rect(0, 0, W, H / 2, fill='#ff7f6e')
  svg.rect(0, H / 2, W, H / 2, fill='#5fd6b5')
  zig = [(0, 70)]
  for i in range(13):
    zig.append((i * 20 + 10, 62 if i % 2 == 0 else 78))
  d = 'M0 66 ' + ' '.join('L%s %s' % (num(x), num(y - 4)) for x, y in zig[1:]) + ' L240 66 V94 ' + \
      ' '.join('L%s %s' % (num(x), num(y + 12)) for x, y in reversed(zig[1:])) + ' L0 94 Z'
  svg.path(d, fill=WHITE)
  for x in (40, 70, 100):
    svg.circle(x, 34, 9, fill=GOLD)


def f2(svg):
  svg.rect(0, 0, W, H, fill='#2fb7c4')
  svg.path('M0 0 H240 L0 160 Z', fill='#ff6fae')
  for k in range(6):
    x, y = polar(120, 80, 17, k * 60)
    svg.circle(x, y, 13, fill=WHITE)
  svg.circle(120, 80, 11, fill=GOLD)


def f3(svg):
  for i, c in enumerate(('#b48ef0', '#ff9fc6', '#b48ef0', '#ff9fc6')):
    svg.rect(0, i * 40, W, 40, fill=c)
  svg.path('M0 0 H36 L112 80 L36 160 H0 Z', fill=GOLD)
  svg.path(heart_path(42, 82, 18), fill=WHITE)


def f4(svg):
  svg.rect(0, 0, W, H, fill=WHITE)
  svg.rect(0, 0, 120, 80, fill='#ff5fa2')
  svg.rect(120, 80, 120, 80, fill='#ff5fa2')
  svg.circle(120, 80, 34, fill='none', stroke=GOLD, stroke_width=14)
  svg.circle(120, 80, 12, fill='#5fd6b5')


def f5(svg):
  svg.rect(0, 0, W, H, fill='#22a6b3')
  svg.rect(0, 0, W, 16, fill='#ffe48a')
  svg.rect(0, 144, W, 16, fill='#ffe48a')
  svg.circle(120, 80, 44, fill='none', stroke=WHITE, stroke_width=12)
  svg.path(heart_path(120, 84, 22), fill='#ff6f91')


def f6(svg):
  svg.rect(0, 0, W, H, fill='#7b3fd6')
  svg.rect(12, 12, W - 24, H - 24, fill='none', stroke=GOLD, stroke_width=8)
  hexa = [polar(120, 80, 46, k * 60) for k in range(6)]
  svg.path(poly_path(hexa), fill='#ff7ab8')
  _star(svg, 120, 82, 26)


def f7(svg):
  svg.rect(0, 0, W, H, fill='#ffc53d')
  d = 'M0 0 H96 '
  n = 5
  for i in range(n):
    y0 = i * H / n
    d += 'A16 16 0 0 1 96 %s ' % num(y0 + H / n)
  d += 'H0 Z'
  svg.path(d, fill='#a77ff0')
  for y in (40, 80, 120):
    svg.circle(44, y, 8, fill=WHITE)


def f8(svg):
  svg.rect(0, 0, W, H, fill='#8fd6ff')
  for r, c in ((96, '#ff7f6e'), (78, '#ffc53d'), (60, '#5fd6b5'), (42, '#8fd6ff')):
    svg.circle(120, 168, r, fill=c)
  for x, y in ((52, 42), (184, 34)):
    svg.ellipse(x, y, 20, 10, fill=WHITE)
    svg.ellipse(x + 10, y - 6, 12, 10, fill=WHITE)


def f9(svg):
  svg.rect(0, 0, W, H, fill='#5b2270')
  svg.rect(0, 128, W, 14, fill=GOLD)
  svg.path('M54 124 L98 64 L116 86 L138 52 L186 124 Z', fill=WHITE)
  svg.path('M98 64 L90 76 L98 80 L106 74 Z M138 52 L128 66 L138 72 L148 66 Z', fill='#d9c2ff')
  _star(svg, 120, 30, 14, GOLD)


def f10(svg):
  svg.rect(0, 0, W, H, fill='#ff8fbf')
  svg.path('M0 0 H88 Q124 80 88 160 H0 Z', fill='#3b2a7c')
  for y in (40, 80, 120):
    _star(svg, 44, y, 14)


DESIGNS = [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10]


def flag(svg, i):
  with svg.clip_round_rect(0, 0, W, H, R):
    DESIGNS[i](svg)
    # a soft wave of light across the cloth and a gloss on its top
    svg.rect(0, 0, W, H, fill=svg.lin([(0, WHITE, 0.12), (0.22, PLUM, 0.06), (0.45, WHITE, 0.14), (0.7, PLUM, 0.07),
                                        (1, WHITE, 0.1)], 0, 0, 1, 0))
    svg.rect(0, 0, W, H * 0.5, fill=svg.lin([(0, WHITE, 0.3), (1, WHITE, 0)]))
  svg.path(round_rect_path(1.5, 1.5, W - 3, H - 3, R), fill='none', stroke='#4a1d5c', stroke_width=3,
           stroke_opacity=0.55)


for _i in range(10):
  art('flags/flag_%02d.svg' % (_i + 1), W, H)(lambda svg, i=_i: flag(svg, i))
