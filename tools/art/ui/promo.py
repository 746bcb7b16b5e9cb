"""App icons (256 x 256) of the studio's other games, for the cross-promotion banner."""

from registry import art
from svg import darker, lighter, num, polar, round_rect_path
from style import WHITE, GOLD, PINK, PURPLE, MINT, PLUM, round_poly, sparkle, paint, flat, heart_path, ellipse_path
import categories


def app_icon(svg, c1, c2, draw):
  with svg.clip_round_rect(0, 0, 256, 256, 56):
    svg.rect(0, 0, 256, 256, fill=svg.rad([(0, lighter(c1, 0.5)), (0.6, c1), (1, c2)], 0.5, 0.35, 0.8))
    for k in range(12):
      p1, p2 = polar(128, 110, 300, k * 30 - 6), polar(128, 110, 300, k * 30 + 6)
      svg.path('M128 110 L%s %s L%s %s Z' % tuple(num(v) for v in p1 + p2), fill=WHITE, fill_opacity=0.1)
    draw(svg)
    svg.rect(0, 0, 256, 110, fill=svg.lin([(0, WHITE, 0.25), (1, WHITE, 0)]))
  svg.path(round_rect_path(2, 2, 252, 252, 54), fill='none', stroke=darker(c2, 0.3), stroke_width=4)


def pet(svg):
  fur, ear = '#fff4e6', '#c98a5a'
  for side in (-1, 1):
    svg.path(ellipse_path(128 + side * 66, 120, 26, 50, side * -20), **paint(svg, ear, 5))
  svg.path('M128 60 C180 60 200 100 198 140 C196 190 164 212 128 212 C92 212 60 190 58 140 C56 100 76 60 128 60 Z',
           **paint(svg, fur, 5, 0.2, 0.06))
  svg.path('M150 70 C176 80 188 110 184 134 C170 120 156 96 150 70 Z', fill=ear, fill_opacity=0.7)
  for x in (102, 154):
    svg.ellipse(x, 130, 11, 13, fill='#3a1d2a')
    svg.circle(x - 4, 125, 4, fill=WHITE)
  svg.ellipse(128, 162, 30, 22, fill=WHITE, stroke='#e0c8b0', stroke_width=3)
  svg.path('M116 152 Q128 144 140 152 Q140 162 128 166 Q116 162 116 152 Z', fill='#3a1d2a')
  svg.path('M128 166 V176 M114 178 Q128 188 142 178', fill='none', stroke='#3a1d2a', stroke_width=4,
           stroke_linecap='round')
  svg.path('M122 182 Q128 196 134 182 Z', fill='#ff7a9a')
  for x in (88, 168):
    svg.ellipse(x, 158, 10, 6, fill='#ff9fb7', fill_opacity=0.6)
  for side in (-1, 1):
    svg.path('M128 62 L%s 44 Q%s 62 %s 80 Z' % (num(128 + side * 30), num(128 + side * 36), num(128 + side * 30)),
             **flat(PINK, 4))
  svg.circle(128, 62, 8, **flat('#ff7cb4', 4))
  for x, y, r in ((40, 60, 16), (214, 190, 12), (44, 200, 10)):
    svg.circle(x, y, r, fill=WHITE, fill_opacity=0.5, stroke=WHITE, stroke_width=3)
    svg.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill=WHITE)


def cake(svg):
  svg.ellipse(128, 214, 92, 16, fill=PLUM, fill_opacity=0.25)
  svg.path(ellipse_path(128, 204, 96, 18), **paint(svg, '#e6e1f2', 4))
  svg.path(round_rect_path(48, 140, 160, 64, 14), **paint(svg, '#ffe0bd', 5))
  svg.path('M48 150 Q48 136 62 136 H194 Q208 136 208 150 V160 Q194 176 182 160 Q168 176 156 160 Q142 176 128 160 '
           'Q114 176 100 160 Q86 176 74 160 Q62 176 48 160 Z', **paint(svg, '#ff8fbf', 4))
  svg.path(round_rect_path(70, 90, 116, 52, 12), **paint(svg, '#ffe0bd', 5))
  svg.path('M70 100 Q70 88 82 88 H174 Q186 88 186 100 V108 Q176 122 166 108 Q156 122 146 108 Q136 122 126 108 '
           'Q116 122 106 108 Q96 122 86 108 Q78 120 70 108 Z', **paint(svg, '#b98bff', 4))
  for x in (104, 128, 152):
    svg.rect(x - 5, 58, 10, 32, rx=3, fill=svg.lin([WHITE, '#ffd6ea']), stroke='#c2407a', stroke_width=3)
    svg.path('M%s 56 Q%s 44 %s 36 Q%s 44 %s 56 Z' % (num(x - 6), num(x - 8), num(x), num(x + 8), num(x + 6)),
             fill='#ffc53d', stroke='#e08a10', stroke_width=2)
  svg.circle(186, 84, 14, fill=svg.lin(['#ff6f8f', '#d61f4a']), stroke='#8a1030', stroke_width=3.5)
  svg.path('M186 70 Q192 56 204 52', fill='none', stroke='#3a9a5c', stroke_width=4, stroke_linecap='round')
  svg.circle(182, 80, 4, fill=WHITE, fill_opacity=0.7)
  for x, y, c in ((80, 186, '#6fe3c4'), (110, 178, GOLD), (150, 186, '#6fe3c4'), (176, 176, WHITE)):
    svg.rect(x, y, 10, 5, rx=2, fill=c, transform='rotate(30 %d %d)' % (x, y))


def nails(svg):
  with svg.at(20, 40, 1.35):
    categories.c_lipstick(svg)
  svg.begin('translate(0 0)')
  bottle = round_poly([(132, 118), (214, 118), (222, 200), (206, 218), (140, 218), (124, 200)], 14)
  svg.path(round_rect_path(150, 40, 46, 82, 14), **paint(svg, '#3b2a5c', 5))
  svg.rect(158, 48, 10, 64, rx=5, fill=WHITE, fill_opacity=0.3)
  svg.path(bottle, fill=svg.lin(['#ffb3d4', '#ff4f93', '#c2306e']), stroke='#8a1f58', stroke_width=5)
  svg.path('M142 132 L138 198', stroke=WHITE, stroke_width=8, stroke_opacity=0.6, stroke_linecap='round')
  svg.path(heart_path(174, 168, 20), fill=WHITE, fill_opacity=0.85)
  svg.end()
  for x, y, r in ((52, 54, 14), (222, 70, 10), (110, 212, 10)):
    sparkle(svg, x, y, r)


def garden(svg):
  svg.path('M-10 70 Q128 120 266 70', fill='none', stroke=WHITE, stroke_width=4)
  for k in range(7):
    t = (k + 0.5) / 7
    x = -10 + t * 276
    y = 70 + 2 * t * (1 - t) * 50
    c = [PINK, GOLD, MINT, PURPLE][k % 4]
    svg.path('M%s %s L%s %s L%s %s Z' % tuple(num(v) for v in (x - 14, y - 4, x + 14, y - 4, x, y + 28)), **flat(c, 3))
  svg.ellipse(128, 214, 80, 12, fill=PLUM, fill_opacity=0.25)
  svg.path(ellipse_path(128, 206, 74, 14), **paint(svg, WHITE, 4, 0.1, 0.05))
  cup = 'M64 120 H192 C192 170 166 204 128 204 C90 204 64 170 64 120 Z'
  svg.path('M190 134 C226 130 226 176 182 176', fill='none', stroke='#8e6ab8', stroke_width=14, stroke_linecap='round')
  svg.path('M190 134 C226 130 226 176 182 176', fill='none', stroke=WHITE, stroke_width=7, stroke_linecap='round')
  svg.path(cup, fill=svg.lin([WHITE, '#f3eaff']), stroke='#8e6ab8', stroke_width=5)
  svg.path(ellipse_path(128, 120, 64, 12), fill='#d9935a', stroke='#8e6ab8', stroke_width=5)
  categories.flower_head(svg, 100, 164, 22, '#ff7fb3')
  categories.flower_head(svg, 146, 170, 18, '#b98bff', rot=20)
  for x, y, rot in ((120, 184, 30), (166, 150, -30)):
    svg.path(ellipse_path(x, y, 10, 4, rot), fill='#5fd08a')
  svg.path('M128 100 Q116 86 128 74 Q140 62 128 50', fill='none', stroke=WHITE, stroke_width=5, stroke_opacity=0.7,
           stroke_linecap='round')


ICONS = {
    'com.pellmora.petsalon': ('#8fd6ff', '#3f8fd8', pet),
    'com.pellmora.cakeshop': ('#ffc3d8', '#ff6f9a', cake),
    'com.pellmora.nailstudio': ('#d9c2ff', '#7b3fd6', nails),
    'com.pellmora.gardenparty': ('#b8f0cf', '#3fbf7a', garden),
}

for _bundle, (_c1, _c2, _fn) in ICONS.items():
  art('promo/%s.svg' % _bundle, 256, 256)(lambda svg, c1=_c1, c2=_c2, fn=_fn: app_icon(svg, c1, c2, fn))
