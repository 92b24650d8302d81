// Comment removal for the configuration text.
#pragma once

#include <string>
#include <string_view>

namespace tolm::platform {

// Removes every match of (?s)//.*?\n|/\*.*?\*/ , leftmost first, over the whole text (inside
// JSON strings too): a line comment with its newline, a block comment across lines. A "//" with no
// newline after it, and a "/*" with no "*/" after it, stay.
std::string RemoveComments(std::string_view text);

}  // namespace tolm::platform
