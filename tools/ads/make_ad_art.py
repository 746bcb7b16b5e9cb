#!/usr/bin/env python3
"""Draws the local test ad network's pictures (SVG) into assets/sprites/ads/.

  python3 tools/ads/make_ad_art.py

The test network stands in for real ads: a made-up fashion game ("Runway Stars") is its only
advertiser. The palette follows the game's user-interface art (pink, violet, gold, plum on
cream). No picture carries text; the overlay templates draw the labels over them.
"""
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = os.path.join(ROOT, 'assets', 'sprites', 'ads')

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, 'tools', 'art', 'ui'))
# The user-interface art's palette, so the test ads sit well with the game.
from style import CREAM, GOLD, GOLD_L, INK, LILAC, NIGHT, PINK, PINK_L, PLUM, PURPLE, ROSE, VIOLET, WHITE  # noqa: E402


def num(v):
  s = ('%.2f' % v).rstrip('0').rstrip('.')
  return '0' if s == '-0' else s


class Svg:
  def __init__(self, w, h):
    self.w, self.h = w, h
    self.defs = []
    self.body = []
    self.ids = 0

  def _attrs(self, kw):
    out = []
    for k, v in kw.items():
      if v is None:
        continue
      out.append('%s="%s"' % (k.rstrip('_').replace('_', '-'), num(v) if isinstance(v, (int, float)) else v))
    return ' '.join(out)

  def add(self, tag, **kw):
    self.body.append('<%s %s/>' % (tag, self._attrs(kw)))

  def path(self, d, **kw):
    self.add('path', d=d, **kw)

  def rect(self, x, y, w, h, **kw):
    self.add('rect', x=x, y=y, width=w, height=h, **kw)

  def circle(self, cx, cy, r, **kw):
    self.add('circle', cx=cx, cy=cy, r=r, **kw)

  def ellipse(self, cx, cy, rx, ry, **kw):
    self.add('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, **kw)

  def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
    self.ids += 1
    gid = 'g%d' % self.ids
    # Percentages: the rasteriser reads bare numbers as pixels, not as fractions of the shape.
    parts = ['<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">' % (
        gid, num(x1 * 100), num(y1 * 100), num(x2 * 100), num(y2 * 100))]
    parts += self._stops(stops)
    parts.append('</linearGradient>')
    self.defs.append(''.join(parts))
    return 'url(#%s)' % gid

  def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
    self.ids += 1
    gid = 'g%d' % self.ids
    parts = ['<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">' % (gid, num(cx * 100), num(cy * 100), num(r * 100))]
    parts += self._stops(stops)
    parts.append('</radialGradient>')
    self.defs.append(''.join(parts))
    return 'url(#%s)' % gid

  @staticmethod
  def _stops(stops):
    out = []
    n = len(stops)
    for i, s in enumerate(stops):
      if isinstance(s, tuple):
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
      else:
        off, col, op = (i / (n - 1) if n > 1 else 0), s, 1
      out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(off), col, num(op)))
    return out

  def text(self):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
        self.w, self.h, self.w, self.h)
    defs = '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''
    return head + defs + ''.join(self.body) + '</svg>\n'


def rr(x, y, w, h, r):
  """Rounded rectangle path."""
  r = min(r, w / 2, h / 2)
  return ('M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %sZ' %
          tuple(num(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                 x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def sparkle(cx, cy, r, thin=0.22):
  """Four-pointed star."""
  pts = []
  for i in range(8):
    a = math.pi / 4 * i - math.pi / 2
    rad = r if i % 2 == 0 else r * thin
    pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
  return 'M' + ' L'.join('%s %s' % (num(x), num(y)) for x, y in pts) + 'Z'


def sparkles(svg, spots, color=WHITE, opacity=0.9):
  for x, y, r in spots:
    svg.path(sparkle(x, y, r), fill=color, fill_opacity=opacity)


def gown(svg, cx, top, scale=1.0, body=WHITE, shade=LILAC, trim=GOLD):
  """A ball gown on a hanger: hook, bodice, sash with a bow and a scalloped full skirt."""
  s = scale

  def p(x, y):
    return '%s %s' % (num(cx + x * s), num(top + y * s))

  # hanger
  svg.path('M%s C%s %s %s' % (p(0, 40), p(0, 10), p(26, 0), p(26, -16)), fill='none', stroke=GOLD_L,
           stroke_width=7 * s, stroke_linecap='round')
  svg.path('M%s L%s L%s Z' % (p(-120, 96), p(0, 40), p(120, 96)), fill='none', stroke=GOLD, stroke_width=9 * s,
           stroke_linejoin='round')
  # skirt: wide bell with a scalloped hem
  hem_y = 560
  n = 7
  left, right = -250, 250
  d = 'M%s C%s %s %s' % (p(-70, 250), p(-150, 330), p(-230, 430), p(left, hem_y))
  step = (right - left) / n
  for i in range(n):
    x0 = left + step * i
    d += ' Q%s %s' % (p(x0 + step / 2, hem_y + 46), p(x0 + step, hem_y))
  d += ' C%s %s %s Z' % (p(230, 430), p(150, 330), p(70, 250))
  svg.path(d, fill=svg.lin([body, shade]), stroke=INK, stroke_width=6 * s, stroke_linejoin='round')
  # skirt folds
  for x in (-120, 0, 120):
    svg.path('M%s Q%s %s' % (p(x * 0.35, 270), p(x * 0.9, 420), p(x * 1.25, hem_y + 10)), fill='none',
             stroke=shade, stroke_width=6 * s, stroke_opacity=0.9, stroke_linecap='round')
  # bodice
  svg.path('M%s C%s %s %s L%s C%s %s %s Q%s %s Z' % (
      p(-62, 110), p(-80, 160), p(-78, 210), p(-70, 255), p(70, 255), p(78, 210), p(80, 160), p(62, 110),
      p(0, 138), p(-62, 110)), fill=svg.lin([body, shade]), stroke=INK, stroke_width=6 * s, stroke_linejoin='round')
  # straps
  svg.path('M%s L%s M%s L%s' % (p(-56, 112), p(-70, 92), p(56, 112), p(70, 92)), stroke=INK, stroke_width=6 * s,
           stroke_linecap='round')
  # sash and bow
  svg.path('M%s L%s L%s L%s Z' % (p(-74, 240), p(74, 240), p(72, 268), p(-72, 268)), fill=PINK, stroke=INK,
           stroke_width=5 * s, stroke_linejoin='round')
  svg.path('M%s L%s L%s Z M%s L%s L%s Z' % (p(0, 254), p(-46, 228), p(-46, 282), p(0, 254), p(46, 228), p(46, 282)),
           fill=ROSE, stroke=INK, stroke_width=5 * s, stroke_linejoin='round')
  svg.circle(cx, top + 254 * s, 11 * s, fill=trim, stroke=INK, stroke_width=4 * s)
  # gold trim dots along the hem
  for i in range(n):
    x = left + step * (i + 0.5)
    svg.circle(cx + x * s, top + (hem_y + 14) * s, 8 * s, fill=trim, stroke=INK, stroke_width=3 * s)


def card(svg):
  w, h = svg.w, svg.h
  # frame and background: pink to violet, a spotlight and rays
  svg.path(rr(6, 6, w - 12, h - 12, 56), fill=svg.lin([ROSE, PINK, PURPLE]), stroke=PLUM, stroke_width=8)
  for i in range(9):
    a0 = math.radians(-120 + i * 7.5 * 4)
    a1 = a0 + math.radians(12)
    ox, oy, L = w / 2, 120, 1100
    svg.path('M%s %s L%s %s L%s %s Z' % (num(ox), num(oy), num(ox + L * math.cos(a0 + math.pi / 2)),
                                         num(oy + L * math.sin(a0 + math.pi / 2)),
                                         num(ox + L * math.cos(a1 + math.pi / 2)),
                                         num(oy + L * math.sin(a1 + math.pi / 2))),
             fill=WHITE, fill_opacity=0.07)
  svg.ellipse(w / 2, 470, 360, 330, fill=svg.rad([(0, WHITE, 0.55), (0.6, PINK_L, 0.25), (1, PINK_L, 0)]))
  # runway floor
  svg.path('M%s %s L%s %s L%s %s L%s %s Z' % (num(w / 2 - 120), 700, num(w / 2 + 120), 700, num(w - 40), 860, 40, 860),
           fill=svg.lin([(0, NIGHT, 0.35), (1, NIGHT, 0.7)]))
  for t in (0.25, 0.5, 0.75):
    x0 = w / 2 - 120 + 240 * t
    x1 = 40 + (w - 80) * t
    svg.path('M%s 700 L%s 860' % (num(x0), num(x1)), stroke=GOLD_L, stroke_width=4, stroke_opacity=0.5)
  gown(svg, w / 2, 130, 1.0)
  sparkles(svg, [(150, 250, 34), (770, 210, 40), (820, 520, 26), (110, 560, 22), (640, 120, 18), (260, 120, 16)])
  sparkles(svg, [(190, 420, 14), (730, 380, 16)], GOLD_L, 1)
  # cream panel for the headline, the tagline and the button
  svg.path(rr(30, 860, w - 60, h - 890, 40), fill=svg.lin([WHITE, CREAM, '#fde3f0']), stroke='#e9a1c9',
           stroke_width=5)
  # top band behind the badge and the ad kind
  svg.path('M6 62 A56 56 0 0 1 62 6 H%s A56 56 0 0 1 %s 62 V120 H6 Z' % (num(w - 62), num(w - 6)),
           fill=PLUM, fill_opacity=0.55)


def badge(svg):
  w, h = svg.w, svg.h
  svg.path(rr(3, 3, w - 6, h - 6, (h - 6) / 2), fill=svg.lin([GOLD_L, GOLD, '#ff9f43']), stroke='#b5561f',
           stroke_width=5)
  svg.path(rr(14, 9, w - 28, (h - 18) * 0.42, (h - 18) * 0.21), fill=WHITE, fill_opacity=0.35)


def close_button(svg):
  w = svg.w
  c = w / 2
  svg.circle(c, c + 4, c - 6, fill=PLUM, fill_opacity=0.35)
  svg.circle(c, c, c - 6, fill=svg.lin([WHITE, '#f4eaff', LILAC]), stroke='#a883d6', stroke_width=5)
  k = w * 0.2
  svg.path('M%s %s L%s %s M%s %s L%s %s' % tuple(num(v) for v in (c - k, c - k, c + k, c + k, c + k, c - k, c - k,
                                                                   c + k)),
           stroke=INK, stroke_width=w * 0.11, stroke_linecap='round')


def button(svg):
  w, h = svg.w, svg.h
  svg.path(rr(4, 10, w - 8, h - 14, (h - 14) / 2), fill='#b2306e')
  svg.path(rr(4, 4, w - 8, h - 16, (h - 16) / 2), fill=svg.lin([PINK_L, PINK, '#e0448a']), stroke='#a02a62',
           stroke_width=5)
  svg.path(rr(24, 12, w - 48, (h - 16) * 0.36, (h - 16) * 0.18), fill=WHITE, fill_opacity=0.35)


def bar_bg(svg):
  w, h = svg.w, svg.h
  svg.path(rr(2, 2, w - 4, h - 4, (h - 4) / 2), fill=PLUM, fill_opacity=0.8, stroke=WHITE, stroke_width=4,
           stroke_opacity=0.85)


def bar_fill(svg):
  w, h = svg.w, svg.h
  svg.path(rr(8, 8, w - 16, h - 16, (h - 16) / 2), fill=svg.lin([GOLD_L, GOLD, PINK], 0, 0, 1, 0))
  svg.path(rr(14, 10, w - 28, (h - 16) * 0.35, (h - 16) * 0.17), fill=WHITE, fill_opacity=0.4)


def reward(svg):
  w = svg.w
  svg.circle(w / 2, w / 2, w / 2 - 4, fill=svg.rad([(0, GOLD_L, 0.9), (0.7, GOLD, 0.35), (1, GOLD, 0)]))
  # gift box
  x, y, bw, bh = w * 0.22, w * 0.42, w * 0.56, w * 0.4
  svg.path(rr(x, y, bw, bh, 12), fill=svg.lin([ROSE, PINK]), stroke=INK, stroke_width=6)
  svg.path(rr(x - 10, y - 30, bw + 20, 40, 10), fill=svg.lin([PINK_L, ROSE]), stroke=INK, stroke_width=6)
  svg.rect(w / 2 - 12, y - 30, 24, bh + 30, fill=GOLD, stroke=INK, stroke_width=5)
  svg.path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % tuple(num(v) for v in (
      w / 2, y - 30, w / 2 - 20, y - 90, w / 2 - 80, y - 60, w / 2, y - 30,
      w / 2 + 80, y - 60, w / 2 + 20, y - 90, w / 2, y - 30)), fill=GOLD, stroke=INK, stroke_width=5)
  sparkles(svg, [(w * 0.18, w * 0.22, 18), (w * 0.84, w * 0.3, 14), (w * 0.86, w * 0.8, 12)], WHITE, 1)


def banner(svg):
  w, h = svg.w, svg.h
  svg.rect(0, 0, w, h, fill=svg.lin([VIOLET, PURPLE, PINK], 0, 0, 1, 0))
  svg.rect(0, 0, w, 6, fill=GOLD)
  for i in range(12):
    x = 60 + i * 90
    svg.path(sparkle(x, 30 + (i % 3) * 45, 10 + (i % 2) * 6), fill=WHITE, fill_opacity=0.25)
  # small gown at the left
  gown(svg, 110, 8, 0.22)
  # play button at the right
  svg.path(rr(w - 170, h / 2 - 42, 130, 84, 42), fill=svg.lin([GOLD_L, GOLD]), stroke='#b5561f', stroke_width=4)
  cx, cy = w - 105, h / 2
  svg.path('M%s %s L%s %s L%s %s Z' % tuple(num(v) for v in (cx - 14, cy - 22, cx + 22, cy, cx - 14, cy + 22)),
           fill=INK, stroke=INK, stroke_width=4, stroke_linejoin='round')


def mrec(svg):
  w, h = svg.w, svg.h
  svg.path(rr(4, 4, w - 8, h - 8, 40), fill=svg.lin([ROSE, PINK, PURPLE]), stroke=PLUM, stroke_width=6)
  svg.ellipse(w / 2, 300, 280, 240, fill=svg.rad([(0, WHITE, 0.5), (1, PINK_L, 0)]))
  gown(svg, w / 2, 40, 0.82)
  sparkles(svg, [(120, 120, 30), (780, 160, 34), (760, 420, 20), (140, 430, 18)])
  svg.path(rr(30, h - 190, w - 60, 160, 30), fill=CREAM, stroke='#e9a1c9', stroke_width=4)


PICTURES = {
    'ad_card.svg': (920, 1240, card),
    'ad_badge.svg': (220, 76, badge),
    'ad_close.svg': (120, 120, close_button),
    'ad_button.svg': (460, 130, button),
    'ad_bar_bg.svg': (720, 44, bar_bg),
    'ad_bar_fill.svg': (720, 44, bar_fill),
    'ad_reward.svg': (220, 220, reward),
    'ad_banner.svg': (1080, 168, banner),
    'ad_mrec.svg': (900, 750, mrec),
}


def main():
  os.makedirs(OUT, exist_ok=True)
  for name, (w, h, fn) in sorted(PICTURES.items()):
    svg = Svg(w, h)
    fn(svg)
    text = svg.text()
    path = os.path.join(OUT, name)
    old = open(path).read() if os.path.exists(path) else None
    if old != text:
      with open(path, 'w') as f:
        f.write(text)
  print('wrote %d pictures to %s' % (len(PICTURES), os.path.relpath(OUT, ROOT)))


if __name__ == '__main__':
  main()
