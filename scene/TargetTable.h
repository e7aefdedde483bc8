#pragma once
// The frames of every reaction clip and placement group, by instance name.
#include <string>
#include <vector>

namespace tob::game {

struct TargetFrames {
  int unlock = 0;  // 0: the clip never locks input; it wraps to frame 1 and rests on its last frame
  int stop = 0;
};

struct ReactionRow {
  const char* instance;
  int flag;  // hN
  TargetFrames frames;
};

struct GroupRow {
  const char* instance;
  std::vector<int> members;
  TargetFrames frames;
  int clue;  // ClueN_Saw marked on frame 2, or 0
};

class TargetTable {
 public:
  static const std::vector<ReactionRow>& reactions();
  static const std::vector<GroupRow>& groups();
  static const ReactionRow* reaction(const std::string& instance);
  static const GroupRow* group(const std::string& instance);
};

}  // namespace tob::game
