/*
 * Maps progress t, from 0 to 1, to an eased fraction that also starts at 0 and ends at 1.
 */
#pragma once
// Easing curves for tweens. The default is a quadratic ease-out; back easings overshoot.
namespace tob {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, BackIn, BackOut, BackInOut };

inline double applyEase(Ease e, double t) {
  constexpr double s = 1.70158;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    // Dips below 0 first: t = 0.5 gives about -0.088.
    case Ease::BackIn: return t * t * ((s + 1) * t - s);
    case Ease::BackOut: {
      double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::BackInOut: {
      double s2 = s * 1.525, u = t * 2;
      if (u < 1) return 0.5 * (u * u * ((s2 + 1) * u - s2));
      // Shifts the second half to -1..0; both halves give 0.5 where they meet.
      u -= 2;
      return 0.5 * (u * u * ((s2 + 1) * u + s2) + 2);
    }
  }
  return t;
}

}  // namespace tob
