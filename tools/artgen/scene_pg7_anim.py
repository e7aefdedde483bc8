"""Motion helpers for the great gate's clips.

Moving parts are described as functions of the frame number; `placement` samples them on every
frame and writes the fewest timeline keys (each with the best of the runtime's eases) that follow
the motion within a small tolerance.
"""
import math

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inout": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) * (1 - t),
}
# the eases `pw` knows beyond the runtime's own (sampled into keys)
EXTRA = {
    "sine": lambda t: 0.5 - 0.5 * math.cos(math.pi * t),
    "back": lambda t: 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2,
    "cubicout": lambda t: 1 - (1 - t) ** 3,
    "cubicin": lambda t: t ** 3,
    "hold": lambda t: 0.0 if t < 1 else 1.0,
}
TOL = {"x": 0.3, "y": 0.3, "scaleX": 0.004, "scaleY": 0.004, "rotation": 0.35, "alpha": 0.012}
DEFAULT = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1}


def ease(name, t):
    t = min(1.0, max(0.0, t))
    return (EASES.get(name) or EXTRA[name])(t)


def pw(frame, pts):
    """Piecewise motion: pts = [(frame, value[, ease]), ...]; the ease shapes the segment ending there."""
    if frame <= pts[0][0]:
        return pts[0][1]
    for a, b in zip(pts, pts[1:]):
        if frame <= b[0]:
            t = (frame - a[0]) / (b[0] - a[0])
            return a[1] + (b[1] - a[1]) * ease(b[2] if len(b) > 2 else "linear", t)
    return pts[-1][1]


def lerp(a, b, t):
    return a + (b - a) * t


def rnd(v, prop):
    return round(v, 1 if prop in ("x", "y", "rotation") else 3)


def placement(kind, name, frm, to, fn, inst=None):
    """A placement of art or symbol `name` on frames frm..to whose properties are fn(frame).

    Every property gets its own keys (the runtime interpolates each property between the keys
    that set it); keys that fall on one frame share their ease."""
    samples = {f: full(fn(f)) for f in range(frm, to + 1)}
    item = {kind: name}
    if inst:
        item["name"] = inst
    item["from"], item["to"] = frm, to
    for p in DEFAULT:
        v = rnd(samples[frm][p], p)
        if v != DEFAULT[p]:
            item[p] = v
    props = [p for p in DEFAULT if any(abs(samples[f][p] - samples[frm][p]) > 1e-6 for f in samples)]
    # the busiest property first: it picks the eases the others then follow where they meet
    props.sort(key=lambda p: -sum(abs(samples[f + 1][p] - samples[f][p]) / TOL[p] for f in range(frm, to)))
    keys = {}  # frame -> {"ease": e, prop: value}
    for p in props:
        last = max(f for f in samples if abs(samples[f][p] - samples[to][p]) > 1e-6) + 1
        a = frm
        while a < last:
            b, e = a + 1, keys.get(a + 1, {}).get("ease", "linear")
            for c in range(min(last, a + 90), a + 1, -1):
                ce = fits(samples, p, a, c, keys[c]["ease"] if c in keys else None)
                if ce:
                    b, e = c, ce
                    break
            k = keys.setdefault(b, {"ease": e})
            k[p] = rnd(samples[b][p], p)
            a = b
    out = []
    for f in sorted(keys):
        k = {"frame": f}
        k.update({p: keys[f][p] for p in DEFAULT if p in keys[f]})
        if keys[f]["ease"] != "linear":
            k["ease"] = keys[f]["ease"]
        out.append(k)
    if out:
        item["keys"] = out
    return item


def full(d):
    out = dict(DEFAULT)
    for k, v in d.items():
        if k == "scale":
            out["scaleX"] = out["scaleY"] = v
        else:
            out[k] = v
    return out


def fits(samples, p, a, b, only=None):
    va, vb = rnd(samples[a][p], p), rnd(samples[b][p], p)
    mids = sorted(range(a + 1, b), key=lambda f: abs(f - (a + b) / 2))
    for e, fe in EASES.items():
        if only and e != only:
            continue
        if all(abs(va + (vb - va) * fe((f - a) / (b - a)) - samples[f][p]) <= TOL[p] for f in mids):
            return e
    return None


def still(kind, name, frm=None, to=None, inst=None, **props):
    item = {kind: name}
    if inst:
        item["name"] = inst
    if frm is not None:
        item["from"] = frm
    if to is not None:
        item["to"] = to
    for p, v in props.items():
        item[p] = round(v, 3) if isinstance(v, float) else v
    return item
