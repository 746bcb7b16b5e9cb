"""The model: named anchor points in figure space (600 x 1400, y down) and the body drawing.

Every item is drawn relative to these anchors, so all layers line up on the model. Lists run down the
viewer's left side of the figure; the right side is the mirror image about x = 300, except the hands:
the model's right hand (viewer's left) is a loose fist that holds things, the left hand hangs open.
"""

import svg
from svg import dark, light, mix, mirror_pts, smooth, poly
from geom import curve_cmds

W, H = 600, 1400
CX = 300

# ------------------------------------------------------------------ anchors (viewer's left side)

HEAD = [(300, 46), (262, 50), (232, 66), (214, 96), (207, 134), (208, 176), (212, 206), (222, 232),
        (240, 254), (266, 270), (300, 276)]
EAR = (209, 192)            # ear centre
LOBE = (211, 216)           # where an earring hangs
EYE = (264, 190)            # eye centre
BROW_Y = 160
NOSE = (300, 226)
MOUTH = (300, 248)
CHEEK = (248, 226)

NECK = [(282, 258), (281, 300)]
SHOULDER = [(281, 300), (258, 310), (226, 318), (200, 326), (186, 338)]
SIDE = [(206, 384), (204, 414), (210, 446), (234, 506), (222, 550), (206, 600), (203, 640)]
ARMPIT = (206, 384)
WAIST_Y = 506
HIP_Y = 600
CROTCH = (300, 692)

ARM_OUT = [(200, 322), (184, 336), (176, 360), (171, 400), (164, 460), (154, 528), (143, 590), (135, 650),
           (130, 690)]
ARM_IN = [(209, 390), (202, 440), (188, 522), (175, 590), (164, 650), (157, 692)]
ELBOW = (170, 525)
WRIST = (143, 691)          # centre of the left-side wrist; half width about 13
FIST = [(130, 690), (125, 712), (122, 735), (123, 758), (128, 775), (137, 785), (147, 787), (155, 780),
        (159, 765), (160, 745), (158, 722), (155, 692)]
GRIP = (141, 735, 781)      # x of what the fist holds, top and bottom of the hidden band

LEG_OUT = [(206, 600), (204, 650), (209, 720), (218, 800), (228, 880), (235, 955), (236, 1005),
           (238, 1060), (243, 1130), (251, 1210), (257, 1260), (259, 1292)]
LEG_IN = [(300, 692), (292, 720), (289, 800), (286, 880), (283, 955), (282, 1005), (282, 1060),
          (280, 1140), (278, 1220), (278, 1292)]
KNEE_Y = 955
ANKLE_Y = 1292
FOOT = [(259, 1292), (256, 1318), (252, 1342), (254, 1364), (262, 1379), (272, 1382), (282, 1374),
        (286, 1350), (283, 1318), (278, 1292)]
SOLE_Y = 1382

# open left hand, drawn on the viewer's right after mirroring
OPEN_HAND = [(130, 690), (126, 712), (121, 736), (122, 760), (126, 782), (133, 797), (140, 801), (147, 796),
             (151, 782), (153, 764), (160, 752), (163, 738), (158, 718), (155, 692)]

BANDEAU = (376, 452)        # top and bottom of the base top
SHORTS_HEM = 708


def lerp_y(points, y):
    """x of a polyline (running downwards) at height y."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if y0 <= y <= y1:
            t = (y - y0) / ((y1 - y0) or 1)
            return x0 + (x1 - x0) * t
    return points[0][0] if y < points[0][1] else points[-1][0]


def side_x(y):
    """Left edge of the torso at height y (from the armpit down to the hips)."""
    return lerp_y(SIDE, y)


def arm_out_x(y):
    return lerp_y(ARM_OUT, y)


def arm_in_x(y):
    return lerp_y(ARM_IN, y)


def leg_out_x(y):
    return lerp_y(LEG_OUT, y)


def leg_in_x(y):
    return lerp_y(LEG_IN, y)


def m(p):
    """Mirror a point to the viewer's right."""
    return (2 * CX - p[0], p[1])


# ------------------------------------------------------------------ skin tones

SKINS = {
    "body_1": {"skin": "#f7d5bd", "eyes": "#6b4a3a", "brow": "#5a3f33", "lips": "#e08a8f", "cap": "#4b3a34"},
    "body_2": {"skin": "#d9a27a", "eyes": "#4d3426", "brow": "#3d2a20", "lips": "#c46f6c", "cap": "#2f2420"},
    "body_3": {"skin": "#8e5a3c", "eyes": "#3a2519", "brow": "#24160f", "lips": "#8f4a45", "cap": "#1f1612"},
}

OUTFIT = {"top": "#eceaf2", "shorts": "#c7cfe0"}


def _shade(doc, c, horizontal=True):
    """A soft cylinder gradient for a limb or the torso."""
    if horizontal:
        return doc.lin([(0, dark(c, 0.10)), (0.35, light(c, 0.10)), (0.7, c), (1, dark(c, 0.12))], 0, 0, 1, 0)
    return doc.lin([(0, light(c, 0.06)), (1, dark(c, 0.08))], 0, 0, 0, 1)


def limb_paint(doc, skin, mir):
    """Arm and hand shading in user space, so the hands layer matches the arm underneath."""
    x0, x1 = (118, 214) if not mir else (386, 482)
    return doc.lin([(0, dark(skin, 0.10)), (0.35, light(skin, 0.10)), (0.7, skin), (1, dark(skin, 0.12))],
                   x0, 0, x1, 0, user=True)


def draw_hands(doc, tone):
    """Both hands again, drawn over long skirts so the hands hang in front of the dress."""
    t = SKINS[tone]
    skin = t["skin"]
    ln = dark(skin, 0.34)
    for mir in (False, True):
        hand = list(FIST if not mir else OPEN_HAND)
        # start a little above the wrist so the join is hidden under the arm's own colour
        hand = [(hand[0][0] + 1, 682)] + hand + [(hand[-1][0] - 1, 682)]
        if mir:
            hand = mirror_pts(hand)
        paint = limb_paint(doc, skin, mir)
        doc.path(smooth(hand, closed=True, k=0.4), paint)
        doc.path(smooth(hand[1:-1], closed=False, k=0.4), None, ln, 2.6)
    hand_details(doc, skin, ln)


def hand_details(doc, skin, ln):
    for y in (750, 762, 773):
        doc.path(smooth([(124, y - 1), (132, y + 2), (141, y + 1)], closed=False), None, dark(skin, 0.22), 1.5)
    thumb = [(156, 708), (161, 726), (156, 744), (147, 750), (142, 744), (148, 728)]
    doc.path(smooth(thumb, closed=True, k=0.45), light(skin, 0.06), ln, 1.8)
    for fl in ([(462, 760), (463, 784)], [(469, 758), (471, 781)], [(475, 752), (477, 770)]):
        doc.path(smooth(fl, closed=False), None, dark(skin, 0.22), 1.4)
    doc.path(smooth([(447, 718), (440, 740), (441, 756), (447, 760), (452, 746)], closed=False), None, ln, 1.6)


HANDS_RECT = (112, 676, 376, 132)


def hands_svg(tone):
    x, y, w, h = HANDS_RECT
    doc = svg.Doc(w, h, "h%s_" % tone[-1], (x, y))
    draw_hands(doc, tone)
    return doc.text()


def lips_paths():
    """The upper lip, the lower lip and the mouth line: shared by the body and every lipstick."""
    upper = [(281, 246), (288, 242.5), (295, 240.6), (300, 242.6), (305, 240.6), (312, 242.5), (319, 246),
             (310, 249.2), (300, 250.2), (290, 249.2)]
    lower = [(282, 247.4), (290, 249.9), (300, 250.6), (310, 249.9), (318, 247.4), (311, 254), (300, 257),
             (289, 254)]
    line = [(280, 245.4), (290, 249.3), (300, 250.2), (310, 249.3), (320, 245.4)]
    return smooth(upper, closed=True, k=0.4), smooth(lower, closed=True, k=0.45), smooth(line, closed=False)


def eye_shape(ex, ey, side):
    """Almond of one eye. side is -1 on the viewer's left, +1 on the right (outer corner outward)."""
    o = -side  # direction towards the nose
    inner = (ex + 22 * o, ey + 3)
    outer = (ex - 25 * o, ey - 3)
    top = [outer, (ex - 13 * o, ey - 15), (ex + 5 * o, ey - 16), inner]
    bottom = [inner, (ex + 7 * o, ey + 13), (ex - 11 * o, ey + 12), outer]
    return top, bottom


def upper_lid(ex, ey, side):
    top, _ = eye_shape(ex, ey, side)
    return top


def draw_body(doc, tone):
    t = SKINS[tone]
    skin = t["skin"]
    ln = dark(skin, 0.34)
    sw = 2.6

    # legs and feet
    for mir in (False, True):
        mp = mirror_pts if mir else (lambda p: p)
        leg = list(LEG_OUT) + list(FOOT[1:-1]) + list(reversed(LEG_IN))
        leg = mp(leg) if mir else leg
        doc.path(smooth(leg, closed=True, k=0.35), _shade(doc, skin), ln, sw)
        # knee and ankle hints
        kx = (leg_out_x(KNEE_Y) + leg_in_x(KNEE_Y)) / 2
        kn = [(kx - 9, KNEE_Y - 2), (kx, KNEE_Y + 4), (kx + 8, KNEE_Y - 1)]
        doc.path(smooth(mp(kn) if mir else kn, closed=False), None, dark(skin, 0.18), 1.6, op=0.7)
        toes = [(263, 1370), (268, 1376), (274, 1377), (280, 1372)]
        doc.path(smooth(mp(toes) if mir else toes, closed=False), None, dark(skin, 0.2), 1.4, op=0.6)

    # torso with neck and pelvis
    left = list(NECK) + list(SHOULDER[1:]) + [(190, 360)] + list(SIDE)
    bottom = [(203, 640), (232, 668), (270, 690), (300, 700)]
    half = left + bottom[1:-1]
    torso = half + [bottom[-1]] + list(reversed(mirror_pts(half)))
    doc.path(smooth(torso, closed=True, k=0.3), _shade(doc, skin), ln, sw)
    # collarbones and neck shadow
    for s in (-1, 1):
        cb = [(300 + s * 12, 318), (300 + s * 34, 314), (300 + s * 58, 318)]
        doc.path(smooth(cb, closed=False), None, dark(skin, 0.16), 1.6, op=0.6)
    doc.path("M282 268 C290 290 310 290 318 268 L318 262 L282 262 Z", dark(skin, 0.12), op=0.55)
    doc.path(smooth([(292, 520), (300, 526), (308, 520)], closed=False), None, dark(skin, 0.2), 1.6, op=0.6)

    # arms and hands, each one outline so no seam shows at the wrist
    for mir in (False, True):
        hand = FIST if not mir else OPEN_HAND
        arm = list(ARM_OUT[:-1]) + list(hand) + list(reversed(ARM_IN[:-1]))
        if mir:
            arm = mirror_pts(arm)
        doc.path(smooth(arm, closed=True, k=0.35), limb_paint(doc, skin, mir), ln, sw)
        ex, ey = ELBOW if not mir else m(ELBOW)
        doc.path(smooth([(ex - 6, ey), (ex, ey + 3), (ex + 6, ey)], closed=False), None, dark(skin, 0.18), 1.3,
                 op=0.6)

    hand_details(doc, skin, ln)

    # base outfit: a plain bandeau camisole and shorts
    draw_base_outfit(doc)

    # ears behind the head
    for s in (-1, 1):
        ex = CX + s * (CX - EAR[0])
        doc.ellipse(ex, EAR[1], 13, 23, skin, ln, sw)
        doc.path(smooth([(ex - s * 2, EAR[1] - 12), (ex + s * 5, EAR[1] - 2), (ex, EAR[1] + 10)], closed=False),
                 None, dark(skin, 0.22), 1.6)

    # head
    head = list(HEAD) + list(reversed(mirror_pts(HEAD[:-1])))
    face_fill = doc.rad([(0, light(skin, 0.10)), (0.75, skin), (1, dark(skin, 0.08))], 0.5, 0.45, 0.6)
    doc.path(smooth(head, closed=True, k=0.45), face_fill, ln, sw)

    # under-hair cap: a sleek, pulled-back short crop
    cap = list(HEAD[:6]) + [(216, 170), (222, 130), (244, 100), (272, 86), (300, 84)]
    cap_full = cap + list(reversed(mirror_pts(cap[:-1])))
    capc = t["cap"]
    doc.path(smooth(cap_full, closed=True, k=0.35),
             doc.lin([(0, light(capc, 0.18)), (1, capc)], 0, 0, 0, 1), dark(capc, 0.3), sw)
    doc.path(smooth([(246, 72), (270, 60), (300, 58)], closed=False), None, light(capc, 0.35), 4, op=0.5)

    draw_face(doc, t)


def draw_base_outfit(doc):
    top_c, sh_c = OUTFIT["top"], OUTFIT["shorts"]
    y0, y1 = BANDEAU
    half = [(side_x(y0) - 1, y0), (side_x(y0 + 30) - 1, y0 + 30), (side_x(y1) - 1, y1)]
    band = [(x, y) for x, y in half]
    right = list(reversed(mirror_pts(band)))
    d = "M%s %s" % (svg.f(band[0][0]), svg.f(band[0][1]))
    d += curve_cmds(band) + " C270 %d 330 %d %s %s" % (y1 + 4, y1 + 4, svg.f(right[0][0]), svg.f(right[0][1]))
    d += curve_cmds(right) + " C330 %d 270 %d %s %s Z" % (y0 + 8, y0 + 8, svg.f(band[0][0]), svg.f(band[0][1]))
    doc.path(d, doc.lin([(0, light(top_c, 0.3)), (1, dark(top_c, 0.06))], 0, 0, 0, 1), line_c(top_c), 2.4)
    # shorts
    wl = [(side_x(500) - 1, 500), (side_x(550) - 2, 550), (side_x(600) - 3, 600), (leg_out_x(650) - 3, 650),
          (leg_out_x(SHORTS_HEM) - 4, SHORTS_HEM)]
    inner = [(leg_in_x(SHORTS_HEM + 6) + 2, SHORTS_HEM + 6), (300, 690)]
    half = wl + inner
    pts = half + list(reversed(mirror_pts(half[:-1])))
    doc.path(smooth(pts, closed=True, k=0.25),
             doc.lin([(0, light(sh_c, 0.15)), (1, dark(sh_c, 0.08))], 0, 0, 0, 1), line_c(sh_c), 2.4)
    doc.path(smooth([(side_x(512), 512), (300, 516), (600 - side_x(512), 512)], closed=False),
             None, dark(sh_c, 0.2), 1.5, op=0.7)


def line_c(c):
    return dark(c, 0.35)


def draw_face(doc, t):
    skin = t["skin"]
    # soft natural blush
    for s in (-1, 1):
        cx = CX + s * (CX - CHEEK[0])
        doc.ellipse(cx, CHEEK[1], 20, 12, doc.rad([(0, "#f08a8a", 0.35), (1, "#f08a8a", 0)]))
    # brows
    for s in (-1, 1):
        ex = CX + s * (CX - EYE[0])
        o = -s
        br = [(ex + 19 * o, BROW_Y + 5), (ex + 4 * o, BROW_Y - 3), (ex - 12 * o, BROW_Y - 3), (ex - 25 * o, BROW_Y + 4),
              (ex - 12 * o, BROW_Y + 1), (ex + 4 * o, BROW_Y + 2)]
        doc.path(smooth(br, closed=True, k=0.4), t["brow"], op=0.9)
    # eyes
    for s in (-1, 1):
        ex = CX + s * (CX - EYE[0])
        ey = EYE[1]
        top, bottom = eye_shape(ex, ey, s)
        d = "M%s %s" % (svg.f(top[0][0]), svg.f(top[0][1])) + curve_cmds(top) + curve_cmds(bottom) + " Z"
        doc.path(d, doc.lin([(0, "#e9e6ee"), (0.4, "#ffffff"), (1, "#ffffff")], 0, 0, 0, 1))
        ix = ex - s * 1
        iris = doc.rad([(0, light(t["eyes"], 0.45)), (0.6, t["eyes"]), (1, dark(t["eyes"], 0.35))], 0.5, 0.7, 0.7)
        doc.circle(ix, ey + 1, 13.5, iris, dark(t["eyes"], 0.4), 1.2)
        doc.circle(ix, ey + 2, 6.5, dark(t["eyes"], 0.6))
        doc.circle(ix + 4, ey - 4, 4.2, "#ffffff")
        doc.circle(ix - 4, ey + 6, 2, "#ffffff", op=0.85)
        # lash line, thicker towards the outer corner, with two lashes and a small flick
        out = top[0]
        d = "M%s %s" % (svg.f(out[0] + 7 * s), svg.f(out[1] - 5)) + " L%s %s" % (svg.f(out[0]), svg.f(out[1]))
        doc.path(d + curve_cmds(top), None, "#3a2622", 3.6)
        doc.path(smooth(top[:3], closed=False), None, "#3a2622", 5.2)
        for k, (dx, dy) in enumerate(((9, -9), (6, -11))):
            px, py = (out[0] - s * 5 * k + s * 1, out[1] - 2 - 4 * k)
            doc.path("M%s %s Q%s %s %s %s" % (svg.f(px), svg.f(py), svg.f(px + s * dx * 0.4), svg.f(py + dy),
                                              svg.f(px + s * dx), svg.f(py + dy * 0.9)), None, "#3a2622", 1.8)
        lower = list(bottom)
        d = "M%s %s" % (svg.f(lower[0][0]), svg.f(lower[0][1])) + curve_cmds(lower)
        doc.path(d, None, dark(skin, 0.3), 1.3, op=0.6)
        # eyelid crease
        crease = [(ex + 17 * (-s), ey - 14), (ex, ey - 20), (ex - 17 * (-s), ey - 16)]
        doc.path(smooth(crease, closed=False), None, dark(skin, 0.2), 1.3, op=0.6)
    # nose
    nx, ny = NOSE
    doc.path("M%d %d C%d %d %d %d %d %d" % (nx - 5, ny + 2, nx - 3, ny + 6, nx + 3, ny + 6, nx + 6, ny + 1), None,
             dark(skin, 0.28), 1.8)
    doc.path("M%d %d C%d %d %d %d %d %d" % (nx + 1, ny - 20, nx + 3, ny - 10, nx + 4, ny - 4, nx + 3, ny - 1), None,
             dark(skin, 0.12), 1.4, op=0.5)
    # lips
    upper, lower, line = lips_paths()
    lc = t["lips"]
    doc.path(lower, doc.lin([(0, light(lc, 0.12)), (1, dark(lc, 0.08))], 0, 0, 0, 1), dark(lc, 0.2), 1.2)
    doc.path(upper, dark(lc, 0.05), dark(lc, 0.2), 1.2)
    doc.path(line, None, dark(lc, 0.4), 1.5)
    doc.ellipse(MOUTH[0] + 3, MOUTH[1] + 6, 5, 1.8, "#ffffff", op=0.35)


def body_svg(tone):
    doc = svg.Doc(W, H, "b%s_" % tone[-1])
    draw_body(doc, tone)
    return doc.text()
