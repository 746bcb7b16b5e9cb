"""Pieces of the shows' competition: versus badge, stage, spotlight, winner ribbon, confetti and sparkle."""

from registry import art
from svg import outline_of, num, star_points, poly_path
from style import WHITE, GOLD, PINK, PURPLE, CORAL, MINT, PLUM, INK, round_poly, sparkle, sparkle_path, star, paint


def bolt(svg, x, y, s, rot=0):
  with svg.at(x, y, s, rot):
    d = round_poly([(8, -40), (-14, 4), (2, 4), (-8, 40), (16, -8), (0, -8)], 2)
    svg.path(d, fill=svg.lin(['#fff3b0', GOLD, '#f29a1c']), stroke='#a35c07', stroke_width=4, stroke_linejoin='round')


@art('vs.svg', 500, 400)
def vs(svg):
  cx, cy = 250, 200
  burst = star_points(cx, cy, 194, 156, 16, -90)
  svg.path(poly_path([(x, y + 8) for x, y in burst]), fill=PLUM, fill_opacity=0.3)
  left = [(-10, -10), (330, -10), (170, 410), (-10, 410)]
  right = [(330, -10), (510, -10), (510, 410), (170, 410)]
  with svg.clipped(left):
    svg.path(poly_path(burst), fill=svg.lin(['#ffb3d4', PINK, '#e03c86']))
  with svg.clipped(right):
    svg.path(poly_path(burst), fill=svg.lin(['#c9a6ff', PURPLE, '#6a34c0']))
  svg.path(poly_path(burst), fill='none', stroke=INK, stroke_width=7, stroke_linejoin='round')
  svg.circle(cx, cy + 6, 118, fill=PLUM, fill_opacity=0.35)
  svg.circle(cx, cy, 118, fill=svg.lin(['#ffe48a', GOLD, '#e08a10']), stroke='#a35c07', stroke_width=6)
  svg.circle(cx, cy, 100, fill=svg.rad([(0, '#8a3fb0'), (0.8, '#5b2270'), (1, '#3d1450')], 0.5, 0.4, 0.6),
             stroke='#a35c07', stroke_width=4)
  svg.path('M170 150 Q250 96 330 150 Q250 124 170 150 Z', fill=WHITE, fill_opacity=0.25)
  bolt(svg, 96, 96, 1.9, -20)
  bolt(svg, 404, 304, 1.9, 160)
  for x, y, r in ((420, 84, 18), (80, 318, 16), (250, 40, 12), (250, 362, 12)):
    sparkle(svg, x, y, r, WHITE)


@art('stage.svg', 1080, 600)
def stage(svg):
  floor = 'M70 40 Q540 0 1010 40 L1080 210 H0 Z'
  svg.path(floor, fill=svg.lin(['#c9a6ff', '#e8c6ff', '#ffc7e4']), stroke='#7b3fd6', stroke_width=5)
  for k in range(-6, 7):
    x0 = 540 + k * 78
    x1 = 540 + k * 92
    svg.path('M%s 22 L%s 210' % (num(x0), num(x1)), stroke=WHITE, stroke_width=3, stroke_opacity=0.35)
  svg.ellipse(540, 120, 330, 60, fill=svg.rad([(0, WHITE, 0.6), (1, WHITE, 0)]))
  svg.rect(0, 204, 1080, 40, fill=svg.lin(['#fff0a8', GOLD, '#e08a10']), stroke='#a35c07', stroke_width=4)
  svg.rect(0, 244, 1080, 356, fill=svg.lin(['#7a2f9c', '#5b2270', '#3a1248']))
  # velvet folds of the front
  for k in range(12):
    x = k * 90 + 45
    svg.rect(x - 20, 244, 40, 356, fill=svg.lin([(0, WHITE, 0), (0.5, WHITE, 0.08), (1, WHITE, 0)], 0, 0, 1, 0))
  # pink swags hanging from the gold lip
  for k in range(6):
    x0, x1 = k * 180, k * 180 + 180
    d = 'M%d 244 Q%d 380 %d 244 Q%d 320 %d 244 Z' % (x0, (x0 + x1) / 2, x1, (x0 + x1) / 2, x0)
    svg.path(d, fill=svg.lin(['#ff9fc6', PINK, '#d43c82']), stroke='#a02a66', stroke_width=4, stroke_linejoin='round')
    svg.path('M%d 252 Q%d 330 %d 252' % (x0 + 30, (x0 + x1) / 2, x1 - 30), fill='none', stroke=WHITE, stroke_width=4,
             stroke_opacity=0.35, stroke_linecap='round')
  for k in range(7):
    x = k * 180
    svg.circle(x, 258, 18, fill=svg.lin(['#fff0a8', GOLD, '#e08a10']), stroke='#a35c07', stroke_width=4)
    svg.path('M%d 276 Q%d 300 %d 330 Q%d 300 %d 276 Z' % (x - 8, x - 12, x, x + 12, x + 8), fill=GOLD,
             stroke='#a35c07', stroke_width=3)
  # bulbs along the lip
  for k in range(19):
    x = 30 + k * 57
    svg.circle(x, 224, 16, fill=svg.rad([(0, '#fff6c8', 0.8), (1, '#ffe48a', 0)]))
    svg.circle(x, 224, 7, fill='#fffbe6', stroke='#e0a020', stroke_width=2)


@art('spotlight.svg', 600, 1400)
def spotlight(svg):
  for w_top, w_bot, op in ((70, 300, 0.16), (55, 230, 0.16), (40, 160, 0.2)):
    d = 'M%s 0 H%s L%s 1330 H%s Z' % (num(300 - w_top), num(300 + w_top), num(300 + w_bot), num(300 - w_bot))
    svg.path(d, fill=svg.lin([(0, '#fff8e0', op * 2.2), (0.6, '#fff0f8', op), (1, WHITE, op * 0.5)]))
  svg.ellipse(300, 1330, 298, 66, fill=svg.rad([(0, '#fffbe6', 0.55), (0.7, '#fff0f8', 0.25), (1, WHITE, 0)]))
  for x, y, r in ((250, 300, 6), (340, 560, 5), (280, 840, 7), (360, 1080, 5), (230, 1160, 4)):
    svg.circle(x, y, r, fill=WHITE, fill_opacity=0.5)


@art('winner_ribbon.svg', 800, 220)
def winner_ribbon(svg):
  tail = '#d43c82'
  for side in (-1, 1):
    x0 = 400 + side * 300
    xe = 400 + side * 394
    d = 'M%s 86 L%s 86 L%s 136 L%s 186 L%s 186 Z' % tuple(num(v) for v in (x0, xe, xe - side * 36, xe, x0))
    svg.path(d, fill=svg.lin(['#ff8fbf', tail, '#a02a66']), stroke='#7a1f50', stroke_width=5, stroke_linejoin='round')
    fold = 'M%s 160 L%s 186 L%s 160 Z' % (num(400 + side * 300), num(400 + side * 300), num(400 + side * 250))
    svg.path(fold, fill='#7a1f50')
  band = 'M100 48 Q400 8 700 48 L700 168 Q400 128 100 168 Z'
  svg.path('M100 56 Q400 16 700 56 L700 176 Q400 136 100 176 Z', fill=PLUM, fill_opacity=0.3)
  svg.path(band, fill=svg.lin(['#ffb3d4', PINK, '#e03c86']), stroke='#8a2560', stroke_width=5, stroke_linejoin='round')
  svg.path('M100 62 Q400 22 700 62', fill='none', stroke=GOLD, stroke_width=7)
  svg.path('M100 154 Q400 114 700 154', fill='none', stroke=GOLD, stroke_width=7)
  svg.path('M120 70 Q400 34 680 70 L680 86 Q400 50 120 86 Z', fill=WHITE, fill_opacity=0.35)
  for x, y, r in ((128, 108, 13), (672, 108, 13)):
    star(svg, x, y, r, GOLD, sw=2.5)
  for x, y, r in ((230, 22, 12), (570, 22, 10), (400, 196, 0)):
    if r:
      sparkle(svg, x, y, r, '#fff3b0')


def _confetti(kind):
  def draw(svg):
    if kind == 1:
      svg.path(round_poly([(8, 14), (30, 6), (34, 24), (12, 32)], 2), **paint(svg, PINK, 2))
    elif kind == 2:
      svg.circle(20, 20, 13, **paint(svg, GOLD, 2, 0.5))
      svg.circle(16, 15, 4, fill=WHITE, fill_opacity=0.6)
    elif kind == 3:
      svg.path(round_poly([(20, 5), (35, 33), (5, 33)], 2.5), **paint(svg, PURPLE, 2, 0.4))
    elif kind == 4:
      star(svg, 20, 21, 17, MINT, sw=2)
    else:
      d = 'M6 26 C10 8 18 8 20 20 C22 32 30 32 34 14'
      svg.path(d, fill='none', stroke=outline_of(CORAL), stroke_width=9, stroke_linecap='round')
      svg.path(d, fill='none', stroke=CORAL, stroke_width=5, stroke_linecap='round')
  return draw


for _k in range(1, 6):
  art('confetti_%d.svg' % _k, 40, 40)(_confetti(_k))


@art('sparkle.svg', 64, 64)
def sparkle_svg(svg):
  svg.circle(32, 32, 22, fill=svg.rad([(0, '#fff6c8', 0.7), (1, '#ffe48a', 0)]))
  svg.path(sparkle_path(32, 32, 30, 0.16), fill=svg.lin(['#fffbe6', '#ffe48a', '#ffc53d']), stroke='#e0a020',
           stroke_width=1.5)
  svg.path(sparkle_path(32, 32, 14, 0.2), fill=WHITE)
