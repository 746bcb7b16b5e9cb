"""The game's look: palette and the drawing recipes every picture shares.

Flat vector shapes with gentle top-to-bottom gradients, an outline in a darker tone of each fill,
a soft gloss on buttons and white "sticker" glyphs with a plum outline for the icons.
"""
import math

from svg import darker, lighter, outline_of, num, polar, star_points, round_rect_path

PINK = '#ff5fa2'
PINK_L = '#ffb3d4'
ROSE = '#ff8fbf'
PURPLE = '#9b5cf0'
VIOLET = '#7b3fd6'
LILAC = '#d9c2ff'
CORAL = '#ff8a6b'
PEACH = '#ffc3a6'
GOLD = '#ffc53d'
GOLD_L = '#ffe48a'
GREEN = '#3fcf80'
MINT = '#6fe3c4'
TEAL = '#38bfd3'
SKY = '#8fd6ff'
PLUM = '#4a1d5c'
INK = '#5b2270'
CREAM = '#fff5fa'
WHITE = '#ffffff'
SILVER = '#d8d4e6'
NIGHT = '#2b1a4f'


def grad(svg, base, top=0.35, bottom=0.08):
  """Vertical gradient from a lighter to a slightly darker tone of base."""
  return svg.lin([lighter(base, top), base, darker(base, bottom)] if bottom else [lighter(base, top), base])


def paint(svg, base, sw=4, top=0.35, bottom=0.08):
  """Fill and outline attributes for a shape of colour base."""
  return dict(fill=grad(svg, base, top, bottom), stroke=outline_of(base), stroke_width=sw, stroke_linejoin='round')


def flat(base, sw=4):
  return dict(fill=base, stroke=outline_of(base), stroke_width=sw, stroke_linejoin='round')


# ---------------------------------------------------------------- white glyphs (icons)

def glyph(svg, d, ink=INK, w=10, shade=True, evenodd=False, fill=None):
  """A filled glyph: soft drop shade, a plum outline outside the shape and a white face.

  d may be a list of paths: they are outlined together, so they read as one shape."""
  ds = d if isinstance(d, (list, tuple)) else [d]
  rule = 'evenodd' if evenodd else None
  if shade:
    with svg.g('translate(0 5)', opacity=0.25):
      for p in ds:
        svg.path(p, fill=ink, stroke=ink, stroke_width=w, stroke_linejoin='round', fill_rule=rule)
  for p in ds:
    svg.path(p, fill=ink, stroke=ink, stroke_width=w, stroke_linejoin='round', stroke_linecap='round', fill_rule=rule)
  face = fill or svg.lin([WHITE, WHITE, '#efe0fb'], 0, 0, 0, 1)
  for p in ds:
    svg.path(p, fill=face, fill_rule=rule)


def glyph_line(svg, d, w=14, ink=INK, o=5, shade=True, color=None, cap='round'):
  """A stroked glyph: the same path as a plum line with a white line on top (d may be a list)."""
  ds = d if isinstance(d, (list, tuple)) else [d]
  if shade:
    with svg.g('translate(0 5)', opacity=0.25):
      for p in ds:
        svg.path(p, fill='none', stroke=ink, stroke_width=w + 2 * o, stroke_linecap=cap, stroke_linejoin='round')
  for p in ds:
    svg.path(p, fill='none', stroke=ink, stroke_width=w + 2 * o, stroke_linecap=cap, stroke_linejoin='round')
  for p in ds:
    svg.path(p, fill='none', stroke=color or WHITE, stroke_width=w, stroke_linecap=cap, stroke_linejoin='round')


def ellipse_path(cx, cy, rx, ry, rot=0):
  a = math.radians(rot)
  ca, sa = math.cos(a), math.sin(a)
  p = (cx - rx * ca, cy - rx * sa)
  q = (cx + rx * ca, cy + rx * sa)
  return 'M%s %s A%s %s %s 1 0 %s %s A%s %s %s 1 0 %s %s Z' % tuple(num(v) for v in (
      p[0], p[1], rx, ry, rot, q[0], q[1], rx, ry, rot, p[0], p[1]))


def arc_path(cx, cy, r, a0, a1):
  """Circular arc from angle a0 to a1 (degrees, clockwise on screen when a1 > a0)."""
  p, q = polar(cx, cy, r, a0), polar(cx, cy, r, a1)
  large = 1 if abs(a1 - a0) > 180 else 0
  sweep = 1 if a1 > a0 else 0
  return 'M%s %s A%s %s 0 %d %d %s %s' % (num(p[0]), num(p[1]), num(r), num(r), large, sweep, num(q[0]), num(q[1]))


def dress_path(s=1.0, ox=0, oy=0):
  """A cocktail dress with straps, a sweetheart neckline and a scalloped flared skirt (128 box)."""
  pts_ = [(48, 12), (56, 12), (64, 26), (72, 12), (80, 12), (82, 34), (77, 52), (104, 102), (84, 108), (64, 110),
          (44, 108), (24, 102), (51, 52), (46, 34)]
  f = lambda x, y: (num(ox + x * s), num(oy + y * s))
  P = [f(x, y) for x, y in pts_]
  hem = ''
  # scalloped hem from the right to the left
  xs = [104, 84, 64, 44, 24]
  ys = [102, 108, 110, 108, 102]
  for i in range(4):
    mx, my = (xs[i] + xs[i + 1]) / 2, (ys[i] + ys[i + 1]) / 2 + 9
    hem += ' Q%s %s %s %s' % (f(mx, my) + f(xs[i + 1], ys[i + 1]))
  return ('M%s %s L%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s L%s %s' % (
      P[0] + P[1] + f(64, 34) + P[3] + P[4] + P[5] + f(82, 44) + P[6] + P[7])) + hem + (
      ' L%s %s Q%s %s %s %s Z' % (P[12] + f(46, 44) + P[13]))


def dress(svg, base=None, s=1.0, ox=0, oy=0, sw=4):
  """A coloured dress with a belt and folds."""
  base = base or PINK
  svg.path(dress_path(s, ox, oy), **paint(svg, base, sw * s, 0.4, 0.1))
  f = lambda x, y: (ox + x * s, oy + y * s)
  # bodice shine, belt and skirt folds
  x1, y1 = f(51, 52)
  x2, y2 = f(77, 52)
  svg.path('M%s %s L%s %s L%s %s L%s %s Z' % tuple(num(v) for v in (
      x1 - 0.6 * s, y1 - 4 * s, x2 + 0.6 * s, y2 - 4 * s, x2 + 1.8 * s, y2 + 3 * s, x1 - 1.8 * s, y1 + 3 * s)),
      fill=GOLD, stroke=outline_of(GOLD), stroke_width=2 * s, stroke_linejoin='round')
  for (ax, ay), (bx, by) in (((58, 58), (50, 104)), ((70, 58), (78, 104)), ((64, 58), (64, 106))):
    a, b = f(ax, ay), f(bx, by)
    svg.path('M%s %s L%s %s' % (num(a[0]), num(a[1]), num(b[0]), num(b[1])), stroke=outline_of(base),
             stroke_opacity=0.35, stroke_width=2.5 * s, stroke_linecap='round', fill='none')
  a = f(56, 22)
  svg.ellipse(a[0], a[1] + 8 * s, 3.5 * s, 8 * s, fill=WHITE, fill_opacity=0.55)


# ---------------------------------------------------------------- shared shapes

def sparkle_path(cx, cy, r, fat=0.18):
  k = r * fat
  return ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(num(v) for v in (
      cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k, cx - r, cy,
      cx - k, cy - k, cx, cy - r)))


def sparkle(svg, cx, cy, r, color=WHITE, opacity=1.0, glow=True):
  if glow:
    svg.circle(cx, cy, r * 0.55, fill=svg.rad([(0, color, 0.55 * opacity), (1, color, 0)]))
  svg.path(sparkle_path(cx, cy, r), fill=color, fill_opacity=opacity)


def star(svg, cx, cy, r, base=GOLD, sw=None, inner=0.5, rot=-90, flat_fill=False):
  p = star_points(cx, cy, r, r * inner, 5, rot)
  sw = sw if sw is not None else max(2, r * 0.12)
  fill = base if flat_fill else svg.lin([lighter(base, 0.45), base, darker(base, 0.1)])
  svg.path(round_poly(p, r * 0.08), fill=fill, stroke=outline_of(base), stroke_width=sw, stroke_linejoin='round')


def round_poly(points, r):
  """Polygon with slightly rounded corners (quadratic corners of size r)."""
  n = len(points)
  d = ''
  for i in range(n):
    p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
    a = _toward(p1, p0, r)
    b = _toward(p1, p2, r)
    d += ('M' if i == 0 else ' L') + '%s %s Q%s %s %s %s' % tuple(
        num(v) for v in (a[0], a[1], p1[0], p1[1], b[0], b[1]))
  return d + ' Z'


def _toward(p, q, r):
  dx, dy = q[0] - p[0], q[1] - p[1]
  l = math.hypot(dx, dy) or 1
  r = min(r, l / 2.2)
  return (p[0] + dx / l * r, p[1] + dy / l * r)


def heart_path(cx, cy, s):
  """Heart of width about 2s, its dip at (cx, cy - 0.55s)."""
  return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % tuple(
      num(v) for v in (
      cx, cy + s * 0.95,
      cx - s * 0.35, cy + s * 0.6, cx - s * 1.05, cy + s * 0.15, cx - s * 1.0, cy - s * 0.35,
      cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.05, cx, cy - s * 0.5,
      cx + s * 0.2, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0, cy - s * 0.35,
      cx + s * 1.05, cy + s * 0.15, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95)))


def coin(svg, cx, cy, r, sw=None):
  """A gold coin with a raised rim and an embossed star."""
  sw = sw if sw is not None else max(2.5, r * 0.08)
  rim = svg.lin(['#ffe27a', '#f6a917', '#d9860b'])
  svg.circle(cx, cy + r * 0.08, r, fill='#c0700a', stroke='#8a4a06', stroke_width=sw)
  svg.circle(cx, cy, r, fill=rim, stroke='#a35c07', stroke_width=sw)
  svg.circle(cx, cy, r * 0.74, fill=svg.lin(['#fff0a8', '#ffcf3f', '#f4a81c']), stroke='#d18a10', stroke_width=sw * 0.7)
  p = star_points(cx, cy + r * 0.03, r * 0.44, r * 0.2, 5)
  svg.path(round_poly(p, r * 0.04), fill='#f0a01a', stroke='#c47a0b', stroke_width=sw * 0.5, stroke_linejoin='round')
  svg.path('M%s %s A%s %s 0 0 1 %s %s' % tuple(num(v) for v in (
      cx - r * 0.6, cy - r * 0.15, r * 0.62, r * 0.62, cx - r * 0.05, cy - r * 0.62)),
      fill='none', stroke='#ffffff', stroke_opacity=0.75, stroke_width=r * 0.1, stroke_linecap='round')


def padlock(svg, cx, cy, s, base=GOLD, shackle='#c9c3dc', sw=None):
  """Padlock centred at (cx, cy), about 2s tall."""
  sw = sw if sw is not None else s * 0.09
  bw, bh = s * 1.5, s * 1.12
  by = cy - s * 0.2
  sr = s * 0.46
  d = 'M%s %s V%s A%s %s 0 0 1 %s %s V%s' % tuple(num(v) for v in (
      cx - sr, by + 2, cy - s * 0.55, sr, sr, cx + sr, cy - s * 0.55, by + 2))
  svg.path(d, fill='none', stroke=outline_of(shackle), stroke_width=s * 0.34, stroke_linecap='round')
  svg.path(d, fill='none', stroke=svg.lin([WHITE, shackle, darker(shackle, 0.15)], 0, 0, 1, 0), stroke_width=s * 0.2,
           stroke_linecap='round')
  svg.path(round_rect_path(cx - bw / 2, by, bw, bh, s * 0.26), **paint(svg, base, sw, 0.45, 0.12))
  svg.path(round_rect_path(cx - bw / 2 + s * 0.14, by + s * 0.1, bw - s * 0.28, bh * 0.3, s * 0.14),
           fill=WHITE, fill_opacity=0.35)
  kh = 'M%s %s A%s %s 0 1 1 %s %s L%s %s H%s Z' % tuple(num(v) for v in (
      cx - s * 0.09, by + bh * 0.55, s * 0.17, s * 0.17, cx + s * 0.09, by + bh * 0.55,
      cx + s * 0.13, by + bh * 0.82, cx - s * 0.13))
  svg.path(kh, fill=darker(base, 0.6))


def play_triangle(cx, cy, s):
  """Rounded play triangle centred optically at (cx, cy)."""
  p = [(cx - s * 0.7, cy - s), (cx + s * 1.0, cy), (cx - s * 0.7, cy + s)]
  return round_poly(p, s * 0.3)


def glossy_rect(svg, x, y, w, h, r, base, lip=None, sw=4, gloss=0.5, outline=None):
  """A glossy rounded button face with a darker lip beneath; (x, y, w, h) is the whole box."""
  lip = lip if lip is not None else h * 0.08
  ol = outline or outline_of(base)
  svg.path(round_rect_path(x + sw / 2, y + sw / 2 + lip, w - sw, h - sw - lip, r),
           fill=darker(base, 0.3), stroke=ol, stroke_width=sw)
  face_h = h - sw - lip
  svg.path(round_rect_path(x + sw / 2, y + sw / 2, w - sw, face_h, r),
           fill=svg.lin([lighter(base, 0.4), lighter(base, 0.08), base, darker(base, 0.06)]), stroke=ol,
           stroke_width=sw)
  ins = max(sw * 2, r * 0.22)
  svg.path(round_rect_path(x + ins, y + ins * 0.8, w - ins * 2, face_h * 0.44, max(2, r - ins)),
           fill=svg.lin([(0, WHITE, gloss), (1, WHITE, 0.06)]))
  # a little shine mark in the upper left
  svg.ellipse(x + ins + r * 0.45, y + ins * 0.8 + face_h * 0.16, r * 0.22, face_h * 0.07, fill=WHITE, fill_opacity=0.8)


def glossy_circle(svg, cx, cy, r, base, sw=4, lip=None, outline=None, gloss=0.55):
  lip = lip if lip is not None else r * 0.1
  ol = outline or outline_of(base)
  rr = r - sw / 2 - lip / 2
  svg.circle(cx, cy + lip / 2, rr, fill=darker(base, 0.3), stroke=ol, stroke_width=sw)
  fc = cy - lip / 2
  svg.circle(cx, fc, rr, fill=svg.lin([lighter(base, 0.4), lighter(base, 0.08), base, darker(base, 0.06)]),
             stroke=ol, stroke_width=sw)
  svg.ellipse(cx, fc - rr * 0.45, rr * 0.68, rr * 0.4, fill=svg.lin([(0, WHITE, gloss), (1, WHITE, 0.05)]))
  svg.ellipse(cx - rr * 0.42, fc - rr * 0.52, rr * 0.14, rr * 0.08, fill=WHITE, fill_opacity=0.8,
              transform='rotate(-35 %s %s)' % (num(cx - rr * 0.42), num(fc - rr * 0.52)))
