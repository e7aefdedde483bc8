"""Pictograms in a carved medallion, and the wooden ring and board of the round buttons."""
# ---------- pictograms (drawn in a circle of radius r around cx, cy) ----------
def medallion(s, cx, cy, r, ring=("#c98446", "#7a431f"), face=("#fff3d6", "#f0d6a0")):
    s.circle(cx + r*0.06, cy + r*0.1, r, "#3a1e0e", 0.3)
    s.circle(cx, cy, r, s.lin([(0, ring[0]), (100, ring[1])]))
    s.circle(cx, cy, r*0.84, s.rad([(0, face[0]), (100, face[1])], 45, 40, 60))
    s.circle(cx, cy, r*0.84, "none", stroke="#8a5226", sw=max(1, r*0.04))

def icon(s, kind, cx, cy, r):
    k = r / 30.0  # drawn on a 30-radius design grid
    def P(x, y): return f"{cx + x*k:.1f} {cy + y*k:.1f}"
    ink = "#5a2e14"
    if kind == "tap":
        # coconut being tapped
        s.circle(cx + 9*k, cy + 10*k, 9*k, s.lin([(0, "#a8683a"), (100, "#6e3c1e")]))
        s.circle(cx + 6*k, cy + 7*k, 2.6*k, "#c88a5a", 0.7)
        # hand with pointing finger (from upper left)
        s.group(f"translate({cx - 4*k:.1f} {cy - 3*k:.1f}) rotate(40) scale({0.8*k:.3f})")
        s.rect(-30, -8, 9, 18, "#2f8f8a", rx=2, stroke=ink, sw=1.4)
        s.rect(-22, -8, 17, 18, "#f2c08a", rx=7, stroke=ink, sw=1.4)
        s.rect(-9, -7.5, 20, 7, "#f2c08a", rx=3.5, stroke=ink, sw=1.4)
        s.path("M-14 -8Q-10 -14 -5 -10", "#f2c08a", stroke=ink, sw=1.4)
        s.path("M-12 0H-6M-12 5H-6", stroke=ink, sw=1.1)
        s.end()
        s.path(f"M{P(10,-12)}L{P(13,-17)}M{P(16,-6)}L{P(22,-9)}M{P(18,3)}L{P(24,3)}", stroke="#e07a2a", sw=2.2*k)
    elif kind == "drag":
        # satchel
        s.path(f"M{P(-22,-2)}Q{P(-22,-12)} {P(-12,-12)}L{P(-2,-12)}Q{P(8,-12)} {P(8,-2)}L{P(8,14)}Q{P(8,20)} {P(2,20)}L{P(-16,20)}Q{P(-22,20)} {P(-22,14)}Z", s.lin([(0, "#c07a3e"), (100, "#8a4a22")]), stroke=ink, sw=1.5*k)
        s.path(f"M{P(-22,-2)}Q{P(-7,8)} {P(8,-2)}", stroke=ink, sw=1.5*k)
        s.path(f"M{P(-16,-12)}Q{P(-7,-24)} {P(2,-12)}", stroke=ink, sw=2*k)
        s.circle(cx - 7*k, cy + 4*k, 2.4*k, "#e8c25a")
        # dashed arrow to the right
        s.path(f"M{P(2,4)}Q{P(14,-20)} {P(22,-6)}", stroke="#2f8f8a", sw=2.4*k, extra=f' stroke-dasharray="{3*k:.1f} {3*k:.1f}"')
        s.path(f"M{P(16,-7)}L{P(23,-3)}L{P(25,-12)}", stroke="#2f8f8a", sw=2.6*k)
    elif kind == "look":
        s.path(f"M{P(-8,-14)}L{P(-4,-6)}L{P(4,-6)}L{P(-2,0)}L{P(1,8)}L{P(-8,3)}L{P(-17,8)}L{P(-14,0)}L{P(-20,-6)}L{P(-12,-6)}Z", "#f0a850", stroke=ink, sw=1.2*k)
        s.circle(cx - 6*k, cy - 3*k, 14*k, "#bfe6f0", 0.45)
        s.circle(cx - 6*k, cy - 3*k, 14*k, "none", stroke="#6b3a1c", sw=3.5*k)
        s.path(f"M{P(4,7)}L{P(18,21)}", stroke="#6b3a1c", sw=6*k)
        s.path(f"M{P(-14,-10)}Q{P(-10,-14)} {P(-4,-13)}", stroke="#ffffff", sw=2*k)
    elif kind == "arrow":
        s.rect(cx - 2.5*k, cy - 6*k, 5*k, 28*k, "#7a431f", rx=2*k)
        s.path(f"M{P(-20,-18)}L{P(10,-18)}L{P(22,-8)}L{P(10,2)}L{P(-20,2)}Q{P(-23,-8)} {P(-20,-18)}Z", s.lin([(0, "#e8a858"), (100, "#b0662e")]), stroke=ink, sw=1.5*k)
        s.path(f"M{P(-14,-8)}L{P(8,-8)}M{P(3,-13)}L{P(8,-8)}L{P(3,-3)}", stroke="#fff3d6", sw=2.4*k)
        s.ellipse(cx, cy + 22*k, 12*k, 3*k, "#3a1e0e", 0.25)
    elif kind == "time":
        s.path(f"M{P(-14,-22)}L{P(14,-22)}M{P(-14,22)}L{P(14,22)}", stroke="#7a431f", sw=4*k)
        s.path(f"M{P(-11,-20)}Q{P(-11,-4)} {P(-2,0)}Q{P(-11,4)} {P(-11,20)}L{P(11,20)}Q{P(11,4)} {P(2,0)}Q{P(11,-4)} {P(11,-20)}Z", "#d8f0f4", 0.8, stroke=ink, sw=1.5*k)
        s.path(f"M{P(-7,-12)}Q{P(0,-8)} {P(7,-12)}Q{P(4,-4)} {P(0,-1)}Q{P(-4,-4)} {P(-7,-12)}Z", "#e8b050")
        s.path(f"M{P(-9,19)}Q{P(0,8)} {P(9,19)}Z", "#e8b050")
        s.path(f"M{P(0,0)}L{P(0,14)}", stroke="#e8b050", sw=1.2*k)

# The carved wooden ring of a round button in its state (up, over, down): its drop shadow, the
# gold glow of the over state and the ring itself, `dy` lower when pressed.
