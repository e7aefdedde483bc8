"""The night sky's stars."""
import random

from .paths import dots_d

def stars(s, n, x0, y0, x1, y1, seed=5, col="#fff6d8"):
    rnd = random.Random(seed)
    groups = {}
    for i in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.choice((0.8, 1, 1.2, 1.6))
        op = rnd.choice((0.5, 0.75, 1))
        groups.setdefault(op, []).append(dots_d(x, y, r))
    for op, ds in groups.items():
        s.path("".join(ds), col, op)
