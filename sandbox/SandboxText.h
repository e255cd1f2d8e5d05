#pragma once

#include <string>

namespace sandbox {

/// A number as the panels print it: up to 7 significant digits, no trailing zeros ("15.9", "0").
std::string number(double value);
/// `value` rounded to `decimals` places, printed like number() ("15.9" for 15.8999 at 2).
std::string rounded(double value, int decimals);

}  // namespace sandbox
