#pragma once
// Web addresses that the game may open or download: http:// and https:// only.
#include <string_view>

namespace tob {

// True for an absolute http:// or https:// address with a host and no blanks or control
// characters; false for javascript:, file:, data:, relative paths and everything else.
bool isWebAddress(std::string_view url);

}  // namespace tob
