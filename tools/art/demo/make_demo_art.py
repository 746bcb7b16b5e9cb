#!/usr/bin/env python3
"""Draws the pictures of the motion demo scene into assets/sprites/demo (Python 3 standard library only).

    python3 tools/art/demo/make_demo_art.py

The look follows the game's user-interface art: flat shapes with gentle top-to-bottom gradients,
an outline in a darker tone of each fill, soft gloss, and white glyphs outlined in plum. Only what
the game's SVG rasteriser draws is used: paths, circles, ellipses, solid fills, strokes, linear and
radial gradients (in user space), opacity and transforms.
"""
import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'sprites', 'demo')

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ui'))
# The palette and colour helpers are the user-interface art's own, so the demo matches it.
from style import CORAL, CREAM, GOLD, INK, LILAC, NIGHT, PINK, PLUM, PURPLE, ROSE, TEAL, VIOLET, WHITE  # noqa: E402
from svg import darker, lighter, num, outline_of, polar  # noqa: E402


def poly(points):
  return 'M' + ' L'.join('%s %s' % (num(x), num(y)) for x, y in points) + ' Z'


def round_rect(x, y, w, h, r):
  r = min(r, w / 2, h / 2)
  return ('M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z'
          % tuple(num(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                   x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def sparkle(cx, cy, r):
  """A four-pointed sparkle."""
  k = r * 0.28
  return ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(num(v) for v in (
      cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k, cx - r, cy,
      cx - k, cy - k, cx, cy - r)))


def heart(cx, cy, s):
  return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % tuple(num(v) for v in (
      cx, cy + s * 0.9, cx - s * 1.5, cy - s * 0.1, cx - s * 0.7, cy - s * 1.2, cx, cy - s * 0.45,
      cx + s * 0.7, cy - s * 1.2, cx + s * 1.5, cy - s * 0.1, cx, cy + s * 0.9)))


def star(cx, cy, ro, ri, n=5):
  return poly([polar(cx, cy, ro if i % 2 == 0 else ri, -90 + i * 180.0 / n) for i in range(n * 2)])


# ---------------------------------------------------------------- document

class Svg:
  def __init__(self, w, h):
    self.w, self.h = w, h
    self.defs, self.body, self.ids = [], [], 0

  def grad(self, stops, x1, y1, x2, y2):
    """Linear gradient in user space through evenly spaced colours."""
    self.ids += 1
    gid = 'g%d' % self.ids
    n = len(stops)
    s = ''.join('<stop offset="%s" stop-color="%s"/>' % (num(i / (n - 1)), c) for i, c in enumerate(stops))
    self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                     '</linearGradient>' % (gid, num(x1), num(y1), num(x2), num(y2), s))
    return 'url(#%s)' % gid

  def radial(self, stops, cx, cy, r):
    """Radial gradient in user space; stops are (colour, opacity)."""
    self.ids += 1
    gid = 'r%d' % self.ids
    n = len(stops)
    s = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(i / (n - 1)), c, num(o))
                for i, (c, o) in enumerate(stops))
    self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s'
                     '</radialGradient>' % (gid, num(cx), num(cy), num(r), s))
    return 'url(#%s)' % gid

  def el(self, tag, **a):
    attrs = ''.join(' %s="%s"' % (k.rstrip('_').replace('_', '-'), num(v)) for k, v in a.items() if v is not None)
    self.body.append('<%s%s/>' % (tag, attrs))

  def path(self, d, **a):
    self.el('path', d=d, **a)

  def circle(self, cx, cy, r, **a):
    self.el('circle', cx=cx, cy=cy, r=r, **a)

  def ellipse(self, cx, cy, rx, ry, **a):
    self.el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, **a)

  def open(self, transform):
    self.body.append('<g transform="%s">' % transform)

  def close(self):
    self.body.append('</g>')

  def text(self):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s'
            '</svg>\n' % (self.w, self.h, self.w, self.h, ''.join(self.defs), ''.join(self.body)))


def paint(svg, base, y0, y1, sw=4):
  """Fill (a gradient over y0..y1) and outline attributes for a shape of colour base."""
  return dict(fill=svg.grad([lighter(base, 0.35), base, darker(base, 0.08)], 0, y0, 0, y1),
              stroke=outline_of(base), stroke_width=sw, stroke_linejoin='round')


def glyph(svg, d, w=10):
  """A white glyph with a plum outline and a soft drop shade."""
  svg.open('translate(0 5)')
  svg.path(d, fill=INK, stroke=INK, stroke_width=w, stroke_linejoin='round', opacity=0.25)
  svg.close()
  svg.path(d, fill=INK, stroke=INK, stroke_width=w, stroke_linejoin='round')
  svg.path(d, fill=WHITE)


PICTURES = {}


def picture(name, w, h):
  def wrap(fn):
    PICTURES[name] = (w, h, fn)
    return fn
  return wrap


# ---------------------------------------------------------------- pictures

@picture('bg.svg', 1080, 1920)
def background(svg):
  svg.path('M0 0 H1080 V1920 H0 Z', fill=svg.grad(['#fde6f2', '#f3dcf8', '#e4d8ff'], 0, 0, 0, 1920))
  for cx, cy, r, op in ((140, 260, 260, 0.35), (960, 640, 320, 0.25), (120, 1340, 300, 0.22), (930, 1700, 240, 0.3)):
    svg.circle(cx, cy, r, fill=svg.radial([(WHITE, op), (WHITE, 0)], cx, cy, r))
  # A soft floor where the mover runs.
  svg.ellipse(540, 1660, 620, 120, fill=svg.radial([(LILAC, 0.55), (LILAC, 0)], 540, 1660, 620))
  for x, y, r, c in ((90, 120, 16, GOLD), (1000, 210, 12, WHITE), (980, 1040, 18, GOLD), (70, 980, 12, WHITE),
                     (520, 60, 10, WHITE), (1010, 1490, 12, WHITE), (1030, 1280, 14, GOLD), (300, 1200, 9, WHITE)):
    svg.path(sparkle(x, y, r), fill=c, opacity=0.85)


@picture('card.svg', 900, 420)
def card(svg):
  svg.path(round_rect(8, 14, 884, 400, 48), fill=PLUM, opacity=0.18)
  svg.path(round_rect(6, 6, 888, 398, 46), fill=CREAM, stroke=outline_of(ROSE), stroke_width=5)
  band = ('M52 8 H848 A44 44 0 0 1 892 52 V96 H8 V52 A44 44 0 0 1 52 8 Z')
  svg.path(band, fill=svg.grad([lighter(PINK, 0.3), PINK], 0, 8, 0, 96), stroke=outline_of(PINK), stroke_width=4)
  svg.path('M40 28 H860', stroke=WHITE, stroke_width=6, stroke_linecap='round', opacity=0.35)
  for x in (40, 860):
    svg.path(sparkle(x, 370, 12), fill=ROSE, opacity=0.6)


def tile(svg, base):
  svg.path(round_rect(14, 20, 172, 172, 40), fill=PLUM, opacity=0.2)
  svg.path(round_rect(12, 10, 176, 176, 40), **paint(svg, base, 10, 186, 5))
  svg.path('M40 30 H160 Q172 30 172 44', fill='none', stroke=WHITE, stroke_width=8, stroke_linecap='round',
           opacity=0.45)


@picture('tile_star.svg', 200, 200)
def tile_star(svg):
  tile(svg, GOLD)
  glyph(svg, star(100, 104, 58, 26))


@picture('tile_heart.svg', 200, 200)
def tile_heart(svg):
  tile(svg, PINK)
  glyph(svg, heart(100, 104, 42))


@picture('tile_gem.svg', 200, 200)
def tile_gem(svg):
  tile(svg, TEAL)
  gem = poly([(58, 80), (80, 52), (120, 52), (142, 80), (100, 150)])
  glyph(svg, gem)
  for d in ('M58 80 H142', 'M80 52 L92 80 L100 150', 'M120 52 L108 80 L100 150'):
    svg.path(d, fill='none', stroke=LILAC, stroke_width=4, stroke_linejoin='round')


@picture('button.svg', 420, 140)
def button(svg):
  svg.path(round_rect(6, 18, 408, 118, 59), fill=darker(PURPLE, 0.35))
  svg.path(round_rect(6, 6, 408, 116, 58), **paint(svg, PURPLE, 6, 122, 5))
  svg.path(round_rect(30, 16, 360, 40, 20), fill=WHITE, opacity=0.28)


@picture('bag.svg', 220, 220)
def bag(svg):
  svg.ellipse(110, 206, 78, 10, fill=PLUM, opacity=0.2)
  svg.path('M66 86 Q66 26 110 26 Q154 26 154 86', fill='none', stroke=outline_of(GOLD), stroke_width=18,
           stroke_linecap='round')
  svg.path('M66 86 Q66 26 110 26 Q154 26 154 86', fill='none', stroke=GOLD, stroke_width=10, stroke_linecap='round')
  body = 'M40 84 H180 Q192 84 194 98 L202 180 Q204 198 186 198 H34 Q16 198 18 180 L26 98 Q28 84 40 84 Z'
  svg.path(body, **paint(svg, CORAL, 84, 198, 5))
  flap = 'M30 86 H190 L176 126 Q110 146 44 126 Z'
  svg.path(flap, **paint(svg, PINK, 86, 140, 4))
  svg.path('M44 100 Q110 116 176 100', fill='none', stroke=WHITE, stroke_width=3, opacity=0.5,
           stroke_dasharray='8 8')
  svg.circle(110, 132, 14, fill=svg.grad([lighter(GOLD, 0.4), GOLD], 0, 118, 0, 146), stroke=outline_of(GOLD),
             stroke_width=4)
  svg.circle(105, 127, 4, fill=WHITE, opacity=0.8)
  svg.path('M40 150 Q44 184 60 190', fill='none', stroke=WHITE, stroke_width=6, stroke_linecap='round', opacity=0.35)


@picture('ring.svg', 300, 300)
def ring(svg):
  """The spot the bag returns to: a soft glow with a dashed rim."""
  svg.circle(150, 150, 140, fill=svg.radial([(WHITE, 0.0), (LILAC, 0.35), (PURPLE, 0.0)], 150, 150, 140))
  for i in range(24):
    a0, a1 = i * 15, i * 15 + 9
    x0, y0 = polar(150, 150, 128, a0)
    x1, y1 = polar(150, 150, 128, a1)
    svg.path('M%s %s A128 128 0 0 1 %s %s' % (num(x0), num(y0), num(x1), num(y1)), fill='none', stroke=VIOLET,
             stroke_width=8, stroke_linecap='round', opacity=0.75)


@picture('hint.svg', 120, 120)
def hint(svg):
  """A round badge with four arrows: "drag me"."""
  svg.circle(60, 64, 52, fill=PLUM, opacity=0.2)
  svg.circle(60, 58, 52, **paint(svg, VIOLET, 6, 110, 4))
  arrows = []
  for rot in (0, 90, 180, 270):
    pts = [(60, 18), (76, 36), (66, 36), (66, 50), (54, 50), (54, 36), (44, 36)]
    a = math.radians(rot)
    arrows.append(poly([(60 + (x - 60) * math.cos(a) - (y - 58) * math.sin(a),
                         58 + (x - 60) * math.sin(a) + (y - 58) * math.cos(a)) for x, y in pts]))
  glyph(svg, ' '.join(arrows), 6)


@picture('butterfly.svg', 200, 160)
def butterfly(svg):
  for side in (-1, 1):
    def sx(x):
      return 100 + side * x
    upper = 'M%s 74 C%s 20 %s 6 %s 16 C%s 28 %s 60 %s 80 Z' % tuple(num(v) for v in (
        sx(6), sx(20), sx(70), sx(92), sx(100), sx(74), sx(8)))
    lower = 'M%s 82 C%s 96 %s 132 %s 138 C%s 144 %s 120 %s 90 Z' % tuple(num(v) for v in (
        sx(6), sx(60), sx(78), sx(56), sx(34), sx(16), sx(6)))
    svg.path(upper, **paint(svg, PURPLE, 10, 84, 4))
    svg.path(lower, **paint(svg, PINK, 80, 140, 4))
    svg.circle(sx(58), 42, 11, fill=GOLD, stroke=outline_of(GOLD), stroke_width=3)
    svg.circle(sx(46), 112, 8, fill=WHITE, opacity=0.75)
    svg.path('M%s 30 Q%s 34 %s 58' % (num(sx(30)), num(sx(22)), num(sx(18))), fill='none', stroke=WHITE,
             stroke_width=4, stroke_linecap='round', opacity=0.4)
  svg.path('M100 62 Q92 30 78 20 M100 62 Q108 30 122 20', fill='none', stroke=PLUM, stroke_width=4,
           stroke_linecap='round')
  svg.circle(78, 20, 5, fill=PLUM)
  svg.circle(122, 20, 5, fill=PLUM)
  svg.ellipse(100, 88, 9, 34, fill=svg.grad([lighter(PLUM, 0.3), PLUM], 0, 54, 0, 122))


@picture('track.svg', 900, 40)
def track(svg):
  for i in range(31):
    x = 20 + i * 28.6
    svg.circle(x, 20, 7 if i % 5 else 10, fill=VIOLET if i % 5 == 0 else LILAC, opacity=0.85)


@picture('plate.svg', 1000, 280)
def plate(svg):
  svg.path(round_rect(4, 4, 992, 272, 36), fill=NIGHT, opacity=0.82, stroke=LILAC, stroke_width=3)
  svg.path(round_rect(24, 18, 952, 30, 15), fill=WHITE, opacity=0.06)


@picture('spark.svg', 48, 48)
def spark(svg):
  svg.path(sparkle(24, 24, 22), fill=GOLD, stroke=outline_of(GOLD), stroke_width=2)
  svg.path(sparkle(24, 24, 10), fill=WHITE, opacity=0.9)


def main():
  os.makedirs(OUT, exist_ok=True)
  for name, (w, h, fn) in sorted(PICTURES.items()):
    svg = Svg(w, h)
    fn(svg)
    with open(os.path.join(OUT, name), 'w', encoding='utf-8', newline='\n') as f:
      f.write(svg.text())
  print('wrote %d pictures to %s' % (len(PICTURES), os.path.normpath(OUT)))


if __name__ == '__main__':
  main()
