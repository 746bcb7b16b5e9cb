"""Registry of every picture: path under the output root -> (width, height, drawing function)."""

ART = {}


def art(path, w, h):
  """Register fn(svg) as the drawing of `path`, a picture of w x h canvas pixels."""
  def deco(fn):
    ART[path] = (w, h, fn)
    return fn
  return deco


def art_many(paths, w, h):
  """Register fn(svg, index) for a numbered family of pictures (index from 0)."""
  def deco(fn):
    for i, p in enumerate(paths):
      ART[p] = (w, h, (lambda svg, i=i: fn(svg, i)))
    return fn
  return deco
