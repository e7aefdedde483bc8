/*
 * Compares one named piece of the running game's state with a wanted value given as text. parse
 * works out from the name where the value comes from and what kind it is, then reads the text by
 * that kind into JSON. check fetches the current value through actual, writes it out with format
 * for the report, and compares the two. Objects are looked up by path at each check, so an
 * expectation keeps no pointer into the display tree and may be checked again after the tree has
 * changed.
 */
#include "Expectation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "TreeDump.h"

namespace tob::driver {

using nlohmann::json;

namespace {
// Applied by same to every pair of numbers, nested ones too: 10 matches 10.004, while neighbouring
// whole numbers stay apart.
constexpr double kTolerance = 0.01;

// Accepts the text only when strtod uses all of it. strtod skips leading white space, hence the
// first test, and it also reads "inf" and "nan", or overflows to infinity for "1e999"; isfinite
// turns those away.
std::optional<double> number(const std::string& s) {
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Stricter than strtoll, which would take leading spaces and a plus sign. A minus may stand only
// in front, so "1-2" is refused; a lone "-" passes both tests but converts nothing, and the check
// of `end` refuses it.
std::optional<long long> integer(const std::string& s) {
  if (s.empty() || s.find_first_not_of("-0123456789") != std::string::npos || s.find('-', 1) != std::string::npos)
    return std::nullopt;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (end != s.c_str() + s.size()) return std::nullopt;
  return v;
}

std::optional<bool> boolean(const std::string& s) {
  if (s == "true") return true;
  if (s == "false") return false;
  return std::nullopt;
}

// Empty pieces are kept, so "a,,b" gives three and an empty text gives one; the callers see a
// stray comma as an empty item or a wrong count.
std::vector<std::string> splitCommas(const std::string& s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t c = s.find(',', start);
    out.push_back(s.substr(start, c == std::string::npos ? std::string::npos : c - start));
    if (c == std::string::npos) return out;
    start = c + 1;
  }
}

// Whole values below 1e15 print without a decimal part (3.0 as "3"); that bound also keeps the
// cast within long long.
std::string formatNumber(double v) {
  if (std::abs(v) < 1e15 && v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// Equal sizes plus every key of `a` found in `b` mean the same set of keys. Arrays compare by
// position, so inventory order counts.
bool same(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= kTolerance;
  if (a.is_object() && b.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !same(it.value(), b.at(it.key()))) return false;
    return true;
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!same(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}
}  // namespace

std::optional<Expectation> Expectation::parse(const std::string& name, const std::string& value, std::string& error) {
  Expectation e;
  e.name_ = name;
  e.wantedText_ = value;
  static const std::map<std::string, std::pair<Source, Kind>> fixed = {
      {"root.label", {Source::RootLabel, Kind::Text}}, {"root.frame", {Source::RootFrame, Kind::Integer}},
      {"game.label", {Source::GameLabel, Kind::Text}}, {"game.frame", {Source::GameFrame, Kind::Integer}},
      {"timeCount", {Source::TimeCount, Kind::Integer}}, {"inventory", {Source::Inventory, Kind::Inventory}},
      {"locked", {Source::Locked, Kind::Bool}},          {"zoomsvar", {Source::Zoomsvar, Kind::Bool}},
      {"score", {Source::Score, Kind::Text}},            {"paused", {Source::Paused, Kind::Bool}},
      {"effctsound", {Source::Effctsound, Kind::Bool}},  {"lang", {Source::Lang, Kind::Text}}};
  static const std::map<std::string, Kind> properties = {
      {"name", Kind::Text},       {"class", Kind::Text},      {"params", Kind::Json},   {"frame", Kind::Integer},
      {"label", Kind::Text},      {"labels", Kind::Json},     {"visible", Kind::Bool},  {"x", Kind::Number},
      {"y", Kind::Number},        {"scaleX", Kind::Number},   {"scaleY", Kind::Number}, {"rotation", Kind::Number},
      {"alpha", Kind::Number},    {"mouse", Kind::Mouse},     {"bounds", Kind::Bounds}, {"exists", Kind::Bool},
      {"text", Kind::Text}};

  // Fixed names are tried first, then the prefixes, then PATH:PROP, so a colon inside a flag or
  // store key is part of the key. A bare "flag." has no key, fails the size test and ends as an
  // unknown name.
  if (auto it = fixed.find(name); it != fixed.end()) {
    std::tie(e.source_, e.kind_) = it->second;
  } else if (name.rfind("flag.", 0) == 0 && name.size() > 5) {
    e.source_ = Source::Flag;
    e.kind_ = Kind::Bool;
    e.key_ = name.substr(5);
  } else if (name.rfind("store.", 0) == 0 && name.size() > 6) {
    e.source_ = Source::Store;
    e.kind_ = Kind::Store;
    e.key_ = name.substr(6);
  } else if (name.rfind("settings.", 0) == 0 && name.size() > 9) {
    e.source_ = Source::Settings;
    e.kind_ = Kind::Store;
    e.key_ = name.substr(9);
  } else if (std::size_t colon = name.rfind(':'); colon != std::string::npos) {
    // Splits at the last colon; any earlier one stays in the path.
    auto prop = properties.find(name.substr(colon + 1));
    if (prop == properties.end()) {
      error = "unknown property '" + name.substr(colon + 1) +
              "' (name, class, params, frame, label, labels, visible, x, y, scaleX, scaleY, rotation, alpha, "
              "mouse, bounds, text, exists)";
      return std::nullopt;
    }
    auto path = ObjectPath::parse(name.substr(0, colon), error);
    if (!path) return std::nullopt;
    e.path_ = *path;
    e.key_ = prop->first;
    e.kind_ = prop->second;
    // exists has its own source because a missing object is an answer there (false), while for
    // other properties it means the check cannot run.
    e.source_ = e.key_ == "exists" ? Source::Exists : Source::Property;
  } else {
    error = "unknown expect name '" + name +
            "' (root.label, root.frame, game.label, game.frame, flag.X, store.X, settings.X, timeCount, "
            "inventory, locked, zoomsvar, score, paused, effctsound, lang or PATH:PROP)";
    return std::nullopt;
  }

  auto bad = [&](const std::string& what) {
    error = name + " wants " + what + ", not '" + value + "'";
    return std::nullopt;
  };
  // The word null is a wanted value only for sources outside this list. For those listed it goes
  // on to the kind's own reader: locked then asks for true or false, and a store key is compared
  // with the text "null".
  if (value == "null" && e.kind_ != Kind::Store && e.source_ != Source::Exists && e.source_ != Source::Flag &&
      e.source_ != Source::Locked && e.source_ != Source::TimeCount && e.source_ != Source::Inventory &&
      e.source_ != Source::Paused && e.source_ != Source::Effctsound) {
    e.wanted_ = nullptr;
    return e;
  }
  switch (e.kind_) {
    case Kind::Bool:
      if (auto b = boolean(value)) e.wanted_ = *b;
      else return bad("true or false");
      break;
    case Kind::Integer:
      if (auto i = integer(value)) e.wanted_ = *i;
      else return bad("a whole number");
      break;
    case Kind::Number:
      if (auto n = number(value)) e.wanted_ = *n;
      else return bad("a number");
      break;
    case Kind::Text: e.wanted_ = value == "\"\"" ? std::string() : value; break;
    case Kind::Inventory:
      e.wanted_ = json::array();
      if (value != "none")
        for (const auto& item : splitCommas(value)) {
          if (item.empty()) return bad("item names separated by commas, or none");
          e.wanted_.push_back(item);
        }
      break;
    case Kind::Bounds: {
      auto parts = splitCommas(value);
      std::vector<double> v;
      for (const auto& p : parts)
        if (auto n = number(p)) v.push_back(*n);
      // Pieces that are no numbers were left out of `v`, so both counts are needed: "1,2,x,4" has
      // four pieces but three numbers, "1,2,3,4,x" four numbers but five pieces.
      if (parts.size() != 4 || v.size() != 4) return bad("X,Y,W,H or null");
      e.wanted_ = json{{"x", v[0]}, {"y", v[1]}, {"w", v[2]}, {"h", v[3]}};
      break;
    }
    case Kind::Mouse: {
      auto parts = splitCommas(value);
      if (parts.size() != 2 || !boolean(parts[0]) || !boolean(parts[1])) return bad("ENABLED,CHILDREN (true or false each)");
      e.wanted_ = json{{"enabled", *boolean(parts[0])}, {"children", *boolean(parts[1])}};
      break;
    }
    case Kind::Json:
      // Without exceptions, malformed JSON comes back as a discarded value, which is tested next.
      e.wanted_ = json::parse(value, nullptr, false);
      if (e.wanted_.is_discarded()) return bad("a JSON value");
      break;
    case Kind::Store:
      if (value == "absent") e.wanted_ = nullptr;
      else if (auto b = boolean(value)) e.wanted_ = *b;
      else e.wanted_ = value == "\"\"" ? std::string() : value;
      break;
  }
  return e;
}

// A JSON null is a real answer (no game screen, no score, an absent key) and is compared like the
// others; an empty optional, with `error` set, means the question itself could not be asked.
std::optional<json> Expectation::actual(Runtime& runtime, const GameProbe& probe, std::string& error) const {
  auto frame = [](const Clip* c, bool label) -> json {
    if (!c) return nullptr;
    return label ? json(c->currentLabel()) : json(c->currentFrame());
  };
  switch (source_) {
    case Source::RootLabel: return frame(runtime.root(), true);
    case Source::RootFrame: return frame(runtime.root(), false);
    case Source::GameLabel: return frame(TreeDump::gameScreen(runtime), true);
    case Source::GameFrame: return frame(TreeDump::gameScreen(runtime), false);
    case Source::Flag:
      if (auto f = probe.flag(key_)) return json(*f);
      error = "no registry flag '" + key_ + "'";
      return std::nullopt;
    case Source::Store:
    case Source::Settings: {
      auto store = source_ == Source::Store ? probe.store() : probe.settings();
      if (!store) return json(nullptr);
      auto it = store->find(key_);
      if (it == store->end()) return json(nullptr);
      if (std::holds_alternative<bool>(it->second)) return json(std::get<bool>(it->second));
      return json(std::get<std::string>(it->second));
    }
    case Source::TimeCount: return json(probe.timeCount());
    case Source::Inventory: return json(probe.inventory());
    case Source::Locked: return json(probe.locked());
    case Source::Zoomsvar:
      if (auto z = probe.zoomsvar()) return json(*z);
      return json(nullptr);
    case Source::Score:
      if (auto s = probe.score()) return json(*s);
      return json(nullptr);
    case Source::Paused: return json(probe.paused());
    case Source::Effctsound: return json(probe.effctsound());
    case Source::Lang: return json(runtime.language());
    case Source::Exists: return json(path_.resolve(runtime.root()) != nullptr);
    case Source::Property: {
      DisplayObject* o = path_.resolve(runtime.root());
      if (!o) {
        error = "no object at path '" + path_.text() + "'";
        return std::nullopt;
      }
      return TreeDump::fields(*o)[key_];
    }
  }
  return json(nullptr);
}

std::string Expectation::format(const json& v) const {
  // Null is dealt with first, since the bounds and mouse branches index into an object. The text
  // follows the forms parse reads, such as "none" for an empty inventory and two quotes for an
  // empty text.
  if (v.is_null()) return kind_ == Kind::Store ? "absent" : "null";
  switch (kind_) {
    case Kind::Inventory: {
      if (!v.is_array() || v.empty()) return "none";
      std::string s;
      for (const auto& item : v) s += (s.empty() ? "" : ",") + item.get<std::string>();
      return s;
    }
    case Kind::Bounds:
      return formatNumber(v["x"].get<double>()) + "," + formatNumber(v["y"].get<double>()) + "," +
             formatNumber(v["w"].get<double>()) + "," + formatNumber(v["h"].get<double>());
    case Kind::Mouse:
      return std::string(v["enabled"].get<bool>() ? "true" : "false") + "," + (v["children"].get<bool>() ? "true" : "false");
    case Kind::Json: return v.dump();
    default: break;
  }
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number()) return formatNumber(v.get<double>());
  if (v.is_string()) return v.get<std::string>().empty() ? "\"\"" : v.get<std::string>();
  return v.dump();
}

Expectation::Result Expectation::check(Runtime& runtime, const GameProbe& probe) const {
  Result r;
  auto got = actual(runtime, probe, r.error);
  if (!got) {
    r.outcome = Outcome::CannotRun;
    return r;
  }
  r.got = format(*got);
  // Store and settings values compare as text, so a stored string "true" and a stored boolean true
  // both meet a wanted true, and no numeric tolerance applies. The other kinds compare as JSON.
  bool ok = kind_ == Kind::Store ? r.got == format(wanted_) : same(wanted_, *got);
  r.outcome = ok ? Outcome::Pass : Outcome::Fail;
  return r;
}

}  // namespace tob::driver
