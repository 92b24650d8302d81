#include "infra/debuglog/debuglog.h"

namespace tolm::debuglog {
// Keeps the library non-empty; the logger itself lives in the header.
[[maybe_unused]] static const int kLibraryAnchor = 0;
}  // namespace tolm::debuglog
