"""The SVG canvas every piece of art is drawn on, and the number format of its coordinates."""

def f(v):
    s = f"{v:.0f}" if abs(v) >= 10 else f"{v:.1f}"
    if s.endswith(".0"): s = s[:-2]
    if s == "-0": s = "0"
    return s

class SVG:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0
        self.cache = {}
    def gid(self):
        self.n += 1
        return f"g{self.n}"
    def lin(self, stops, x1=0, y1=0, x2=0, y2=100, user=None):
        """stops: list of (offset%, colour[, opacity]). user=(x1,y1,x2,y2) for userSpaceOnUse"""
        if user:
            a = f'x1="{f(user[0])}" y1="{f(user[1])}" x2="{f(user[2])}" y2="{f(user[3])}" gradientUnits="userSpaceOnUse"'
        else:
            a = f'x1="{x1}%" y1="{y1}%" x2="{x2}%" y2="{y2}%"'
        return self._gradient("linearGradient", ("l", tuple(map(tuple, stops)), x1, y1, x2, y2, user), a, stops)
    def rad(self, stops, cx=50, cy=50, r=50, user=None):
        if user:
            a = f'cx="{f(user[0])}" cy="{f(user[1])}" r="{f(user[2])}" fx="{f(user[0])}" fy="{f(user[1])}" gradientUnits="userSpaceOnUse"'
        else:
            a = f'cx="{cx}%" cy="{cy}%" r="{r}%"'
        return self._gradient("radialGradient", ("r", tuple(map(tuple, stops)), cx, cy, r, user), a, stops)
    def _gradient(self, tag, key, attrs, stops):
        """the fill of a gradient, defined once per canvas however often it is asked for"""
        if key not in self.cache:
            i = self.gid()
            st = "".join(self._stop(s) for s in stops)
            self.defs.append(f'<{tag} id="{i}" {attrs}>{st}</{tag}>')
            self.cache[key] = f"url(#{i})"
        return self.cache[key]
    def _stop(self, s):
        o = f' stop-opacity="{s[2]}"' if len(s) > 2 else ""
        return f'<stop offset="{s[0]}%" stop-color="{s[1]}"{o}/>'
    def add(self, s):
        self.body.append(s)
    def path(self, d, fill="none", op=None, stroke=None, sw=None, extra=""):
        a = f'<path d="{d}" fill="{fill}"'
        if op is not None and op < 1: a += f' fill-opacity="{op}"'
        if stroke: a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}"'
        self.add(a + extra + "/>")
    def rect(self, x, y, w, h, fill, rx=0, op=None, stroke=None, sw=None):
        a = f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{fill}"'
        if rx: a += f' rx="{f(rx)}"'
        if op is not None and op < 1: a += f' fill-opacity="{op}"'
        if stroke: a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}"'
        self.add(a + "/>")
    def circle(self, cx, cy, r, fill, op=None, stroke=None, sw=None):
        a = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"'
        if op is not None and op < 1: a += f' fill-opacity="{op}"'
        if stroke: a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}"'
        self.add(a + "/>")
    def ellipse(self, cx, cy, rx, ry, fill, op=None, stroke=None, sw=None):
        a = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"'
        if op is not None and op < 1: a += f' fill-opacity="{op}"'
        if stroke: a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}"'
        self.add(a + "/>")
    def poly(self, pts, fill, op=None, stroke=None, sw=None):
        self.path("M" + " ".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z", fill, op, stroke, sw)
    def group(self, transform=None, op=None):
        a = "<g"
        if transform: a += f' transform="{transform}"'
        if op is not None: a += f' opacity="{op}"'
        self.add(a + ">")
    def end(self):
        self.add("</g>")
    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
                + ("<defs>" + "".join(self.defs) + "</defs>" if self.defs else "")
                + '<g stroke-linecap="round" stroke-linejoin="round">' + "".join(self.body) + "</g></svg>\n")
    def save(self, fn):
        t = self.text()
        open(fn, "w").write(t)
        return len(t)
