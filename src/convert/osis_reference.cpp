// Reading osisID values: the work prefix and the suffix dropped, then the book name and up to
// two decimal numbers behind it, separated by points.
#include "convert/osis_reference.h"

#include <cstdint>

namespace kelvoran {
namespace {

// A decimal number from word[at] on, up to the next point or "!" or the end: nothing when it is
// empty, holds anything else or does not fit. at goes behind its digits.
std::optional<int32_t> readDecimal(std::string_view word, size_t& at) {
  const size_t start = at;
  int64_t value = 0;
  for (; at < word.size() && word[at] >= '0' && word[at] <= '9'; ++at) {
    value = value * 10 + (word[at] - '0');
    if (value > INT32_MAX) return std::nullopt;
  }
  if (at == start || (at < word.size() && word[at] != '.' && word[at] != '!')) return std::nullopt;
  return static_cast<int32_t>(value);
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

// One pass from the work prefix's end on: every element of a document is read this way.
std::optional<OsisReference> readOsisReference(std::string_view word) {
  size_t at = word.size();
  while (at > 0 && word[at - 1] != ':') --at;
  const size_t start = at;
  while (at < word.size() && word[at] != '.' && word[at] != '!') ++at;
  OsisReference reference;
  reference.book = word.substr(start, at - start);
  if (reference.book.empty()) return std::nullopt;
  int32_t* const numbers[] = {&reference.chapter, &reference.verse};
  for (int32_t* number : numbers) {
    if (at == word.size() || word[at] == '!') return reference;
    const std::optional<int32_t> value = readDecimal(word, ++at);
    if (!value) return std::nullopt;
    *number = *value;
    ++reference.parts;
  }
  if (at < word.size() && word[at] == '.') return std::nullopt;
  return reference;
}

std::optional<OsisReferences> readOsisReferences(std::string_view value) {
  std::optional<OsisReferences> result;
  size_t at = 0;
  while (at < value.size()) {
    while (at < value.size() && isBlank(value[at])) ++at;
    size_t end = at;
    while (end < value.size() && !isBlank(value[end])) ++end;
    if (end == at) break;
    const std::optional<OsisReference> reference = readOsisReference(value.substr(at, end - at));
    if (!reference) return std::nullopt;
    if (result) {
      result->last = *reference;
      result->several = true;
    } else {
      result = OsisReferences{*reference, *reference, false};
    }
    at = end;
  }
  return result;
}

}  // namespace kelvoran
