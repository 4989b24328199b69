#pragma once

// The committed seed corpus of a fuzz target, for its GoogleTest loop: every file of the folder, in name
// order. The folder is found under the source tree CTest names (VANTREL_SOURCE_DIR), or from the test's own
// source file when it runs by hand.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Vantrel::Testing::Fuzz
{

class FuzzCorpus
{
public:
    // relative: the corpus folder below the repository root, e.g. "tests/data/fuzz/corpus".
    static std::vector<std::vector<std::uint8_t>> Load(const std::filesystem::path& relative,
                                                       const std::filesystem::path& sourceFile)
    {
        std::filesystem::path root;
        if (const char* source = std::getenv("VANTREL_SOURCE_DIR"); source != nullptr && *source != '\0')
        {
            root = source;
        }
        else
        {
            root = std::filesystem::absolute(sourceFile).parent_path();
            while (!root.empty() && !std::filesystem::exists(root / relative) && root != root.root_path())
            {
                root = root.parent_path();
            }
        }
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(root / relative, error))
        {
            if (entry.is_regular_file())
            {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        std::vector<std::vector<std::uint8_t>> inputs;
        for (const auto& file : files)
        {
            std::ifstream in(file, std::ios::binary);
            inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return inputs;
    }
};

} // namespace Vantrel::Testing::Fuzz
