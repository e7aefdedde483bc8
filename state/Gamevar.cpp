/*
 * Keeps the flags in one bool array per family and reaches them by number or by name. A name goes
 * through lookup(), which strips prefix and suffix, parses the number and passes it to the
 * numbered accessor, so both routes end at the same bool. The accessors return references: an
 * assignment changes memory at once but stores nothing. The input lock acts on the clip that
 * stageIns still refers to.
 */
#include "Gamevar.h"

#include <array>
#include <cmath>
#include <random>
#include <stdexcept>

#include "engine/DisplayObject.h"

namespace tob::game {

namespace {

// One numbered family: names are prefix + N + suffix for N in 1..count.
struct Family {
  std::string_view prefix;
  std::string_view suffix;
  int count;
};

// The position here is the index that member() switches on, so the order of both must match. Each
// count is one less than its array's size, as 75 for h needs 76 entries; a larger count would let
// isFlag() accept a name whose access throws.
constexpr std::array<Family, 6> kFamilies{{
    {"t", "", 60},
    {"i", "", 60},
    {"h", "", 75},
    {"win", "click", 15},
    {"clickNum", "_Corrected", 14},
    {"Clue", "_Saw", 10},
}};

// Storage of every family member, index 0 unused so that member N lives at [N].
std::array<bool, 61> gT{};
std::array<bool, 61> gI{};
std::array<bool, 76> gH{};
std::array<bool, 16> gWin{};
std::array<bool, 15> gClickNum{};
std::array<bool, 11> gClue{};

template <std::size_t N>
bool& member(std::array<bool, N>& family, int n, std::string_view prefix) {
  // Testing n < 1 first keeps a negative number from turning into a huge unsigned index. Index 0
  // exists in the array but is refused.
  if (n < 1 || static_cast<std::size_t>(n) >= N)
    throw std::logic_error("no registry flag " + std::string(prefix) + " number " + std::to_string(n));
  return family[static_cast<std::size_t>(n)];
}

bool& member(std::size_t family, int n) {
  switch (family) {
    case 0: return Gamevar::t(n);
    case 1: return Gamevar::i(n);
    case 2: return Gamevar::h(n);
    case 3: return Gamevar::win(n);
    case 4: return Gamevar::clickNum(n);
    default: return Gamevar::clue(n);
  }
}

// The decimal number of a member name: digits only, no sign, no leading zero. 0 when it is none.
int parseNumber(std::string_view digits, int max) {
  // At most three digits keeps n within 999, so the sum below cannot overflow.
  if (digits.empty() || digits.size() > 3 || digits.front() == '0') return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  // "h76" parses to 76, exceeds 75 and so counts as no flag.
  return n <= max ? n : 0;
}

// The storage behind a name, or null when the name is no registry flag.
bool* lookup(std::string_view name) {
  if (name == "innerwindow") return &Gamevar::innerwindow;
  if (name == "innerwindow1") return &Gamevar::innerwindow1;
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    const Family& fam = kFamilies[f];
    // Leaves room for at least one digit and keeps prefix and suffix from overlapping: "winclick"
    // has exactly 8 characters and is skipped. For "win3click" the middle is 9 - 3 - 5 = 1
    // character, "3".
    if (name.size() <= fam.prefix.size() + fam.suffix.size()) continue;
    if (!name.starts_with(fam.prefix) || !name.ends_with(fam.suffix)) continue;
    std::string_view digits =
        name.substr(fam.prefix.size(), name.size() - fam.prefix.size() - fam.suffix.size());
    if (int n = parseNumber(digits, fam.count)) return &member(f, n);
  }
  return nullptr;
}

int initialPalno() {
  std::random_device rd;
  // Dividing by the range plus one keeps the result below 1, as palnoFor() expects.
  return Gamevar::palnoFor(static_cast<double>(rd() - std::random_device::min()) /
                           (static_cast<double>(std::random_device::max() - std::random_device::min()) + 1.0));
}

}  // namespace

bool Gamevar::innerwindow = false;
bool Gamevar::innerwindow1 = false;
int Gamevar::timeCount = 0;
// Runs during static initialisation, which is fine because palnoFor() reads no other static
// object.
int Gamevar::palno = initialPalno();
bool Gamevar::effctsound = true;
std::string Gamevar::WalkThrough_url;
std::weak_ptr<tob::DisplayObject> Gamevar::stageIns;

bool& Gamevar::t(int n) { return member(gT, n, "t"); }
bool& Gamevar::i(int n) { return member(gI, n, "i"); }
bool& Gamevar::h(int n) { return member(gH, n, "h"); }
bool& Gamevar::win(int n) { return member(gWin, n, "win"); }
bool& Gamevar::clickNum(int n) { return member(gClickNum, n, "clickNum"); }
bool& Gamevar::clue(int n) { return member(gClue, n, "Clue"); }

bool& Gamevar::flag(std::string_view name) {
  if (bool* b = lookup(name)) return *b;
  throw std::logic_error("'" + std::string(name) + "' is no registry flag");
}

bool Gamevar::isFlag(std::string_view name) { return lookup(name) != nullptr; }

bool Gamevar::isStored(std::string_view name) { return name != "innerwindow" && isFlag(name); }

// Built once, on the first call, and 234 names long; SaveStore::restore() walks it.
const std::vector<std::string>& Gamevar::familyNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Family& fam : kFamilies)
      for (int n = 1; n <= fam.count; ++n)
        v.push_back(std::string(fam.prefix) + std::to_string(n) + std::string(fam.suffix));
    return v;
  }();
  return names;
}

// Does nothing once the clip is gone. One enabletrue() undoes any number of these calls.
void Gamevar::enablefalse() {
  auto clip = stageIns.lock();
  if (!clip) return;
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
}

void Gamevar::enabletrue() {
  auto clip = stageIns.lock();
  if (!clip) return;
  clip->mouseEnabled = true;
  clip->mouseChildren = true;
}

bool Gamevar::locked() {
  auto clip = stageIns.lock();
  // Both switches must be off; a clip with just one off, or no clip, counts as unlocked.
  return clip && !clip->mouseEnabled && !clip->mouseChildren;
}

// Changes memory only and leaves timeCount, palno, WalkThrough_url and stageIns as they are.
void Gamevar::resets() {
  gT.fill(false);
  gI.fill(false);
  gH.fill(false);
  gWin.fill(false);
  gClickNum.fill(false);
  gClue.fill(false);
  innerwindow = false;
  innerwindow1 = false;
  effctsound = true;
}

int Gamevar::palnoFor(double random01) {
  // NaN and values outside [0, 1) land on the nearest end of 1..5.
  if (!(random01 > 0)) return 1;
  // 0.5 gives 1 + floor(2.5) = 3. The upper limit is applied while p is still a double, so a huge
  // input never reaches the int cast.
  double p = 1 + std::floor(random01 * 5);
  return p >= 5 ? 5 : static_cast<int>(p);
}

void Gamevar::drawPalno(double random01) { palno = palnoFor(random01); }

}  // namespace tob::game
