/*
 * Chooses the level file to measure with: a path given in the environment wins, otherwise one pass
 * over the build's folder keeps the biggest .km file.
 */
#include "LargestOfficialLevel.h"

#include <cstdlib>
#include <stdexcept>

namespace Vantrel::Bench
{

std::filesystem::path LargestOfficialLevel()
{
    if (const char* named = std::getenv("VANTREL_BENCH_LEVEL_FILE"); named != nullptr && named[0] != '\0')
    {
        const std::filesystem::path file(named);
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
        {
            throw std::runtime_error("VANTREL_BENCH_LEVEL_FILE names no level file: " + file.string());
        }
        return file;
    }
    const std::filesystem::path folder(VANTREL_BUILT_LEVELS);
    std::filesystem::path largest;
    std::uintmax_t bytes = 0;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop, which ends in the
    // throw below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        // Strictly greater, so of equal sizes the first found stays and a zero-byte file is never
        // chosen.
        if (entry.path().extension() == ".km" && entry.is_regular_file() && entry.file_size() > bytes)
        {
            bytes = entry.file_size();
            largest = entry.path();
        }
    }
    if (largest.empty())
    {
        throw std::runtime_error("no official level file in " + folder.string());
    }
    return largest;
}

} // namespace Vantrel::Bench
