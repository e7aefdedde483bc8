/*
 * Seeds the name-to-factory map with two built-in classes; a later add under the same name
 * replaces the factory.
 */
#include "ClassRegistry.h"

#include "ButtonClip.h"

namespace tob {

ClassRegistry::ClassRegistry() {
  add<Clip>("Clip");
  add<ButtonClip>("Button");
}

std::shared_ptr<Clip> ClassRegistry::create(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? std::make_shared<Clip>() : it->second();
}

}  // namespace tob
