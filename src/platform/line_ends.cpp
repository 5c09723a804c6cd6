// The byte order marks, UTF-16 without one, the Unix text decision and the expansion of a
// Unix text's line feeds.
#include "platform/line_ends.h"

#include <cstring>

namespace kelvoran {
namespace {
constexpr char kCR = '\r';
constexpr char kLF = '\n';
}  // namespace

TextMark textMark(std::string_view start) {
  if (start.starts_with(kUtf8Mark)) return TextMark::Utf8;
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return TextMark::Utf16;
  return TextMark::None;
}

bool readsAsUtf16(std::string_view start) {
  start = start.substr(0, kUtf16Probe);
  // A text holds no NUL byte at all, and one search tells that.
  if (start.size() < 2 || std::memchr(start.data(), '\0', start.size()) == nullptr) return false;
  size_t nulAtOdd = 0;
  size_t nulAtEven = 0;
  for (size_t i = 0; i < start.size(); ++i)
    if (start[i] == '\0') ++(i % 2 == 1 ? nulAtOdd : nulAtEven);
  const size_t odd = start.size() / 2;
  const size_t even = start.size() - odd;
  return 4 * nulAtOdd >= odd || 4 * nulAtEven >= even;
}

LineEnds findLineEnds(std::string_view bytes) {
  if (bytes.empty()) return LineEnds::Undecided;
  const void* cr = std::memchr(bytes.data(), kCR, bytes.size());
  // Only a line feed in front of the first carriage return decides for a Unix text.
  const size_t span = cr == nullptr ? bytes.size() : static_cast<const char*>(cr) - bytes.data();
  if (std::memchr(bytes.data(), kLF, span) != nullptr) return LineEnds::Unix;
  return cr == nullptr ? LineEnds::Undecided : LineEnds::Dos;
}

size_t expandLineFeeds(std::string_view bytes, char* out, bool& crBefore) {
  const char* from = bytes.data();
  const char* const end = from + bytes.size();
  char* to = out;
  while (from < end) {
    const void* found = std::memchr(from, kLF, end - from);
    const char* const lf = found == nullptr ? end : static_cast<const char*>(found);
    std::memcpy(to, from, lf - from);
    to += lf - from;
    if (lf == end) break;
    const bool cr = lf > bytes.data() ? lf[-1] == kCR : crBefore;
    if (!cr) *to++ = kCR;
    *to++ = kLF;
    from = lf + 1;
  }
  if (!bytes.empty()) crBefore = bytes.back() == kCR;
  return to - out;
}

}  // namespace kelvoran
