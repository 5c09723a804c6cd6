// Generated Bible-like texts for the benchmark: books with header lines, verses of realistic
// length (about 24 words, 5 to 90), now and then a continuation line. Each measurement decides
// what it does with them.
#pragma once

#include <cstdint>
#include <filesystem>

namespace kelvoran::bench {

// Writes a layout #1 text of about `bytes` bytes (whole verses), streamed, and returns its size.
uint64_t writeLayout1Text(const std::filesystem::path& file, uint64_t bytes);

}  // namespace kelvoran::bench
