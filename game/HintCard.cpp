/*
 * Fills the hint card and lights its steps one at a time. openOn reads the hint and hands it to
 * open, which stores the steps, lights the first and shows the card; more raises shown_, and
 * showSteps redraws from steps_ and shown_. Closing only hides the card, and the next open starts
 * over.
 */
#include "HintCard.h"

#include "GameScreen.h"
#include "HintReader.h"
#include "engine/Runtime.h"
#include "engine/TextObject.h"

namespace tob::game {

bool HintCard::openOn(GameScreen& screen) {
  auto* card = screen.childAs<HintCard>("hintcard");
  if (!card) return false;
  card->open(HintReader::hintFor(screen));
  return true;
}

void HintCard::onCreated() {
  stop();
  mouseEnabled = true;  // the card, shade and all, takes the taps that would reach the game
  if (DisplayObject* b = child("hintmore")) b->on(EventType::Click, [this](PointerEvent&) { more(); });
  if (DisplayObject* b = child("hintclose")) b->on(EventType::Click, [this](PointerEvent&) { close(); });
}

void HintCard::show(DisplayObject* holder, const std::string& name, const HintText& text) {
  if (!holder || !runtime()) return;
  if (auto* t = dynamic_cast<TextObject*>(holder->child(name))) runtime()->showText(*t, text.key, text.fill);
}

void HintCard::open(const std::optional<Hint>& hint) {
  steps_ = hint ? hint->steps : std::vector<HintText>{};
  show(this, "title", {"hint.title", {}});
  show(this, "goal", hint ? hint->goal : HintText{"hint.none", {}});
  show(child("hintmore"), "caption", {"hint.more", {}});
  for (int k = 1; k <= kSteps; ++k)
    if (auto* mark = child("mark" + std::to_string(k)))
      if (auto* t = dynamic_cast<TextObject*>(mark->child("number"))) t->setText(std::to_string(k));
  // Without steps nothing is lit, and showSteps hides the marks and hintmore.
  shown_ = steps_.empty() ? 0 : 1;
  showSteps();
  if (DisplayObject* p = parent()) p->moveToTop(this);
  visible = true;
}

void HintCard::more() {
  // Stopping at the number of steps keeps the index in showSteps inside steps_: with 2 steps
  // shown_ goes from 1 to 2 and stays there.
  if (shown_ < int(steps_.size()) && shown_ < kSteps) ++shown_;
  showSteps();
}

void HintCard::showSteps() {
  for (int k = 1; k <= kSteps; ++k) {
    bool lit = k <= shown_;
    bool there = k <= int(steps_.size());
    // An unlit step gets an empty text, which also wipes words left from an earlier hint.
    show(this, "step" + std::to_string(k), lit ? steps_[std::size_t(k - 1)] : HintText{});
    if (auto* mark = childAs<Clip>("mark" + std::to_string(k))) {
      mark->visible = there;
      mark->gotoAndStop(lit ? 2 : 1);
    }
  }
  if (DisplayObject* b = child("hintmore")) b->visible = shown_ < int(steps_.size()) && shown_ < kSteps;
}

void HintCard::close() { visible = false; }

}  // namespace tob::game
