"""Clipping for a rasteriser without clip paths: shapes are flattened to polygons and cut to a convex region.

Used for round portraits and framed illustrations, so that nothing spills outside the frame.
"""
import math
import re

# ---------------------------------------------------------------- affine matrices (a, b, c, d, e, f)

IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def mul(m, n):
  """m then... the matrix of applying n first, then m."""
  a, b, c, d, e, f = m
  a2, b2, c2, d2, e2, f2 = n
  return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def apply(m, p):
  a, b, c, d, e, f = m
  return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)


def scale_of(m):
  return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))


def parse_transform(t):
  m = IDENTITY
  for name, args in re.findall(r'(\w+)\s*\(([^)]*)\)', t or ''):
    v = [float(x) for x in re.findall(r'-?[\d.]+(?:e-?\d+)?', args)]
    if name == 'translate':
      n = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
    elif name == 'scale':
      n = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
    elif name == 'rotate':
      a = math.radians(v[0])
      n = (math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0, 0)
      if len(v) == 3:
        n = mul(mul((1, 0, 0, 1, v[1], v[2]), n), (1, 0, 0, 1, -v[1], -v[2]))
    elif name == 'matrix':
      n = tuple(v)
    else:
      raise ValueError('unsupported transform ' + name)
    m = mul(m, n)
  return m


# ---------------------------------------------------------------- path flattening

def _tokens(d):
  for cmd, args in re.findall(r'([MmLlHhVvCcSsQqTtAaZz])([^MmLlHhVvCcSsQqTtAaZz]*)', d):
    yield cmd, [float(x) for x in re.findall(r'-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?', args)]


def _cubic(p0, p1, p2, p3, n=18):
  out = []
  for i in range(1, n + 1):
    t = i / n
    u = 1 - t
    out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
  return out


def _quad(p0, p1, p2, n=14):
  out = []
  for i in range(1, n + 1):
    t = i / n
    u = 1 - t
    out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
  return out


def _arc(p0, rx, ry, phi, large, sweep, p1):
  if rx == 0 or ry == 0:
    return [p1]
  phi = math.radians(phi)
  cp, sp = math.cos(phi), math.sin(phi)
  dx, dy = (p0[0] - p1[0]) / 2, (p0[1] - p1[1]) / 2
  x1 = cp * dx + sp * dy
  y1 = -sp * dx + cp * dy
  rx, ry = abs(rx), abs(ry)
  lam = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry)
  if lam > 1:
    rx *= math.sqrt(lam)
    ry *= math.sqrt(lam)
  num_ = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
  den = rx * rx * y1 * y1 + ry * ry * x1 * x1
  co = math.sqrt(max(0.0, num_ / den)) if den else 0
  if large == sweep:
    co = -co
  cx1, cy1 = co * rx * y1 / ry, -co * ry * x1 / rx
  cx = cp * cx1 - sp * cy1 + (p0[0] + p1[0]) / 2
  cy = sp * cx1 + cp * cy1 + (p0[1] + p1[1]) / 2

  def ang(ux, uy, vx, vy):
    a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
    return a

  t1 = ang(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry)
  dt = ang((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry)
  if not sweep and dt > 0:
    dt -= 2 * math.pi
  elif sweep and dt < 0:
    dt += 2 * math.pi
  n = max(4, int(abs(dt) / (math.pi / 24)))
  out = []
  for i in range(1, n + 1):
    t = t1 + dt * i / n
    x, y = rx * math.cos(t), ry * math.sin(t)
    out.append((cp * x - sp * y + cx, sp * x + cp * y + cy))
  out[-1] = p1
  return out


def flatten(d):
  """Subpaths of a path as ([points], closed)."""
  subs = []
  cur = []
  pos = (0.0, 0.0)
  start = pos
  last_ctrl = None
  for cmd, a in _tokens(d):
    rel = cmd.islower()
    C = cmd.upper()
    if C == 'Z':
      if cur:
        subs.append((cur, True))
      cur = []
      pos = start
      last_ctrl = None
      continue
    step = {'M': 2, 'L': 2, 'H': 1, 'V': 1, 'C': 6, 'S': 4, 'Q': 4, 'T': 2, 'A': 7}[C]
    for i in range(0, max(len(a), 1), step):
      v = a[i:i + step]
      if len(v) < step:
        break
      ox, oy = pos if rel else (0.0, 0.0)
      if C == 'M' and i == 0:
        if cur:
          subs.append((cur, False))
        pos = (v[0] + ox, v[1] + oy)
        start = pos
        cur = [pos]
        last_ctrl = None
        continue
      if C in ('M', 'L'):
        pos = (v[0] + ox, v[1] + oy)
        cur.append(pos)
        last_ctrl = None
      elif C == 'H':
        pos = (v[0] + (pos[0] if rel else 0), pos[1])
        cur.append(pos)
        last_ctrl = None
      elif C == 'V':
        pos = (pos[0], v[0] + (pos[1] if rel else 0))
        cur.append(pos)
        last_ctrl = None
      elif C == 'C':
        p1, p2, p3 = (v[0] + ox, v[1] + oy), (v[2] + ox, v[3] + oy), (v[4] + ox, v[5] + oy)
        cur += _cubic(pos, p1, p2, p3)
        last_ctrl, pos = p2, p3
      elif C == 'S':
        p1 = (2 * pos[0] - last_ctrl[0], 2 * pos[1] - last_ctrl[1]) if last_ctrl else pos
        p2, p3 = (v[0] + ox, v[1] + oy), (v[2] + ox, v[3] + oy)
        cur += _cubic(pos, p1, p2, p3)
        last_ctrl, pos = p2, p3
      elif C == 'Q':
        p1, p2 = (v[0] + ox, v[1] + oy), (v[2] + ox, v[3] + oy)
        cur += _quad(pos, p1, p2)
        last_ctrl, pos = p1, p2
      elif C == 'T':
        p1 = (2 * pos[0] - last_ctrl[0], 2 * pos[1] - last_ctrl[1]) if last_ctrl else pos
        p2 = (v[0] + ox, v[1] + oy)
        cur += _quad(pos, p1, p2)
        last_ctrl, pos = p1, p2
      elif C == 'A':
        p1 = (v[5] + ox, v[6] + oy)
        cur += _arc(pos, v[0], v[1], v[2], int(v[3]), int(v[4]), p1)
        pos = p1
        last_ctrl = None
  if cur:
    subs.append((cur, False))
  return subs


def ellipse_points(cx, cy, rx, ry, n=72):
  return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


# ---------------------------------------------------------------- clipping against a convex polygon

def _orient(poly):
  s = 0
  for i in range(len(poly)):
    x1, y1 = poly[i - 1]
    x2, y2 = poly[i]
    s += x1 * y2 - x2 * y1
  return 1 if s > 0 else -1


def _side(a, b, p, o):
  return ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) * o


def clip_polygon(subject, clip):
  o = _orient(clip)
  out = subject
  for i in range(len(clip)):
    a, b = clip[i - 1], clip[i]
    inp = out
    out = []
    if not inp:
      break
    s = inp[-1]
    for e in inp:
      ein = _side(a, b, e, o) >= 0
      sin_ = _side(a, b, s, o) >= 0
      if ein:
        if not sin_:
          out.append(_cross(s, e, a, b))
        out.append(e)
      elif sin_:
        out.append(_cross(s, e, a, b))
      s = e
  return out


def _cross(p, q, a, b):
  x1, y1 = p
  x2, y2 = q
  x3, y3 = a
  x4, y4 = b
  den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
  if den == 0:
    return q
  t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
  return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def inside(points, clip):
  o = _orient(clip)
  for i in range(len(clip)):
    a, b = clip[i - 1], clip[i]
    for p in points:
      if _side(a, b, p, o) < 0:
        return False
  return True


def clip_polyline(line, clip):
  """Pieces of an open polyline inside a convex polygon."""
  o = _orient(clip)
  pieces = []
  cur = []
  for i in range(len(line) - 1):
    p, q = line[i], line[i + 1]
    t0, t1 = 0.0, 1.0
    ok = True
    for j in range(len(clip)):
      a, b = clip[j - 1], clip[j]
      fp, fq = _side(a, b, p, o), _side(a, b, q, o)
      if fp < 0 and fq < 0:
        ok = False
        break
      if fp < 0 or fq < 0:
        t = fp / (fp - fq)
        if fp < 0:
          t0 = max(t0, t)
        else:
          t1 = min(t1, t)
    if not ok or t0 > t1:
      if cur:
        pieces.append(cur)
      cur = []
      continue
    a_ = (p[0] + (q[0] - p[0]) * t0, p[1] + (q[1] - p[1]) * t0)
    b_ = (p[0] + (q[0] - p[0]) * t1, p[1] + (q[1] - p[1]) * t1)
    if not cur:
      cur = [a_]
    elif t0 > 0:
      pieces.append(cur)
      cur = [a_]
    cur.append(b_)
    if t1 < 1:
      pieces.append(cur)
      cur = []
  if cur:
    pieces.append(cur)
  return [p for p in pieces if len(p) > 1]


def to_d(subs):
  d = []
  for points, closed in subs:
    if len(points) < 2:
      continue
    s = 'M' + ' L'.join('%.1f %.1f' % p for p in points)
    d.append(s + (' Z' if closed else ''))
  return ' '.join(d)


def rounded_rect_poly(x, y, w, h, r, n=10):
  pts = []
  for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
    for i in range(n + 1):
      a = math.radians(a0 + 90 * i / n)
      pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
  return pts
