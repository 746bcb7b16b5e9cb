"""Tiny SVG writer for the game's UI art.

Only what the game's rasteriser (nanosvg) draws: paths, basic shapes, solid fills, strokes,
linear and radial gradients, opacity and transforms. No filters, masks, clip paths, patterns,
text or CSS.
"""
import math
import os

import clip as _clip


# ---------------------------------------------------------------- colours

def rgb(c):
  c = c.lstrip('#')
  return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
  return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
  """Blend colour a towards b by t (0..1)."""
  ra, rb = rgb(a), rgb(b)
  return hexc(tuple(ra[i] + (rb[i] - ra[i]) * t for i in range(3)))


def lighter(c, t=0.3):
  return mix(c, '#ffffff', t)


def darker(c, t=0.3):
  # Darken towards a plum tone rather than black: keeps outlines warm.
  return mix(c, '#2a0f33', t)


def outline_of(c):
  """The outline tone of a fill: a darker shade of the same colour."""
  return darker(c, 0.45)


# ---------------------------------------------------------------- numbers

def num(v):
  if isinstance(v, str):
    return v
  if abs(v - round(v)) < 1e-6:
    return str(int(round(v)))
  s = '%.2f' % v
  return s.rstrip('0').rstrip('.')


def _pct(v):
  # nanosvg scales box-relative gradient coordinates only when they are written as percentages
  return num(v * 100) + '%'


def pts(points):
  return ' '.join('%s,%s' % (num(x), num(y)) for x, y in points)


# ---------------------------------------------------------------- geometry

def polar(cx, cy, r, deg):
  a = math.radians(deg)
  return (cx + r * math.cos(a), cy + r * math.sin(a))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
  out = []
  for i in range(n * 2):
    r = r_out if i % 2 == 0 else r_in
    out.append(polar(cx, cy, r, rot + i * 180.0 / n))
  return out


def poly_path(points, close=True):
  d = 'M' + ' L'.join('%s %s' % (num(x), num(y)) for x, y in points)
  return d + (' Z' if close else '')


def round_rect_path(x, y, w, h, r):
  """Rounded rectangle as a path (r may be a single radius or (tl, tr, br, bl))."""
  if not isinstance(r, (tuple, list)):
    r = (r, r, r, r)
  tl, tr, br, bl = [min(v, w / 2, h / 2) for v in r]
  return ('M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z'
          % tuple(num(v) for v in (x + tl, y, x + w - tr, tr, tr, x + w, y + tr, y + h - br, br, br, x + w - br, y + h,
                                   x + bl, bl, bl, x, y + h - bl, y + tl, tl, tl, x + tl, y)))


def circle_path(cx, cy, r):
  return 'M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z' % tuple(
      num(v) for v in (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))


def smooth_closed(points, tension=1.0):
  """Closed Catmull-Rom curve through points, as a cubic Bezier path."""
  n = len(points)
  d = 'M%s %s' % (num(points[0][0]), num(points[0][1]))
  for i in range(n):
    p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
    c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
    c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
    d += ' C%s %s %s %s %s %s' % tuple(num(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
  return d + ' Z'


def smooth_open(points, tension=1.0):
  n = len(points)
  d = 'M%s %s' % (num(points[0][0]), num(points[0][1]))
  for i in range(n - 1):
    p0 = points[i - 1] if i > 0 else points[i]
    p1, p2 = points[i], points[i + 1]
    p3 = points[i + 2] if i + 2 < n else points[i + 1]
    c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
    c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
    d += ' C%s %s %s %s %s %s' % tuple(num(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
  return d


def mirror_x(points, cx):
  return [(2 * cx - x, y) for x, y in points]


def sym_path(half, cx, tension=1.0):
  """Closed smooth shape symmetric about x = cx from its right half (top to bottom)."""
  left = mirror_x(list(reversed(half)), cx)
  return smooth_closed(half + left, tension)


# ---------------------------------------------------------------- document

class Svg:
  """An SVG document built element by element; gradients get unique ids."""

  def __init__(self, w, h):
    self.w, self.h = w, h
    self.defs = []
    self.body = []
    self._ids = 0
    self._stack = [self.body]
    self._clips = []   # (convex polygon, matrix stack) while drawing clipped
    self._mono = []    # colours that replace every fill and stroke (silhouettes)

  def _id(self, prefix):
    self._ids += 1
    return '%s%d' % (prefix, self._ids)

  @staticmethod
  def _stops(stops):
    out = []
    n = len(stops)
    for i, s in enumerate(stops):
      if isinstance(s, str):
        s = (i / (n - 1) if n > 1 else 0, s)
      off, col = s[0], s[1]
      op = s[2] if len(s) > 2 else 1
      extra = '' if op == 1 else ' stop-opacity="%s"' % num(op)
      out.append('<stop offset="%s" stop-color="%s"%s/>' % (num(off), col, extra))
    return ''.join(out)

  def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    """Linear gradient; coordinates are fractions of the shape's box unless user is true."""
    gid = self._id('g')
    units = ' gradientUnits="userSpaceOnUse"' if user else ''
    c = (lambda v: num(v)) if user else _pct
    self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
        gid, c(x1), c(y1), c(x2), c(y2), units, self._stops(stops)))
    return 'url(#%s)' % gid

  def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    gid = self._id('r')
    units = ' gradientUnits="userSpaceOnUse"' if user else ''
    c = (lambda v: num(v)) if user else _pct
    foc = ''
    if fx is not None:
      foc = ' fx="%s" fy="%s"' % (c(fx), c(fy if fy is not None else cy))
    self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>' % (
        gid, c(cx), c(cy), c(r), foc, units, self._stops(stops)))
    return 'url(#%s)' % gid

  @staticmethod
  def _attrs(attrs):
    out = []
    for k, v in attrs.items():
      if v is None:
        continue
      k = k.rstrip('_').replace('_', '-')
      out.append(' %s="%s"' % (k, num(v) if not isinstance(v, str) else v))
    return ''.join(out)

  def el(self, tag, **attrs):
    if self._mono:
      for k in ('fill', 'stroke'):
        if attrs.get(k) not in (None, 'none'):
          attrs[k] = self._mono[-1]
      attrs.pop('fill_opacity', None)
      attrs.pop('stroke_opacity', None)
    if self._clips:
      return self._clipped_el(tag, attrs)
    self._stack[-1].append('<%s%s/>' % (tag, self._attrs(attrs)))

  _GEOMETRY = ('d', 'x', 'y', 'width', 'height', 'rx', 'ry', 'cx', 'cy', 'r', 'points', 'x1', 'y1', 'x2', 'y2',
               'transform')

  def _clipped_el(self, tag, a):
    f = lambda k, dflt=0.0: float(a.get(k, dflt) if a.get(k) is not None else dflt)
    if tag == 'path':
      subs = _clip.flatten(a['d'])
    elif tag == 'rect':
      r = f('rx')
      subs = _clip.flatten(round_rect_path(f('x'), f('y'), f('width'), f('height'), r) if r else
                           poly_path([(f('x'), f('y')), (f('x') + f('width'), f('y')),
                                      (f('x') + f('width'), f('y') + f('height')), (f('x'), f('y') + f('height'))]))
    elif tag == 'circle':
      subs = [(_clip.ellipse_points(f('cx'), f('cy'), f('r'), f('r')), True)]
    elif tag == 'ellipse':
      subs = [(_clip.ellipse_points(f('cx'), f('cy'), f('rx'), f('ry')), True)]
    elif tag in ('polygon', 'polyline'):
      p = [tuple(float(v) for v in q.split(',')) for q in a['points'].split()]
      subs = [(p, tag == 'polygon')]
    elif tag == 'line':
      subs = [([(f('x1'), f('y1')), (f('x2'), f('y2'))], False)]
    else:
      raise ValueError(tag)
    poly, mats = self._clips[-1]
    m = _clip.mul(mats[-1], _clip.parse_transform(a.get('transform')))
    open_line = a.get('fill') == 'none' or tag in ('line', 'polyline')
    if all(_clip.inside([_clip.apply(m, p) for p in points], poly) for points, _ in subs):
      # wholly inside: keep the element as it is, under the accumulated transform
      b = dict(a)
      if m != _clip.IDENTITY:
        b['transform'] = 'matrix(%s)' % ' '.join('%.5g' % v for v in m)
      self._stack[-1].append('<%s%s/>' % (tag, self._attrs(b)))
      return
    out = []
    for points, closed in subs:
      points = [_clip.apply(m, p) for p in points]
      if open_line:
        if closed:
          points = points + [points[0]]
        out += [(p, False) for p in _clip.clip_polyline(points, poly)]
      else:
        c = _clip.clip_polygon(points, poly)
        if len(c) > 2:
          out.append((c, True))
    if not out:
      return
    rest = {k: v for k, v in a.items() if k not in self._GEOMETRY}
    if rest.get('stroke_width') is not None:
      rest['stroke_width'] = float(rest['stroke_width']) * _clip.scale_of(m)
    if open_line and tag in ('line', 'polyline'):
      rest['fill'] = 'none'
    self._stack[-1].append('<path d="%s"%s/>' % (_clip.to_d(out), self._attrs(rest)))

  class _Clip:
    def __init__(self, svg, poly):
      self.svg, self.poly = svg, poly

    def __enter__(self):
      self.svg._clips.append((self.svg._transformed_clip(self.poly), [_clip.IDENTITY]))
      return self.svg

    def __exit__(self, *exc):
      self.svg._clips.pop()

  def _transformed_clip(self, poly):
    if self._clips:
      m = self._clips[-1][1][-1]
      poly = [_clip.apply(m, p) for p in poly]
      return _clip.clip_polygon(poly, self._clips[-1][0])
    return poly

  class _Mono:
    def __init__(self, svg, color):
      self.svg, self.color = svg, color

    def __enter__(self):
      self.svg._mono.append(self.color)
      return self.svg

    def __exit__(self, *exc):
      self.svg._mono.pop()

  def monochrome(self, color):
    """Context in which every fill and stroke is the one colour (opacities dropped)."""
    return Svg._Mono(self, color)

  def clipped(self, poly):
    """Context in which everything drawn is cut to the convex polygon poly (drawing coordinates)."""
    return Svg._Clip(self, poly)

  def clip_circle(self, cx, cy, r):
    return self.clipped(_clip.ellipse_points(cx, cy, r, r, 120))

  def clip_round_rect(self, x, y, w, h, r):
    return self.clipped(_clip.rounded_rect_poly(x, y, w, h, r))

  def path(self, d, **a):
    self.el('path', d=d, **a)

  def rect(self, x, y, w, h, rx=0, **a):
    self.el('rect', x=x, y=y, width=w, height=h, rx=rx or None, **a)

  def circle(self, cx, cy, r, **a):
    self.el('circle', cx=cx, cy=cy, r=r, **a)

  def ellipse(self, cx, cy, rx, ry, **a):
    self.el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, **a)

  def polygon(self, points, **a):
    self.el('polygon', points=pts(points), **a)

  def line(self, x1, y1, x2, y2, **a):
    self.el('line', x1=x1, y1=y1, x2=x2, y2=y2, **a)

  def polyline(self, points, **a):
    self.el('polyline', points=pts(points), **a)

  def begin(self, transform=None, opacity=None):
    """Open a group; close it with end()."""
    if self._clips:
      mats = self._clips[-1][1]
      mats.append(_clip.mul(mats[-1], _clip.parse_transform(transform)))
      transform = None
    self._stack[-1].append(('group', transform, opacity))
    self._stack.append([])

  def end(self):
    if self._clips:
      self._clips[-1][1].pop()
    inner = self._stack.pop()
    marker = self._stack[-1].pop()
    _, transform, opacity = marker
    attrs = self._attrs({'transform': transform, 'opacity': opacity})
    self._stack[-1].append('<g%s>%s</g>' % (attrs, ''.join(inner)))

  class _Group:
    def __init__(self, svg, transform, opacity):
      self.svg, self.t, self.o = svg, transform, opacity

    def __enter__(self):
      self.svg.begin(self.t, self.o)
      return self.svg

    def __exit__(self, *exc):
      self.svg.end()

  def g(self, transform=None, opacity=None):
    return Svg._Group(self, transform, opacity)

  def at(self, x, y, s=1.0, rot=0):
    """Group placing a drawing at (x, y), scaled by s and rotated by rot degrees."""
    t = 'translate(%s %s)' % (num(x), num(y))
    if rot:
      t += ' rotate(%s)' % num(rot)
    if s != 1:
      t += ' scale(%s)' % num(s)
    return self.g(t)

  def text(self):
    assert len(self._stack) == 1, 'unclosed group'
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs>%s</defs>\n%s\n</svg>\n' % (self.w, self.h, self.w, self.h, ''.join(self.defs),
                                              '\n'.join(self.body)))

  def save(self, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = self.text()
    old = None
    if os.path.exists(path):
      with open(path, encoding='utf-8') as f:
        old = f.read()
    if old != data:
      with open(path, 'w', encoding='utf-8') as f:
        f.write(data)
