/*
 * Builds a LevelPlan from a JSON document, reading places, ways, closers and then steps. Errors do
 * not stop the load at the first bad entry: each adds a line to the caller's problem list, and
 * reading goes on where it can. A returned plan may therefore be partial, and the caller has to
 * look at the problems to know.
 */
#include "LevelPlan.h"

namespace tob::game {

using nlohmann::json;

namespace {
// Used in both directions, by fromJson for a step's "do" word and by kindName for its text, so a
// new kind needs its row here.
const std::pair<const char*, PlanStep::Kind> kKinds[] = {
    {"take", PlanStep::Kind::Take},   {"trigger", PlanStep::Kind::Trigger}, {"visit", PlanStep::Kind::Visit},
    {"look", PlanStep::Kind::Look},   {"dial", PlanStep::Kind::Dial},       {"swap", PlanStep::Kind::Swap},
    {"fill", PlanStep::Kind::Fill},   {"use", PlanStep::Kind::Use},         {"papers", PlanStep::Kind::Papers},
    {"sequence", PlanStep::Kind::Sequence},
};

// Reads the field `key` of `j` into `out` when it is there and of the right type; a field of
// the wrong type is a problem.
template <typename T>
bool field(const json& j, const char* key, T& out, const std::string& where, std::vector<std::string>& problems) {
  auto it = j.find(key);
  // An absent field is no problem in itself: `out` keeps its default, and the caller decides
  // whether the field was required.
  if (it == j.end()) return false;
  try {
    out = it->get<T>();
    return true;
  } catch (const json::exception&) {
    problems.push_back(where + ": '" + key + "' has the wrong type");
    return false;
  }
}
}  // namespace

const char* LevelPlan::kindName(PlanStep::Kind kind) {
  for (const auto& [name, k] : kKinds)
    if (k == kind) return name;
  return "?";
}

LevelPlan LevelPlan::fromJson(const json& doc, std::vector<std::string>& problems) {
  LevelPlan plan;
  if (!doc.is_object()) {
    problems.push_back("plan: must hold an object");
    return plan;
  }
  if (auto it = doc.find("places"); it != doc.end() && it->is_object())
    for (const auto& [label, place] : it->items()) {
      int frame = 0;
      if (place.is_object()) field(place, "frame", frame, "plan: place '" + label + "'", problems);
      // A place that is not an object, or has no frame, is still listed, with frame 0.
      plan.places_[label] = frame;
    }
  if (auto it = doc.find("ways"); it != doc.end() && it->is_array())
    for (const auto& w : *it) {
      PlanWay way;
      std::string where = "plan: a way";
      // The reads stop at the first required field that fails. One of the wrong type gives two
      // problems, its own and the general one below.
      if (!w.is_object() || !field(w, "from", way.from, where, problems) || !field(w, "to", way.to, where, problems) ||
          !field(w, "tap", way.tap, where, problems)) {
        problems.push_back(where + " needs 'from', 'to' and 'tap'");
        continue;
      }
      // Read after the required fields, so a problem can name the way; a bad 'needs' is reported,
      // but the way is kept.
      field(w, "needs", way.needs, where + " " + way.from + " -> " + way.to, problems);
      plan.ways_.push_back(std::move(way));
    }
  field(doc, "closers", plan.closers_, "plan", problems);
  auto steps = doc.find("steps");
  if (steps == doc.end() || !steps->is_array()) {
    problems.push_back("plan: no list of 'steps'");
    return plan;
  }
  for (const auto& s : *steps) {
    PlanStep step;
    std::string kind;
    // The id is read first so that a problem with 'do' can name its step.
    if (!s.is_object() || !field(s, "id", step.id, "plan: a step", problems) ||
        !field(s, "do", kind, "plan: step '" + step.id + "'", problems)) {
      problems.push_back("plan: a step needs an 'id' and a 'do'");
      continue;
    }
    std::string where = "plan: step '" + step.id + "'";
    bool known = false;
    for (const auto& [name, k] : kKinds)
      if (kind == name) step.kind = k, known = true;
    if (!known) {
      problems.push_back(where + ": no kind of step '" + kind + "'");
      continue;
    }
    // The count shows whether any field below was of the wrong type. All of them are read first,
    // so every error in a step is reported before the step is dropped.
    std::size_t before = problems.size();
    field(s, "place", step.place, where, problems);
    field(s, "at", step.at, where, problems);
    field(s, "flag", step.flag, where, problems);
    field(s, "target", step.target, where, problems);
    field(s, "slot", step.slot, where, problems);
    field(s, "item", step.item, where, problems);
    field(s, "items", step.items, where, problems);
    field(s, "answers", step.answers, where, problems);
    field(s, "order", step.order, where, problems);
    field(s, "needs", step.needs, where, problems);
    field(s, "sets", step.sets, where, problems);
    field(s, "gives", step.gives, where, problems);
    field(s, "hint", step.hint, where, problems);
    field(s, "ends", step.ends, where, problems);
    field(s, "extra", step.extra, where, problems);
    if (problems.size() != before) continue;
    plan.steps_.push_back(std::move(step));
  }
  return plan;
}

}  // namespace tob::game
