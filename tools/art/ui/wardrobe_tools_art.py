"""Art of the wardrobe tools: undo and redo arrows, the keep-this-look heart, the kept-look
card, the swatch ring and the swatch chip (white, tinted by each swatch's colour)."""
from registry import art
from style import INK, PINK, WHITE, PLUM, glyph, glyph_line, heart_path, arc_path, round_poly


def curved_arrow(svg, flip):
  """A turning arrow: a line from the lower right curving up to the left, its head pointing
  left (mirrored for redo)."""
  def fx(x):
    return 128 - x if flip else x
  line = 'M%d 100 C%d 62 %d 46 %d 46' % (fx(100), fx(100), fx(80), fx(54))
  glyph_line(svg, line, w=16, o=5)
  glyph(svg, round_poly([(fx(58), 18), (fx(58), 74), (fx(16), 46)], 4), w=8)


@art('icons/undo.svg', 128, 128)
def i_undo(svg):
  curved_arrow(svg, False)


@art('icons/redo.svg', 128, 128)
def i_redo(svg):
  curved_arrow(svg, True)


@art('icons/keep_look.svg', 128, 128)
def i_keep_look(svg):
  glyph(svg, heart_path(58, 62, 44), w=10)
  svg.circle(96, 96, 24, fill=PINK, stroke=INK, stroke_width=5)
  glyph_line(svg, ['M96 84 V108', 'M84 96 H108'], w=8, o=0, shade=False)


@art('look_card.svg', 120, 200)
def look_card(svg):
  svg.rect(4, 4, 112, 192, rx=18, fill='#fff6fb', stroke='#e7a6c9', stroke_width=6)
  svg.rect(12, 12, 96, 176, rx=12, fill='#f3ddf0')


# The swatches' colours, in the order of swatchColours() in src/shows/wardrobe_model.h (1 to 7;
# 0 is swatch_own.svg). Each chip is drawn in its colour, so the row needs no tint.
SWATCH_COLOURS = ['#ff8fb0', '#b58cff', '#80c7ff', '#8ce0b0', '#ffd46b', '#ff997a', '#9e9eb3']


def swatch_chip(colour):
  def draw(svg):
    svg.circle(32, 34, 27, fill=PLUM, fill_opacity=0.25)
    svg.circle(32, 32, 27, fill=colour, stroke=PLUM, stroke_width=4)
    svg.circle(24, 23, 7, fill=WHITE, fill_opacity=0.45)
  return draw


for _i, _c in enumerate(SWATCH_COLOURS):
  art('swatch_%d.svg' % (_i + 1), 64, 64)(swatch_chip(_c))


@art('swatch_ring.svg', 64, 64)
def swatch_ring(svg):
  svg.circle(32, 32, 29, fill='none', stroke='#ffd84d', stroke_width=6)


@art('swatch_own.svg', 64, 64)
def swatch_own(svg):
  """The 'own colours' swatch: a chip in four colour quarters."""
  for (a0, a1), c in zip(((0, 90), (90, 180), (180, 270), (270, 360)), ('#ff8fb0', '#80c7ff', '#ffd46b', '#8ce0b0')):
    svg.path('M32 32 L%s Z' % arc_path(32, 32, 27, a0, a1)[1:], fill=c)
  svg.circle(32, 32, 27, fill='none', stroke=PLUM, stroke_width=4)
