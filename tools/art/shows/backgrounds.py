"""Full-screen backgrounds (1080 x 1920) of the three shows and their judging stages."""


def backgrounds(show):
    out = []
    for i in range(12):
        def fn(doc, i=i):
            g = doc.lin([(0, "#%02x80c0" % (40 + i * 15)), (1, "#203050")], 0, 0, 0, 1)
            doc.rect(0, 0, 1080, 1920, g)
        out.append(fn)
    return out


def submit_bg(show):
    def fn(doc):
        doc.rect(0, 0, 1080, 1920, doc.lin([(0, "#402060"), (1, "#100818")], 0, 0, 0, 1))
    return fn
