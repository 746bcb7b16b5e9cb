"""People: one parametric head-and-shoulders drawing behind avatars, rival models, the opponent search,
the framework's portraits and its full-figure characters."""
import math

from registry import art
from svg import darker, lighter, mix, outline_of, num, polar, round_rect_path, smooth_closed
from style import (PINK, PURPLE, GREEN, GOLD, CORAL, WHITE, PLUM, VIOLET, MINT, TEAL, SKY, paint, flat, sparkle,
                   heart_path, ellipse_path, round_poly, star)

SKIN = ['#ffe3d3', '#f9cfb2', '#eab48c', '#cf8e62', '#a8673f', '#7c4a2d']
HAIR = {'black': '#2f2235', 'dark': '#4a2c23', 'brown': '#8a5233', 'auburn': '#a8432c', 'blonde': '#f2c46b',
        'ginger': '#d9743a', 'lilac': '#b48ef0', 'pink': '#ff8cc0', 'teal': '#3fb7b0', 'plum': '#6b2f6e'}


class Look:
  def __init__(self, skin=0, hair='brown', style='long', eyes='#7a4a2a', lips='#ff5f8f', boy=False, acc=(),
               top=PINK, neck='round', shadow=None, lashes=True, freckles=False):
    self.skin = SKIN[skin] if isinstance(skin, int) else skin
    self.hair = HAIR.get(hair, hair)
    self.style, self.eyes, self.lips, self.boy = style, eyes, lips, boy
    self.acc = acc if isinstance(acc, (list, tuple)) else (acc,)
    self.top, self.neck, self.shadow = top, neck, shadow
    self.lashes = lashes and not boy
    self.freckles = freckles


HEAD = [(128, 50), (166, 60), (184, 96), (183, 132), (168, 162), (148, 180), (128, 185), (108, 180), (88, 162),
        (73, 132), (72, 96), (90, 60)]


def hair_paint(svg, L, sw=4.5):
  return dict(fill=svg.lin([lighter(L.hair, 0.28), L.hair, darker(L.hair, 0.12)]), stroke=outline_of(L.hair),
              stroke_width=sw, stroke_linejoin='round')


def strand(svg, L, d, w=3, op=0.45):
  svg.path(d, fill='none', stroke=outline_of(L.hair), stroke_width=w, stroke_opacity=op, stroke_linecap='round')


def shine_hair(svg, L, d):
  svg.path(d, fill=lighter(L.hair, 0.55), fill_opacity=0.6)


def curls(svg, L, circles, sw=4.5):
  """A mass of curls: outline all circles, then fill them, so they read as one shape."""
  for x, y, r in circles:
    svg.circle(x, y, r, fill=outline_of(L.hair), stroke=outline_of(L.hair), stroke_width=sw)
  g = svg.lin([lighter(L.hair, 0.25), L.hair, darker(L.hair, 0.1)])
  for x, y, r in circles:
    svg.circle(x, y, r, fill=g)
  for x, y, r in circles[::2]:
    svg.path('M%s %s A%s %s 0 0 1 %s %s' % tuple(num(v) for v in (x - r * 0.5, y - r * 0.1, r * 0.55, r * 0.55,
                                                                  x + r * 0.1, y - r * 0.55)),
             fill='none', stroke=lighter(L.hair, 0.5), stroke_width=2.5, stroke_opacity=0.6, stroke_linecap='round')


# ---------------------------------------------------------------- hair styles: back layer, front layer

def hair_back(svg, L):
  s = L.style
  if s in ('long', 'wavy'):
    if s == 'long':
      d = ('M128 34 C68 34 54 80 58 122 C62 170 48 214 42 256 Q52 270 68 262 L188 262 Q204 270 214 256 '
           'C208 214 194 170 198 122 C202 80 188 34 128 34 Z')
    else:
      d = ('M128 34 C68 34 54 80 58 120 C60 150 44 166 54 186 C62 202 42 220 52 256 Q62 270 76 262 L180 262 '
           'Q194 270 204 256 C214 220 194 202 202 186 '
           'C212 166 196 150 198 120 C202 80 188 34 128 34 Z')
    svg.path(d, **hair_paint(svg, L))
    strand(svg, L, 'M70 150 Q64 200 60 250')
    strand(svg, L, 'M186 150 Q192 200 196 250')
  elif s == 'bob':
    d = ('M128 38 C74 38 60 80 62 120 C64 150 56 174 66 184 Q96 192 128 188 Q160 192 190 184 C200 174 192 150 '
         '194 120 C196 80 182 38 128 38 Z')
    svg.path(d, **hair_paint(svg, L))
  elif s == 'puffs':
    curls(svg, L, [(68, 56, 30), (52, 74, 20), (78, 34, 20), (188, 56, 30), (204, 74, 20), (178, 34, 20)])
    svg.path('M128 42 C80 42 66 80 70 120 L186 120 C190 80 176 42 128 42 Z', **hair_paint(svg, L))
  elif s == 'ponytail':
    svg.path('M176 76 C214 80 226 130 214 180 C206 214 214 236 222 252 C196 246 184 214 186 180 C188 150 184 112 '
             '166 92 Z',
             **hair_paint(svg, L))
    strand(svg, L, 'M196 110 Q206 160 202 220')
    svg.path('M128 40 C80 40 66 80 70 122 L186 122 C190 80 176 40 128 40 Z', **hair_paint(svg, L))
    svg.ellipse(180, 84, 9, 12, **flat(PINK, 3.5))
  elif s == 'bun':
    svg.circle(128, 36, 30, **hair_paint(svg, L))
    strand(svg, L, 'M108 30 Q128 14 150 34')
    strand(svg, L, 'M112 46 Q128 30 146 48')
    svg.path('M128 44 C80 44 66 82 70 124 L186 124 C190 82 176 44 128 44 Z', **hair_paint(svg, L))
  elif s == 'curly':
    ring = []
    for i in range(13):
      a = 150 + i * 20
      x, y = polar(128, 116, 70, a)
      ring.append((x, y, 24 if i % 2 else 28))
    ring += [(62, 160, 22), (194, 160, 22), (70, 188, 18), (186, 188, 18)]
    curls(svg, L, ring)
  elif s == 'braids':
    svg.path('M128 40 C80 40 66 80 70 124 L186 124 C190 80 176 40 128 40 Z', **hair_paint(svg, L))
    for side in (-1, 1):
      x0 = 128 + side * 60
      for i in range(6):
        y = 140 + i * 19
        x = x0 + side * (2 + i * 1.5)
        svg.path(ellipse_path(x, y, 12 - i * 0.6, 12, side * 18), **hair_paint(svg, L, 3.5))
        strand(svg, L, 'M%s %s Q%s %s %s %s' % tuple(num(v) for v in (x - 8, y - 4, x, y + 2, x + 8, y - 4)), 2)
      svg.rect(x0 + side * 11 - 8, 250, 16, 6, rx=3, fill=PINK)
  elif s in ('short', 'side', 'quiff'):
    svg.path('M128 38 C78 38 64 78 68 124 L188 124 C192 78 178 38 128 38 Z', **hair_paint(svg, L))
  elif s == 'curlyshort':
    ring = []
    for i in range(11):
      a = 170 + i * 20
      x, y = polar(128, 112, 60, a)
      ring.append((x, y, 18 if i % 2 else 21))
    curls(svg, L, ring)


def hair_front(svg, L):
  s = L.style
  if s == 'long':
    d = ('M70 124 C58 62 96 38 130 40 C172 42 196 70 186 124 C180 100 170 86 156 76 C134 92 100 98 82 104 '
         'C76 108 72 116 70 124 Z')
    svg.path(d, **hair_paint(svg, L))
    strand(svg, L, 'M104 52 Q128 46 150 66')
    shine_hair(svg, L, 'M96 56 Q122 42 150 52 Q124 50 100 64 Z')
  elif s == 'wavy':
    d = ('M70 124 C60 64 92 40 128 40 C164 40 196 64 186 124 C182 96 160 78 140 70 Q128 64 116 70 C96 78 74 96 '
         '70 124 Z')
    svg.path(d, **hair_paint(svg, L))
    strand(svg, L, 'M128 42 V66')
    shine_hair(svg, L, 'M94 60 Q110 46 124 46 Q108 54 98 70 Z')
    shine_hair(svg, L, 'M162 60 Q150 48 136 46 Q152 56 160 72 Z')
  elif s == 'bob':
    d = ('M64 126 C56 64 92 42 128 42 C164 42 200 64 192 126 C188 108 186 96 180 90 Q168 96 154 90 Q140 98 128 92 '
         'Q114 98 100 90 Q88 96 76 90 C70 96 68 108 64 126 Z')
    svg.path(d, **hair_paint(svg, L))
    shine_hair(svg, L, 'M92 58 Q128 44 164 58 Q128 52 96 66 Z')
  elif s in ('puffs', 'bun', 'ponytail', 'braids'):
    d = ('M70 122 C62 66 94 44 128 44 C162 44 194 66 186 122 C182 96 170 80 150 74 Q136 70 128 78 Q120 70 106 74 '
         'C86 80 74 96 70 122 Z')
    svg.path(d, **hair_paint(svg, L))
    strand(svg, L, 'M128 46 V76')
    shine_hair(svg, L, 'M92 64 Q106 50 122 48 Q106 58 96 74 Z')
  elif s == 'curly':
    curls(svg, L, [(84, 74, 20), (106, 62, 20), (130, 58, 21), (154, 62, 20), (174, 76, 19), (72, 96, 15),
                   (186, 98, 14)])
  elif s == 'curlyshort':
    curls(svg, L, [(88, 72, 17), (108, 62, 18), (130, 58, 18), (152, 62, 18), (170, 74, 16)])
  elif s == 'short':
    d = ('M70 120 C60 64 92 38 128 38 C168 38 196 62 186 120 C184 104 180 94 174 88 L164 96 L156 82 L140 94 '
         'L128 80 L114 94 L100 82 L90 96 L82 88 C76 94 72 104 70 120 Z')
    svg.path(d, **hair_paint(svg, L))
    shine_hair(svg, L, 'M100 54 Q128 42 156 54 Q128 50 104 62 Z')
  elif s == 'side':
    d = ('M70 122 C58 64 92 36 130 36 C170 38 198 64 186 122 C182 104 178 94 172 86 C150 96 118 96 96 84 '
         'C84 92 74 104 70 122 Z')
    svg.path(d, **hair_paint(svg, L))
    strand(svg, L, 'M96 56 Q130 56 168 72')
    shine_hair(svg, L, 'M110 48 Q140 42 168 58 Q140 52 114 58 Z')
  elif s == 'quiff':
    d = ('M70 122 C60 70 80 40 112 30 C130 24 158 28 170 40 C190 56 196 90 186 122 C182 100 176 92 168 86 '
         'C150 84 130 80 112 74 C96 82 78 98 70 122 Z')
    svg.path(d, **hair_paint(svg, L))
    strand(svg, L, 'M104 40 Q134 36 162 56')
    shine_hair(svg, L, 'M112 36 Q138 30 158 42 Q136 40 116 44 Z')


# ---------------------------------------------------------------- face

def eye(svg, L, x, y, side):
  svg.ellipse(x, y, 12.5, 14, fill=WHITE, stroke=outline_of(L.skin), stroke_width=1.5, stroke_opacity=0.5)
  svg.ellipse(x, y + 1.5, 10.5, 12.5,
              fill=svg.rad([(0, lighter(L.eyes, 0.35)), (0.65, L.eyes), (1, darker(L.eyes, 0.4))],
                                                   0.5, 0.62, 0.6))
  svg.ellipse(x, y + 2, 5.5, 6.5, fill='#22121c')
  svg.circle(x - 4, y - 4, 4.2, fill=WHITE)
  svg.circle(x + 4, y + 6, 2, fill=WHITE, fill_opacity=0.8)
  lash = '#2c1420'
  if L.shadow:
    svg.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(num(v) for v in (
        x - 17, y - 4, x, y - 36, x + 17, y - 5, x, y - 21, x - 17, y - 4)),
        fill=svg.lin([(0, lighter(L.shadow, 0.3), 0.9), (1, L.shadow, 0.9)]))
  svg.path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (x - 14, y - 4, x, y - 21, x + 14, y - 5)), fill='none',
           stroke=lash, stroke_width=4.5 if L.lashes else 3.5, stroke_linecap='round')
  if L.lashes:
    ox = x + side * 13
    svg.path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (ox, y - 6, ox + side * 5, y - 9, ox + side * 8, y - 14)),
             fill='none', stroke=lash, stroke_width=3.5, stroke_linecap='round')
    svg.path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (ox - side * 5, y - 11, ox, y - 15, ox + side * 2, y - 19)),
             fill='none', stroke=lash, stroke_width=3, stroke_linecap='round')


def face(svg, L):
  sk = L.skin
  ol = outline_of(sk)
  for x in (73, 183):
    svg.ellipse(x, 126, 10, 14, fill=svg.lin([lighter(sk, 0.15), darker(sk, 0.06)]), stroke=ol, stroke_width=4)
  svg.path(smooth_closed(HEAD),
           fill=svg.rad([(0, lighter(sk, 0.22)), (0.7, sk), (1, darker(sk, 0.06))], 0.5, 0.4, 0.65),
           stroke=ol, stroke_width=4.5)
  eye(svg, L, 104, 124, -1)
  eye(svg, L, 152, 124, 1)
  brow = darker(L.hair, 0.15) if L.hair not in ('#f2c46b',) else '#b4844a'
  bw = 5 if L.boy else 4
  for x, s in ((104, -1), (152, 1)):
    svg.path('M%s 99 Q%s 91 %s 97' % (num(x - s * 13), num(x + s * 1), num(x + s * 13)), fill='none', stroke=brow,
             stroke_width=bw, stroke_linecap='round')
  svg.path('M126 138 Q131 146 125 150', fill='none', stroke=ol, stroke_width=3, stroke_linecap='round',
           stroke_opacity=0.7)
  for x in (90, 166):
    svg.ellipse(x, 150, 12, 7, fill='#ff7aa0', fill_opacity=0.3 if not L.boy else 0.18)
  if L.freckles:
    for x, y in ((86, 142), (92, 146), (82, 148), (164, 142), (170, 146), (160, 148)):
      svg.circle(x, y, 1.6, fill=darker(sk, 0.3), fill_opacity=0.7)
  if L.boy:
    svg.path('M114 160 Q128 170 142 160', fill='none', stroke=mix(ol, '#c04060', 0.4), stroke_width=4,
             stroke_linecap='round')
  else:
    svg.path('M113 159 Q128 174 143 159 Q128 165 113 159 Z', fill=L.lips, stroke=darker(L.lips, 0.3), stroke_width=2.5,
             stroke_linejoin='round')
    svg.ellipse(124, 163, 4, 1.6, fill=WHITE, fill_opacity=0.5)


def bust(svg, L):
  sk = L.skin
  svg.path('M110 160 H146 V212 H110 Z', fill=darker(sk, 0.1), stroke=outline_of(sk), stroke_width=4)
  svg.path('M110 176 Q128 190 146 176 V186 Q128 198 110 186 Z', fill=darker(sk, 0.2), fill_opacity=0.5)
  top = L.top
  sh = 'M20 262 C22 226 52 206 98 200 L158 200 C204 206 234 226 236 262 Z'
  if L.neck == 'off':
    svg.path('M22 262 C24 226 52 206 98 200 L158 200 C204 206 232 226 234 262 Z', fill=sk, stroke=outline_of(sk),
             stroke_width=4)
    svg.path('M26 222 Q128 194 230 222 L236 262 H20 Z', **paint(svg, top, 4.5))
    svg.path('M28 220 Q128 192 228 220', fill='none', stroke=WHITE, stroke_width=5, stroke_opacity=0.6)
    return
  svg.path(sh, **paint(svg, top, 4.5, 0.3, 0.1))
  if L.neck == 'v':
    svg.path('M106 200 L128 236 L150 200 Z', fill=darker(sk, 0.05), stroke=outline_of(top), stroke_width=4,
             stroke_linejoin='round')
  elif L.neck == 'collar':
    svg.path('M108 200 Q128 214 148 200 Z', fill=darker(sk, 0.08))
    for s in (-1, 1):
      svg.path('M128 214 L%s 196 L%s 226 Z' % (num(128 + s * 26), num(128 + s * 14)), **flat(WHITE, 3.5))
    for y in (232, 250):
      svg.circle(128, y, 3.5, fill=darker(top, 0.3))
  elif L.neck == 'hoodie':
    svg.path('M92 204 Q128 236 164 204 Q168 226 128 240 Q88 226 92 204 Z', **paint(svg, darker(top, 0.08), 4))
    for x in (118, 138):
      svg.path('M%d 230 V252' % x, stroke=WHITE, stroke_width=3.5, stroke_linecap='round')
  else:
    svg.path('M104 200 Q128 226 152 200 Z', fill=darker(sk, 0.05), stroke=outline_of(top), stroke_width=4)
  svg.path('M40 236 Q60 214 96 206', fill='none', stroke=WHITE, stroke_width=5, stroke_opacity=0.35,
           stroke_linecap='round')


def accessories(svg, L):
  for a in L.acc:
    if a == 'bow':
      cx, cy = 166, 60
      for s in (-1, 1):
        svg.path('M%s %s L%s %s Q%s %s %s %s Z' % tuple(num(v) for v in (
            cx, cy, cx + s * 22, cy - 14, cx + s * 26, cy, cx + s * 22, cy + 14)), **paint(svg, PINK, 3.5))
      svg.circle(cx, cy, 7, **flat('#ff7cb4', 3.5))
    elif a == 'headband':
      svg.path('M74 102 C70 58 100 44 128 44 C156 44 186 58 182 102', fill='none', stroke=outline_of(PURPLE),
               stroke_width=13, stroke_linecap='round')
      svg.path('M74 102 C70 58 100 44 128 44 C156 44 186 58 182 102', fill='none', stroke=PURPLE, stroke_width=7,
               stroke_linecap='round')
      svg.path('M86 70 Q104 52 124 50', fill='none', stroke=WHITE, stroke_width=2.5, stroke_opacity=0.6,
               stroke_linecap='round')
    elif a == 'hoops':
      for x in (72, 184):
        svg.circle(x, 150, 10, fill='none', stroke=outline_of(GOLD), stroke_width=6)
        svg.circle(x, 150, 10, fill='none', stroke=GOLD, stroke_width=3)
    elif a == 'studs':
      for x in (71, 185):
        svg.circle(x, 140, 5, fill=WHITE, stroke='#a98bb5', stroke_width=2)
    elif a == 'drops':
      for x in (72, 184):
        svg.circle(x, 140, 4, fill=GOLD, stroke=outline_of(GOLD), stroke_width=2)
        svg.path('M%s 144 Q%s 158 %s 160 Q%s 158 %s 144 Z' % (num(x), num(x + 8), num(x), num(x - 8), num(x)),
                 fill=PURPLE, stroke=outline_of(PURPLE), stroke_width=2)
    elif a == 'glasses':
      for x in (104, 152):
        svg.circle(x, 124, 20, fill=WHITE, fill_opacity=0.15, stroke='#3b2a5c', stroke_width=5)
      svg.path('M124 122 Q128 118 132 122', fill='none', stroke='#3b2a5c', stroke_width=4)
      svg.path('M84 120 L74 116 M172 120 L182 116', stroke='#3b2a5c', stroke_width=4, stroke_linecap='round')
    elif a == 'flower':
      cx, cy = 80, 70
      for k in range(5):
        x, y = polar(cx, cy, 10, k * 72 - 90)
        svg.circle(x, y, 9, fill=svg.lin(['#fff0f6', '#ffb3d4']), stroke='#e0559a', stroke_width=2.5)
      svg.circle(cx, cy, 6, fill=GOLD, stroke=outline_of(GOLD), stroke_width=2)
    elif a == 'tiara':
      pts_ = [(96, 62), (104, 46), (114, 56), (128, 32), (142, 56), (152, 46), (160, 62)]
      svg.path(round_poly(pts_ + [(150, 66), (128, 60), (106, 66)], 2), **paint(svg, GOLD, 3))
      svg.circle(128, 46, 5, fill=PINK, stroke=outline_of(PINK), stroke_width=2)
      for x, y in ((104, 52), (152, 52)):
        svg.circle(x, y, 3, fill=MINT)
    elif a == 'star_clip':
      star(svg, 172, 70, 14, GOLD, sw=3)
    elif a == 'pendant':
      svg.path('M104 204 Q128 232 152 204', fill='none', stroke=GOLD, stroke_width=3)
      svg.path(heart_path(128, 226, 8), fill=PINK, stroke=outline_of(PINK), stroke_width=2)
    elif a == 'pearls':
      for i in range(9):
        t = i / 8
        x = 102 + t * 52
        y = 206 + math.sin(t * math.pi) * 22
        svg.circle(x, y, 4.5, fill=WHITE, stroke='#b49ac4', stroke_width=1.5)
    elif a == 'beret':
      svg.path('M66 74 C70 40 110 26 140 30 C176 34 196 54 190 72 C170 64 100 62 66 74 Z', **paint(svg, CORAL, 4))
      svg.circle(146, 30, 6, **flat(CORAL, 3))


def portrait(svg, L, bust_=True):
  """Head (and shoulders) of a person, drawn in a 256 x 256 box."""
  hair_back(svg, L)
  if bust_:
    bust(svg, L)
  face(svg, L)
  hair_front(svg, L)
  accessories(svg, L)


# ---------------------------------------------------------------- backdrops and frames

def backdrop(svg, x, y, w, h, c1, c2, rays=True, dots=True):
  svg.rect(x, y, w, h, fill=svg.rad([(0, lighter(c1, 0.55)), (0.6, c1), (1, c2)], 0.5, 0.42, 0.75))
  cx, cy = x + w / 2, y + h * 0.42
  if rays:
    for k in range(12):
      a0 = k * 30
      p1 = polar(cx, cy, w, a0)
      p2 = polar(cx, cy, w, a0 + 12)
      svg.path('M%s %s L%s %s L%s %s Z' % tuple(num(v) for v in (cx, cy, p1[0], p1[1], p2[0], p2[1])), fill=WHITE,
               fill_opacity=0.1)
  if dots:
    for i, (fx, fy, r) in enumerate(((0.12, 0.2, 0.05), (0.86, 0.16, 0.035), (0.9, 0.55, 0.05), (0.1, 0.6, 0.03),
                                     (0.2, 0.86, 0.04), (0.8, 0.86, 0.03))):
      svg.circle(x + fx * w, y + fy * h, r * w, fill=WHITE, fill_opacity=0.22)


AVATARS = [
    (Look(0, 'brown', 'long', '#5a8a3a', acc=('bow',), top=PINK), ('#e6d2ff', '#b48ef0')),
    (Look(2, 'black', 'short', '#4a2a1a', boy=True, top=TEAL, neck='collar'), ('#c8ecff', '#6fb6e8')),
    (Look(5, 'black', 'puffs', '#4a2616', acc=('hoops',), top=CORAL), ('#ffe2c8', '#ffaa7a')),
    (Look(1, 'blonde', 'ponytail', '#3a7ac0', acc=('headband',), top=MINT), ('#ffd6ea', '#ff8cc0')),
    (Look(4, 'black', 'curlyshort', '#3a1d10', boy=True, top=PURPLE, neck='hoodie'), ('#d4f7e8', '#63cfa8')),
    (Look(3, 'dark', 'bun', '#4a2a1a', acc=('flower', 'studs'), top=VIOLET, neck='v'), ('#ffd2d8', '#ff8a9a')),
    (Look(0, 'ginger', 'side', '#3f8a5a', boy=True, acc=('glasses',), top='#5b6fd6', freckles=True),
     ('#fff0b8', '#ffc94a')),
    (Look(3, 'dark', 'braids', '#4a2a1a', acc=('star_clip',), top=GOLD), ('#e0d0ff', '#8e6ad8')),
]


def round_frame(svg, cx, cy, r, ring=WHITE, edge='#a04d9a'):
  svg.circle(cx, cy, r - 4, fill='none', stroke=ring, stroke_width=8)
  svg.circle(cx, cy, r - 1.5, fill='none', stroke=edge, stroke_width=3)
  svg.circle(cx, cy, r - 8.5, fill='none', stroke=edge, stroke_width=1.5, stroke_opacity=0.5)


def avatar(svg, i):
  L, (c1, c2) = AVATARS[i]
  with svg.clip_circle(128, 128, 124):
    backdrop(svg, 0, 0, 256, 256, c1, c2, rays=False)
    with svg.at(128 - 128 * 0.9, 30, 0.9):
      portrait(svg, L)
  round_frame(svg, 128, 128, 127)


for _i in range(8):
  art('avatars/avatar_%02d.svg' % (_i + 1), 256, 256)(lambda svg, i=_i: avatar(svg, i))


# ---------------------------------------------------------------- rival models

RIVALS = [
    (Look(1, 'auburn', 'wavy', '#2f7a5a', lips='#e0245e', shadow='#c68cff', acc=('drops',), top='#e0245e', neck='off'),
     ('#ffd0e4', '#ff5fa2')),
    (Look(4, 'black', 'bun', '#3a1d10', lips='#c2185b', shadow='#ffb347', acc=('tiara', 'pearls'), top=GOLD,
          neck='off'), ('#ffe9b0', '#f5a623')),
    (Look(0, 'blonde', 'bob', '#3a6fd0', lips='#ff4f7b', shadow='#7fd0ff', acc=('studs',), top=SKY, neck='v'),
     ('#d8f0ff', '#5fa8e8')),
    (Look(5, 'black', 'curly', '#3a1d10', lips='#b0306a', shadow='#ff7ab8', acc=('hoops',), top=PURPLE),
     ('#eadcff', '#9b5cf0')),
    (Look(2, 'dark', 'long', '#4a2a1a', lips='#ff3f6f', shadow='#b06cff', acc=('flower', 'pendant'), top=CORAL,
          neck='v'), ('#ffe0d2', '#ff8a6b')),
    (Look(1, 'pink', 'ponytail', '#6a3fb0', lips='#ff5fa2', shadow='#ff9fd0', acc=('star_clip', 'studs'), top=MINT),
     ('#d6fff2', '#3fcfa8')),
    (Look(3, 'plum', 'braids', '#4a2a1a', lips='#d6336c', shadow='#ffc94a', acc=('drops',), top=VIOLET),
     ('#f0d8ff', '#7b3fd6')),
    (Look(0, 'dark', 'puffs', '#3f8a5a', lips='#ff6f91', shadow='#6fe3c4', acc=('hoops',), top=PINK, freckles=True),
     ('#ffe0ee', '#ff7ab8')),
    (Look(4, 'lilac', 'long', '#4a2616', lips='#9c2a6a', shadow='#ff8fbf', acc=('tiara',), top='#3b2a7c', neck='off'),
     ('#d8d0ff', '#4a3aa8')),
    (Look(2, 'black', 'bob', '#2a1a10', lips='#e0245e', shadow='#ff5f5f', acc=('beret', 'pearls'), top=WHITE,
          neck='v'), ('#ffe8e0', '#ff9a8a')),
]


def square_frame(svg, w, h, r, ring=WHITE, edge='#a04d9a', gold=False):
  if gold:
    svg.path(round_rect_path(4, 4, w - 8, h - 8, r - 3), fill='none', stroke=svg.lin([GOLD, '#ff9f43']), stroke_width=8)
  else:
    svg.path(round_rect_path(4, 4, w - 8, h - 8, r - 3), fill='none', stroke=ring, stroke_width=8)
  svg.path(round_rect_path(1.5, 1.5, w - 3, h - 3, r), fill='none', stroke=edge, stroke_width=3)
  svg.path(round_rect_path(8.5, 8.5, w - 17, h - 17, r - 7), fill='none', stroke=edge, stroke_width=1.5,
           stroke_opacity=0.5)


def opponent(svg, i):
  L, (c1, c2) = RIVALS[i]
  with svg.clip_round_rect(2, 2, 296, 296, 40):
    backdrop(svg, 0, 0, 300, 300, c1, c2)
    with svg.at(150 - 128 * 1.08, 34, 1.08):
      portrait(svg, L)
  square_frame(svg, 300, 300, 42, gold=True, edge='#b5561f')


for _i in range(10):
  art('opponents/opponent_%02d.svg' % (_i + 1), 300, 300)(lambda svg, i=_i: opponent(svg, i))


# The rival's portrait beside the rival on stage: the show scenes draw the figure's own head
# between this backdrop and this frame (the frame's ring covers the corners of the head's mask).
@art('opponents/portrait_back.svg', 300, 300)
def portrait_back(svg):
  with svg.clip_round_rect(2, 2, 296, 296, 40):
    backdrop(svg, 0, 0, 300, 300, '#d8f0ff', '#5fa8e8')


@art('opponents/portrait_frame.svg', 300, 300)
def portrait_frame(svg):
  square_frame(svg, 300, 300, 42, gold=True, edge='#b5561f')


# ---------------------------------------------------------------- the opponent search

def silhouette(svg, style, color):
  """A person with a hair style, in one flat colour."""
  L = Look(0, 'brown', style, acc=())
  with svg.monochrome(color):
    portrait(svg, L)


def magnifier(svg, cx, cy, r, rot=0):
  with svg.at(cx, cy, 1, rot):
    svg.path('M%s 0 L%s 0' % (num(r * 0.95), num(r * 1.9)), stroke='#5b2270', stroke_width=r * 0.5,
             stroke_linecap='round')
    svg.path('M%s 0 L%s 0' % (num(r * 1.05), num(r * 1.8)), stroke=svg.lin(['#ffb3d4', PINK, '#c2407a']),
             stroke_width=r * 0.3, stroke_linecap='round')
    svg.circle(0, 0, r, fill=WHITE, fill_opacity=0.35, stroke='#5b2270', stroke_width=r * 0.32)
    svg.circle(0, 0, r, fill='none', stroke=svg.lin([GOLD_L2, GOLD, '#e08a10']), stroke_width=r * 0.18)
    svg.path('M%s %s A%s %s 0 0 1 %s %s' % tuple(num(v) for v in (-r * 0.55, -r * 0.1, r * 0.6, r * 0.6, -r * 0.05,
                                                                  -r * 0.6)),
             fill='none', stroke=WHITE, stroke_width=r * 0.12, stroke_linecap='round', stroke_opacity=0.9)


GOLD_L2 = '#ffe48a'

SEARCH = [('long', (-70, -40), -30), ('bun', (60, 30), 200), ('ponytail', (0, 0), 0), ('bob', (40, -60), 150)]


def search(svg, i):
  style, (mx, my), rot = SEARCH[i]
  found = i == 2
  with svg.clip_round_rect(2, 2, 296, 296, 40):
    if found:
      backdrop(svg, 0, 0, 300, 300, '#ffe48a', '#ff9f43')
      for k in range(16):
        p1, p2 = polar(150, 140, 260, k * 22.5), polar(150, 140, 260, k * 22.5 + 10)
        svg.path('M150 140 L%s %s L%s %s Z' % tuple(num(v) for v in p1 + p2), fill=WHITE, fill_opacity=0.28)
    else:
      backdrop(svg, 0, 0, 300, 300, '#b48ef0', '#4a2a8a', rays=False)
      for r in (60, 110, 160):
        svg.circle(150, 150, r, fill='none', stroke=WHITE, stroke_width=2.5, stroke_opacity=0.25,
                   stroke_dasharray='8 10')
    with svg.at(150 - 128 * 1.02, 40, 1.02):
      if found:
        with svg.g('translate(0 6)'):
          silhouette(svg, style, '#f0932a')
        silhouette(svg, style, '#ffffff')
      else:
        silhouette(svg, style, '#52307e')
  if found:
    svg.circle(228, 228, 40, fill=PLUM, fill_opacity=0.3)
    svg.circle(228, 224, 40, fill=svg.lin(['#7ee8a8', GREEN, '#23935a']), stroke=WHITE, stroke_width=6)
    svg.path('M208 226 L222 240 L250 208', fill='none', stroke=WHITE, stroke_width=11, stroke_linecap='round',
             stroke_linejoin='round')
    for x, y, r in ((46, 50, 16), (250, 60, 12), (60, 236, 10), (150, 26, 9)):
      sparkle(svg, x, y, r, WHITE)
    square_frame(svg, 300, 300, 42, gold=True, edge='#b5561f')
  else:
    magnifier(svg, 150 + mx, 150 + my, 44, rot)
    for x, y, r in ((40, 40, 8), (262, 250, 7)):
      sparkle(svg, x, y, r, WHITE, 0.7)
    square_frame(svg, 300, 300, 42, ring='#e6d6ff', edge='#5e2fa8')


for _i in range(4):
  art('search/search_%02d.svg' % (_i + 1), 300, 300)(lambda svg, i=_i: search(svg, i))
