#pragma once
// A runtime over a library given as JSON text, with no sound and a silent trace log.
#include <memory>
#include <string>

#include "engine/ClassRegistry.h"
#include "engine/Library.h"
#include "engine/Runtime.h"
#include "engine/SoundPlayer.h"
#include "engine/TraceLog.h"

namespace tobbench {

struct BenchRuntime {
  explicit BenchRuntime(const std::string& json) {
    log.setSink([](const std::string&) {});
    lib.addDocument(json, "bench.json");
    rt = std::make_unique<tob::Runtime>(lib, classes, sounds, log);
  }

  // Moves the clock to the next timeline tick.
  void tick() { rt->advance(*rt->nextDue() - rt->now()); }

  tob::Library lib;
  tob::ClassRegistry classes;
  tob::NullSoundPlayer sounds;
  tob::TraceLog log;
  std::unique_ptr<tob::Runtime> rt;
};

}  // namespace tobbench
