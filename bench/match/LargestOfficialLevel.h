#pragma once

#include <filesystem>

namespace Vantrel::Bench
{

// The official level file the build wrote that has the most bytes (the largest level to load and race).
// Throws std::runtime_error when the build's level folder holds none.
std::filesystem::path LargestOfficialLevel();

} // namespace Vantrel::Bench
