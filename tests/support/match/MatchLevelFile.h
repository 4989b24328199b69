#pragma once

// Level files of the match fixture: the official level "first-steps" as the build wrote it, and any level
// record written to a level file and read back, so that every level the fixture builds has gone through the
// game's level file reader.

#include "level/UserLevelData.h"
#include "level/UserLevelSerializer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Vantrel::Engine::Testing
{

class MatchLevelFile final
{
public:
    MatchLevelFile() = delete;

    // The level record of a level file; std::runtime_error naming the file when it does not read.
    static std::shared_ptr<UserLevelEditor::UserLevelData> Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in)
        {
            throw std::runtime_error("cannot open the level file " + file.string());
        }
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        auto level = UserLevelEditor::UserLevelSerializer::DeserializeLevel(bytes);
        if (!level)
        {
            throw std::runtime_error("the level file " + file.string() + " does not read");
        }
        return std::make_shared<UserLevelEditor::UserLevelData>(std::move(*level));
    }

    static void Write(const UserLevelEditor::UserLevelData& level, const std::filesystem::path& file)
    {
        const std::vector<std::uint8_t> bytes = UserLevelEditor::UserLevelSerializer::Serialize(level);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
        {
            throw std::runtime_error("cannot write the level file " + file.string());
        }
    }

    // The record as a level file in the folder reads it back.
    static std::shared_ptr<UserLevelEditor::UserLevelData>
    RoundTrip(const UserLevelEditor::UserLevelData& level, const std::filesystem::path& folder)
    {
        const std::filesystem::path file = folder / "match-level.km";
        Write(level, file);
        return Read(file);
    }

    // The official first level: one spawn point of four places at the start, two checkpoints and the goal
    // on a straight run of tiles.
    static std::shared_ptr<UserLevelEditor::UserLevelData> FirstSteps()
    {
        return Read(std::filesystem::path(VANTREL_BUILT_LEVELS) / "first-steps.km");
    }
};

} // namespace Vantrel::Engine::Testing
