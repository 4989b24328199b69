#pragma once

#include <filesystem>

namespace Vantrel::Bench
{

// The official level file the build wrote that has the most bytes (the largest level to load and race), or
// the level file that VANTREL_BENCH_LEVEL_FILE names when it is set (to measure two builds on one level
// file when their official levels differ). Throws std::runtime_error when the build's level folder holds
// none, or when the named file is not a regular file.
std::filesystem::path LargestOfficialLevel();

} // namespace Vantrel::Bench
