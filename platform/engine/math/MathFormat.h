#pragma once

#include <string>

namespace Vantrel::Platform
{

// Fixed-point text of a float in the invariant locale ("1.50", "-0.25").
std::string FormatFixed(float value, int decimals);

} // namespace Vantrel::Platform
