// Names and texts at the Windows boundary: UTF-16 for the system's wide calls, UTF-8 inside the
// program. A byte sequence that is not UTF-8 becomes U+FFFD, as a lone surrogate from the system
// does the other way.
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

std::wstring widened(std::string_view utf8);
std::string narrowed(std::wstring_view utf16);

}  // namespace kelvoran
