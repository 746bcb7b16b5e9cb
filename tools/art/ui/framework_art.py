"""Art of the framework screens and their sample level: characters, portraits, level buttons, targets,
offers, store goods and the lock overlay."""
import math

from registry import art
from svg import darker, lighter, outline_of, num, polar, round_rect_path, poly_path
from style import (WHITE, GOLD, PINK, PURPLE, PLUM, round_poly, sparkle, sparkle_path, star, paint, flat, heart_path,
                   coin, padlock, glossy_rect, play_triangle, ellipse_path)
import people
from people import Look

# ---------------------------------------------------------------- characters

CHARS = [
    Look(1, 'brown', 'long', '#3f8a5a', acc=('bow',)),
    Look(3, 'dark', 'quiff', '#4a2a1a', boy=True),
    Look(5, 'black', 'puffs', '#4a2616', acc=('studs',)),
]

# outfit per character and skin: (kind, colours)
OUTFITS = {
    (1, 1): dict(top=('hoodie', '#ff6fae'), bottom=('shorts', '#6f86e8'), shoes='#ffffff', trim='#ffd45e'),
    (1, 2): dict(dress=('sport', '#9b5cf0'), shoes='#5e2fa8', trim='#6fe3c4'),
    (2, 1): dict(top=('tee', '#38bfd3'), bottom=('pants', '#c9a66b'), shoes='#ff6f5f', trim=WHITE),
    (2, 2): dict(top=('jacket', '#ff6f5f'), bottom=('pants', '#4a4f8a'), shoes='#ffffff', trim='#ffd45e'),
    (3, 1): dict(top=('tee', '#ffffff'), dress=('pinafore', '#ffc53d'), shoes='#ff6fae', trim='#ff6fae'),
    (3, 2): dict(top=('jacket', '#3fcfa8'), bottom=('pants', '#3fcfa8'), shoes='#ffffff', trim='#ffffff'),
}

HEAD_S = 1.25
HEAD_T = (200 - 128 * HEAD_S, 16)


def limb(svg, pts_, w, color, outline):
  d = 'M' + ' L'.join('%s %s' % (num(x), num(y)) for x, y in pts_)
  svg.path(d, fill='none', stroke=outline, stroke_width=w + 8, stroke_linecap='round', stroke_linejoin='round')
  svg.path(d, fill='none', stroke=color, stroke_width=w, stroke_linecap='round', stroke_linejoin='round')


ARM_L = [(146, 290), (128, 370), (120, 440)]
ARM_R = [(254, 290), (272, 370), (280, 440)]
LEG_L = [(178, 440), (176, 540), (174, 628)]
LEG_R = [(222, 440), (224, 540), (226, 628)]
TORSO = ('M148 274 Q200 262 252 274 Q262 290 256 320 L244 400 Q246 420 250 444 H150 Q154 420 156 400 L144 320 '
         'Q138 290 148 274 Z')


def garment(svg, d, color, sw=5):
  svg.path(d, fill=svg.lin([lighter(color, 0.3), color, darker(color, 0.1)]), stroke=outline_of(color), stroke_width=sw,
           stroke_linejoin='round')


def character(svg, ci, si):
  L = CHARS[ci - 1]
  o = OUTFITS[(ci, si)]
  sk = L.skin
  skol = outline_of(sk)
  svg.ellipse(200, 668, 110, 18, fill=PLUM, fill_opacity=0.22)
  with svg.at(HEAD_T[0], HEAD_T[1], HEAD_S):
    people.hair_back(svg, L)
  # legs and shoes
  for leg in (LEG_L, LEG_R):
    limb(svg, leg, 32, sk, skol)
  long_pants = o.get('bottom', ('', ''))[0] == 'pants'
  for x in (172, 228):
    sh = o['shoes']
    svg.path('M%s 628 Q%s 612 %s 628 L%s 652 Q%s 666 %s 660 L%s 660 Q%s 662 %s 652 Z' % tuple(num(v) for v in (
        x - 20, x, x + 20, x + 22 + (8 if x > 200 else -8) * 0, x + 30 * (1 if x > 200 else -1) * 0 + 26,
        x + 26, x - 26, x - 30, x - 22)), fill=svg.lin([WHITE if sh != WHITE else '#ffffff', sh, darker(sh, 0.15)]),
        stroke=outline_of(sh if sh != WHITE else '#d8d0e8'), stroke_width=5, stroke_linejoin='round')
    svg.rect(x - 27, 652, 54, 10, rx=5, fill=o['trim'], stroke=outline_of(o['trim']), stroke_width=3)
  # lower garments
  if 'bottom' in o:
    kind, c = o['bottom']
    if kind == 'shorts':
      garment(svg, 'M150 430 H250 L258 506 H206 L200 470 L194 506 H142 Z', c)
      svg.path('M150 444 H250', stroke=darker(c, 0.2), stroke_width=4)
      svg.path('M146 496 H192 M208 496 H254', stroke=WHITE, stroke_width=3, stroke_dasharray='5 5',
               stroke_opacity=0.7)
    else:
      garment(svg, 'M150 430 H250 L252 620 H206 L200 476 L194 620 H148 Z', c)
      svg.path('M150 446 H250', stroke=darker(c, 0.2), stroke_width=4)
      svg.path('M200 446 V476', stroke=darker(c, 0.25), stroke_width=3)
      svg.rect(152, 520, 30, 26, rx=6, fill=darker(c, 0.08), stroke=outline_of(c), stroke_width=3)
      svg.rect(218, 520, 30, 26, rx=6, fill=darker(c, 0.08), stroke=outline_of(c), stroke_width=3)
  # neck
  svg.path('M186 236 H214 V282 H186 Z', fill=darker(sk, 0.1), stroke=skol, stroke_width=4)
  # arms behind the torso's edge
  for arm in (ARM_L, ARM_R):
    limb(svg, arm, 30, sk, skol)
  for x in (120, 280):
    svg.circle(x, 446, 19, fill=svg.lin([lighter(sk, 0.15), sk]), stroke=skol, stroke_width=4.5)
  # upper garments
  if 'top' in o:
    kind, c = o['top']
    garment(svg, TORSO, c)
    sleeve_end = {'tee': 1, 'hoodie': 2, 'jacket': 2}[kind]
    for arm in (ARM_L, ARM_R):
      pts_ = arm[:2] if sleeve_end == 1 else [arm[0], arm[1], (arm[1][0] + (arm[2][0] - arm[1][0]) * 0.8,
                                                              arm[1][1] + (arm[2][1] - arm[1][1]) * 0.8)]
      if sleeve_end == 1:
        pts_ = [arm[0], (arm[0][0] + (arm[1][0] - arm[0][0]) * 0.6, arm[0][1] + (arm[1][1] - arm[0][1]) * 0.6)]
      limb(svg, pts_, 40, c, outline_of(c))
    if kind == 'tee':
      svg.path('M180 272 Q200 294 220 272', fill=darker(sk, 0.05), stroke=outline_of(c), stroke_width=4)
      if c != WHITE:
        star(svg, 200, 340, 22, o['trim'], sw=3)
    elif kind == 'hoodie':
      svg.path('M166 270 Q200 312 234 270 Q238 292 200 300 Q162 292 166 270 Z', fill=darker(c, 0.1),
               stroke=outline_of(c), stroke_width=4)
      svg.path(round_rect_path(166, 360, 68, 40, 12), fill=darker(c, 0.08), stroke=outline_of(c), stroke_width=3.5)
      for x in (190, 210):
        svg.path('M%d 296 V330' % x, stroke=o['trim'], stroke_width=4, stroke_linecap='round')
        svg.circle(x, 333, 4, fill=o['trim'])
    elif kind == 'jacket':
      svg.path('M184 272 L200 300 L216 272 L220 440 H180 Z', fill=WHITE if c != '#3fcfa8' else '#2fa88a',
               stroke=outline_of(c), stroke_width=4)
      svg.path('M200 300 V440', stroke=o['trim'], stroke_width=4)
      svg.path('M184 272 L172 320 L190 316 Z M216 272 L228 320 L210 316 Z', fill=darker(c, 0.12),
               stroke=outline_of(c), stroke_width=3.5)
      svg.path('M150 432 H250', stroke=o['trim'], stroke_width=6)
    svg.path('M158 290 Q170 282 186 280', fill='none', stroke=WHITE, stroke_width=5, stroke_opacity=0.35,
             stroke_linecap='round')
  if 'dress' in o:
    kind, c = o['dress']
    if kind == 'sport':
      garment(svg, 'M150 274 Q200 262 250 274 Q260 300 252 330 L244 400 Q262 460 276 520 Q200 538 124 520 '
                   'Q138 460 156 400 L148 330 Q140 300 150 274 Z', c)
      svg.path('M180 272 Q200 292 220 272', fill=darker(sk, 0.05), stroke=outline_of(c), stroke_width=4)
      for arm in (ARM_L, ARM_R):
        limb(svg, [arm[0], (arm[0][0] + (arm[1][0] - arm[0][0]) * 0.4, arm[0][1] + (arm[1][1] - arm[0][1]) * 0.4)],
             40, c, outline_of(c))
      svg.path('M156 400 H244', stroke=o['trim'], stroke_width=10)
      svg.path('M138 470 L262 470', stroke=o['trim'], stroke_width=6, stroke_opacity=0.9)
      svg.path('M168 300 L232 300', stroke=WHITE, stroke_width=4, stroke_opacity=0.4)
    elif kind == 'pinafore':
      garment(svg, 'M168 300 H232 L240 400 Q258 460 270 510 Q200 528 130 510 Q142 460 160 400 Z', c)
      for x in (172, 228):
        svg.path('M%d 300 L%d 276' % (x, x + (-6 if x < 200 else 6)), stroke=c, stroke_width=12,
                 stroke_linecap='round')
        svg.circle(x, 304, 6, fill=o['trim'], stroke=outline_of(o['trim']), stroke_width=2)
      svg.path(round_rect_path(180, 320, 40, 34, 8), fill=darker(c, 0.08), stroke=outline_of(c), stroke_width=3.5)
      svg.path(heart_path(200, 338, 9), fill=o['trim'])
      for i in range(7):
        x = 138 + i * 21
        svg.circle(x, 500 + 4 * math.sin(i), 3.5, fill=WHITE, fill_opacity=0.8)
  with svg.at(HEAD_T[0], HEAD_T[1], HEAD_S):
    people.face(svg, L)
    people.hair_front(svg, L)
    people.accessories(svg, L)


for _c in (1, 2, 3):
  for _s in (1, 2):
    art('framework/char_%d_skin_%d.svg' % (_c, _s), 400, 700)(lambda svg, c=_c, s=_s: character(svg, c, s))

PORTRAIT_BG = [('#ffd6ea', '#ff8cc0'), ('#c8f2ff', '#38bfd3'), ('#fff0b8', '#ffc53d')]
PORTRAIT_TOP = ['#ff6fae', '#38bfd3', '#ffc53d']


def portrait(svg, i):
  L = CHARS[i]
  L2 = Look(L.skin, L.hair, L.style, L.eyes, L.lips, L.boy, L.acc, PORTRAIT_TOP[i], 'round')
  c1, c2 = PORTRAIT_BG[i]
  with svg.clip_round_rect(2, 2, 252, 252, 38):
    people.backdrop(svg, 0, 0, 256, 256, c1, c2)
    with svg.at(128 - 128 * 0.92, 28, 0.92):
      people.portrait(svg, L2)
  people.square_frame(svg, 256, 256, 40, edge='#a04d9a')


for _i in range(3):
  art('framework/portrait_%d.svg' % (_i + 1), 256, 256)(lambda svg, i=_i: portrait(svg, i))


# ---------------------------------------------------------------- level buttons

def level_face(svg, base, outline=None):
  glossy_rect(svg, 6, 6, 188, 188, 46, base, lip=14, sw=6, outline=outline)


@art('framework/level_button.svg', 200, 200)
def level_button(svg):
  level_face(svg, PINK)
  for x, y, r in ((40, 150, 9), (164, 40, 7)):
    svg.path(sparkle_path(x, y, r), fill=WHITE, fill_opacity=0.8)


@art('framework/level_button_locked.svg', 200, 200)
def level_button_locked(svg):
  level_face(svg, '#b9a8d6', outline='#7a6a9a')
  padlock(svg, 100, 96, 40, base='#ece6f7', shackle='#ffffff', sw=5)


@art('framework/level_button_special.svg', 200, 200)
def level_button_special(svg):
  level_face(svg, '#ffb520')
  body = round_poly([(60, 26), (78, 40), (100, 14), (122, 40), (140, 26), (134, 58), (66, 58)], 4)
  svg.path(body, **paint(svg, '#ff6fae', 4))
  for x, y in ((60, 24), (100, 12), (140, 24)):
    svg.circle(x, y, 6, fill=WHITE, stroke='#c2407a', stroke_width=3)
  for x, y, r in ((30, 160, 10), (172, 150, 8), (26, 70, 6)):
    svg.path(sparkle_path(x, y, r), fill=WHITE)


# ---------------------------------------------------------------- things to tap in the sample level

@art('framework/target_1.svg', 160, 160)
def target_balloon(svg):
  svg.path('M80 122 Q70 136 84 146 Q94 154 80 160', fill='none', stroke='#8e86a8', stroke_width=3,
           stroke_linecap='round')
  body = 'M80 118 C40 118 22 84 22 60 C22 28 48 8 80 8 C112 8 138 28 138 60 C138 84 120 118 80 118 Z'
  svg.path(body, fill=svg.rad([(0, '#ffc2dc'), (0.55, PINK), (1, '#c2306e')], 0.38, 0.32, 0.75), stroke='#9c2058',
           stroke_width=5)
  svg.path('M72 118 L88 118 L84 126 L76 126 Z', fill='#d4307a', stroke='#9c2058', stroke_width=3)
  svg.ellipse(56, 40, 12, 20, fill=WHITE, fill_opacity=0.6, transform='rotate(25 56 40)')
  svg.circle(52, 68, 5, fill=WHITE, fill_opacity=0.5)


@art('framework/target_2.svg', 160, 160)
def target_butterfly(svg):
  for side in (-1, 1):
    t = None if side > 0 else 'translate(160 0) scale(-1 1)'
    with svg.g(t):
      svg.path('M82 76 C96 30 150 18 148 54 C146 80 116 86 84 82 Z', fill=svg.lin(['#d9c2ff', PURPLE, '#6a34c0']),
               stroke='#4a1d7a', stroke_width=4.5, stroke_linejoin='round')
      svg.path('M84 86 C116 88 140 102 128 128 C116 146 92 128 82 92 Z', fill=svg.lin(['#ffb3d4', PINK, '#c2306e']),
               stroke='#8a1f58', stroke_width=4.5, stroke_linejoin='round')
      svg.circle(122, 52, 11, fill=WHITE, fill_opacity=0.85)
      svg.circle(122, 52, 5, fill=GOLD)
      svg.circle(112, 114, 7, fill=WHITE, fill_opacity=0.8)
  svg.path(ellipse_path(80, 84, 8, 34), fill=svg.lin(['#7a4aa8', '#3a1d5c']), stroke='#2a0f3a', stroke_width=3)
  svg.path('M76 52 Q66 30 58 26 M84 52 Q94 30 102 26', fill='none', stroke='#3a1d5c', stroke_width=3.5,
           stroke_linecap='round')
  svg.circle(58, 26, 4.5, fill=GOLD)
  svg.circle(102, 26, 4.5, fill=GOLD)


@art('framework/target_3.svg', 160, 160)
def target_star(svg):
  svg.circle(80, 82, 74, fill=svg.rad([(0, '#fff3b0', 0.8), (1, '#fff3b0', 0)]))
  star(svg, 80, 84, 64, GOLD, sw=5, inner=0.48)
  svg.ellipse(64, 88, 5, 7, fill='#5b2270')
  svg.ellipse(96, 88, 5, 7, fill='#5b2270')
  svg.circle(62, 85, 2, fill=WHITE)
  svg.circle(94, 85, 2, fill=WHITE)
  svg.path('M70 102 Q80 110 90 102', fill='none', stroke='#5b2270', stroke_width=4, stroke_linecap='round')
  svg.ellipse(56, 100, 6, 4, fill='#ff7ab8', fill_opacity=0.6)
  svg.ellipse(104, 100, 6, 4, fill='#ff7ab8', fill_opacity=0.6)
  for x, y, r in ((20, 24, 10), (140, 30, 8), (138, 140, 9)):
    svg.path(sparkle_path(x, y, r), fill=WHITE)


# ---------------------------------------------------------------- offers

def glow_disc(svg, c1, c2):
  svg.circle(100, 100, 96, fill=svg.rad([(0, lighter(c1, 0.5)), (0.7, c1), (1, c2)], 0.5, 0.4, 0.6),
             stroke=outline_of(c2), stroke_width=5)
  for k in range(12):
    a = k * 30
    p1, p2 = polar(100, 100, 90, a - 5), polar(100, 100, 90, a + 5)
    svg.path('M100 100 L%s %s L%s %s Z' % tuple(num(v) for v in p1 + p2), fill=WHITE, fill_opacity=0.14)


@art('framework/offer_coins.svg', 200, 200)
def offer_coins(svg):
  glow_disc(svg, '#ffe48a', '#ff9f43')
  for x, y in ((64, 142), (136, 146), (100, 150)):
    for k in range(3):
      svg.ellipse(x, y - k * 12, 30, 12, fill='#f6a917', stroke='#a35c07', stroke_width=3.5)
      svg.ellipse(x, y - k * 12 - 3, 26, 8, fill='#ffd45e')
  coin(svg, 100, 86, 46)
  for x, y, r in ((40, 56, 10), (160, 60, 9)):
    sparkle(svg, x, y, r)


@art('framework/offer_revive.svg', 200, 200)
def offer_revive(svg):
  glow_disc(svg, '#ffc2dc', '#ff5f8f')
  for side in (-1, 1):
    t = None if side > 0 else 'translate(200 0) scale(-1 1)'
    with svg.g(t):
      svg.path('M140 84 C164 60 190 64 190 76 C180 80 178 86 186 90 C174 96 172 100 178 106 C162 112 150 108 140 104 Z',
               fill=WHITE, stroke='#a98bb5', stroke_width=4, stroke_linejoin='round')
  svg.path(heart_path(100, 104, 54), fill=svg.lin(['#ff9fc0', '#ff3f6f', '#c2184a']), stroke='#8a1036', stroke_width=6)
  svg.path('M100 76 V126 M75 101 H125', stroke=WHITE, stroke_width=14, stroke_linecap='round')
  svg.ellipse(72, 74, 12, 7, fill=WHITE, fill_opacity=0.6, transform='rotate(-35 72 74)')


@art('framework/offer_skip.svg', 200, 200)
def offer_skip(svg):
  glow_disc(svg, '#b8f0ff', '#38bfd3')
  for dx in (-26, 22):
    svg.path(play_triangle(100 + dx, 100, 34), fill=WHITE, stroke='#1f7f8f', stroke_width=6, stroke_linejoin='round')
  svg.path(round_rect_path(142, 66, 16, 68, 6), fill=WHITE, stroke='#1f7f8f', stroke_width=6)


# ---------------------------------------------------------------- store goods

@art('framework/store_1.svg', 200, 200)
def store_gems(svg):
  svg.ellipse(100, 178, 70, 12, fill=PLUM, fill_opacity=0.2)
  sack = 'M60 70 Q100 82 140 70 Q178 120 160 162 Q100 186 40 162 Q22 120 60 70 Z'
  svg.path(sack, **paint(svg, '#b07cf7', 5))
  svg.path('M56 64 Q100 80 144 64 L138 78 Q100 92 62 78 Z', **flat(GOLD, 4))
  for x, y, c, s in ((76, 54, '#5fd6ff', 1.0), (104, 44, '#ff6fae', 1.2), (130, 56, '#6fe3c4', 0.9)):
    gem(svg, x, y, s, c)
  gem(svg, 100, 128, 1.3, '#ff6fae')
  svg.path('M56 110 Q60 140 72 156', fill='none', stroke=WHITE, stroke_width=6, stroke_opacity=0.35,
           stroke_linecap='round')


def gem(svg, cx, cy, s, c):
  p = [(cx - 22 * s, cy - 6 * s), (cx - 12 * s, cy - 18 * s), (cx + 12 * s, cy - 18 * s), (cx + 22 * s, cy - 6 * s),
       (cx, cy + 22 * s)]
  svg.path(poly_path(p), fill=svg.lin([lighter(c, 0.5), c, darker(c, 0.2)]), stroke=outline_of(c), stroke_width=3.5,
           stroke_linejoin='round')
  svg.path(poly_path([(cx - 22 * s, cy - 6 * s), (cx + 22 * s, cy - 6 * s)], False), stroke=outline_of(c),
           stroke_width=2)
  svg.path(poly_path([(cx - 8 * s, cy - 6 * s), (cx, cy + 22 * s), (cx + 8 * s, cy - 6 * s)], False), fill='none',
           stroke=outline_of(c), stroke_width=2, stroke_opacity=0.6)
  svg.path(poly_path([(cx - 12 * s, cy - 18 * s), (cx - 4 * s, cy - 6 * s), (cx - 16 * s, cy - 6 * s)]), fill=WHITE,
           fill_opacity=0.6)


@art('framework/store_2.svg', 200, 200)
def store_hat(svg):
  svg.ellipse(100, 176, 80, 12, fill=PLUM, fill_opacity=0.2)
  svg.path(ellipse_path(100, 126, 90, 36), **paint(svg, '#ffd98a', 5, 0.3, 0.1))
  svg.path('M54 122 C54 60 146 60 146 122 Q100 138 54 122 Z', **paint(svg, '#ffcf6a', 5))
  svg.path('M55 108 Q100 124 145 108 L146 122 Q100 138 54 122 Z', **flat('#ff6fae', 4))
  for k in range(5):
    x, y = polar(132, 112, 9, k * 72 - 90)
    svg.circle(x, y, 8, fill=WHITE, stroke='#e0559a', stroke_width=2.5)
  svg.circle(132, 112, 5.5, fill=GOLD)
  for i in range(6):
    svg.path('M%d 80 Q%d 100 %d 110' % (66 + i * 14, 64 + i * 14, 62 + i * 15), fill='none', stroke='#d9a43a',
             stroke_width=2, stroke_opacity=0.6)
  svg.path('M68 84 Q80 70 100 68', fill='none', stroke=WHITE, stroke_width=5, stroke_opacity=0.5,
           stroke_linecap='round')


@art('framework/store_3.svg', 200, 200)
def store_perfume(svg):
  svg.ellipse(100, 182, 56, 9, fill=PLUM, fill_opacity=0.2)
  svg.path('M132 40 Q160 36 166 58', fill='none', stroke='#8e86a8', stroke_width=4)
  svg.circle(168, 66, 14, **paint(svg, '#ff6fae', 4))
  svg.path(round_rect_path(84, 30, 32, 26, 6), **paint(svg, GOLD, 4))
  svg.path('M116 38 H132', stroke=GOLD, stroke_width=6, stroke_linecap='round')
  svg.rect(90, 54, 20, 14, fill='#d9c2ff', stroke='#7a5aa8', stroke_width=3)
  body = round_poly([(52, 96), (74, 68), (126, 68), (148, 96), (148, 164), (134, 178), (66, 178), (52, 164)], 10)
  svg.path(body, fill='#eaf6ff', fill_opacity=0.9, stroke='#8e6ab8', stroke_width=5)
  svg.path(round_poly([(58, 110), (142, 110), (142, 162), (130, 172), (70, 172), (58, 162)], 8),
           fill=svg.lin(['#ffb3d4', '#ff6fae', '#d43c82']))
  svg.path('M66 82 L62 160', stroke=WHITE, stroke_width=7, stroke_opacity=0.7, stroke_linecap='round')
  svg.path(heart_path(100, 138, 16), fill=WHITE, fill_opacity=0.85)
  sparkle(svg, 150, 120, 10)


@art('framework/store_4.svg', 200, 200)
def store_handbag(svg):
  svg.ellipse(100, 180, 78, 11, fill=PLUM, fill_opacity=0.2)
  svg.path('M62 80 C62 20 138 20 138 80', fill='none', stroke='#8a2560', stroke_width=14, stroke_linecap='round')
  svg.path('M62 80 C62 20 138 20 138 80', fill='none', stroke='#ff8fbf', stroke_width=7, stroke_linecap='round')
  body = round_poly([(38, 76), (162, 76), (176, 172), (24, 172)], 16)
  svg.path(body, **paint(svg, '#ff4f93', 5))
  svg.path(round_poly([(38, 76), (162, 76), (166, 106), (34, 106)], 10), **paint(svg, '#e03c86', 4.5))
  svg.path(round_rect_path(86, 96, 28, 24, 6), **paint(svg, GOLD, 3.5))
  svg.circle(100, 108, 4, fill='#a35c07')
  svg.path('M44 120 L40 160', stroke=WHITE, stroke_width=6, stroke_opacity=0.35, stroke_linecap='round')
  for x in (58, 142):
    svg.circle(x, 82, 5, fill=GOLD, stroke='#a35c07', stroke_width=2)


@art('framework/lock_overlay.svg', 200, 200)
def lock_overlay(svg):
  svg.path(round_rect_path(4, 4, 192, 192, 40), fill=PLUM, fill_opacity=0.62, stroke='#2a0f3a', stroke_width=4,
           stroke_opacity=0.6)
  svg.circle(100, 104, 56, fill=WHITE, fill_opacity=0.12)
  padlock(svg, 100, 106, 44, sw=5)
