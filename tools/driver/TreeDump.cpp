/*
 * Builds a JSON picture of the running game and writes it to a file. The document joins single
 * values from the runtime and the probe with a recursive walk of the display tree, where each
 * object's fields are gathered first and its children nested beneath them. A missing root, game
 * screen or store becomes null instead of being left out, so the top-level keys are the same in
 * each dump.
 */
#include "TreeDump.h"

#include <fstream>

#include "engine/OutsideText.h"
#include "engine/TextObject.h"

namespace tob::driver {

using nlohmann::json;

namespace {
json frameOf(const Clip* c) {
  if (!c) return nullptr;
  return json{{"label", c->currentLabel()}, {"frame", c->currentFrame()}};
}
}  // namespace

Clip* TreeDump::gameScreen(const Runtime& runtime) {
  Clip* root = runtime.root();
  return root ? root->childAs<Clip>("gameMc") : nullptr;
}

json TreeDump::fields(const DisplayObject& o) {
  json j;
  j["name"] = o.name();
  j["class"] = o.className();
  // Keys that only a clip can fill are still written for other objects, as null or an empty
  // object, so a reader need not test the class first. `text` differs: it appears only on text
  // objects.
  if (auto* c = dynamic_cast<const Clip*>(&o)) {
    j["params"] = c->params();
    j["frame"] = c->currentFrame();
    j["label"] = c->currentLabel();
    j["labels"] = c->labels();
  } else {
    j["params"] = json::object();
    j["frame"] = nullptr;
    j["label"] = nullptr;
    j["labels"] = json::object();
  }
  j["visible"] = o.visible;
  j["x"] = o.x;
  j["y"] = o.y;
  j["scaleX"] = o.scaleX;
  j["scaleY"] = o.scaleY;
  j["rotation"] = o.rotation;
  j["alpha"] = o.alpha;
  j["mouse"] = json{{"enabled", o.mouseEnabled}, {"children", o.mouseChildren}};
  if (auto* t = dynamic_cast<const TextObject*>(&o)) j["text"] = t->text();
  Rect b = o.bounds();
  j["bounds"] = b.empty ? json(nullptr) : json{{"x", b.x}, {"y", b.y}, {"w", b.w}, {"h", b.h}};
  return j;
}

json TreeDump::tree(const DisplayObject& o) {
  json j = fields(o);
  json kids = json::array();
  for (const auto& c : o.children()) kids.push_back(tree(*c));
  j["children"] = std::move(kids);
  return j;
}

json TreeDump::document(Runtime& runtime, const GameProbe& probe) {
  json d;
  d["time"] = runtime.now();
  d["root"] = frameOf(runtime.root());
  d["game"] = frameOf(gameScreen(runtime));
  d["flags"] = probe.trueFlags();
  // Null means the probe gave no store, an empty object a store without entries. The escaping is
  // needed because the JSON library's dump throws on a string that is not valid UTF-8.
  auto entries = [](const std::optional<std::map<std::string, StoreValue>>& store) {
    if (!store) return json(nullptr);
    json s = json::object();
    // A damaged save file can hold any bytes: what is not UTF-8 is written escaped.
    for (const auto& [key, value] : *store)
      s[OutsideText::validUtf8(key)] = std::holds_alternative<bool>(value)
                                           ? json(std::get<bool>(value))
                                           : json(OutsideText::validUtf8(std::get<std::string>(value)));
    return s;
  };
  d["store"] = entries(probe.store());
  d["timeCount"] = probe.timeCount();
  d["inventory"] = probe.inventory();
  d["locked"] = probe.locked();
  auto zoom = probe.zoomsvar();
  d["zoomsvar"] = zoom ? json(*zoom) : json(nullptr);
  auto score = probe.score();
  d["score"] = score ? json(*score) : json(nullptr);
  d["paused"] = probe.paused();
  d["effctsound"] = probe.effctsound();
  d["lang"] = runtime.language();
  d["hint"] = probe.hint();
  d["settings"] = entries(probe.settings());
  d["tree"] = runtime.root() ? tree(*runtime.root()) : json(nullptr);
  return d;
}

bool TreeDump::write(Runtime& runtime, const GameProbe& probe, const std::string& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  out << document(runtime, probe).dump(2) << '\n';
  // Closing flushes the buffered text, so a full disk may show in the stream's state only now; a
  // test made before it could miss that.
  out.close();
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace tob::driver
