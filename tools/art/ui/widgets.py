"""Buttons, panels, bars, frames and badges."""
from registry import art
from svg import darker, lighter, outline_of, num, round_rect_path
from style import (PINK, PURPLE, GREEN, GOLD, CORAL, WHITE, CREAM, PLUM, ROSE, VIOLET, glossy_rect, glossy_circle,
                   coin, padlock, play_triangle, sparkle_path)

BUTTONS = {'pink': PINK, 'purple': PURPLE, 'green': GREEN, 'gold': '#ffb520'}


def _button(color):
  def draw(svg):
    glossy_rect(svg, 0, 0, svg.w, svg.h, 62, color, lip=12, sw=5)
  return draw


for _name, _col in BUTTONS.items():
  art('button_%s.svg' % _name, 420, 140)(_button(_col))


def _round(color, outline=None):
  def draw(svg):
    glossy_circle(svg, 70, 70, 70, color, sw=5, lip=10, outline=outline)
  return draw


art('button_round_pink.svg', 140, 140)(_round(PINK))
art('button_round_purple.svg', 140, 140)(_round(PURPLE))
art('button_round_white.svg', 140, 140)(_round('#f7f0ff', outline='#b48ad8'))


@art('button_small.svg', 240, 90)
def button_small(svg):
  glossy_rect(svg, 0, 0, 240, 90, 40, CORAL, lip=8, sw=4)


def _tab(svg, base, outline, on):
  w, h = svg.w, svg.h
  top = 6 if on else 16
  d = round_rect_path(3, top, w - 6, h - top - 3 + 30, (34, 34, 0, 0))
  # the tab is open at the bottom: draw it taller and let the picture's edge cut it
  body = ('M3 %s V%s A30 30 0 0 1 33 %s H%s A30 30 0 0 1 %s %s V%s Z' % tuple(num(v) for v in (
      h, top + 30, top, w - 33, w - 3, top + 30, h)))
  svg.path(body, fill=svg.lin([lighter(base, 0.35), base, darker(base, 0.05)]), stroke=outline, stroke_width=5,
           stroke_linejoin='round')
  svg.path(round_rect_path(18, top + 10, w - 36, (h - top) * 0.36, 20), fill=svg.lin([(0, WHITE, 0.5 if on else 0.3),
                                                                                     (1, WHITE, 0.05)]))
  if on:
    svg.rect(3, h - 8, w - 6, 8, fill=darker(base, 0.12))
    for x, y, r in ((36, top + 22, 9), (w - 40, top + 28, 6)):
      svg.path(sparkle_path(x, y, r), fill=WHITE, fill_opacity=0.9)


@art('tab_on.svg', 300, 110)
def tab_on(svg):
  _tab(svg, PINK, outline_of(PINK), True)


@art('tab_off.svg', 300, 110)
def tab_off(svg):
  _tab(svg, '#cdb6ea', '#8e6ab8', False)


# ---------------------------------------------------------------- panels

def card(svg, x, y, w, h, r, header, band_h, sw=6):
  """White card with a coloured header band, a soft drop shade and an inner line."""
  svg.path(round_rect_path(x + 4, y + 16, w - 8, h - 16, r), fill=PLUM, fill_opacity=0.25)
  ol = '#a04d9a'
  svg.path(round_rect_path(x + sw / 2, y + sw / 2, w - sw, h - sw - 12, r), fill=svg.lin([WHITE, CREAM, '#fbe9f5']),
           stroke=ol, stroke_width=sw)
  # header band with rounded top corners
  bx, by, bw = x + sw / 2, y + sw / 2, w - sw
  band = ('M%s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s Q%s %s %s %s Z' % tuple(num(v) for v in (
      bx, by + band_h, by + r, r, r, bx + r, by, bx + bw - r, r, r, bx + bw, by + r, by + band_h,
      bx + bw / 2, by + band_h + 26, bx, by + band_h)))
  svg.path(band, fill=svg.lin([lighter(header[0], 0.25), header[0], header[1]], 0, 0, 1, 0.6), stroke=ol,
           stroke_width=sw, stroke_linejoin='round')
  svg.path(round_rect_path(bx + 24, by + 14, bw - 48, band_h * 0.38, r * 0.7),
           fill=svg.lin([(0, WHITE, 0.42), (1, WHITE, 0.04)]))
  for sx, sy, sr in ((bx + 46, by + band_h * 0.32, 13), (bx + 84, by + band_h * 0.62, 7),
                     (bx + bw - 52, by + band_h * 0.4, 11),
                     (bx + bw - 92, by + band_h * 0.7, 6)):
    svg.path(sparkle_path(sx, sy, sr), fill=WHITE, fill_opacity=0.85)
  # inner dotted line of the body
  ins = 22
  top = by + band_h + 36
  svg.path(round_rect_path(x + ins, top, w - ins * 2, y + h - 12 - ins - top, r * 0.6), fill='none',
           stroke='#f2b9d9', stroke_width=4, stroke_dasharray='2 14', stroke_linecap='round')


@art('panel.svg', 900, 1100)
def panel(svg):
  card(svg, 0, 0, 900, 1100, 56, (PINK, PURPLE), 150)


@art('dialog.svg', 860, 620)
def dialog(svg):
  card(svg, 0, 0, 860, 620, 48, (ROSE, VIOLET), 118)


@art('strip.svg', 1080, 300)
def strip(svg):
  svg.path(round_rect_path(0, 18, 1080, 282, (46, 46, 0, 0)), fill=PLUM, fill_opacity=0.22)
  svg.path(round_rect_path(0, 8, 1080, 292, (46, 46, 0, 0)),
           fill=svg.lin([(0, WHITE, 0.94), (0.6, '#fff0f7', 0.92), (1, '#f7dcef', 0.92)]))
  svg.path('M0 54 V54 A46 46 0 0 1 46 8 H1034 A46 46 0 0 1 1080 54', fill='none', stroke='#e07ab3', stroke_width=6)
  svg.path('M30 30 H1050', stroke=GOLD, stroke_width=3, stroke_dasharray='3 18', stroke_linecap='round',
           fill='none', stroke_opacity=0.9)
  svg.rect(0, 270, 1080, 30, fill=svg.lin([(0, '#f3c9e3', 0), (1, '#e8a9d0', 0.7)]))


@art('category_bar.svg', 1080, 170)
def category_bar(svg):
  svg.path(round_rect_path(0, 10, 1080, 160, (40, 40, 0, 0)), fill=PLUM, fill_opacity=0.3)
  svg.path(round_rect_path(0, 0, 1080, 170, (40, 40, 0, 0)),
           fill=svg.lin([(0, '#e9dcff', 0.97), (0.5, '#d6c0fb', 0.97), (1, '#c2a4f2', 0.97)]))
  svg.path('M0 40 A40 40 0 0 1 40 0 H1040 A40 40 0 0 1 1080 40', fill='none', stroke='#9b6ee0', stroke_width=5)
  svg.rect(24, 10, 1032, 56, rx=28, fill=svg.lin([(0, WHITE, 0.45), (1, WHITE, 0)]))
  svg.path('M20 162 H1060', stroke='#8e5fd8', stroke_width=4, stroke_opacity=0.5)


@art('topbar.svg', 1080, 170)
def topbar(svg):
  body = 'M0 0 H1080 V130 Q1080 150 1060 150 H20 Q0 150 0 130 Z'
  with svg.g('translate(0 14)', opacity=0.25):
    svg.path(body, fill=PLUM)
  svg.path(body, fill=svg.lin([PINK, '#d65ad6', PURPLE], 0, 0, 1, 0), stroke='#7b2f9c', stroke_width=5)
  svg.path('M16 14 H1064 V60 Q540 80 16 60 Z', fill=svg.lin([(0, WHITE, 0.3), (1, WHITE, 0.02)]))
  for x, y, r in ((60, 40, 12), (110, 100, 7), (980, 34, 10), (1030, 96, 8), (540, 24, 6)):
    svg.path(sparkle_path(x, y, r), fill=WHITE, fill_opacity=0.8)
  svg.path('M24 150 H1056', stroke=GOLD, stroke_width=5, stroke_linecap='round')


def light_pill(svg, x, y, w, h, edge='#ffb520', sw=4):
  """A light pill for a plum label: cream face, gold rim and a soft inner shade."""
  r = h / 2
  svg.path(round_rect_path(x, y + 6, w, h, r), fill=PLUM, fill_opacity=0.25)
  svg.path(round_rect_path(x, y, w, h, r), fill=svg.lin([WHITE, '#fff6fb', '#fbe3f1']), stroke=edge, stroke_width=sw)
  svg.path(round_rect_path(x + sw, y + h * 0.62, w - sw * 2, h * 0.38 - sw, (0, 0, r - sw, r - sw)), fill='#f3c4de',
           fill_opacity=0.45)
  svg.path(round_rect_path(x + r * 0.6, y + sw + 2, w - r * 1.2, h * 0.22, h * 0.11), fill=WHITE, fill_opacity=0.9)


@art('coin_pill.svg', 300, 96)
def coin_pill(svg):
  # light pill for the number; the coin sits on its left end
  light_pill(svg, 30, 14, 266, 66)
  coin(svg, 46, 47, 40)


@art('toast.svg', 700, 120)
def toast(svg):
  light_pill(svg, 4, 4, 692, 104, edge='#ff7ab8', sw=5)


def _track(svg, w, h):
  r = h / 2
  svg.path(round_rect_path(2, 2, w - 4, h - 4, r - 2), fill=svg.lin(['#3a1550', '#5c2a74']), stroke='#2a0f3a',
           stroke_width=4)
  svg.path(round_rect_path(6, 6, w - 12, h * 0.3, r * 0.5), fill='#000000', fill_opacity=0.22)


def _fill(svg, w, h, colors):
  r = h / 2
  ins = 7 if h >= 50 else 5
  x, y, fw, fh = ins, ins, w - ins * 2, h - ins * 2
  svg.path(round_rect_path(x, y, fw, fh, fh / 2), fill=svg.lin(colors, 0, 0, 1, 0), stroke=darker(colors[-1], 0.3),
           stroke_width=2)
  svg.path(round_rect_path(x, y + fh * 0.55, fw, fh * 0.45, fh * 0.22), fill=darker(colors[-1], 0.2), fill_opacity=0.35)
  svg.path(round_rect_path(x + fh * 0.35, y + fh * 0.12, fw - fh * 0.7, fh * 0.3, fh * 0.15), fill=WHITE,
           fill_opacity=0.55)
  # soft diagonal stripes along the fill
  step = fh * 1.4
  xx = x + fh * 0.6
  while xx < x + fw - fh * 0.8:
    svg.path('M%s %s L%s %s L%s %s L%s %s Z' % tuple(num(v) for v in (
        xx, y + fh - 2, xx + fh * 0.45, y + fh - 2, xx + fh * 0.95, y + 2, xx + fh * 0.5, y + 2)),
        fill=WHITE, fill_opacity=0.13)
    xx += step


@art('loading_bar_bg.svg', 800, 60)
def loading_bar_bg(svg):
  _track(svg, 800, 60)


@art('loading_bar_fill.svg', 800, 60)
def loading_bar_fill(svg):
  _fill(svg, 800, 60, ['#ff7ab8', '#ff5fa2', '#ffb347', '#ffd23f'])


@art('stat_bar_bg.svg', 500, 40)
def stat_bar_bg(svg):
  _track(svg, 500, 40)


@art('stat_bar_fill.svg', 500, 40)
def stat_bar_fill(svg):
  _fill(svg, 500, 40, ['#6fe3c4', '#3fcf80', '#ffd23f'])


# ---------------------------------------------------------------- frames

def _frame(svg, s, r, selected):
  sw = s * 0.035
  if selected:
    svg.path(round_rect_path(2, 2, s - 4, s - 4, r + 2), fill=svg.lin([GOLD, '#ff9f43', PINK], 0, 0, 1, 1),
             stroke='#b5561f', stroke_width=sw)
    inner = s * 0.075
    svg.path(round_rect_path(inner, inner, s - inner * 2, s - inner * 2, r - inner * 0.6),
             fill=svg.rad([(0, WHITE), (0.75, '#fff3fa'), (1, '#ffd9ec')], 0.5, 0.4, 0.75), stroke='#e0559a',
             stroke_width=sw * 0.8)
    for cx, cy, rr in ((s * 0.16, s * 0.16, s * 0.09), (s * 0.86, s * 0.84, s * 0.07), (s * 0.86, s * 0.15, s * 0.05)):
      svg.path(sparkle_path(cx, cy, rr), fill=WHITE, stroke='#ff9f43', stroke_width=sw * 0.4)
  else:
    svg.path(round_rect_path(3, 3 + s * 0.03, s - 6, s - 6 - s * 0.03, r), fill='#b76aa8', fill_opacity=0.35)
    svg.path(round_rect_path(3, 3, s - 6, s - 6 - s * 0.03, r),
             fill=svg.lin([WHITE, '#fff4fa', '#fde3f0']), stroke='#e9a1c9', stroke_width=sw)
    svg.path(round_rect_path(s * 0.1, s * 0.07, s * 0.8, s * 0.2, s * 0.1), fill=WHITE, fill_opacity=0.7)


@art('item_frame.svg', 220, 220)
def item_frame(svg):
  _frame(svg, 220, 36, False)


@art('item_frame_selected.svg', 220, 220)
def item_frame_selected(svg):
  _frame(svg, 220, 36, True)


@art('category_frame.svg', 140, 140)
def category_frame(svg):
  glossy_circle(svg, 70, 70, 68, '#f4eaff', sw=4, lip=8, outline='#a883d6', gloss=0.5)


@art('category_frame_selected.svg', 140, 140)
def category_frame_selected(svg):
  svg.circle(70, 70, 68, fill=svg.lin([GOLD_RING_TOP, GOLD_RING_BOTTOM]), stroke='#b5561f', stroke_width=4)
  glossy_circle(svg, 70, 70, 60, '#ffd6ea', sw=4, lip=6, outline='#e0559a', gloss=0.6)
  for cx, cy, rr in ((22, 24, 11), (120, 112, 8)):
    svg.path(sparkle_path(cx, cy, rr), fill=WHITE, stroke='#e38a1c', stroke_width=2)


GOLD_RING_TOP = '#ffe27a'
GOLD_RING_BOTTOM = '#ff9f43'


# ---------------------------------------------------------------- badges

@art('badge_lock.svg', 80, 80)
def badge_lock(svg):
  svg.circle(40, 43, 36, fill=PLUM, fill_opacity=0.3)
  svg.circle(40, 40, 36, fill=svg.lin(['#8a4fd8', '#5e2aa6']), stroke=WHITE, stroke_width=4)
  padlock(svg, 40, 42, 19, base=GOLD, shackle='#ece6f7', sw=2.5)


@art('badge_video.svg', 90, 70)
def badge_video(svg):
  x, y, w, h = 4, 6, 82, 58
  svg.path(round_rect_path(x, y + 4, w, h, 12), fill=PLUM, fill_opacity=0.3)
  svg.path(round_rect_path(x, y, w, h, 12), fill=svg.lin([lighter(CORAL, 0.2), CORAL, '#f0604a']),
           stroke=outline_of(CORAL), stroke_width=3.5)
  # film perforations along the top and bottom edges
  for i in range(6):
    hx = x + 9 + i * 12.6
    svg.rect(hx, y + 5, 7, 6, rx=1.8, fill='#7a2a20', fill_opacity=0.55)
    svg.rect(hx, y + h - 11, 7, 6, rx=1.8, fill='#7a2a20', fill_opacity=0.55)
  svg.path(play_triangle(47, 35, 12), fill=WHITE, stroke='#9c3524', stroke_width=3, stroke_linejoin='round')


@art('badge_coin.svg', 150, 56)
def badge_coin(svg):
  light_pill(svg, 18, 6, 128, 42, sw=3)
  coin(svg, 28, 28, 24)
