/*
 * Each getter asks the backend anew and keeps no copy here, so a value just written is what the
 * next read works from. A key that is absent or holds another type than expected reads as the
 * default instead of failing.
 */
#include "Settings.h"

#include "engine/MemoryStore.h"

namespace tob::game {

Settings::Settings(std::unique_ptr<KeyValueStore> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<MemoryStore>()) {}

bool Settings::flag(const char* key, bool otherwise) const {
  auto v = backend_->read(key);
  // get_if yields null on a type mismatch, where std::get would throw.
  const bool* b = v ? std::get_if<bool>(&*v) : nullptr;
  return b ? *b : otherwise;  // absent, or text where a switch belongs: the default
}

bool Settings::sound() const { return flag(kSound, true); }

void Settings::setSound(bool on) { backend_->write(kSound, on); }

std::string Settings::lang() const {
  auto v = backend_->read(kLang);
  const std::string* s = v ? std::get_if<std::string>(&*v) : nullptr;
  return s ? *s : std::string();
}

void Settings::setLang(const std::string& code) { backend_->write(kLang, code); }

bool Settings::keepShape() const {
  auto v = backend_->read(kShape);
  const std::string* s = v ? std::get_if<std::string>(&*v) : nullptr;
  // Only the exact text "keep" counts; an absent key or other text means fill.
  return s && *s == "keep";
}

void Settings::setKeepShape(bool keep) { backend_->write(kShape, std::string(keep ? "keep" : "fill")); }

bool Settings::introSeen() const { return flag(kIntroSeen, false); }

void Settings::setIntroSeen() { backend_->write(kIntroSeen, true); }

}  // namespace tob::game
