"""The carved post of the drum circle (holes): the post with its holes and what fills them."""
from scene_pg234_kit import SVG, f, ring, art, sym, K, INK


POST = (622, 402, 84, 236)     # the carved post: centre x, bottom y, width, height


def post_parts(lib):
    cx, by, w, h = POST
    # the post: base, cylinder and the carved cap with a face
    s = SVG(w + 40, h + 30)
    ox, oy = s.w / 2, h + 16
    top = oy - h
    s.ellipse(ox, oy, w * 0.7, 12, "#1a0c06", 0.35)
    s.rect(ox - w / 2, top + 50, w, h - 74, s.lin([(0, "#5e3218"), (30, "#a8683a"), (55, "#c98446"), (100, "#5e3218")], 0, 0, 100, 0))
    s.rect(ox - w / 2 - 10, oy - 28, w + 20, 28, s.lin([(0, "#8a4a24"), (100, "#4a2410")]), rx=6)
    s.path(f"M{f(ox - w / 2 - 10)} {f(oy - 20)}H{f(ox + w / 2 + 10)}", stroke="#e8c25a", sw=2)
    # the cap: a carved face with a crest
    s.rect(ox - w / 2 - 8, top + 30, w + 16, 26, s.lin([(0, "#8a4a24"), (100, "#4a2410")]), rx=6)
    s.path(f"M{f(ox - w / 2)} {f(top + 34)}Q{f(ox - w / 2)} {f(top)} {f(ox)} {f(top - 6)}Q{f(ox + w / 2)} {f(top)} {f(ox + w / 2)} {f(top + 34)}Z",
           s.lin([(0, "#c98446"), (100, "#7a431f")]))
    for sx in (-1, 1):
        s.ellipse(ox + sx * 14, top + 14, 8, 5, "#2a140a")
        s.ellipse(ox + sx * 14, top + 14, 3, 2.2, "#e8c25a")
    s.path(f"M{f(ox - 10)} {f(top + 26)}Q{f(ox)} {f(top + 32)} {f(ox + 10)} {f(top + 26)}", stroke="#2a140a", sw=3)
    s.path(f"M{f(ox)} {f(top - 6)}L{f(ox - 10)} {f(top - 22)}M{f(ox)} {f(top - 6)}L{f(ox + 10)} {f(top - 22)}M{f(ox)} {f(top - 6)}V{f(top - 26)}",
           stroke="#c2553a", sw=4)
    d = ""
    for i in range(8):
        d += f"M{f(ox - w / 2 - 8 + i * (w + 16) / 7)} {f(top + 36)}v14"
    s.path(d, stroke="#e8c25a", sw=2)
    post_body = lib.add("pg4_post", s, ox, oy)
    ph = h - 90                       # height of the turning band
    band_top = by - 28 - ph
    # the front of the turning band: three peg holes, the middle one empty
    s = SVG(w - 8, ph)
    s.rect(0, 0, s.w, ph, s.lin([(0, "#b87a44"), (50, "#d89456"), (100, "#a8683a")], 0, 0, 100, 0), rx=4)
    d = ""
    for yy in range(10, int(ph), 18):
        d += f"M6 {yy}l{f(s.w / 2 - 6)} 6l{f(s.w / 2 - 6)} -6"
    s.path(d, stroke="#7a4424", sw=1.4, extra=' stroke-opacity="0.5"')
    holes = [ph * 0.22, ph * 0.5, ph * 0.78]
    for i, yy in enumerate(holes):
        s.circle(s.w / 2, yy, 15, "#6e3c1e")
        s.circle(s.w / 2, yy, 10, "#1a0c06")
        if i == 1:
            ring(s, s.w / 2, yy, 20, 20, "#fff0c8", 2.2, 0.9, dash=(5, 4))
    front = lib.add("pg4_post_front", s, s.w / 2, 0)
    # a peg as it sits in a hole
    s = SVG(34, 34)
    s.circle(17, 17, 12, s.lin([(0, "#e0b070"), (100, "#8a5a2a")]), stroke=INK, sw=1.3)
    s.circle(17, 17, 6, "#c48a52", stroke="#7a4a20", sw=1)
    s.circle(13, 13, 3, "#ffffff", 0.4)
    pegart = lib.add("pg4_peg", s, 17, 17)
    # the back of the band: the hatch and the hollow behind it
    s = SVG(w - 8, ph)
    s.rect(0, 0, s.w, ph, s.lin([(0, "#b87a44"), (50, "#d89456"), (100, "#a8683a")], 0, 0, 100, 0), rx=4)
    s.path(d, stroke="#7a4424", sw=1.4, extra=' stroke-opacity="0.5"')
    hx0, hy0, hw, hh = 5, ph * 0.32, s.w - 10, 64
    s.rect(hx0 - 3, hy0 - 3, hw + 6, hh + 6, "#5e3218", rx=6)
    s.rect(hx0, hy0, hw, hh, s.lin([(0, "#0e0604"), (100, "#3a1a0e")]), rx=4)
    back = lib.add("pg4_post_back", s, s.w / 2, 0)
    # the hatch, closed (registered at its bottom hinge) and fallen open (registered at its top hinge)
    s = SVG(hw, hh)
    s.rect(0, 0, hw, hh, s.lin([(0, "#a0612f"), (100, "#6b3a1c")]), rx=4, stroke=INK, sw=1.2)
    s.path(f"M{f(hw / 2)} 8V{f(hh - 8)}M8 {f(hh / 2)}H{f(hw - 8)}", stroke="#e8c25a", sw=2)
    s.circle(hw / 2, 12, 4, "#e8c25a", stroke=INK, sw=1)
    hatch = lib.add("pg4_hatch", s, hw / 2, hh)
    s = SVG(hw, hh * 0.7)
    s.rect(0, 0, hw, hh * 0.7, s.lin([(0, "#4a2410"), (100, "#7a4424")]), rx=4, stroke=INK, sw=1.2)
    s.path(f"M6 6H{f(hw - 6)}", stroke="#2a140a", sw=2)
    hatch_open = lib.add("pg4_hatch_open", s, hw / 2, 0)
    return post_body, front, pegart, back, hatch, hatch_open, band_top, ph, holes, (hy0, hh)


def carved_post(lib):
    """the peg goes in, the post's band turns round and its hatch drops open: the watering can"""
    body, front, pegart, back, hatch, hatch_open, band_top, ph, holes, (hy0, hh) = post_parts(lib)
    cx, by, w, h = POST
    n = 41
    half = (w - 8) / 2
    # the band turns: the front slides round to the right edge, the back comes round from the left
    fk = [K(11, x=float(cx), scaleX=1.0), K(16, ease="in", x=cx + half * 0.55, scaleX=0.55), K(19, ease="out", x=cx + half, scaleX=0.0)]
    bk = [K(20, ease="in", x=cx - half * 0.45, scaleX=0.55), K(25, ease="out", x=float(cx), scaleX=1.0)]
    pegs = []
    for i, yy in enumerate(holes):
        y = band_top + yy
        if i == 1:
            pk = [K(3, ease="out", alpha=1.0, x=cx + 40.0, scaleX=1.2, scaleY=1.2), K(7, ease="in", x=float(cx), scaleX=1.0, scaleY=1.0),
                  K(8, scaleX=0.9, scaleY=0.9), K(9, scaleX=1.0, scaleY=1.0)]
            pk += [K(11, x=float(cx), scaleX=1.0), K(16, ease="in", x=cx + half * 0.55, scaleX=0.55), K(19, ease="out", x=cx + half, scaleX=0.0)]
            pegs.append(art(pegart, cx + 70, y, frm=2, to=19, alpha=0.0, scaleX=1.4, scaleY=1.4, keys=pk))
        else:
            pegs.append(art(pegart, cx, y, to=19, scaleX=1.0, keys=[K(11, x=float(cx), scaleX=1.0), K(16, ease="in", x=cx + half * 0.55, scaleX=0.55),
                                                                   K(19, ease="out", x=cx + half, scaleX=0.0)]))
    hatch_y = band_top + hy0 + hh
    hatch_keys = [K(20, ease="in", x=cx - half * 0.45, scaleX=0.55), K(25, ease="out", x=float(cx), scaleX=1.0),
                  K(28, scaleY=1.0), K(32, ease="in", scaleY=0.0)]
    open_keys = [K(35, ease="out", scaleY=1.15), K(37, ease="inout", scaleY=0.9), K(39, ease="inout", scaleY=1.0)]
    shake = [K(26, rotation=0.0), K(27, rotation=1.5), K(28, rotation=-1.5), K(29, rotation=0.0)]
    can = sym("Pickup_41", cx, band_top + hy0 + hh / 2 + 2, name="p_41", frm=n, to=n, scale=0.82)
    dust = lib.art.get("pg2_sparkle") and "pg2_sparkle"
    sparks = []
    for i, (dx, dy, f0) in enumerate(((-36, 0, 33), (36, 10, 34), (0, 40, 35))):
        sparks.append(art(dust, cx + dx, hatch_y + dy, frm=f0, to=f0 + 5, alpha=0.0, scale=0.4,
                          keys=[K(f0 + 2, ease="out", alpha=1.0, scale=1.0), K(f0 + 5, ease="in", alpha=0.0, scale=0.3)]))
    layers = [
        ("post", [art(body, cx, by, rotation=0.0, keys=shake)]),
        ("band", [art(front, cx, band_top, to=19, scaleX=1.0, keys=fk), art(back, cx - half, band_top, frm=17, scaleX=0.0, keys=bk)]),
        ("pegs", pegs),
        ("can", [can]),
        ("hatch", [art(hatch, cx - half, hatch_y, frm=17, to=32, scaleX=0.0, scaleY=1.0, keys=hatch_keys),
                   art(hatch_open, cx, hatch_y, frm=32, scaleY=0.0, keys=open_keys)]),
        ("sparks", sparks),
    ]
    return lib.symbol("pg4_Holes", n, layers, cls="ReactionClip")
