// Reading osisID values: the work prefix and the suffix dropped, then the book name and up to
// two decimal numbers behind it, separated by points.
#include "convert/osis_reference.h"

#include <charconv>

namespace kelvoran {
namespace {

std::optional<int32_t> decimal(std::string_view part) {
  if (part.empty()) return std::nullopt;
  for (const char c : part)
    if (c < '0' || c > '9') return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
  return value;
}

// The part up to the next point, and the rest behind it (empty when there is no point).
std::string_view takePart(std::string_view& rest, bool& more) {
  const size_t point = rest.find('.');
  more = point != std::string_view::npos;
  const std::string_view part = rest.substr(0, point);
  rest = more ? rest.substr(point + 1) : std::string_view();
  return part;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::optional<OsisReference> readOsisReference(std::string_view word) {
  if (const size_t colon = word.rfind(':'); colon != std::string_view::npos)
    word.remove_prefix(colon + 1);
  word = word.substr(0, word.find('!'));
  OsisReference reference;
  bool more = false;
  reference.book = takePart(word, more);
  if (reference.book.empty()) return std::nullopt;
  int32_t* const numbers[] = {&reference.chapter, &reference.verse};
  for (int32_t* number : numbers) {
    if (!more) return reference;
    const std::optional<int32_t> value = decimal(takePart(word, more));
    if (!value) return std::nullopt;
    *number = *value;
    ++reference.parts;
  }
  if (more) return std::nullopt;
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
