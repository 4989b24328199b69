/*
 * Loads the fixture assets from disk and gives tests a running engine whose log output they can
 * inspect. The load helpers resolve a fixture path and return the asset as read, so a test that
 * needs the data in the managers calls ConvertToData itself. Log output is gathered in two ways: a
 * sink copies engine lines into a vector, while logger records stay in the logger's own history
 * and are read from a remembered index. A derived fixture that overrides SetUp has to run the base
 * version first, since the temporary folder, the sink and the logger are prepared there.
 */
#pragma once

#include "data/localization/LocalizationDataAsset.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/GameDataAsset.h"
#include "framework/debug/DebugPrint.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace DataTests
{

inline std::filesystem::path FixturePath(const std::string& name)
{
    // CTest gives the source folder (a compiler cache may make __FILE__ relative); run by hand, the fixtures
    // sit beside this file.
    if (const char* root = std::getenv("VANTREL_SOURCE_DIR"))
    {
        return std::filesystem::path(root) / "tests/data/fixtures" / name;
    }
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
}

inline std::shared_ptr<Vantrel::Engine::Data::GameDataAsset> LoadGameData()
{
    return Vantrel::Engine::Data::GameDataAsset::Load(FixturePath("gamedata.asset"));
}
inline std::shared_ptr<Vantrel::Engine::Data::AnimationDataAsset> LoadAnimationData()
{
    return Vantrel::Engine::Data::AnimationDataAsset::Load(FixturePath("animationdata.asset"));
}
inline std::shared_ptr<Vantrel::Engine::Data::LocalizationDataAsset> LoadLocalization()
{
    return Vantrel::Engine::Data::LocalizationDataAsset::Load(FixturePath("localization.asset"));
}

// An engine with the logger running and both logs captured: the engine's log lines and the logger's records.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The random suffix gives each run its own folder, so test processes running side by side
        // are unlikely to write to or delete each other's files.
        _folder = std::filesystem::temp_directory_path() /
                  ("vantrel-data-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(_folder);
        Vantrel::Platform::Application::SetPersistentDataPath(_folder.string());
        // The message arrives as a view that owns no characters, so it is copied into a string
        // before being stored.
        Vantrel::Platform::Debug::SetSink([this](Vantrel::Platform::LogType type, std::string_view message)
                                          { _engineLog.emplace_back(type, std::string(message)); });
        auto& logger = Vantrel::Core::DebugPrint::Instance();
        logger.Init(true);
        logger.IsSaveFile = false;
        // Taken after Init, so records already in the history are skipped. With 5 records present
        // the index is 5, and the next record, at position 5, is the first one LoggerMessages can
        // return.
        _historyStart = Vantrel::Core::DebugPrint::History().size();
        _engineLog.clear();
    }

    void TearDown() override
    {
        Vantrel::Core::DebugPrint::Destroy();
        _engine.Step(0.016f);
        std::error_code ignored;
        // The error_code overload reports failure without throwing, so a file that is still held
        // open does not fail the test.
        std::filesystem::remove_all(_folder, ignored);
    }

    // Lines of the engine's log of one type since the test began.
    std::vector<std::string> EngineLines(Vantrel::Platform::LogType type) const
    {
        std::vector<std::string> lines;
        for (const auto& [lineType, message] : _engineLog)
        {
            if (lineType == type)
            {
                lines.push_back(message);
            }
        }
        return lines;
    }

    // Messages of the logger's records of one type since the test began.
    std::vector<std::string> LoggerMessages(Vantrel::Core::eLogType type) const
    {
        std::vector<std::string> messages;
        const auto& history = Vantrel::Core::DebugPrint::History();
        for (size_t i = _historyStart; i < history.size(); ++i)
        {
            if (history[i].LogType == type)
            {
                messages.push_back(history[i].LogMsg);
            }
        }
        return messages;
    }

    // Lets a test ignore what its preparation logged. The engine log is emptied, but the logger's
    // history is left alone and only the start index moves to its end.
    void ClearLogs()
    {
        _engineLog.clear();
        _historyStart = Vantrel::Core::DebugPrint::History().size();
    }

    Vantrel::Platform::Engine _engine;
    std::filesystem::path _folder;
    std::vector<std::pair<Vantrel::Platform::LogType, std::string>> _engineLog;
    size_t _historyStart = 0;
};

} // namespace DataTests
