/*
 * Formats numbers for display; rounded() does the arithmetic and leaves the printing to number().
 */
#include "sandbox/SandboxText.h"

#include <cmath>
#include <cstdio>

namespace sandbox {

std::string number(double value) {
  if (value == 0.0) value = 0.0;  // no "-0"
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  return buffer;
}

std::string rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // 15.8999 at 2 places becomes 1589.99, rounds to 1590 and divides back to 15.9.
  return number(std::round(value * scale) / scale);
}

}  // namespace sandbox
