// ShortString<N>: a string whose capacity decides behaviour. Assigning or appending more than N
// characters keeps the first N, as the program's fixed-capacity strings always have.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvoran {

template <std::size_t N>
class ShortString {
 public:
  static constexpr std::size_t kCapacity = N;

  ShortString() = default;
  ShortString(std::string_view text) { assign(text); }  // NOLINT: reads as plain assignment

  ShortString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  void assign(std::string_view text) { text_.assign(text.substr(0, N)); }
  ShortString& operator+=(std::string_view text) {
    text_.append(text.substr(0, N - text_.size()));
    return *this;
  }
  void clear() { text_.clear(); }

  std::string_view view() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  const std::string& str() const { return text_; }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  char operator[](std::size_t i) const { return text_[i]; }

  friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }

 private:
  std::string text_;
};

// The capacity of the program's ordinary strings (names, lines read whole, references).
using String255 = ShortString<255>;

}  // namespace kelvoran
