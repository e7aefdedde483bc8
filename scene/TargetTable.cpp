/*
 * Holds the fixed rows that tell each drop target which hN flags it watches and on which frames it
 * unlocks input and stops.
 */
#include "TargetTable.h"

namespace tob::game {

// In {"boxes", 49, {14, 15}} the clip watches h49, locks input on frame 2, unlocks it on 14 and
// stops on 15.
const std::vector<ReactionRow>& TargetTable::reactions() {
  static const std::vector<ReactionRow> rows = {
      {"boxes", 49, {14, 15}},    {"stars", 35, {14, 15}},   {"stones1", 47, {15, 16}}, {"faces", 40, {15, 16}},
      {"doors3ds", 51, {14, 15}}, {"drums", 44, {55, 56}},   {"holes", 45, {40, 41}},   {"doors5", 50, {14, 15}},
      {"flowers", 41, {14, 15}},  {"boxes2", 52, {11, 12}},  {"knifes", 46, {21, 22}},  {"coats", 42, {0, 0}},
      {"carrots", 43, {18, 19}},  {"maingates", 48, {0, 206}},
  };
  return rows;
}

// Members are hK numbers too, and none appears twice here or in reactions(), so no two targets
// share a flag.
const std::vector<GroupRow>& TargetTable::groups() {
  static const std::vector<GroupRow> rows = {
      {"hearts", {15, 16, 17, 18}, {24, 25}, 0}, {"tortorise", {19, 20, 21}, {0, 0}, 8},
      {"butterflys", {22, 23, 24, 25}, {0, 0}, 0}, {"buggs", {26, 27, 28}, {0, 0}, 0},
      {"fishes", {29, 30}, {0, 0}, 0},             {"doors3", {31, 32}, {14, 15}, 0},
      {"chillys", {33, 34}, {0, 0}, 0},            {"masskss", {36, 37, 38, 39}, {0, 0}, 7},
      {"papers", {6, 7, 8, 9}, {0, 0}, 0},
  };
  return rows;
}

// Returns null for an unlisted name, and the caller then falls back to its parameters. The pointer
// stays valid because the rows are static and never change.
const ReactionRow* TargetTable::reaction(const std::string& instance) {
  for (const auto& r : reactions())
    if (instance == r.instance) return &r;
  return nullptr;
}

const GroupRow* TargetTable::group(const std::string& instance) {
  for (const auto& r : groups())
    if (instance == r.instance) return &r;
  return nullptr;
}

}  // namespace tob::game
