"""Hair, make-up, jewellery, shoes and the things held in the hand."""


def items(show, cat):
    import make_art
    x, y, w, h = make_art.rect_of(show, cat)
    out = []
    for i in range(12):
        def fn(doc, i=i):
            doc.ellipse(x + w / 2, y + h / 2, w / 2 - 2, h / 2 - 2, "#%02x70a0" % (60 + i * 14), op=0.6)
        out.append(fn)
    return out
