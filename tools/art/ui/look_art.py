"""Pictures of the look's photo and score card: their two icons, the card's row highlight."""
from registry import art
from svg import round_rect_path
from style import GOLD, PINK, PLUM, INK, glyph, star, dress


@art('icons/photo.svg', 128, 128)
def i_photo(svg):
  """A portrait photo of a dress, a corner sparkle: the photo of the look."""
  glyph(svg, round_rect_path(22, 12, 84, 104, 12), w=12)
  svg.path(round_rect_path(32, 22, 64, 70, 6), fill='#c9b2ff', stroke=INK, stroke_width=3)
  dress(svg, PINK, s=0.5, ox=32, oy=26, sw=5)
  star(svg, 98, 28, 16, GOLD, sw=3)


@art('icons/scores.svg', 128, 128)
def i_scores(svg):
  """A score sheet: lines of points and a gold star for the best one."""
  glyph(svg, round_rect_path(22, 10, 84, 108, 12), w=12)
  for i, y in enumerate((36, 58, 80)):
    svg.rect(36, y - 5, 38, 10, rx=5, fill=PLUM if i != 1 else PINK)
    svg.circle(88, y, 7, fill=PLUM if i != 1 else PINK)
  svg.rect(36, 98, 56, 6, rx=3, fill=PLUM, fill_opacity=0.5)
  star(svg, 100, 24, 17, GOLD, sw=3)


@art('score_row.svg', 860, 64)
def score_row(svg):
  """The highlight behind a category where the look gained most."""
  svg.path(round_rect_path(3, 3, 854, 58, 29), fill=svg.lin(['#fff4c7', '#ffe27a', '#fff4c7'], 0, 0, 1, 0),
           stroke='#f0b429', stroke_width=4)
