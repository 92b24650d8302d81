#include "infra/debuglog/debuglog.h"

namespace debuglog {
// Keeps the library non-empty; the logger itself lives in the header.
[[maybe_unused]] static const int kLibraryAnchor = 0;
}  // namespace debuglog
