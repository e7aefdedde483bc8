/*
 * Reads an asset folder into memory and checks it in two stages. load goes through the manifest,
 * its data documents, the library documents and the string tables, and throws AssetError at the
 * first malformed one, except that an unreadable data document is noted and left null. addDocument
 * and parseSymbol turn JSON into definitions but leave references to other definitions unresolved,
 * since these may come from a later document. checkCycles runs once all symbols are in, and
 * problems lists missing or out-of-range things without throwing. Lookups hand out pointers into
 * the library's own containers, so it must outlive their users.
 */
#include "Library.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "ClassRegistry.h"
#include "RegularFile.h"

namespace tob {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// 16 << 20 is 16,777,216 bytes. The limit holds for each document that comes through readFile:
// manifest, data, library and string tables alike.
constexpr std::size_t kMaxDocumentBytes = 16u << 20;

std::string readFile(const std::string& path) {
  std::string error;
  auto bytes = RegularFile::read(path, kMaxDocumentBytes, error);
  if (!bytes) throw AssetError(path + ": " + error);
  return std::move(*bytes);
}

// Parser failures become AssetError so that they name their file, and so that load can handle an
// unreadable and a malformed data document in one catch.
json parse(const std::string& text, const std::string& file) {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number past the range of double
    throw AssetError(file + ": not valid JSON (" + e.what() + ")");
  }
}

[[noreturn]] void fail(const std::string& file, const std::string& where, const std::string& what) {
  throw AssetError(file + ": " + where + ": " + what);
}

// A missing key gives the fallback, but a key that is present with the wrong type fails, null
// included. On a value that is not an object, find returns end(), so every key reads as missing.
double num(const json& j, const char* key, double fallback, const std::string& file, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) fail(file, where, std::string("'") + key + "' must be a number");
  return it->get<double>();
}

// A frame number, frame count or frame rate: a number that turns into an int, far from the ends
// of its range so that frame arithmetic cannot overflow.
int whole(const json& j, const char* key, int fallback, const std::string& file, const std::string& where) {
  double v = num(j, key, fallback, file, where);
  // The negated <= would turn away NaN as well. The bound fits a 32-bit int, which ends at
  // 2147483647, and the cast cuts the fraction: 2.9 becomes 2.
  if (!(std::abs(v) <= 1e9)) fail(file, where, std::string("'") + key + "' is out of range");
  return static_cast<int>(v);
}

std::string str(const json& j, const char* key, const std::string& fallback, const std::string& file,
                const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_string()) fail(file, where, std::string("'") + key + "' must be text");
  return it->get<std::string>();
}

// Fields of absent keys stay unset, which keeps "not given" apart from a given 0 or 1.
TransformSpec transform(const json& j, const std::string& file, const std::string& where) {
  TransformSpec t;
  auto opt = [&](const char* k) -> std::optional<double> {
    if (!j.contains(k)) return std::nullopt;
    return num(j, k, 0, file, where);
  };
  t.x = opt("x");
  t.y = opt("y");
  // The shared 'scale' goes first so that a single axis can override it: scale 2 with scaleX 3
  // gives scaleX 3 and scaleY 2.
  if (auto s = opt("scale")) t.scaleX = t.scaleY = s;
  if (auto s = opt("scaleX")) t.scaleX = s;
  if (auto s = opt("scaleY")) t.scaleY = s;
  t.rotation = opt("rotation");
  t.alpha = opt("alpha");
  if (j.contains("visible")) {
    if (!j["visible"].is_boolean()) fail(file, where, "'visible' must be true or false");
    t.visible = j["visible"].get<bool>();
  }
  return t;
}
}  // namespace

// load joins the code into a file name under strings/, so only two or three lowercase ASCII
// letters pass: "en" does, "EN" and "en-GB" do not, and no dot or slash can get into the path.
bool isLanguageCode(const std::string& code) {
  if (code.size() < 2 || code.size() > 3) return false;
  return std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool hasLetter(const std::string& text) {
  // Any byte of a multi-byte UTF-8 sequence counts: words in other scripts are words too.
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative, and the last comparison would miss
    // them without this cast.
    auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
  });
}

unsigned parseColor(const std::string& s) {
  std::string h = s;
  if (!h.empty() && h[0] == '#') h = h.substr(1);
  // Each of three digits is doubled: "#f80" becomes "ff8800" and so 0xff8800.
  if (h.size() == 3) h = std::string{h[0], h[0], h[1], h[1], h[2], h[2]};
  // Length and digits are checked before the conversion, so stoul cannot throw exceptions of its
  // own or stop early at a stray character.
  if (h.size() != 6 || h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw AssetError("bad colour '" + s + "'");
  return unsigned(std::stoul(h, nullptr, 16));
}

// Everything is gathered in a local Library, so an exception leaves the caller without a
// half-loaded one.
Library Library::load(const std::string& dir) {
  Library lib;
  lib.dir_ = dir;
  std::string manifestPath = dir + "/manifest.json";
  json m = parse(readFile(manifestPath), manifestPath);
  if (!m.is_object()) throw AssetError(manifestPath + ": must hold an object");
  if (m.contains("stage")) {
    const json& s = m["stage"];
    lib.stage_.width = num(s, "width", 800, manifestPath, "stage");
    lib.stage_.height = num(s, "height", 480, manifestPath, "stage");
    lib.stage_.fps = whole(s, "fps", 30, manifestPath, "stage");
    if (lib.stage_.fps < 1 || lib.stage_.fps > 120) throw AssetError(manifestPath + ": stage: fps out of range");
    try {
      lib.stage_.background = parseColor(str(s, "background", "#000000", manifestPath, "stage"));
    } catch (const AssetError& e) {
      // parseColor knows only the colour's text, so the file and the place are added on the way
      // out.
      throw AssetError(manifestPath + ": stage: " + e.what());
    }
  }
  lib.root_ = str(m, "root", "AppRoot", manifestPath, "manifest");
  lib.font_ = str(m, "font", "main", manifestPath, "manifest");
  if (m.contains("data")) {
    if (!m["data"].is_object()) throw AssetError(manifestPath + ": data: must hold an object of names and files");
    for (const auto& [name, file] : m["data"].items()) {
      if (!file.is_string()) throw AssetError(manifestPath + ": data: '" + name + "' must name a file");
      // A data document that cannot be read leaves the game without what it holds, not without
      // its assets: the problem is reported and the document is null.
      std::string where = lib.path(file.get<std::string>());
      try {
        lib.data_[name] = parse(readFile(where), where);
      } catch (const AssetError& e) {
        lib.dataProblems_.push_back(std::string("data '") + name + "': " + e.what());
        // Through data() this null looks the same as a name the manifest never listed; the entry
        // in dataProblems_ tells them apart, and problems() passes it on.
        lib.data_[name] = nullptr;
      }
    }
  }
  std::vector<fs::path> files;
  std::error_code ec;
  // Stepped with an error code: a range-for would throw on a folder that fails while listed.
  for (fs::directory_iterator it(dir + "/library", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  // A missing folder already sets ec in the iterator's constructor, so it ends here just like a
  // listing that breaks off halfway.
  if (ec) throw AssetError(dir + "/library: cannot be read (" + ec.message() + ")");
  // Directory order is unspecified. Sorting fixes the order of the addDocument calls, so a
  // duplicate definition is blamed on the same file on every run.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) lib.addDocument(readFile(f.string()), f.string());
  if (m.contains("languages")) {
    const json& langs = m["languages"];
    if (!langs.is_array() || langs.empty()) throw AssetError(manifestPath + ": 'languages' must be a list of codes");
    for (const auto& code : langs) {
      if (!code.is_string() || !isLanguageCode(code.get<std::string>()))
        throw AssetError(manifestPath + ": 'languages' holds " + code.dump() + ", not a code like \"en\"");
      // A listed language must have its table: unlike a data document, one that cannot be read
      // ends the load.
      std::string file = dir + "/strings/" + code.get<std::string>() + ".json";
      lib.strings_.addLanguage(code.get<std::string>(), readFile(file), file);
    }
  }
  // This has to wait until all documents are in, because a symbol may place one that a later file
  // defines.
  lib.checkCycles();
  if (!lib.symbol(lib.root_)) throw AssetError(manifestPath + ": root symbol '" + lib.root_ + "' is not in the library");
  return lib;
}

void Library::addDocument(const std::string& text, const std::string& file) {
  json doc = parse(text, file);
  if (!doc.is_object()) throw AssetError(file + ": must hold an object");
  // The kind is part of the key, so an art and a symbol may share a name while two symbols may
  // not, even across documents. emplace keeps the first entry when the key exists, which gives the
  // error message the earlier file.
  auto define = [&](const std::string& kind, const std::string& name) {
    std::string key = kind + ":" + name;
    auto [it, fresh] = definedIn_.emplace(key, file);
    if (!fresh) fail(file, kind + " '" + name + "'", "already defined in " + it->second);
  };
  // Names and shapes of all sections are checked before anything is stored. A misspelt section is
  // thus an error instead of being ignored, and the loops below can rely on each section being an
  // object.
  for (const auto& [section, body] : doc.items()) {
    if (section != "art" && section != "sounds" && section != "fonts" && section != "symbols")
      fail(file, section, "unknown section (art, sounds, fonts, symbols)");
    if (!body.is_object()) fail(file, section, "must hold an object");
  }
  if (doc.contains("art"))
    for (const auto& [name, a] : doc["art"].items()) {
      define("art", name);
      std::string where = "art '" + name + "'";
      if (!a.is_object()) fail(file, where, "must be an object");
      ArtDef d;
      d.name = name;
      d.file = str(a, "file", "", file, where);
      if (d.file.empty()) fail(file, where, "needs a 'file'");
      d.w = num(a, "w", 0, file, where);
      d.h = num(a, "h", 0, file, where);
      // A missing 'w' or 'h' falls back to 0 and is caught here too.
      if (d.w <= 0 || d.h <= 0) fail(file, where, "needs a positive 'w' and 'h'");
      d.ox = num(a, "ox", 0, file, where);
      d.oy = num(a, "oy", 0, file, where);
      std::string hit = str(a, "hit", "box", file, where);
      if (hit != "box" && hit != "none") fail(file, where, "'hit' must be \"box\" or \"none\"");
      d.hit = hit == "box";
      d.detail = num(a, "detail", 1, file, where);
      if (!(d.detail > 0 && d.detail <= 1)) fail(file, where, "'detail' must be above 0 and at most 1");
      art_[name] = d;
    }
  for (const char* kind : {"sounds", "fonts"}) {
    if (!doc.contains(kind)) continue;
    for (const auto& [name, f] : doc[kind].items()) {
      define(kind, name);
      if (!f.is_string()) fail(file, std::string(kind) + " '" + name + "'", "must be a file name");
      (std::string(kind) == "sounds" ? sounds_ : fonts_)[name] = f.get<std::string>();
    }
  }
  if (doc.contains("symbols"))
    for (const auto& [name, s] : doc["symbols"].items()) {
      define("symbol", name);
      parseSymbol(name, s, file);
    }
}

// Fills a local Symbol and stores it only at the end, so a failure leaves no partial entry. Error
// messages count layers and items from 1, while the Placement keeps both numbers from 0.
void Library::parseSymbol(const std::string& name, const json& j, const std::string& file) {
  std::string where = "symbol '" + name + "'";
  if (!j.is_object()) fail(file, where, "must be an object");
  Symbol s;
  s.name = name;
  s.file = file;
  s.className = str(j, "class", "Clip", file, where);
  // Must be read before the layers, because the frame count is the default end of every item's
  // span.
  s.frames = whole(j, "frames", 1, file, where);
  if (s.frames < 1) fail(file, where, "'frames' must be at least 1");
  if (j.contains("params")) s.params = j["params"];
  if (j.contains("labels")) {
    if (!j["labels"].is_object()) fail(file, where, "'labels' must be an object");
    for (const auto& [label, f] : j["labels"].items()) {
      // A JSON integer is required, so 3.0 is refused. Whether the frame lies within the symbol is
      // left to problems().
      if (!f.is_number_integer()) fail(file, where, "label '" + label + "' needs a frame number");
      s.labels[label] = f.get<int>();
    }
  }
  if (j.contains("layers")) {
    if (!j["layers"].is_array()) fail(file, where, "'layers' must be a list");
    int li = 0;
    for (const auto& lj : j["layers"]) {
      Layer layer;
      layer.name = lj.is_object() ? str(lj, "name", "", file, where) : "";
      std::string lwhere = where + " layer " + std::to_string(li + 1);
      if (!lj.is_object() || !lj.contains("items") || !lj["items"].is_array())
        fail(file, lwhere, "needs a list 'items'");
      int idx = 0;
      for (const auto& ij : lj["items"]) {
        std::string iwhere = lwhere + " item " + std::to_string(idx + 1);
        if (!ij.is_object()) fail(file, iwhere, "must be an object");
        Placement p;
        // Counts the keys present: an item with both 'text' and 'key' gives 2 and an item with
        // none gives 0, and either fails.
        int kinds = int(ij.contains("symbol")) + int(ij.contains("art")) + int(ij.contains("text")) + int(ij.contains("key"));
        if (kinds != 1) fail(file, iwhere, "needs exactly one of 'symbol', 'art', 'text', 'key'");
        if (ij.contains("symbol")) {
          p.kind = Placement::Kind::Symbol;
          p.ref = str(ij, "symbol", "", file, iwhere);
        } else if (ij.contains("art")) {
          p.kind = Placement::Kind::Art;
          p.ref = str(ij, "art", "", file, iwhere);
        } else {
          p.kind = Placement::Kind::Text;
          p.text = str(ij, "text", "", file, iwhere);
          p.key = str(ij, "key", "", file, iwhere);
          // problems() takes an empty key to mean that the item has literal text, so an empty one
          // must not get in. An empty 'text' is accepted.
          if (ij.contains("key") && p.key.empty()) fail(file, iwhere, "'key' must not be empty");
          if (ij.contains("shows")) {
            const json& sj = ij["shows"];
            if (!sj.is_array()) fail(file, iwhere, "'shows' must be a list of keys");
            for (const auto& k : sj) {
              if (!k.is_string() || k.get<std::string>().empty()) fail(file, iwhere, "'shows' must be a list of keys");
              p.shows.push_back(k.get<std::string>());
            }
          }
          p.style.font = str(ij, "font", "", file, iwhere);
          p.style.size = num(ij, "size", 20, file, iwhere);
          p.style.width = num(ij, "width", 0, file, iwhere);
          if (ij.contains("box")) {
            const json& b = ij["box"];
            // The tests stop at the first that fails, so b[0] and b[1] are touched only once the
            // list is known to hold two values. Zero passes, anything above 1e6 does not.
            if (!b.is_array() || b.size() != 2 || !b[0].is_number() || !b[1].is_number() || !(b[0].get<double>() >= 0) ||
                !(b[1].get<double>() >= 0) || b[0].get<double>() > 1e6 || b[1].get<double>() > 1e6)
              fail(file, iwhere, "'box' must be [width, height], two numbers from 0");
            p.style.boxW = b[0].get<double>();
            p.style.boxH = b[1].get<double>();
          }
          std::string valign = str(ij, "valign", "top", file, iwhere);
          if (valign == "middle") p.style.middle = true;
          else if (valign != "top") fail(file, iwhere, "'valign' must be top or middle");
          try {
            p.style.color = parseColor(str(ij, "color", "#ffffff", file, iwhere));
          } catch (const AssetError& e) {
            fail(file, iwhere, e.what());
          }
          std::string align = str(ij, "align", "left", file, iwhere);
          if (align == "center") p.style.align = TextStyle::Align::Center;
          else if (align == "right") p.style.align = TextStyle::Align::Right;
          else if (align != "left") fail(file, iwhere, "'align' must be left, center or right");
        }
        p.name = str(ij, "name", "", file, iwhere);
        // The third item of the first layer becomes "_0_2" when it has no name, so the names made
        // here differ from each other within a symbol.
        if (p.name.empty()) p.name = "_" + std::to_string(li) + "_" + std::to_string(idx);
        p.from = whole(ij, "from", 1, file, iwhere);
        // With neither 'from' nor 'to' the item covers all frames, 1 to s.frames. A span that
        // leaves the symbol is not refused here; problems() lists it.
        p.to = whole(ij, "to", s.frames, file, iwhere);
        p.base = transform(ij, file, iwhere);
        if (ij.contains("params")) p.params = ij["params"];
        if (ij.contains("keys")) {
          if (!ij["keys"].is_array()) fail(file, iwhere, "'keys' must be a list");
          int last = p.from - 1;  // a key may sit on the span's first frame
          for (const auto& kj : ij["keys"]) {
            Keyframe k;
            if (!kj.is_object() || !kj.contains("frame") || !kj["frame"].is_number_integer())
              fail(file, iwhere, "every key needs a 'frame'");
            k.frame = kj["frame"].get<int>();
            // For a span of 5 to 10, keys at 5 and 8 pass, while a key at 4, a second one at 8 or
            // one at 11 fails. The stored keys therefore rise strictly and stay within the span.
            if (k.frame <= last || k.frame > p.to)
              fail(file, iwhere, "key frame " + std::to_string(k.frame) + " must increase and lie in " +
                                     std::to_string(p.from) + ".." + std::to_string(p.to));
            last = k.frame;
            k.values = transform(kj, file, iwhere);
            std::string ease = str(kj, "ease", "linear", file, iwhere);
            if (ease == "in") k.ease = KeyEase::In;
            else if (ease == "out") k.ease = KeyEase::Out;
            else if (ease == "inout") k.ease = KeyEase::InOut;
            else if (ease != "linear") fail(file, iwhere, "'ease' must be linear, in, out or inout");
            p.keys.push_back(k);
          }
        }
        p.layer = li;
        p.index = idx;
        layer.items.push_back(std::move(p));
        ++idx;
      }
      s.layers.push_back(std::move(layer));
      ++li;
    }
  }
  // addDocument has already refused a second symbol of this name through define, so this replaces
  // nothing.
  symbols_[name] = std::move(s);
}

void Library::checkCycles() const {
  // Depth-first over the symbols placed in symbols; a symbol met again while it is still open
  // closes a cycle. The walk keeps its own stack: a long chain must not exhaust the real one.
  enum class Mark { Open, Done };
  std::map<std::string, Mark> marks;
  struct Step {
    const Symbol* symbol;
    std::vector<const Placement*> refs;
    std::size_t next = 0;
  };
  // References to symbols that do not exist are left out, so the walk below never meets a null
  // child; problems() reports them.
  auto refsOf = [this](const Symbol& s) {
    std::vector<const Placement*> refs;
    for (const auto& layer : s.layers)
      for (const auto& p : layer.items)
        if (p.kind == Placement::Kind::Symbol && symbol(p.ref)) refs.push_back(&p);
    return refs;
  };
  for (const auto& [start, startSymbol] : symbols_) {
    // Each walk runs until its path is empty, so a mark found here is Done: that symbol and all it
    // places have been searched.
    if (marks.count(start)) continue;
    std::vector<Step> path{{&startSymbol, refsOf(startSymbol)}};
    marks[start] = Mark::Open;
    while (!path.empty()) {
      Step& top = path.back();
      if (top.next == top.refs.size()) {
        marks[top.symbol->name] = Mark::Done;
        path.pop_back();
        continue;
      }
      // next moves on before the child is pushed, so this step later resumes at the following
      // placement. The push may reallocate path, after which top must not be used.
      const Placement* p = top.refs[top.next++];
      // A child marked Done matches neither branch below and is passed over, so a symbol placed in
      // many others is expanded once.
      auto it = marks.find(p->ref);
      if (it == marks.end()) {
        const Symbol* child = symbol(p->ref);
        marks[p->ref] = Mark::Open;
        path.push_back({child, refsOf(*child)});
      } else if (it->second == Mark::Open) {
        std::string chain;
        bool in = false;
        // The chain starts at the repeated symbol, not at the start of the walk: with the path X,
        // A, B and B placing A, X is skipped and the text reads 'A' -> 'B' -> 'A'.
        for (const Step& s : path) {
          in = in || s.symbol->name == p->ref;
          if (in) chain += "'" + s.symbol->name + "' -> ";
        }
        chain += "'" + p->ref + "'";
        throw AssetError(top.symbol->file + ": symbol '" + top.symbol->name + "' contains itself (" + chain + ")");
      }
    }
  }
}

const Symbol* Library::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

// Several symbols may share a class; the first one met in symbols_ is returned.
const Symbol* Library::symbolOfClass(const std::string& className) const {
  for (const auto& [n, s] : symbols_)
    if (s.className == className) return &s;
  return nullptr;
}

const ArtDef* Library::art(const std::string& name) const {
  auto it = art_.find(name);
  return it == art_.end() ? nullptr : &it->second;
}

const nlohmann::json& Library::data(const std::string& name) const {
  // One lasting null document gives unknown names something to refer to, so callers get a valid
  // reference either way.
  static const json none;
  auto it = data_.find(name);
  return it == data_.end() ? none : it->second;
}

// Gathers findings instead of stopping at the first, beginning with the data documents that load
// could not read. With checkFiles false only the lookups on disk are skipped; all other checks
// still run.
std::vector<std::string> Library::problems(const ClassRegistry& classes, bool checkFiles) const {
  std::vector<std::string> out = dataProblems_;
  auto fileMissing = [&](const std::string& f) {
    std::error_code ec;  // a loop of links or a folder without access is missing too, never an exception
    return checkFiles && !fs::exists(path(f), ec);
  };
  for (const auto& [name, a] : art_)
    if (fileMissing(a.file)) out.push_back("art '" + name + "': file " + path(a.file) + " is missing");
  for (const auto& [name, f] : sounds_)
    if (fileMissing(f)) out.push_back("sound '" + name + "': file " + path(f) + " is missing");
  for (const auto& [name, f] : fonts_)
    if (fileMissing(f)) out.push_back("font '" + name + "': file " + path(f) + " is missing");
  if (!fonts_.count(font_)) out.push_back("manifest: font '" + font_ + "' is not in the library");
  if (!symbol(root_)) out.push_back("manifest: root symbol '" + root_ + "' is not in the library");
  for (const auto& [name, s] : symbols_) {
    std::string where = s.file + ": symbol '" + name + "'";
    if (!classes.has(s.className)) out.push_back(where + ": class '" + s.className + "' is not registered");
    for (const auto& [label, f] : s.labels)
      if (f < 1 || f > s.frames) out.push_back(where + ": label '" + label + "' on frame " + std::to_string(f) + " of " + std::to_string(s.frames));
    for (const auto& layer : s.layers)
      for (const auto& p : layer.items) {
        std::string iw = where + ": '" + p.name + "'";
        // In a symbol of 10 frames, 8..12 is reported because it runs past the end. A reversed
        // span such as 6..4 is reported in the same words.
        if (p.from < 1 || p.to > s.frames || p.from > p.to)
          out.push_back(iw + ": frames " + std::to_string(p.from) + ".." + std::to_string(p.to) + " outside 1.." + std::to_string(s.frames));
        if (p.kind == Placement::Kind::Symbol && !symbol(p.ref)) out.push_back(iw + ": symbol '" + p.ref + "' is missing");
        if (p.kind == Placement::Kind::Art && !art(p.ref)) out.push_back(iw + ": art '" + p.ref + "' is missing");
        // An empty font name means the item named none, which is not a problem.
        if (p.kind == Placement::Kind::Text && !p.style.font.empty() && !fonts_.count(p.style.font))
          out.push_back(iw + ": font '" + p.style.font + "' is missing");
        if (p.kind != Placement::Kind::Text) continue;
        // Patterns are tried only against the fallback language, since the comparison of tables at
        // the end covers the others. Without string tables there is nothing to match, and the
        // check is skipped.
        for (const auto& pattern : p.shows)
          if (!strings_.empty() && strings_.matching(strings_.fallback(), pattern).empty())
            out.push_back(iw + ": shows '" + pattern + "', which no key of " + strings_.file(strings_.fallback()) + " matches");
        // A keyed text needs its key in every language. Literal text is reported only when string
        // tables exist and it holds a letter, so "0:00" passes.
        if (!p.key.empty()) {
          for (const auto& code : strings_.languages())
            if (!strings_.find(code, p.key))
              out.push_back(iw + ": key '" + p.key + "' is missing in " + strings_.file(code));
        } else if (!strings_.empty() && hasLetter(p.text)) {
          out.push_back(iw + ": the words '" + p.text + "' are placed as they are: give them a key in the string tables");
        }
      }
  }
  // Every language has every key of the first, and nothing the first lacks.
  for (const auto& code : strings_.languages()) {
    // The fallback is the yardstick and is not compared with itself. A key that another language
    // lacks can show up twice in the result: once for the placement that uses it and once from
    // this comparison.
    if (code == strings_.fallback()) continue;
    for (const auto& [key, text] : strings_.table(strings_.fallback()))
      if (!strings_.find(code, key)) out.push_back(strings_.file(code) + ": key '" + key + "' is missing");
    for (const auto& [key, text] : strings_.table(code))
      if (!strings_.find(strings_.fallback(), key))
        out.push_back(strings_.file(code) + ": key '" + key + "' is not in " + strings_.file(strings_.fallback()));
  }
  return out;
}

}  // namespace tob
