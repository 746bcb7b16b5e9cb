"""The 128 x 128 icons of the wardrobe categories: one clear object each."""
import math

from registry import art
from svg import darker, lighter, outline_of, num, polar, round_rect_path
from style import (PINK, PURPLE, GOLD, CORAL, WHITE, PLUM, paint, flat, sparkle_path, heart_path, ellipse_path,
                   round_poly, dress_path)

SW = 4


def cat(name):
  return art('categories/%s.svg' % name, 128, 128)


def fold(svg, d, base, w=2.5, op=0.4):
  svg.path(d, fill='none', stroke=outline_of(base), stroke_opacity=op, stroke_width=w, stroke_linecap='round')


def shine(svg, d, op=0.45):
  svg.path(d, fill=WHITE, fill_opacity=op)


def dots(svg, pts_, r=3.2, color=WHITE, op=0.85):
  for x, y in pts_:
    svg.circle(x, y, r, fill=color, fill_opacity=op)


def bow(svg, cx, cy, s, base):
  for side in (-1, 1):
    d = 'M%s %s L%s %s Q%s %s %s %s Z' % tuple(num(v) for v in (
        cx, cy, cx + side * s * 1.3, cy - s * 0.8, cx + side * s * 1.6, cy, cx + side * s * 1.3, cy + s * 0.8))
    svg.path(d, **flat(base, SW * 0.7))
  svg.circle(cx, cy, s * 0.45, **flat(darker(base, 0.1), SW * 0.7))


@cat('BallDress')
def c_balldress(svg):
  base = '#b17cf7'
  svg.ellipse(64, 116, 50, 7, fill=PLUM, fill_opacity=0.2)
  skirt = 'M54 54 C36 64 18 88 12 110 Q64 124 116 110 C110 88 92 64 74 54 Z'
  svg.path(skirt, **paint(svg, base, SW, 0.35, 0.12))
  for d in ('M60 58 Q48 84 34 114', 'M68 58 Q80 84 94 114', 'M64 58 V118'):
    fold(svg, d, base)
  svg.path('M12 110 Q64 124 116 110', fill='none', stroke=GOLD, stroke_width=5, stroke_linecap='round')
  svg.path('M12 110 Q64 124 116 110', fill='none', stroke=outline_of(GOLD), stroke_width=1.5, stroke_opacity=0.6)
  bodice = 'M44 26 Q64 36 84 26 L78 42 Q74 50 75 56 H53 Q54 50 50 42 Z'
  svg.path(bodice, **paint(svg, base, SW, 0.4, 0.05))
  for x in (42, 86):
    svg.ellipse(x, 29, 10, 8, **paint(svg, lighter(base, 0.25), SW))
  svg.path(round_rect_path(51, 52, 26, 8, 3), **flat(GOLD, 3))
  shine(svg, 'M56 34 Q60 36 60 46 Q56 46 55 36 Z', 0.5)
  for x, y, r in ((30, 96, 5), (98, 92, 4), (46, 78, 3.5), (84, 80, 3.5)):
    svg.path(sparkle_path(x, y, r * 1.6), fill=WHITE, fill_opacity=0.9)


@cat('Frock')
def c_frock(svg):
  base = '#ff8a7a'
  body = 'M50 24 Q64 32 78 24 L80 30 L77 54 C86 66 96 82 102 98 Q64 110 26 98 C32 82 42 66 51 54 L48 30 Z'
  svg.path(body, **paint(svg, base, SW, 0.35, 0.1))
  svg.path('M26 98 Q64 110 102 98 L104 104 Q64 118 24 104 Z', fill=WHITE, stroke=outline_of(base),
           stroke_width=SW * 0.8,
           stroke_linejoin='round')
  for i in range(7):
    x = 30 + i * 11.3
    svg.circle(x, 105 + 3 * math.sin(i / 6 * math.pi), 2.2, fill=lighter(base, 0.3))
  for x, s in ((45, -1), (83, 1)):
    svg.path(ellipse_path(x, 33, 8, 6.5, s * 30), **paint(svg, lighter(base, 0.15), SW * 0.85))
    fold(svg, 'M%s 30 Q%s 34 %s 39' % (x - 2, x + s * 2, x - 1), base, 2)
  svg.path('M50 24 Q64 33 78 24 L77 31 Q64 41 51 31 Z', fill=WHITE, stroke=outline_of(base), stroke_width=2.5,
           stroke_linejoin='round')
  for d in ('M58 60 Q50 80 42 100', 'M70 60 Q78 80 86 100'):
    fold(svg, d, base)
  dots(svg, [(46, 80), (64, 76), (82, 80), (56, 92), (74, 92), (64, 46)], 3, WHITE, 0.8)
  bow(svg, 64, 55, 7, PINK)


@cat('Maxi')
def c_maxi(svg):
  base = '#3fc9b4'
  body = ('M51 12 L55 12 L58 26 Q64 31 70 26 L73 12 L77 12 L80 34 Q76 46 76 56 Q84 90 92 118 Q64 126 36 118 '
          'Q44 90 52 56 Q52 46 48 34 Z')
  svg.path(body, **paint(svg, base, SW, 0.38, 0.12))
  fold(svg, 'M70 62 Q76 90 80 118', base)
  fold(svg, 'M58 62 Q54 90 50 118', base)
  svg.path('M52 56 H76', stroke=outline_of(base), stroke_width=3, stroke_opacity=0.5)
  for x, y in ((60, 72), (72, 88), (56, 100), (70, 108), (64, 40)):
    for k in range(5):
      px, py = polar(x, y, 3.2, k * 72 - 90)
      svg.circle(px, py, 2.4, fill=WHITE, fill_opacity=0.9)
    svg.circle(x, y, 1.8, fill=GOLD)
  shine(svg, 'M55 32 Q58 32 58 44 Q55 44 54 34 Z', 0.5)


@cat('Top')
def c_top(svg):
  base = '#ff6fae'
  body = 'M46 20 Q64 32 82 20 L106 34 L98 56 L86 50 L86 104 Q64 110 42 104 L42 50 L30 56 L22 34 Z'
  svg.path(body, **paint(svg, base, SW, 0.35, 0.1))
  svg.path('M46 20 Q64 32 82 20', fill='none', stroke=WHITE, stroke_width=5, stroke_linecap='round')
  svg.path('M46 20 Q64 32 82 20', fill='none', stroke=outline_of(base), stroke_width=1.5)
  fold(svg, 'M42 50 L46 62', base)
  fold(svg, 'M86 50 L82 62', base)
  for x1, x2 in ((24, 34), (104, 94)):
    svg.path('M%d 40 L%d 46' % (x1 + (2 if x1 < 64 else -2), x2), stroke=WHITE, stroke_width=4, stroke_opacity=0.6,
             stroke_linecap='round')
  svg.path(heart_path(64, 72, 14), fill=WHITE, stroke=outline_of(base), stroke_width=3)
  svg.path(heart_path(64, 72, 7), fill=GOLD)
  svg.path('M42 98 Q64 104 86 98', fill='none', stroke=outline_of(base), stroke_width=2.5, stroke_opacity=0.4)


@cat('Lower')
def c_lower(svg):
  base = '#7b86f2'
  body = 'M34 14 H94 L102 116 H72 L64 54 L56 116 H26 Z'
  svg.path(body, **paint(svg, base, SW, 0.35, 0.12))
  svg.path(round_rect_path(33, 12, 62, 14, 4), **paint(svg, darker(base, 0.1), SW))
  for x in (44, 64, 84):
    svg.rect(x - 2.5, 10, 5, 18, rx=2, fill=lighter(base, 0.2), stroke=outline_of(base), stroke_width=2)
  svg.circle(64, 19, 3, fill=GOLD, stroke=outline_of(GOLD), stroke_width=1.5)
  fold(svg, 'M64 26 V48', base, 3, 0.6)
  fold(svg, 'M38 28 Q46 38 56 30', base, 2.5, 0.6)
  fold(svg, 'M90 28 Q82 38 72 30', base, 2.5, 0.6)
  svg.path('M26.5 108 H56.5 M71.5 108 H101.5', stroke=WHITE, stroke_width=2.5, stroke_dasharray='3 4',
           stroke_opacity=0.7)
  shine(svg, 'M40 32 L46 32 L42 104 L34 104 Z', 0.22)
  shine(svg, 'M80 32 L86 32 L92 104 L86 104 Z', 0.15)


@cat('Hair')
def c_hair(svg):
  hair = '#a8643c'
  back = ('M64 10 C30 10 22 40 24 62 C26 84 16 100 22 114 Q40 120 46 104 L82 104 Q88 120 106 114 '
          'C112 100 102 84 104 62 C106 40 98 10 64 10 Z')
  svg.path(back, **paint(svg, hair, SW, 0.3, 0.15))
  svg.ellipse(64, 62, 24, 28, **paint(svg, '#ffd9c2', SW, 0.2, 0.05))
  svg.path('M64 86 V104', stroke='#e8b59a', stroke_width=14)
  fringe = 'M38 50 C36 24 56 14 66 16 C86 16 96 30 92 54 C84 40 74 34 62 36 C56 46 46 50 38 50 Z'
  svg.path(fringe, **paint(svg, hair, SW, 0.35, 0.1))
  for d in ('M34 70 Q30 90 34 108', 'M94 70 Q98 90 94 108', 'M50 20 Q44 28 44 40'):
    fold(svg, d, hair, 3, 0.5)
  shine(svg, 'M50 22 Q62 16 76 20 Q64 22 52 28 Z', 0.55)
  bow(svg, 86, 30, 8, PINK)
  svg.ellipse(54, 70, 5, 3, fill='#ff9fb7', fill_opacity=0.6)
  svg.ellipse(74, 70, 5, 3, fill='#ff9fb7', fill_opacity=0.6)


@cat('EyeShades')
def c_eyeshades(svg):
  svg.path('M16 72 Q64 30 112 72 Q64 106 16 72 Z', fill=WHITE, stroke='#b48ad8', stroke_width=SW)
  svg.circle(64, 66, 19, fill=svg.rad([(0, '#b58b62'), (0.7, '#6b3b22'), (1, '#4a2616')], 0.5, 0.6, 0.6),
             stroke='#3a1d10', stroke_width=2)
  svg.circle(64, 66, 9, fill='#24100a')
  svg.circle(58, 59, 5, fill=WHITE)
  svg.circle(70, 72, 2.5, fill=WHITE, fill_opacity=0.8)
  lid = 'M10 70 Q64 -6 118 70 Q64 30 10 70 Z'
  svg.path(lid, fill=svg.lin(['#f3a6ff', '#b65cf0', '#7b3fd6']), stroke='#6a2fb0', stroke_width=SW,
           stroke_linejoin='round')
  shine(svg, 'M40 40 Q64 22 90 40 Q64 32 40 40 Z', 0.55)
  for x, y, r in ((50, 34, 3), (76, 30, 2.4), (92, 44, 2)):
    svg.path(sparkle_path(x, y, r * 1.8), fill=WHITE)
  svg.path('M14 71 Q64 32 114 71', fill='none', stroke='#3a1838', stroke_width=5, stroke_linecap='round')
  for i in range(6):
    t = 0.15 + i * 0.14
    x = (1 - t) ** 2 * 14 + 2 * (1 - t) * t * 64 + t * t * 114
    y = (1 - t) ** 2 * 71 + 2 * (1 - t) * t * 32 + t * t * 71
    ang = -90 + (t - 0.5) * 110
    ex, ey = polar(x, y, 12, ang)
    svg.path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (x, y, x + (ex - x) * 0.3, ey, ex, ey - 2)), fill='none',
             stroke='#3a1838', stroke_width=3.5, stroke_linecap='round')


@cat('BlushOn')
def c_blushon(svg):
  svg.circle(58, 68, 46, **paint(svg, GOLD, SW, 0.45, 0.12))
  svg.circle(58, 66, 38, fill=svg.lin(['#fff3f8', '#f6d7e6']), stroke=darker(GOLD, 0.2), stroke_width=3)
  svg.circle(58, 66, 32, fill=svg.rad([(0, '#ffb3c8'), (0.8, '#ff7ea3'), (1, '#ee6690')], 0.45, 0.4, 0.6),
             stroke='#d9557f', stroke_width=2.5)
  svg.path(heart_path(58, 66, 14), fill='#ff94b4', stroke='#e0668f', stroke_width=2)
  svg.ellipse(46, 52, 9, 5, fill=WHITE, fill_opacity=0.5, transform='rotate(-30 46 52)')
  with svg.g('rotate(40 96 40)'):
    svg.path(round_rect_path(90, 46, 12, 46, 6), **paint(svg, PURPLE, SW * 0.8))
    svg.rect(88, 36, 16, 12, rx=2, **flat('#e6e1f2', 3))
    svg.path('M88 38 C82 20 90 6 96 6 C102 6 110 20 104 38 Z', fill=svg.lin(['#ff9fbd', '#ffe0cc']),
             stroke='#c4706f', stroke_width=3, stroke_linejoin='round')


@cat('Lipstick')
def c_lipstick(svg):
  with svg.g('rotate(22 64 64)'):
    svg.path('M50 44 L50 26 Q50 16 64 8 Q78 4 78 18 L78 44 Z',
             fill=svg.lin(['#ff6f9a', '#e2275e', '#b8154a'], 0, 0, 1, 0),
             stroke='#8f1038', stroke_width=SW, stroke_linejoin='round')
    shine(svg, 'M54 40 L54 26 Q54 20 60 16 L60 40 Z', 0.45)
    svg.path(round_rect_path(46, 42, 36, 20, 4), **paint(svg, GOLD, SW, 0.5, 0.12))
    svg.path(round_rect_path(42, 60, 44, 60, 8), **paint(svg, '#8e4fe0', SW, 0.35, 0.12))
    svg.rect(48, 64, 8, 52, rx=4, fill=WHITE, fill_opacity=0.3)
    svg.path('M42 72 H86', stroke=GOLD, stroke_width=4)
  svg.path(heart_path(26, 104, 9), fill=PINK, stroke=outline_of(PINK), stroke_width=2.5)


@cat('Bangels')
def c_bangels(svg):
  cols = [('#ff6fae', 82), (GOLD, 64), ('#9b5cf0', 46)]
  for c, cy in cols:
    d = ellipse_path(64, cy, 44, 17)
    svg.path(d, fill='none', stroke=outline_of(c), stroke_width=15)
    svg.path(d, fill='none', stroke=svg.lin([lighter(c, 0.5), c, darker(c, 0.15)]), stroke_width=9)
    svg.path('M34 %s Q64 %s 94 %s' % (num(cy - 12), num(cy - 19), num(cy - 12)), fill='none', stroke=WHITE,
             stroke_width=2.5, stroke_opacity=0.7, stroke_linecap='round')
  for i in range(5):
    px, py = 64 + 44 * math.cos(math.radians(40 + i * 25)), 46 + 17 * math.sin(math.radians(40 + i * 25))
    svg.circle(px, py, 3.5, fill=WHITE, stroke='#6a2fb0', stroke_width=1.5)


@cat('NeckLace')
def c_necklace(svg):
  cx, cy, rx, ry = 64, 18, 42, 60
  svg.path('M%d %d A%d %d 0 0 0 %d %d' % (cx - rx, cy, rx, ry, cx + rx, cy), fill='none', stroke='#d5a33a',
           stroke_width=2)
  n = 15
  for i in range(n + 1):
    a = math.radians(180 - i * 180 / n)
    x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
    r = 5.5
    svg.circle(x, y, r, fill=svg.rad([(0, WHITE), (0.7, '#f4e8f6'), (1, '#d8c2e0')], 0.35, 0.35, 0.7),
               stroke='#a98bb5', stroke_width=1.8)
  py = cy + ry + 4
  svg.circle(64, py - 2, 5, fill=GOLD, stroke=outline_of(GOLD), stroke_width=2)
  gem = 'M64 %s L80 %s L64 %s L48 %s Z' % (num(py + 2), num(py + 16), num(py + 40), num(py + 16))
  svg.path('M64 %s C%s %s %s %s 64 %s C%s %s %s %s 64 %s Z' % tuple(num(v) for v in (
      py + 1, 42, py + 10, 52, py + 36, py + 42, 76, py + 36, 86, py + 10, py + 1)), **flat(GOLD, 3))
  svg.path(heart_path(64, py + 19, 13), fill=svg.lin(['#ff9fc9', '#ff3f8e', '#d61f6c']), stroke='#a3134f',
           stroke_width=2.5)
  svg.ellipse(58, py + 12, 4, 2.5, fill=WHITE, fill_opacity=0.8, transform='rotate(-30 58 %s)' % num(py + 12))


@cat('EarRings')
def c_earrings(svg):
  for cx, c in ((38, '#9b5cf0'), (90, '#ff5fa2')):
    svg.path('M%d 34 C%d 16 %d 10 %d 22' % (cx, cx - 2, cx + 14, cx + 12), fill='none', stroke=outline_of(GOLD),
             stroke_width=6, stroke_linecap='round')
    svg.path('M%d 34 C%d 16 %d 10 %d 22' % (cx, cx - 2, cx + 14, cx + 12), fill='none', stroke=GOLD,
             stroke_width=3, stroke_linecap='round')
    svg.circle(cx, 40, 7, **paint(svg, GOLD, 3))
    svg.path('M%d 48 L%d 56' % (cx, cx), stroke=outline_of(GOLD), stroke_width=3)
    drop = 'M%s 54 C%s 66 %s 80 %s 90 C%s 104 %s 104 %s 90 C%s 80 %s 66 %s 54 Z' % tuple(num(v) for v in (
        cx, cx + 6, cx + 18, cx + 18, cx + 18, cx - 18, cx - 18, cx - 18, cx - 6, cx))
    svg.path(drop, fill=svg.lin([lighter(c, 0.55), c, darker(c, 0.15)]), stroke=outline_of(c), stroke_width=SW,
             stroke_linejoin='round')
    svg.path('M%s 66 L%s 86 L%s 92 Z' % (num(cx - 4), num(cx - 10), num(cx - 2)), fill=WHITE, fill_opacity=0.55)
    svg.path(sparkle_path(cx + 7, 82, 5), fill=WHITE)


@cat('Juice')
def c_juice(svg):
  svg.path('M78 24 L96 4', stroke='#b52a64', stroke_width=10, stroke_linecap='round')
  svg.path('M78 24 L96 4', stroke='#ff7fb3', stroke_width=5, stroke_linecap='round', stroke_dasharray='5 5')
  glass = 'M32 26 H96 L88 112 Q87 118 80 118 H48 Q41 118 40 112 Z'
  svg.path(glass, fill='#e9f6ff', fill_opacity=0.8)
  svg.path('M35 44 H93 L88 112 Q87 118 80 118 H48 Q41 118 40 112 Z', fill=svg.lin(['#ffd05a', '#ffa23a', '#ff7e2e']))
  for x, y, r in ((50, 70, 3), (70, 90, 2.5), (62, 60, 2), (76, 70, 3), (56, 100, 2)):
    svg.circle(x, y, r, fill=WHITE, fill_opacity=0.7)
  svg.path('M35 44 Q64 50 93 44', fill='none', stroke='#ffe9a8', stroke_width=3)
  svg.path(glass, fill='none', stroke='#8e6ab8', stroke_width=SW, stroke_linejoin='round')
  svg.path('M40 32 L46 110', stroke=WHITE, stroke_width=5, stroke_linecap='round', stroke_opacity=0.7)
  svg.circle(34, 28, 19, fill='#ffb52e', stroke='#c46d12', stroke_width=3.5)
  svg.circle(34, 28, 14, fill='#ffe28a')
  for k in range(6):
    a = k * 60
    x, y = polar(34, 28, 12, a)
    svg.path('M34 28 L%s %s' % (num(x), num(y)), stroke='#ffb52e', stroke_width=2)
  svg.circle(34, 28, 3, fill='#fff3c8')


@cat('Shoes')
def c_shoes(svg):
  base = '#ff4f93'
  svg.path('M26 86 L40 92 L38 118 Q36 120 33 120 L31 120 Q29 120 29 117 Z', **paint(svg, GOLD, SW))
  upper = 'M22 52 Q34 56 40 66 Q52 82 72 82 Q98 82 114 94 Q120 100 112 106 L64 106 Q50 106 40 96 L28 92 Q18 84 22 52 Z'
  svg.path(upper, **paint(svg, base, SW, 0.4, 0.1))
  svg.path('M25 56 Q38 60 46 72 Q56 82 70 82 Q54 88 40 84 Q28 78 25 56 Z', fill=darker(base, 0.35))
  svg.path('M62 106 H112 Q118 104 117 99', fill='none', stroke=darker(base, 0.45), stroke_width=5,
           stroke_linecap='round')
  shine(svg, 'M78 86 Q98 86 108 94 Q96 92 80 90 Z', 0.6)
  bow(svg, 74, 82, 7, GOLD)


@cat('BackGround')
def c_background(svg):
  svg.path(round_rect_path(10, 18, 108, 92, 14), **paint(svg, GOLD, SW, 0.45, 0.12))
  svg.rect(20, 28, 88, 72, rx=6, fill=svg.lin(['#7fd0ff', '#c9ecff', '#ffe1f0']))
  svg.circle(86, 48, 10, fill='#fff1a8', stroke='#f0b43a', stroke_width=2.5)
  svg.path('M20 84 Q44 56 66 78 Q82 64 108 80 V100 H20 Z', fill=svg.lin(['#7ee0a8', '#3fbf7a']), stroke='#2a8f58',
           stroke_width=2.5)
  svg.path('M20 92 Q60 78 108 94 V100 H20 Z', fill='#58cf8e')
  for x, y in ((34, 44), (52, 38)):
    svg.ellipse(x, y, 9, 5, fill=WHITE)
    svg.ellipse(x + 6, y - 2, 6, 5, fill=WHITE)
  svg.rect(20, 28, 88, 72, rx=6, fill='none', stroke=darker(GOLD, 0.35), stroke_width=2.5)
  for x, y in ((10, 18), (118, 18), (10, 110), (118, 110)):
    svg.circle(x + (6 if x < 64 else -6), y + (6 if y < 64 else -6), 3.5, fill=WHITE, fill_opacity=0.7)


@cat('Dress')
def c_dress(svg):
  base = '#5fb8ff'
  svg.path(dress_path(), **paint(svg, base, SW, 0.35, 0.1))
  for x, y in ((44, 96), (64, 92), (84, 96), (54, 78), (74, 78), (64, 62), (36, 104), (92, 104), (64, 106)):
    svg.circle(x, y, 3.4, fill=WHITE, fill_opacity=0.9)
  svg.path('M50.5 48 H77.5 L79 56 H49 Z', fill=WHITE, stroke=outline_of(base), stroke_width=2.5,
           stroke_linejoin='round')
  bow(svg, 64, 52, 5.5, PINK)
  shine(svg, 'M54 28 Q58 30 58 44 Q54 44 53 30 Z', 0.5)


@cat('ShalwarQameez')
def c_shalwarqameez(svg):
  pants = '#fff0dc'
  svg.path('M42 86 H86 L92 112 Q91 118 84 118 H72 L64 98 L56 118 H44 Q37 118 36 112 Z',
           **paint(svg, pants, SW, 0.2, 0.1))
  for x in (44, 84):
    svg.path('M%d 112 H%d' % (x - 7, x + 7), stroke=GOLD, stroke_width=4, stroke_linecap='round')
  base = '#e64f8f'
  tunic = ('M50 12 Q64 22 78 12 L100 24 L108 62 L94 64 L90 40 L90 96 Q90 100 86 100 H42 Q38 100 38 96 L38 40 '
           'L34 64 L20 62 L28 24 Z')
  svg.path(tunic, **paint(svg, base, SW, 0.35, 0.1))
  svg.path('M50 12 Q64 22 78 12 L72 30 Q64 36 56 30 Z', fill=GOLD, stroke=outline_of(GOLD), stroke_width=2.5)
  svg.path('M64 36 V56', stroke=GOLD, stroke_width=3, stroke_dasharray='3 4')
  svg.path('M40 92 H88', stroke=GOLD, stroke_width=4)
  for x in (42, 86):
    svg.path('M%d 100 V80' % x, stroke=outline_of(base), stroke_width=2.5)
  svg.path('M22 58 L33 60 M95 60 L106 58', stroke=GOLD, stroke_width=4, stroke_linecap='round')
  scarf = 'M30 22 Q64 56 100 24 L106 30 Q98 66 112 104 L100 106 Q88 70 92 42 Q64 64 26 30 Z'
  svg.path(scarf, fill='#c9a2ff', fill_opacity=0.82, stroke='#7b4fc0', stroke_width=3, stroke_linejoin='round')
  svg.path('M100 106 L112 104', stroke=GOLD, stroke_width=4, stroke_linecap='round')
  for x, y in ((50, 40), (64, 46), (78, 40), (100, 66), (104, 86)):
    svg.circle(x, y, 2.2, fill=WHITE, fill_opacity=0.9)


def flower_head(svg, cx, cy, r, base, centre=GOLD, petals=5, rot=0):
  for k in range(petals):
    x, y = polar(cx, cy, r * 0.62, rot + k * 360 / petals)
    svg.circle(x, y, r * 0.5, fill=svg.lin([lighter(base, 0.45), base]), stroke=outline_of(base), stroke_width=2.5)
  svg.circle(cx, cy, r * 0.36, fill=svg.lin(['#fff0a0', centre]), stroke=outline_of(centre), stroke_width=2)


@cat('Flower')
def c_flower(svg):
  for d in ('M64 104 L40 50', 'M64 104 L64 40', 'M64 104 L90 52'):
    svg.path(d, stroke='#3a9a5c', stroke_width=5, stroke_linecap='round')
  for (x, y, rot) in ((36, 64, -40), (94, 64, 40)):
    svg.path(ellipse_path(x, y, 14, 6, rot), **flat('#5fd08a', 2.5))
  flower_head(svg, 40, 42, 24, '#ff7fb3')
  flower_head(svg, 90, 44, 22, '#b98bff', rot=20)
  flower_head(svg, 64, 30, 26, CORAL, rot=36)
  wrap = 'M40 74 H88 L72 122 H56 Z'
  svg.path(wrap, **paint(svg, '#fff0f6', SW, 0.1, 0.08))
  svg.path('M40 74 L64 100 L88 74', fill='none', stroke='#e6a8c8', stroke_width=2.5)
  bow(svg, 64, 96, 8, PINK)


@cat('Clutch')
def c_clutch(svg):
  base = '#9b5cf0'
  svg.path('M28 52 C28 20 100 20 100 52', fill='none', stroke=outline_of(GOLD), stroke_width=6)
  svg.path('M28 52 C28 20 100 20 100 52', fill='none', stroke=GOLD, stroke_width=3, stroke_dasharray='5 3')
  svg.path(round_rect_path(14, 48, 100, 62, 12), **paint(svg, base, SW, 0.35, 0.12))
  svg.path('M14 60 Q14 50 24 50 H104 Q114 50 114 60 L70 90 Q64 94 58 90 Z', **paint(svg, lighter(base, 0.15), SW))
  shine(svg, 'M24 56 H60 L34 72 Z', 0.3)
  svg.path(round_poly([(64, 80), (74, 90), (64, 100), (54, 90)], 3), **paint(svg, GOLD, 3))
  svg.circle(64, 90, 3.5, fill=PINK)
  for x, y in ((30, 98), (98, 98)):
    svg.path(sparkle_path(x, y, 5), fill=WHITE, fill_opacity=0.8)


@cat('ShortDress')
def c_shortdress(svg):
  svg.path('M64 4 Q72 4 72 11 Q72 16 64 20 V26', fill='none', stroke='#8e86a8', stroke_width=4, stroke_linecap='round')
  svg.path('M22 40 L64 24 L106 40', fill='none', stroke='#c08a46', stroke_width=6, stroke_linecap='round',
           stroke_linejoin='round')
  base = '#ff4f7b'
  body = ('M56 30 Q64 40 72 30 L76 32 L80 56 C90 70 100 84 108 100 Q86 110 64 104 Q42 110 20 100 '
          'C28 84 38 70 48 56 L52 32 Z')
  svg.path(body, **paint(svg, base, SW, 0.38, 0.12))
  svg.path('M48 56 Q64 62 80 56', fill='none', stroke=GOLD, stroke_width=4.5, stroke_linecap='round')
  for d in ('M56 62 Q46 80 36 100', 'M72 62 Q82 80 92 100', 'M64 64 V104'):
    fold(svg, d, base)
  for x, y, r in ((40, 88, 4.5), (86, 84, 3.5), (60, 78, 3), (74, 94, 4), (64, 44, 3)):
    svg.path(sparkle_path(x, y, r * 1.6), fill=WHITE, fill_opacity=0.9)
