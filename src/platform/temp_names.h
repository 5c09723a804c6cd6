// The hidden names of temporary files, the same on every system: ".kelvoran-", the host, the
// process, the file's own number and an extension. A name tells which process of which host
// made it, so that files a killed run left behind are known.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvoran {

inline constexpr std::string_view kTempNameStart = ".kelvoran-";

// The process that made a temporary file of this host, from its name (the host, then exactly
// two numbers: the process and the file's own, then a known extension); 0 for any other name.
// The host is compared without regard to ASCII case where the system compares names so.
uint64_t tempFileOwner(std::string_view name, std::string_view host, bool caseBlindHost);

}  // namespace kelvoran
