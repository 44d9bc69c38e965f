#pragma once
// What the fuzz targets share: a scratch directory for the files they round-trip, and a stop that names the
// property that failed (libFuzzer then keeps the input).

#include <string>
#include <string_view>

namespace keycard::fuzz {

// A directory made once per process and removed at its exit.
const std::string& ScratchDir();

// Writes bytes to path, replacing it; aborts when it can't.
void WriteBytes(const std::string& path, std::string_view bytes);

// Aborts with the message when the property doesn't hold.
void Require(bool holds, const char* property);

}  // namespace keycard::fuzz
