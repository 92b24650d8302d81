// The debug logger. Debug lines are built by their callers but never shown, so tracing calls can
// stay in the code at no cost to the output.
#pragma once

namespace tolm::debuglog {

template <typename... T>
void Println(const T&...) {}

}  // namespace tolm::debuglog
