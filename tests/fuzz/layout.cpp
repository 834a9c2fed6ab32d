// Arbitrary text as a face layout: parsed into a layout or refused with a
// line-numbered reason.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const face::ParseResult result = face::parseLayout(std::string(reinterpret_cast<const char*>(data), size));
    if (!result.layout && result.error.empty()) std::abort();
    return 0;
}
