// Generated Bible-like texts for the benchmark: books with header lines, verses of realistic
// length (about 24 words, 5 to 90), now and then a continuation line; and OSIS documents of
// the same verses. Each measurement decides
// what it does with them.
#pragma once

#include <cstdint>
#include <filesystem>

namespace kelvoran::bench {

// Writes a layout #1 text of about `bytes` bytes (whole verses), streamed, and returns its size.
uint64_t writeLayout1Text(const std::filesystem::path& file, uint64_t bytes);
// Writes a well-formed OSIS document of about `bytes` bytes, streamed, in the markup published
// OSIS Bibles have: book <div>s, chapter and verse milestones inside paragraphs, poetry lines,
// notes, added words, quotations and section titles. Returns its size.
uint64_t writeOsisText(const std::filesystem::path& file, uint64_t bytes);

}  // namespace kelvoran::bench
