/*
 * Holds two fixed tables of drop rules and finds the rule for an item number by searching them in
 * order. The tables are built on first use and stay put, so the returned pointers remain valid
 * while the program runs.
 */
#include "DropRules.h"

namespace tob::game {

const std::vector<SingleTargetRule>& DropRules::singleTargets() {
  static const std::vector<SingleTargetRule> rules = {
      {49, "pg1", "boxes", nullptr},    {35, "pg1", "stars", nullptr},    {47, "pg1", "stones1", nullptr},
      {40, "pg1", "faces", nullptr},    {51, "pg3", "doors3ds", nullptr}, {44, "pg4", "drums", nullptr},
      {45, "pg4", "holes", nullptr},    {50, "pg5", "doors5", nullptr},   {41, "pg5", "flowers", nullptr},
      {52, "pg6", "boxes2", nullptr},   {46, "pg6", "knifes", nullptr},   {42, "pg7", "coats", nullptr},
      {48, "pg7", "maingates", nullptr}, {43, "pg7", "carrots", "obj43"},
  };
  return rules;
}

// No item number appears twice here or in singleTargets; a repeated one would be hidden behind the
// first match. The papers row has a null where the others have a page string, so readers must
// check for it.
const std::vector<SlotGroupRule>& DropRules::slotGroups() {
  static const std::vector<SlotGroupRule> rules = {
      {{15, 16, 17, 18}, "pg7", "hearts", false, true, "hh", 2},
      {{19, 20, 21}, "pg5", "tortorise", false, true, "hh1", 2},
      {{22, 23, 24, 25}, "pg5", "butterflys", false, true, "hh2", 2},
      {{26, 27, 28}, "pg2", "buggs", false, false, "hh3", 2},
      {{29, 30}, "pg1", "fishes", false, true, "hh4", 2},
      {{31, 32}, "pg3", "doors3", false, true, "hh5", 2},
      {{33, 34}, "pg6", "chillys", false, true, "hh6", 3},
      {{36, 37, 38, 39}, "pg3", "masskss", true, true, "hh7", 2},
      {{6, 7, 8, 9}, nullptr, "papers", false, false, "", 0},
  };
  return rules;
}

// Gives null for an item without a single-target rule, such as 36, which groupFor finds in the
// masskss row.
const SingleTargetRule* DropRules::singleFor(int item) {
  for (const auto& r : singleTargets())
    if (r.item == item) return &r;
  return nullptr;
}

const SlotGroupRule* DropRules::groupFor(int item) {
  for (const auto& r : slotGroups())
    for (int k : r.items)
      if (k == item) return &r;
  return nullptr;
}

}  // namespace tob::game
