// The text rules that depend on a file's first bytes: the mark at its very start (a UTF-8 byte
// order mark, which is no part of the text, or a UTF-16 mark), whether it is a Unix text (its first
// carriage return or line feed is a line feed), and a Unix text's line ends handed to the readers
// as carriage return and line feed. Pure functions on bytes; the stream that reads them is
// TextFile.
#pragma once

#include <cstddef>
#include <string_view>

namespace kelvoran {

enum class TextMark { None, Utf8, Utf16 };

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The mark the file's first bytes (as many as it has, up to three) begin with.
TextMark textMark(std::string_view start);

// How much of a file's start tells UTF-16 without a mark from a text.
inline constexpr size_t kUtf16Probe = 4096;

// Whether a file that begins with start (its first kUtf16Probe bytes, or all it has, at least
// two) is UTF-16 without a mark: a NUL byte stands at a quarter or more of the odd offsets
// (little-endian) or of the even offsets (big-endian).
bool readsAsUtf16(std::string_view start);

enum class LineEnds { Undecided, Dos, Unix };
// How a text's line feeds reach its reader: a Unix text's as CR LF, or as they stand.
enum class LineFeeds { AsDos, AsTheyStand };

// Dos or Unix by the first carriage return or line feed in bytes, Undecided without either.
LineEnds findLineEnds(std::string_view bytes);

// Copies bytes to out with a carriage return put in front of every line feed that has none, and
// returns the number of bytes written (at most twice bytes.size()). crBefore tells whether the
// byte in front of bytes was a carriage return; it is then set for the next piece.
size_t expandLineFeeds(std::string_view bytes, char* out, bool& crBefore);

}  // namespace kelvoran
