// What --check-assets reports about the real library: nothing as it ships, and a clear line for
// each thing the code relies on that a damaged copy breaks.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/AssetExpectations.h"
#include "app/GameClasses.h"
#include "engine/Library.h"

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;

namespace {

// Sorted because directory iteration has no fixed order: the docN names given in problemsOf and
// the first match found by the symbol lookups then stay the same from run to run.
std::vector<json> realDocuments() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(std::string(TOBRISEN_ASSETS) + "/library"))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<json> docs;
  for (const auto& f : files) {
    std::ifstream in(f);
    docs.push_back(json::parse(in));
  }
  return docs;
}

// Returns a reference into `docs`, so a damage edits the document in place; it holds only while
// the vector is alive and not resized. An unknown name throws, so a case whose target is gone
// fails at the lookup and not with a puzzling missing message.
json& symbolNamed(std::vector<json>& docs, const std::string& name) {
  for (auto& d : docs)
    if (d.contains("symbols") && d["symbols"].contains(name)) return d["symbols"][name];
  throw std::runtime_error("no symbol " + name);
}

// Gives the first match in document order, so where several symbols share a class only that one is
// damaged. A symbol without a class counts as "" and is passed over.
json& symbolOfClass(std::vector<json>& docs, const std::string& cls) {
  for (auto& d : docs)
    if (d.contains("symbols"))
      for (auto& [name, s] : d["symbols"].items())
        if (s.value("class", "") == cls) return s;
  throw std::runtime_error("no symbol of class " + cls);
}

// Renames the placement `from` to `to` wherever the symbol holds it.
void rename(json& symbol, const std::string& from, const std::string& to) {
  // Renames each match in every layer. A name that is not found changes nothing and raises no
  // error; the case then fails only because its expected report does not appear.
  for (auto& layer : symbol["layers"])
    for (auto& item : layer["items"])
      if (item.value("name", "") == from) item["name"] = to;
}

json realPlan() {
  std::ifstream in(std::string(TOBRISEN_ASSETS) + "/plan.json");
  return json::parse(in);
}

// The English string table, which holds the hints' words.
json realEnglish() {
  std::ifstream in(std::string(TOBRISEN_ASSETS) + "/strings/en.json");
  return json::parse(in);
}

// Builds a new library and class registry for each call, so no damage carries over to another
// check. The default arguments are evaluated per call too: a test that damages only the documents
// is checked against the plan and the English table as they are on disk. The edited documents are
// dumped back to text because the library takes them in that form.
std::vector<std::string> problemsOf(const std::vector<json>& docs, json plan = realPlan(), json english = realEnglish()) {
  tob::Library lib;
  for (std::size_t k = 0; k < docs.size(); ++k) lib.addDocument(docs[k].dump(), "doc" + std::to_string(k));
  lib.setData("plan", std::move(plan));
  lib.strings().addLanguage("en", english.dump(), "en.json");
  tob::ClassRegistry classes;
  tob::game::registerGameClasses(classes);
  return tob::game::AssetExpectations::check(lib, classes);
}

// An empty list gives "", so comparing with "" prints every problem when the shipped library
// fails, and a substring match finds one message among several.
std::string joined(const std::vector<std::string>& lines) {
  std::ostringstream out;
  for (const auto& l : lines) out << l << "\n";
  return out.str();
}

// `expected` is a part of the message, not the whole; `name` also becomes the test's name.
struct DamageCase {
  const char* name;
  std::function<void(std::vector<json>&)> damage;
  const char* expected;
};
// Without this, GoogleTest would print the parameter as raw bytes in its output.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedLibrary : public ::testing::TestWithParam<DamageCase> {};

}  // namespace

TEST(AssetExpectations, TheShippedLibraryHoldsEverythingTheCodeReliesOn) {
  EXPECT_EQ(joined(problemsOf(realDocuments())), "");
}

// The level plan against the library: each fault, made in the real plan, is named.
TEST(AssetExpectations, ADamagedPlanIsReported) {
  // The explicit json& return type matters: a deduced one would drop the reference, and each
  // damage would then change a copy and leave the plan whole.
  auto step = [](json& plan, const std::string& id) -> json& {
    for (auto& s : plan["steps"])
      if (s["id"] == id) return s;
    throw std::runtime_error("no step " + id);
  };
  // `damage` edits the plan in place. Dropping the last step, for example, leaves another step at
  // the end, which brings out the message about the great gate.
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
    const char* expected;
    std::function<void(json&)> damageEnglish = nullptr;  // the string table, where the hints' words are
  } cases[] = {
      {"an object that is not there", [&](json& p) { step(p, "take-1")["at"] = "p_99.obj"; }, "no 'p_99.obj' in pg1"},
      {"a need no step sets", [&](json& p) { step(p, "take-36")["needs"] = {"win13click", "t58"}; },
       "needs 't58', which no step sets"},
      {"a cycle", [&](json& p) { step(p, "trigger-win1click")["needs"] = {"t36"}; }, "waits on itself through other steps"},
      {"a gate that is not last", [&](json& p) { p["steps"].erase(p["steps"].size() - 1); }, "the last step must open the great gate"},
      {"a dial answer of its own", [&](json& p) { step(p, "dial-clickNum1_Corrected")["answers"] = {1, 2, 3, 4}; },
       "its answers differ"},
      {"a missing text", [](json&) {}, "step 'use-49': no text 'hint.use-49.how' in the string tables",
       [](json& en) { en.erase("hint.use-49.how"); }},
      {"a missing place", [](json&) {}, "step 'take-1': no text 'place.pg1'", [](json& en) { en.erase("place.pg1"); }},
      {"a flag the game does not have", [&](json& p) { step(p, "take-1")["sets"] = {"t99"}; }, "'t99' is no flag of the game"},
      {"no plan at all", [](json& p) { p = nullptr; }, "the manifest's data 'plan' is missing or unreadable"},
      {"a step off the way out that the way out needs", [&](json& p) { step(p, "take-49")["extra"] = true; },
       "step 'take-49' is extra, but step 'use-49' needs its 'i49'"},
      {"... an item a group takes", [&](json& p) { step(p, "take-26")["extra"] = true; },
       "step 'take-26' is extra, but step 'fill-buggs' needs its 'i26'"},
  };
  // Each round reads the plan and the strings from disk again, so the faults never add up. EXPECT
  // lets the later cases run after a failure, and the trace names the one that failed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    json plan = realPlan();
    json english = realEnglish();
    c.damage(plan);
    // Empty for the cases that damage only the plan; calling an empty std::function would throw.
    if (c.damageEnglish) c.damageEnglish(english);
    EXPECT_THAT(joined(problemsOf(realDocuments(), plan, english)), HasSubstr(c.expected));
  }
}

// Only the library documents are damaged here; the plan and the strings come from the defaults of
// problemsOf.
TEST_P(DamagedLibrary, IsReported) {
  auto docs = realDocuments();
  GetParam().damage(docs);
  EXPECT_THAT(joined(problemsOf(docs)), HasSubstr(GetParam().expected));
}

// The damages are small on purpose of the check: the gate gets 205 frames where 206 are required,
// and renaming m4 to m5 brings the counted marks from 4 down to 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLibrary,
    ::testing::Values(
        DamageCase{"gate", [](auto& d) { symbolOfClass(d, "MainGate")["frames"] = 205; }, "must have 206 frames"},
        DamageCase{"dial", [](auto& d) { symbolNamed(d, "Dial")["frames"] = 5; }, "fewer than its answer"},
        DamageCase{"trigger", [](auto& d) { rename(symbolOfClass(d, "TriggerClip"), "m", "mm"); }, "no child 'm' on frame 1"},
        DamageCase{"hotspot", [](auto& d) { rename(symbolOfClass(d, "PuzzleHotspot"), "hits", "hit"); }, "no child 'hits'"},
        DamageCase{"sign label", [](auto& d) { symbolNamed(d, "LockSign")["labels"]["t54"] = 2; },
                   "label 't54' is no puzzle's solved flag"},
        DamageCase{"sign marks", [](auto& d) { rename(symbolNamed(d, "LockSign"), "m4", "m5"); },
                   "frame 'clickNum3_Corrected' has 3 marks for 4 needed flags"},
        DamageCase{"sign mark", [](auto& d) { symbolNamed(d, "SignGong")["frames"] = 1; }, "needs a dark and a lit frame"},
        DamageCase{"clue eye", [](auto& d) { rename(symbolNamed(d, "BagClue_3"), "look", "eye"); }, "no 'look' on frame 1"},
        DamageCase{"clue flag", [](auto& d) { symbolNamed(d, "BagClue_5")["params"]["flag"] = "Clue2Saw"; },
                   "flag 'Clue2Saw' is no flag of the game"},
        DamageCase{"view item without eye", [](auto& d) {
                     // Swaps the symbol that i12 shows but keeps its name, so the item is still
                     // found and the missing eye is what gets reported. The rename helper cannot
                     // do this, as it changes names only.
                     for (auto& layer : symbolNamed(d, "Inventory")["layers"])
                       for (auto& item : layer["items"])
                         if (item.value("name", "") == "i12") item["symbol"] = "ItemArt_12";
                   },
                   "item 'i12' opens a view but wears no eye"}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores here, so "clue eye" becomes
      // "clue_eye". Names must still differ after the replacement, or the registration fails.
      std::string n = info.param.name;
      for (auto& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });
