/*
 * Each parent passes its matrix, alpha and glow down to its children, and an object is drawn
 * before them, so they lie over it. An invisible, nearly transparent or flattened object (scaleX
 * 0, say) hides its whole branch.
 */
#include "Renderer.h"

#include "ArtObject.h"
#include "Stage.h"
#include "TextObject.h"

namespace tob {

namespace {
void draw(const DisplayObject& o, const Matrix& parent, double parentAlpha, const Glow* glow, Canvas& canvas, int& n) {
  if (!o.visible) return;
  double alpha = parentAlpha * o.alpha;
  if (alpha <= 0.001) return;
  Matrix m = parent * o.localMatrix();
  if (!m.invertible()) return;
  // An object's own glow replaces the inherited one for itself and its branch.
  const Glow* g = o.glow ? &*o.glow : glow;
  if (auto* a = dynamic_cast<const ArtObject*>(&o)) {
    canvas.drawArt(a->art(), m, alpha, g);
    ++n;
  } else if (auto* t = dynamic_cast<const TextObject*>(&o)) {
    canvas.drawText(*t, m, alpha);
    ++n;
  }
  for (const auto& c : o.children()) draw(*c, m, alpha, g, canvas, n);
}
}  // namespace

int Renderer::render(Stage& stage, Canvas& canvas, unsigned background) {
  canvas.clear(background);
  int n = 0;
  for (const auto& c : stage.children()) draw(*c, Matrix{}, 1.0, nullptr, canvas, n);
  canvas.finish();
  return n;
}

}  // namespace tob
