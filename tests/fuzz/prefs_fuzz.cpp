// libFuzzer entry: preferences files.
#include <cstddef>
#include <cstdint>

#include "support/fuzz_targets.h"

// Passes each generated input, embedded zero bytes included, to fuzzPrefs as one string.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rc::test::fuzzPrefs(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
