#include "platform/web/WebStore.h"

#include <cstdlib>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

namespace {

// Each returns null on success, or the browser's reason as a string from malloc.

// Every entry whose name starts with `prefix`, as the JSON object {"entries": {NAME: TEXT}}, or
// {"error": REASON} when localStorage cannot be read.
EM_JS(char*, tob_storage_load, (const char* prefix), {
  var out;
  try {
    var p = UTF8ToString(prefix), entries = {};
    for (var i = 0; i < localStorage.length; i++) {
      var k = localStorage.key(i);
      if (k !== null && k.startsWith(p)) entries[k.substring(p.length)] = localStorage.getItem(k);
    }
    out = JSON.stringify({entries: entries});
  } catch (e) {
    out = JSON.stringify({error: String(e && e.name ? e.name + ": " + e.message : e)});
  }
  var n = lengthBytesUTF8(out) + 1, s = _malloc(n);
  stringToUTF8(out, s, n);
  return s;
});

EM_JS(char*, tob_storage_set, (const char* key, const char* value), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 0;
  } catch (e) {
    var m = String(e && e.name ? e.name + ": " + e.message : e), n = lengthBytesUTF8(m) + 1, s = _malloc(n);
    stringToUTF8(m, s, n);
    return s;
  }
});

// Removes every entry whose name starts with `prefix`, except those named (without the prefix)
// in the JSON array `keep`.
EM_JS(char*, tob_storage_remove_others, (const char* prefix, const char* keep), {
  try {
    var p = UTF8ToString(prefix), kept = new Set(JSON.parse(UTF8ToString(keep))), doomed = [];
    for (var i = 0; i < localStorage.length; i++) {
      var k = localStorage.key(i);
      if (k !== null && k.startsWith(p) && !kept.has(k.substring(p.length))) doomed.push(k);
    }
    doomed.forEach(function(k) { localStorage.removeItem(k); });
    return 0;
  } catch (e) {
    var m = String(e && e.name ? e.name + ": " + e.message : e), n = lengthBytesUTF8(m) + 1, s = _malloc(n);
    stringToUTF8(m, s, n);
    return s;
  }
});

// Takes a string from the calls above; true when there was none (success).
bool succeeded(char* reason, std::string& out) {
  if (!reason) return true;
  out = reason;
  std::free(reason);
  return false;
}

}  // namespace

namespace tob {

std::unique_ptr<WebStore> WebStore::open(TraceLog& log, std::string_view prefix) {
  std::unique_ptr<WebStore> s(new WebStore(log, prefix));
  s->load();
  return s;
}

void WebStore::load() {
  char* raw = tob_storage_load(prefix_.c_str());
  auto doc = nlohmann::json::parse(raw ? raw : "", nullptr, false);
  std::free(raw);
  if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_object()) {
    reason_ = doc.is_object() && doc.contains("error") && doc["error"].is_string() ? doc["error"].get<std::string>()
                                                                                    : "no answer";
    log_.trace("save store: the browser's localStorage cannot be used (" + reason_ + "); play goes on in memory");
    return;
  }
  available_ = true;
  for (const auto& [key, text] : doc["entries"].items()) {
    auto value = text.is_string() ? nlohmann::json::parse(text.get<std::string>(), nullptr, false) : nlohmann::json();
    if (value.is_boolean())
      values_[key] = value.get<bool>();
    else if (value.is_string())
      values_[key] = value.get<std::string>();
    else
      log_.trace("save store: key '" + key + "' in localStorage holds neither a Boolean nor a text; ignored");
  }
}

bool WebStore::put(const std::string& key, const StoreValue& value) {
  nlohmann::json v;
  if (const bool* b = std::get_if<bool>(&value))
    v = *b;
  else
    v = std::get<std::string>(value);
  return succeeded(tob_storage_set((prefix_ + key).c_str(), v.dump().c_str()), reason_);
}

bool WebStore::removeOthers() {
  auto keep = nlohmann::json::array();
  for (const auto& entry : values_) keep.push_back(entry.first);
  return succeeded(tob_storage_remove_others(prefix_.c_str(), keep.dump().c_str()), reason_);
}

// Every value is written before anything is removed, so an interrupted pass never loses one.
bool WebStore::writeAll() {
  for (const auto& [key, value] : values_)
    if (!put(key, value)) return false;
  return removeOthers();
}

void WebStore::failed() {
  if (failing_) return;
  failing_ = true;
  log_.trace("save store: the browser refused to store progress (" + reason_ + "); play goes on in memory");
}

void WebStore::recovered() {
  failing_ = false;
  log_.trace("save store: the browser stores progress again; every value is stored");
}

std::optional<StoreValue> WebStore::read(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void WebStore::write(const std::string& key, const StoreValue& value) {
  values_[key] = value;
  if (!available_) return;
  // After a refused write localStorage lags behind: it is brought up to date whole.
  if (failing_) {
    if (writeAll()) recovered();
    return;
  }
  if (!put(key, value)) failed();
}

void WebStore::clear() {
  values_.clear();
  if (!available_) return;
  if (removeOthers()) {
    if (failing_) recovered();
  } else {
    failed();
  }
}

}  // namespace tob
