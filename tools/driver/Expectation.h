#pragma once
// One `expect NAME VALUE` check: which state it reads, the value wanted, and how the two
// compare (numbers within 0.01; `null`, `absent`, `none` and `""` for missing or empty values).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProbe.h"
#include "ObjectPath.h"
#include "engine/Runtime.h"

namespace tob::driver {

class Expectation {
 public:
  enum class Outcome { Pass, Fail, CannotRun };
  struct Result {
    Outcome outcome = Outcome::Pass;
    std::string got;    // the actual value in script notation (Pass and Fail)
    std::string error;  // why the check could not run (CannotRun)
  };

  // Reads NAME and VALUE as written in the script; nothing, with the reason in `error`, when
  // the name is unknown or the value does not suit it.
  static std::optional<Expectation> parse(const std::string& name, const std::string& value, std::string& error);

  // Reads the actual value and compares it with the wanted one.
  Result check(Runtime& runtime, const GameProbe& probe) const;
  const std::string& name() const { return name_; }         // NAME as written
  const std::string& wanted() const { return wantedText_; }  // VALUE as written

 private:
  // How a value is written in a script.
  enum class Kind { Bool, Integer, Number, Text, Inventory, Bounds, Mouse, Json, Store };
  // Which state the check reads.
  enum class Source { RootLabel, RootFrame, GameLabel, GameFrame, Flag, Store, TimeCount, Inventory, Locked,
                      Zoomsvar, Score, Paused, Effctsound, Lang, Settings, Exists, Property };

  std::optional<nlohmann::json> actual(Runtime& runtime, const GameProbe& probe, std::string& error) const;
  std::string format(const nlohmann::json& v) const;

  std::string name_, wantedText_;
  Source source_ = Source::RootLabel;
  Kind kind_ = Kind::Text;
  std::string key_;  // flag or store key, or the property
  ObjectPath path_;
  nlohmann::json wanted_;
};

}  // namespace tob::driver
