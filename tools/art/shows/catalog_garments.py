"""The garments of the three shows: twelve or more distinct items per category, the first a simple default."""

from svg import light, dark

GOLD = "#e0b548"
SILVER = "#d9dde6"
WHITE = "#fbf8f2"


def D(**k):
    return k


# ------------------------------------------------------------------ fancy: a glamorous ball

FANCY_BALL = [
    D(color="#e8a0bf", neck="sweetheart", hem=1368, half=230, skirt="ball", sash="#d9819f"),
    D(color="#2a4fa8", neck="straight", hem=1368, half=240, skirt="ball", sequins="#cfe0ff", gems=SILVER,
      sleeves="offpuff"),
    D(color="#b3123f", neck="sweetheart", hem=1370, half=250, skirt="ball", overskirt=("#7a0c2a", 190, 1200),
      split="#f2c14e", split_print=("diamonds", "#b3123f", None, 6, 5), gems=GOLD, corset=True),
    D(color="#1f8a5b", neck="halter", hem=1368, half=236, skirt="ball", print=("sparkle", "#b8f0d2", None, 8, 4),
      print_bodice=False, belt="#e0b548"),
    D(color="#f1dcb0", neck="straight", sleeves="offruffle", hem=1370, half=248,
      skirt="ball", tiers=3, ruffle="#fff3d6", gems=GOLD),
    D(color="#7b3fa8", neck="vneck", sleeves="long", sheer=True, hem=1368, half=236, skirt="ball",
      print=("stars", "#e9d5ff", None, 7, 5), print_bodice=False, sash="#e0b548"),
    D(color="#f6c1cc", neck="straight", sleeves="offpuff", hem=1370, half=252, skirt="ball", petticoat="#ffffff",
      tiers=2, bow="#e07a9b", bow_size=20, print=("florals", "#ffffff", "#f2a0b6", 6, 5), print_bodice=False),
    D(color="#22285e", neck="sweetheart", hem=1368, half=240, skirt="ball", print=("sparkle", "#f2d37a", None, 9, 4),
      neck_trim=GOLD, belt=GOLD),
    D(color="#d7263d", neck="oneshoulder", hem=1368, half=226, skirt="ball", rosette="#ff6b7d",
      overskirt=("#ff5a6e", 200, 1260), over_op=0.55),
    D(color="#c9ccd6", neck="sweetheart", hem=1370, half=244, skirt="ball", sequins="#ffffff",
      overskirt=("#eef1f8", 230, 1330), over_op=0.45, gems="#9fb3ff"),
    D(color="#158a8a", neck="square", sleeves="puff", hem=1368, half=238, skirt="ball",
      split="#f4e3b1", split_print=("florals", "#158a8a", "#e0b548", 4, 5), hem_band=GOLD, buttons=GOLD),
    D(color="#e0b548", neck="straight", hem=1370, half=250, skirt="ball", print=("diamonds", "#fff0b8", None, 8, 4),
      gems="#b3123f", lace="#fff6d8"),
    D(color="#b79ce0", neck="sweetheart", sleeves="offruffle", hem=1368, half=244, skirt="ball", tiers=4,
      ruffle="#ddd0f7", bow="#8f6fd0", bow_size=16),
]

FANCY_FROCK = [
    D(color="#f4a7b9", neck="round", sleeves="puff", hem=960, half=170, sash="#ffffff", bow="#ffffff"),
    D(color="#3c64c8", neck="sweetheart", straps=3, hem=950, half=180, print=("dots", "#ffffff", None, 7, 4),
      petticoat="#ffffff", sash="#ffffff"),
    D(color="#e0b548", neck="square", sleeves="puff", hem=955, half=176, tiers=2, ruffle="#fff0b8", belt="#8a5a1a"),
    D(color="#1f8a5b", neck="vneck", sleeves="flutter", hem=960, half=168, print=("florals", "#ffd6e5", "#ffb3cb", 6, 5)),
    D(color="#b3123f", neck="halter", hem=950, half=178, petticoat="#1a1a2e", gems=GOLD, sequins="#ffc7d1"),
    D(color="#7b3fa8", neck="straight", sleeves="offpuff", hem=958, half=182, print=("stars", "#f6e27a", None, 6, 5),
      print_bodice=False, sash="#f6e27a"),
    D(color="#f7f2e7", neck="round", sleeves="short", hem=955, half=172, collar="#ffffff",
      print=("check", "#e4576e", None, 6, 5), sash="#e4576e", bow="#e4576e"),
    D(color="#22285e", neck="boat", sleeves="elbow", hem=960, half=168, hem_band=GOLD, buttons=GOLD, belt=GOLD),
    D(color="#ff8a65", neck="sweetheart", straps=3, hem=952, half=186, tiers=3, ruffle="#ffd3c2"),
    D(color="#9bd3e8", neck="scoop", sleeves="cap", hem=958, half=176, lace="#ffffff", petticoat="#ffffff",
      print=("hearts", "#ffffff", None, 6, 4)),
    D(color="#c2185b", neck="square", sleeves="long", sheer=True, hem=950, half=180,
      print=("sparkle", "#ffd1e4", None, 8, 4), belt=SILVER),
    D(color="#158a8a", neck="oneshoulder", hem=955, half=174, rosette="#e0b548", print=("diamonds", "#7fd6d0", None, 7, 4),
      print_bodice=False),
    D(color="#f6e27a", neck="halter", hem=950, half=184, print=("florals", "#ffffff", "#f2994a", 6, 5), sash="#f2994a",
      bow="#f2994a"),
]

FANCY_MAXI = [
    D(color="#d98fb0", neck="vneck", straps=None, hem=1345, half=112, skirt="slim", folds=(0.3, 0.5, 0.7), sash=None),
    D(color="#2a4fa8", neck="halter", hem=1348, half=130, skirt="slim", slit=True, sequins="#c9d8ff", folds=(0.35, 0.65)),
    D(color="#b3123f", neck="oneshoulder", hem=1350, half=136, skirt="slim", slit=True, rosette=GOLD),
    D(color="#e0b548", neck="straight", hem=1348, half=122, skirt="mermaid", print=("diamonds", "#fff0b8", None, 7, 4)),
    D(color="#1f8a5b", neck="sweetheart", straps=3, hem=1345, half=118, skirt="slim",
      print=("sparkle", "#c8f5dc", None, 7, 4), belt=GOLD),
    D(color="#22285e", neck="round", sleeves="long", hem=1348, half=124, skirt="slim",
      print=("stars", "#e6c86a", None, 6, 4), neck_trim=GOLD),
    D(color="#f1dcb0", neck="vneck", sleeves="flutter", hem=1350, half=140, skirt="aline", tiers=2,
      ruffle="#fff5df", sash="#c9a35a"),
    D(color="#7b3fa8", neck="square", straps=4, hem=1348, half=126, skirt="mermaid", ruffle="#b890e0"),
    D(color="#c9ccd6", neck="halter", hem=1348, half=120, skirt="slim", sequins="#ffffff", gems="#7d8fd9",
      folds=(0.4, 0.6)),
    D(color="#ff6f61", neck="sweetheart", sleeves="offpuff", hem=1345, half=132, skirt="slim",
      print=("florals", "#ffe1d9", "#ffc0b0", 5, 5)),
    D(color="#0f6e6e", neck="boat", sleeves="elbow", hem=1348, half=126, skirt="slim", hem_band=GOLD, belt=GOLD,
      print=("paisley", "#e0b548", "#ffe9a8", 5, 5)),
    D(color="#111827", neck="vneck", straps=2, hem=1350, half=128, skirt="slim", slit=True,
      sequins="#e8e8f0", folds=(0.35, 0.6)),
    D(color="#f4b6c2", neck="oneshoulder", hem=1346, half=134, skirt="aline", overskirt=("#ffffff", 140, 1346),
      over_op=0.4, print=("hearts", "#e07a9b", None, 6, 4), print_bodice=False),
]

FANCY_TOP = [
    D(color="#f7f3ee", neck="round", sleeves="short", hem=560),
    D(color="#e8a0bf", neck="straight", sleeves="offpuff", hem=540, corset="#ffffff"),
    D(color="#2a4fa8", neck="vneck", sleeves="long", hem=560, buttons=GOLD, collar="#ffffff"),
    D(color="#b3123f", neck="sweetheart", straps=3, hem=530, print=("sparkle", "#ffd1dc", None, 6, 4)),
    D(color="#e0b548", neck="halter", hem=545, print=("diamonds", "#fff0b8", None, 6, 4)),
    D(color="#1f8a5b", neck="square", sleeves="puff", hem=540, peplum=True, peplum_color="#1f8a5b", belt=GOLD),
    D(color="#ffffff", neck="high", sleeves="bell", hem=555, print=("dots", "#22285e", None, 6, 2.5), bow="#22285e"),
    D(color="#7b3fa8", neck="boat", sleeves="elbow", hem=555, hem_band=GOLD, print=("stars", "#e9d5ff", None, 5, 4)),
    D(color="#111827", neck="oneshoulder", hem=540, ruffle_neck="#3b3f58", print=("sparkle", "#dfe3ff", None, 6, 3)),
    D(color="#ff8fab", neck="scoop", sleeves="cap", hem=480, motif=("heart", "#ffffff"), knot="#ff5c8a"),
    D(color="#9bd3e8", neck="round", sleeves="flutter", hem=555, print=("florals", "#ffffff", "#ffd34d", 5, 4)),
    D(color="#c2185b", neck="vneck", sleeves="threequarter", hem=560, print=("check", "#ff9ec2", None, 5, 4)),
    D(color="#f1dcb0", neck="straight", straps=3, hem=535, lace=None, corset="#9c7a3c", ruffle_neck="#fff7e6"),
]

FANCY_LOWER = [
    D(color="#3f5f9a", kind="straight", hem=1296, denim="#e2b66a"),
    D(color="#111827", kind="pencil", hem=940, half=80),
    D(color="#f4a7b9", kind="tutu", hem=780, half=150),
    D(color="#e0b548", kind="pleated", hem=880, half=150, print=None),
    D(color="#22285e", kind="palazzo", hem=1300, belt="#e0b548"),
    D(color="#b3123f", kind="mermaid", hem=1340, half=110),
    D(color="#ffffff", kind="wide", hem=1300, stripe="#2a4fa8"),
    D(color="#7b3fa8", kind="mini", hem=760, half=118, print=("sparkle", "#e9d5ff", None, 6, 3.5)),
    D(color="#1f8a5b", kind="maxi", hem=1330, half=150, print=("florals", "#ffd6e5", "#ffb3cb", 6, 5)),
    D(color="#6b4a3a", kind="skinny", hem=1290, belt="#c98b3a"),
    D(color="#9bd3e8", kind="tiered", hem=1100, half=160, lace="#ffffff"),
    D(color="#c2185b", kind="wrap", hem=980, half=130, tie="#8c0f42"),
    D(color="#f1dcb0", kind="culottes", hem=1000, print=("check", "#b08d57", None, 5, 4)),
]

# ------------------------------------------------------------------ casual: bright everyday wear

CASUAL_DRESS = [
    D(color="#ffd166", neck="round", sleeves="short", hem=960, half=150, sash="#ffffff"),
    D(color="#7fd6b5", neck="scoop", straps=4, hem=990, half=150, print=("florals", "#ffffff", "#ff8fab", 6, 5)),
    D(color="#6cc3f0", neck="round", sleeves="short", hem=1000, half=142, collar="#ffffff", buttons="#ffffff",
      belt="#f4a261"),
    D(color="#ff7b6b", neck="vneck", sleeves="flutter", hem=1040, half=154, print=("dots", "#ffffff", None, 7, 3.5)),
    D(color="#ffffff", neck="square", straps=4, hem=980, half=156, print=("check", "#ff5c8a", None, 6, 4),
      sash="#ff5c8a"),
    D(color="#b5d95a", neck="round", sleeves="cap", hem=1100, half=146, tiers=2, ruffle="#e2f5b0"),
    D(color="#5a7fb5", neck="square", straps=6, hem=960, half=140, pocket=True, buttons="#f2d37a",
      print=None, bodice_color="#5a7fb5"),
    D(color="#ff9f43", neck="vneck", sleeves="elbow", hem=1020, half=148, print=("leaves", "#ffe0b8", None, 7, 4)),
    D(color="#b89cf2", neck="boat", sleeves="short", hem=980, half=156, print=("stripes_h", "#ffffff", None, 6)),
    D(color="#2ec4c4", neck="halter", hem=1000, half=160, print=("hearts", "#ffffff", None, 6, 4), bow="#ffffff"),
    D(color="#d43f8d", neck="round", sleeves="puff", hem=960, half=160, print=("stars", "#ffd1e8", None, 6, 4),
      sash="#ffd1e8"),
    D(color="#ffb38a", neck="scoop", sleeves="threequarter", hem=1080, half=150, print=("paisley", "#ffffff", "#d9663a",
                                                                                    5, 5)),
    D(color="#fbfbf7", neck="vneck", sleeves="flutter", hem=1000, half=152, lace="#f2d5c4",
      print=("florals", "#8fc7ff", "#ffd34d", 5, 5), sash="#8fc7ff"),
]

CASUAL_SQ = [
    D(color="#f8c8dc", trousers="#ffffff", dupatta="#ffffff", neck="round", sleeves="threequarter", border="#e07a9b"),
    D(color="#ffd166", trousers="#2ec4c4", dupatta="#2ec4c4", neck="vneck", sleeves="threequarter", border="#2a9d8f",
      print=("paisley", "#f4a261", "#e76f51", 5, 5)),
    D(color="#2ec4c4", trousers="#ffffff", dupatta="#ff8fab", neck="round", sleeves="elbow",
      print=("florals", "#ffffff", "#ffd34d", 5, 5), border="#ff8fab"),
    D(color="#d43f8d", trousers="#ffd166", dupatta="#ffd166", neck="high", sleeves="long", border="#ffd166",
      yoke="#ffe7a0"),
    D(color="#7fd6b5", trousers="#fbfbf7", dupatta="#fbfbf7", neck="round", sleeves="threequarter",
      print=("dots", "#ffffff", None, 6, 3), border="#3aa57d", dupatta_border="#3aa57d"),
    D(color="#ff7b6b", trousers="#fff1d6", dupatta="#fff1d6", neck="vneck", sleeves="short",
      print=("leaves", "#ffd0c7", None, 6, 4), border="#c94c3f"),
    D(color="#5a7fb5", trousers="#f2f2f2", dupatta="#f2d37a", neck="high", sleeves="long", yoke="#f2d37a",
      border="#f2d37a", print=("diamonds", "#8fb0de", None, 6, 3)),
    D(color="#ffffff", trousers="#ff5c8a", dupatta="#ff5c8a", neck="round", sleeves="threequarter",
      print=("florals", "#ff8fab", "#ffd34d", 6, 5), border="#ff5c8a", drape="one"),
    D(color="#b89cf2", trousers="#ffffff", dupatta="#ffffff", neck="scoop", sleeves="elbow",
      print=("stars", "#ffffff", None, 5, 4), border="#7d5cc6", dupatta_border="#7d5cc6"),
    D(color="#ff9f43", trousers="#7a3e9d", dupatta="#7a3e9d", neck="vneck", sleeves="threequarter",
      print=("paisley", "#ffd7a8", "#7a3e9d", 5, 5), border="#7a3e9d", shalwar=False),
    D(color="#b5d95a", trousers="#fff7e0", dupatta="#ff8fab", neck="round", sleeves="cap",
      print=("check", "#ffffff", None, 5, 4), border="#ff8fab"),
    D(color="#e63946", trousers="#f1faee", dupatta="#f1c453", neck="high", sleeves="long", yoke="#f1c453",
      border="#f1c453", print=("sparkle", "#ffd9a0", None, 6, 3)),
    D(color="#6cc3f0", trousers="#1d3557", dupatta="#1d3557", neck="round", sleeves="threequarter",
      print=("stripes_v", "#ffffff", None, 5), border="#1d3557", drape="one", dupatta_op=0.9),
]

# ------------------------------------------------------------------ bonfire: autumn and boho evening wear

BONFIRE_DRESS = [
    D(color="#c9664a", neck="vneck", sleeves="bell", hem=1345, half=150, tiers=2, sash="#f1e4c8"),
    D(color="#f1e4c8", neck="straight", sleeves="offruffle", hem=1348, half=160, tiers=3, ruffle="#fff7e6",
      print=("florals", "#c9664a", "#d69a2d", 6, 4), print_bodice=False),
    D(color="#7d2335", neck="vneck", sleeves="long", hem=1345, half=146, print=("paisley", "#d69a2d", "#f1c27d", 5, 5),
      belt="#a9743a"),
    D(color="#3f6b4a", neck="square", sleeves="bell", hem=1348, half=156, print=("leaves", "#a7c48a", None, 6, 4),
      lace="#f1e4c8"),
    D(color="#d69a2d", neck="round", sleeves="threequarter", hem=1345, half=150, tiers=2, fringe="#8a5a22",
      hem_band="#7a4a1a"),
    D(color="#6e3b5c", neck="vneck", sleeves="bell", sheer=True, hem=1350, half=162,
      print=("stars", "#f1c27d", None, 6, 4), sash="#f1c27d"),
    D(color="#f5ecd9", neck="scoop", sleeves="long", hem=1348, half=158, lace="#e3cfae",
      print=("florals", "#e0a0a0", "#c98b8b", 6, 4), tiers=2),
    D(color="#2e6f73", neck="halter", hem=1348, half=150, print=("diamonds", "#f1c27d", None, 7, 4), hem_band="#f1c27d",
      fringe="#f1c27d"),
    D(color="#b5532a", neck="straight", sleeves="offpuff", hem=1345, half=156, print=("check", "#f1e4c8", None, 5, 4)),
    D(color="#c98b8b", neck="vneck", sleeves="flutter", hem=1348, half=160, tiers=3, ruffle="#f3d2cf"),
    D(color="#4c6a8c", neck="round", sleeves="long", hem=1345, half=150, print=("florals", "#f1e4c8", "#d69a2d", 6, 4),
      belt="#7a5236"),
    D(color="#7a7d3a", neck="square", sleeves="elbow", hem=1348, half=154, print=("paisley", "#e8d49a", "#b5532a", 5, 5),
      sash="#b5532a"),
    D(color="#3b1f2b", neck="vneck", sleeves="bell", hem=1350, half=160, print=("sparkle", "#f6c36b", None, 8, 3.5),
      hem_band="#c48a52"),
]

BONFIRE_SHORT = [
    D(color="#d69a2d", neck="vneck", sleeves="flutter", hem=800, half=140),
    D(color="#7d2335", neck="straight", sleeves="offruffle", hem=790, half=150, print=("florals", "#f3d2cf", "#d69a2d", 6, 4),
      print_bodice=False),
    D(color="#f1e4c8", neck="square", sleeves="puff", hem=800, half=146, lace="#e3cfae", tiers=1, ruffle="#fff7e6"),
    D(color="#b5532a", neck="halter", hem=790, half=148, fringe="#7a3a1a"),
    D(color="#3f6b4a", neck="round", sleeves="long", hem=800, half=140, belt="#a9743a",
      print=("leaves", "#c9d9a6", None, 6, 4)),
    D(color="#c98b8b", neck="sweetheart", straps=3, hem=790, half=150, tiers=2, ruffle="#f3d2cf"),
    D(color="#4c6a8c", neck="vneck", sleeves="short", hem=800, half=140, buttons="#f1e4c8",
      print=("check", "#a7bcd3", None, 5, 4)),
    D(color="#6e3b5c", neck="scoop", sleeves="bell", hem=795, half=150, print=("stars", "#f1c27d", None, 6, 4)),
    D(color="#c48a52", neck="vneck", straps=4, hem=800, half=146, fringe="#8a5a22", hem_band="#8a5a22",
      print=("diamonds", "#f1e4c8", None, 6, 4)),
    D(color="#2e6f73", neck="round", sleeves="flutter", hem=790, half=150, print=("paisley", "#f1c27d", "#b5532a", 5, 5)),
    D(color="#f5ecd9", neck="straight", sleeves="offpuff", hem=800, half=150, print=("florals", "#c9664a", "#7a7d3a", 6, 4)),
    D(color="#3b1f2b", neck="oneshoulder", hem=790, half=146, sequins="#f6c36b", rosette="#c9664a"),
    D(color="#e07a5f", neck="square", sleeves="elbow", hem=800, half=144, print=("dots", "#f4f1de", None, 6, 3),
      sash="#f4f1de"),
]

BONFIRE_MAXI = [
    D(color="#c48a52", neck="vneck", straps=3, hem=1346, half=118, skirt="slim", folds=(0.3, 0.5, 0.7)),
    D(color="#7d2335", neck="halter", hem=1348, half=128, skirt="slim", slit=True, print=("florals", "#e8a0a0", "#d69a2d", 5, 4)),
    D(color="#3f6b4a", neck="round", sleeves="long", hem=1348, half=122, skirt="slim", belt="#c48a52"),
    D(color="#f1e4c8", neck="square", straps=4, hem=1346, half=130, skirt="aline", print=("leaves", "#7a7d3a", None, 6, 4)),
    D(color="#b5532a", neck="oneshoulder", hem=1350, half=132, skirt="slim", slit=True, rosette="#d69a2d"),
    D(color="#6e3b5c", neck="vneck", sleeves="bell", hem=1348, half=128, skirt="slim", print=("stars", "#f1c27d", None, 5, 4)),
    D(color="#2e6f73", neck="sweetheart", straps=3, hem=1346, half=124, skirt="mermaid", ruffle="#5d9ea1"),
    D(color="#d69a2d", neck="halter", hem=1348, half=126, skirt="slim", print=("paisley", "#7d2335", "#f1e4c8", 5, 5)),
    D(color="#4c6a8c", neck="boat", sleeves="threequarter", hem=1348, half=124, skirt="slim", hem_band="#f1e4c8",
      print=("stripes_v", "#6f8db0", None, 6)),
    D(color="#c98b8b", neck="vneck", sleeves="flutter", hem=1346, half=136, skirt="aline", tiers=2, ruffle="#f3d2cf"),
    D(color="#3b1f2b", neck="straight", hem=1350, half=124, skirt="slim", sequins="#f6c36b", folds=(0.4, 0.6)),
    D(color="#7a7d3a", neck="scoop", sleeves="elbow", hem=1348, half=128, skirt="slim",
      print=("check", "#d9cf9a", None, 5, 4), belt="#7a5236"),
    D(color="#e07a5f", neck="halter", hem=1348, half=130, skirt="slim", print=("florals", "#f4f1de", "#f2cc8f", 5, 4),
      slit=True),
]
