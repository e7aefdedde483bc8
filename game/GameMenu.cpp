/*
 * Runs the pause menu: each row's click is tied to a method that changes a setting or hands over
 * to the game screen or the host. Methods that change a setting end in refresh, which rewrites the
 * captions from the current state and then lays out the rows. Host and screen are looked up afresh
 * on each use, and a tap does nothing when the one it needs is absent.
 */
#include "GameMenu.h"

#include "GameScreen.h"
#include "HintCard.h"
#include "Languages.h"
#include "GameHost.h"
#include "engine/Runtime.h"
#include "engine/TextObject.h"
#include "state/Gamevar.h"

namespace tob::game {

namespace {
// The order here is the order on screen, top to bottom, because layOut walks this array.
constexpr const char* kRows[] = {"resumebtn", "soundbtn", "langbtn", "shapebtn", "fullbtn", "hintbtn", "titlebtn"};
constexpr double kFirstRowY = 114, kRowStep = 50;

void setText(DisplayObject* o, const std::string& text) {
  if (auto* t = dynamic_cast<TextObject*>(o)) t->setText(text);
}
}  // namespace

void GameMenu::onCreated() {
  // Nothing under the menu hears a tap: the dim takes them all and they stop here.
  for (EventType t : {EventType::Press, EventType::Release, EventType::Click, EventType::Wheel})
    on(t, [](PointerEvent& e) { e.stopPropagation(); });
  // The rows are connected and captioned from the first frame's script, where child looks them up
  // by name; a row that isn't found is skipped.
  addFrameScript(1, [this] {
    stop();
    connect("resumebtn", &GameMenu::resume);
    connect("soundbtn", &GameMenu::sound);
    connect("langbtn", &GameMenu::language);
    connect("shapebtn", &GameMenu::shape);
    connect("fullbtn", &GameMenu::fullScreen);
    connect("hintbtn", &GameMenu::hint);
    connect("titlebtn", &GameMenu::title);
    refresh();
  });
}

void GameMenu::connect(const char* row, void (GameMenu::*fn)()) {
  if (auto* b = child(row)) b->on(EventType::Click, [this, fn](PointerEvent&) { (this->*fn)(); });
}

// The shadow is a separate text object, so both must get the same words or the old ones would show
// behind the new.
void GameMenu::caption(const char* row, const std::string& text) {
  if (auto* b = child(row)) {
    setText(b->child("caption"), text);
    setText(b->child("captionShadow"), text);
  }
}

void GameMenu::refresh() {
  const std::string heading = runtime()->text("menu.heading");
  setText(child("heading"), heading);
  setText(child("headingShadow"), heading);
  GameHost* host = GameHost::of(*this);
  Settings* s = host ? &host->settings() : nullptr;
  caption("resumebtn", runtime()->text("menu.resume"));
  caption("soundbtn", runtime()->text(Gamevar::effctsound ? "menu.sound.on" : "menu.sound.off"));
  caption("langbtn", runtime()->text("menu.lang", {{"lang", "lang.name"}}));  // "Language: English"
  caption("shapebtn", runtime()->text(s && s->keepShape() ? "menu.shape.keep" : "menu.shape.fill"));
  caption("fullbtn", runtime()->text("link.fullscreen"));
  caption("hintbtn", runtime()->text("menu.hint"));
  caption("titlebtn", runtime()->text("menu.title"));
  layOut();
}

void GameMenu::layOut() {
  // A hint card that the game does not have, or a screen that cannot be filled, leaves no gap:
  // the rows close up, centred.
  GameScreen* screen = GameScreen::of(*this);
  // Visibility must be settled before the counting below, which skips hidden rows.
  if (auto* h = child("hintbtn")) h->visible = screen && screen->child("hintcard");
  GameHost* host = GameHost::of(*this);
  if (auto* f = child("fullbtn")) f->visible = host && host->canFillScreen();
  int shown = 0;
  for (const char* row : kRows)
    if (auto* b = child(row); b && b->visible) ++shown;
  // Each hidden row moves the start down by half a step: with 5 of 7 rows shown, the first sits at
  // 114 + 2 * 50 / 2 = 164, and with all 7 at 114.
  double y = kFirstRowY + (std::size(kRows) - shown) * kRowStep / 2;
  for (const char* row : kRows)
    if (auto* b = child(row); b && b->visible) {
      b->y = y;
      y += kRowStep;
    }
}

void GameMenu::resume() {
  if (auto* screen = GameScreen::of(*this)) screen->closeMenu();
}

void GameMenu::sound() {
  GameHost* host = GameHost::of(*this);
  if (!host) return;
  // The running game's flag and the stored setting change together, so that they agree.
  Gamevar::effctsound = !Gamevar::effctsound;
  host->settings().setSound(Gamevar::effctsound);
  refresh();
}

void GameMenu::language() {
  GameHost* host = GameHost::of(*this);
  if (!host) return;
  std::string code = Languages::next(*runtime(), runtime()->language());
  host->settings().setLang(code);
  // The language is applied before refresh, which fetches every caption again through the runtime.
  Languages::apply(*runtime(), code);
  refresh();
}

void GameMenu::shape() {
  GameHost* host = GameHost::of(*this);
  if (!host) return;
  // The new value goes both to the settings, which refresh reads for the caption, and to the host,
  // which changes the picture.
  bool keep = !host->settings().keepShape();
  host->settings().setKeepShape(keep);
  host->pictureShape(keep);
  refresh();
}

void GameMenu::fullScreen() {
  // The menu stays open: the player sees the picture change behind it and goes on.
  if (GameHost* host = GameHost::of(*this)) host->toggleFullScreen();
}

void GameMenu::hint() {
  GameScreen* screen = GameScreen::of(*this);
  // Checked before closing, so that without a card the menu stays open.
  if (!screen || !screen->child("hintcard")) return;
  // The menu is closed first, and only then is the card opened on the same screen.
  screen->closeMenu();
  HintCard::openOn(*screen);
}

void GameMenu::title() {
  if (GameHost* host = GameHost::of(*this)) host->backToTitle();
}

}  // namespace tob::game
