#include <cstdint>

#include "Targets.h"

// Built once for each target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ninefold::fuzz::NINEFOLD_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
