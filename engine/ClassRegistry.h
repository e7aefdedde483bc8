#pragma once
// Maps class names in the asset library to C++ clip classes.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Clip.h"

namespace tob {

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;
  ClassRegistry();  // knows "Clip" and "Button"

  template <class T>
  void add(const std::string& name) {
    factories_[name] = [] { return std::make_shared<T>(); };
  }
  void add(const std::string& name, Factory f) { factories_[name] = std::move(f); }
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  // A new, unbound clip of that class; an unknown class gives a plain clip.
  std::shared_ptr<Clip> create(const std::string& name) const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace tob
