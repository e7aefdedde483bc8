/*
 * Answers the driver's questions from two places: the static registry fields of Gamevar, and the
 * objects hanging from the runtime's root. Store, settings, score and game screen are looked up
 * from the root on each call and nothing is cached, so the answers follow the game as screens come
 * and go. Where the root or the screen is missing, the readers give an empty value rather than an
 * error.
 */
#include "LiveGameProbe.h"

#include "app/AppRoot.h"
#include "game/GameScreen.h"
#include "game/HintReader.h"
#include "state/Gamevar.h"

namespace tob::driver {

using game::AppRoot;
using game::Gamevar;

namespace {
// Null when the root is missing or is some other object, so callers test the result before using
// it.
AppRoot* appRoot(Runtime& rt) { return dynamic_cast<AppRoot*>(rt.root()); }
}  // namespace

// Family flags come first, in familyNames order; the two innerwindow flags are tested on their own
// and appended after them.
std::vector<std::string> LiveGameProbe::trueFlags() const {
  std::vector<std::string> out;
  for (const auto& n : Gamevar::familyNames())
    if (Gamevar::flag(n)) out.push_back(n);
  if (Gamevar::innerwindow) out.push_back("innerwindow");
  if (Gamevar::innerwindow1) out.push_back("innerwindow1");
  return out;
}

std::optional<bool> LiveGameProbe::flag(const std::string& name) const {
  if (!Gamevar::isFlag(name)) return std::nullopt;
  return Gamevar::flag(name);
}

std::optional<std::map<std::string, StoreValue>> LiveGameProbe::store() const {
  AppRoot* root = appRoot(rt_);
  if (!root || !root->sharedA()) return std::nullopt;
  return root->sharedA()->backend().all();
}

// The order of the tests matters: the two numeric fields are taken first, then anything other than
// the exact words true and false is refused, and only then is the name looked up. An unknown name
// with the value 5 is therefore reported for its value, not its name.
bool LiveGameProbe::set(const std::string& name, const std::string& value, std::string& error) {
  if (name == "timeCount" || name == "palno") {
    try {
      int v = std::stoi(value);
      (name == "timeCount" ? Gamevar::timeCount : Gamevar::palno) = v;
      return true;
    } catch (const std::exception&) {
      error = name + " needs a whole number";
      return false;
    }
  }
  if (value != "true" && value != "false") {
    error = name + " needs true or false";
    return false;
  }
  bool v = value == "true";
  // Handled ahead of the isFlag test, so this switch is settable whether or not the registry
  // counts it as a flag.
  if (name == "effctsound") {
    Gamevar::effctsound = v;
    return true;
  }
  if (!Gamevar::isFlag(name)) {
    error = "'" + name + "' is no registry flag";
    return false;
  }
  AppRoot* root = appRoot(rt_);
  // With a store open, a flag is set through sharedA. Without one, and for innerwindow in either
  // case, the registry field is written directly.
  if (name != "innerwindow" && root && root->sharedA())
    root->sharedA()->set(name, v);
  else
    Gamevar::flag(name) = v;
  return true;
}

int LiveGameProbe::timeCount() const { return Gamevar::timeCount; }

std::vector<std::string> LiveGameProbe::inventory() const {
  AppRoot* root = appRoot(rt_);
  auto* screen = root ? dynamic_cast<game::GameScreen*>(root->gameMc()) : nullptr;
  return screen ? screen->inventory().collectArr() : std::vector<std::string>{};
}

bool LiveGameProbe::locked() const { return Gamevar::locked(); }

std::optional<bool> LiveGameProbe::zoomsvar() const {
  AppRoot* root = appRoot(rt_);
  auto* screen = root ? dynamic_cast<game::GameScreen*>(root->gameMc()) : nullptr;
  if (!screen) return std::nullopt;
  return screen->zoomsvar;
}

std::optional<std::string> LiveGameProbe::score() const {
  AppRoot* root = appRoot(rt_);
  // A score is reported only while the root stands on the frame labelled "cong"; on other frames
  // there is none to read.
  if (!root || root->currentFrame() != root->frameOf("cong")) return std::nullopt;
  return root->score();
}

bool LiveGameProbe::paused() const {
  AppRoot* root = appRoot(rt_);
  auto* screen = root ? dynamic_cast<game::GameScreen*>(root->gameMc()) : nullptr;
  return screen && screen->paused();
}

bool LiveGameProbe::effctsound() const { return Gamevar::effctsound; }

std::optional<std::map<std::string, StoreValue>> LiveGameProbe::settings() const {
  AppRoot* root = appRoot(rt_);
  if (!root) return std::nullopt;
  return root->settings().all();
}

}  // namespace tob::driver

namespace tob::driver {

// Gives JSON null both without a game screen and when the reader finds no hint for it.
nlohmann::json LiveGameProbe::hint() const {
  AppRoot* root = appRoot(rt_);
  auto* screen = root ? dynamic_cast<game::GameScreen*>(root->gameMc()) : nullptr;
  if (!screen) return nullptr;
  std::optional<game::Hint> h = game::HintReader::hintFor(*screen);
  if (!h) return nullptr;
  nlohmann::json action{{"do", h->action.verb}, {"path", h->action.path}};
  // The "to" key depends on the verb: a drag carries its destination, a turn the frame to stop on,
  // and other actions leave the key out.
  if (h->action.verb == "drag") action["to"] = h->action.to;
  if (h->action.verb == "turn") action["to"] = h->action.frame;
  // The card's words, in the language the player reads.
  auto words = [this](const game::HintText& t) { return rt_.text(t.key, t.fill); };
  nlohmann::json steps = nlohmann::json::array();
  for (const auto& s : h->steps) steps.push_back(words(s));
  return nlohmann::json{{"goal", words(h->goal)}, {"steps", std::move(steps)}, {"action", std::move(action)}, {"step", h->step}};
}

}  // namespace tob::driver
