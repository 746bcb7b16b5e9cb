"""Curves and four-sided patches: garments are patches between body edges, so prints, stripes and folds
follow the cloth without clip paths."""

import math

from svg import f


def _cr(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * ((2 * p1[i]) + (-p0[i] + p2[i]) * t + (2 * p0[i] - 5 * p1[i] + 4 * p2[i] - p3[i]) * t2
                        + (-p0[i] + 3 * p1[i] - 3 * p2[i] + p3[i]) * t3) for i in range(2))


def densify(points, per=10):
    """An open Catmull-Rom curve through the points, as a dense polyline."""
    if len(points) < 3:
        out = []
        for i in range(len(points) - 1):
            for k in range(per):
                t = k / per
                out.append((points[i][0] + (points[i + 1][0] - points[i][0]) * t,
                            points[i][1] + (points[i + 1][1] - points[i][1]) * t))
        out.append(points[-1])
        return out
    out = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        for k in range(per):
            out.append(_cr(p0, points[i], points[i + 1], p3, k / per))
    out.append(points[-1])
    return out


def curve_cmds(points, k=0.5):
    """The cubic segments of an open smooth curve through the points (no leading move)."""
    n = len(points)
    if n == 2:
        return " L%s %s" % (f(points[1][0]), f(points[1][1]))
    d = []
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 3, p1[1] + (p2[1] - p0[1]) * k / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 3, p2[1] - (p3[1] - p1[1]) * k / 3)
        d.append(" C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    return "".join(d)


class Curve:
    """Points along a smooth curve, addressed by arc-length fraction 0..1."""

    def __init__(self, ctrl):
        self.ctrl = list(ctrl)
        self.dense = densify(self.ctrl, 12)
        self.cum = [0.0]
        for a, b in zip(self.dense, self.dense[1:]):
            self.cum.append(self.cum[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
        self.length = self.cum[-1] or 1.0

    def at(self, t):
        t = max(0.0, min(1.0, t))
        s = t * self.length
        lo, hi = 0, len(self.cum) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.cum[mid] < s:
                lo = mid
            else:
                hi = mid
        seg = (self.cum[hi] - self.cum[lo]) or 1.0
        u = (s - self.cum[lo]) / seg
        a, b = self.dense[lo], self.dense[hi]
        return (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)

    def reversed(self):
        return Curve(list(reversed(self.ctrl)))


class Patch:
    """A Coons patch: top and bottom run left to right, left and right run top to bottom."""

    def __init__(self, top, bottom, left, right):
        self.top, self.bottom = Curve(top), Curve(bottom)
        self.left, self.right = Curve(left), Curve(right)
        self.c00, self.c10 = self.top.at(0), self.top.at(1)
        self.c01, self.c11 = self.bottom.at(0), self.bottom.at(1)

    def at(self, u, v):
        t, b = self.top.at(u), self.bottom.at(u)
        l, r = self.left.at(v), self.right.at(v)
        out = []
        for i in range(2):
            ruled_v = (1 - v) * t[i] + v * b[i]
            ruled_u = (1 - u) * l[i] + u * r[i]
            bil = ((1 - u) * (1 - v) * self.c00[i] + u * (1 - v) * self.c10[i]
                   + (1 - u) * v * self.c01[i] + u * v * self.c11[i])
            out.append(ruled_v + ruled_u - bil)
        return tuple(out)

    def outline(self):
        """The patch border as a path: the four sides drawn as smooth curves."""
        t, r = self.top.ctrl, self.right.ctrl
        b, l = list(reversed(self.bottom.ctrl)), list(reversed(self.left.ctrl))
        d = "M%s %s" % (f(t[0][0]), f(t[0][1]))
        d += curve_cmds(t) + curve_cmds(r) + curve_cmds(b) + curve_cmds(l) + " Z"
        return d

    def outline_pts(self, n=24):
        out = [self.at(i / n, 0) for i in range(n)]
        out += [self.at(1, i / n) for i in range(n)]
        out += [self.at(1 - i / n, 1) for i in range(n)]
        out += [self.at(0, 1 - i / n) for i in range(n)]
        return out

    def region(self, u0, u1, v0, v1, n=10):
        """A sub-patch (in parameter space) as a smooth closed path."""
        top = [self.at(u0 + (u1 - u0) * i / n, v0) for i in range(n + 1)]
        right = [self.at(u1, v0 + (v1 - v0) * i / n) for i in range(n + 1)]
        bot = [self.at(u1 - (u1 - u0) * i / n, v1) for i in range(n + 1)]
        left = [self.at(u0, v1 - (v1 - v0) * i / n) for i in range(n + 1)]
        d = "M%s %s" % (f(top[0][0]), f(top[0][1]))
        d += curve_cmds(top) + curve_cmds(right) + curve_cmds(bot) + curve_cmds(left) + " Z"
        return d

    def vline(self, u, v0=0.0, v1=1.0, n=8):
        p = [self.at(u, v0 + (v1 - v0) * i / n) for i in range(n + 1)]
        return "M%s %s" % (f(p[0][0]), f(p[0][1])) + curve_cmds(p)

    def hline(self, v, u0=0.0, u1=1.0, n=10):
        p = [self.at(u0 + (u1 - u0) * i / n, v) for i in range(n + 1)]
        return "M%s %s" % (f(p[0][0]), f(p[0][1])) + curve_cmds(p)

    def scale_at(self, u, v):
        """Approximate local width scale (units per unit of u), to size prints."""
        a, b = self.at(max(0, u - 0.02), v), self.at(min(1, u + 0.02), v)
        return math.hypot(b[0] - a[0], b[1] - a[1]) / 0.04
