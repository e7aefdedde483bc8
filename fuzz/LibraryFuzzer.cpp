// One asset library document: any bytes. Loading either throws AssetError (the only error the
// loader promises, a symbol that contains itself included) or keeps what it read, and the check of
// what loaded runs to its end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ClassRegistry.h"
#include "engine/Library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  tob::Library library;
  try {
    library.addDocument(text, "fuzz.json");
    library.checkCycles();
  } catch (const tob::AssetError&) {
    return 0;
  }
  static const tob::ClassRegistry classes;
  library.problems(classes, false);
  return 0;
}
