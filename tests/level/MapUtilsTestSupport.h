/*
 * Lets asynchronous map code run inside a single-threaded style of test, where a task advances as
 * the test steps the engine. A storage request goes from the services' CreateStorageClient through
 * a counting wrapper to a store backed by a plain folder, and the counts collect in the services
 * object, so they add up across clients. The data path, the logger and the MapUtils services are
 * global state: SetUp points them at this test's folder and objects, and derived fixtures must
 * call it before using MapUtils.
 */
#pragma once

// An engine with the logger on, a fresh temporary folder as the persistent data folder, and map services
// whose storage is a local folder that counts the transfers it makes.

#include "framework/debug/DebugPrint.h"
#include "level/MapUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/services/ICloudStorage.h"
#include "platform/services/LocalFolderCloudStorage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Vantrel::Engine::UserLevelEditor::Testing
{

using Platform::Services::CloudObjectMetadata;
using Platform::Services::ICloudStorage;
using Platform::Services::LocalFolderCloudStorage;

// Counts calls made, not calls that succeeded, since the wrapper adds one before it forwards the
// request.
struct StorageCounters
{
    int Metadata = 0;
    int Reads = 0;
    int Writes = 0;
    int Deletes = 0;
};

// Owns the wrapped store but only refers to the counters, so the services object holding them must
// outlive a client made from it.
class CountingStorage : public ICloudStorage
{
public:
    CountingStorage(std::unique_ptr<ICloudStorage> inner, StorageCounters& counters)
        : _inner(std::move(inner)), _counters(counters)
    {
    }
    Platform::Task<CloudObjectMetadata> GetMetadata(std::string url) override
    {
        ++_counters.Metadata;
        return _inner->GetMetadata(std::move(url));
    }
    Platform::Task<std::vector<std::uint8_t>> GetBytes(std::string url, std::int64_t max,
                                                       Platform::CancellationToken token) override
    {
        ++_counters.Reads;
        return _inner->GetBytes(std::move(url), max, token);
    }
    Platform::Task<void> PutFile(std::string url, std::filesystem::path file) override
    {
        ++_counters.Writes;
        return _inner->PutFile(std::move(url), std::move(file));
    }
    Platform::Task<void> Delete(std::string url) override
    {
        ++_counters.Deletes;
        return _inner->Delete(std::move(url));
    }

private:
    std::unique_ptr<ICloudStorage> _inner;
    StorageCounters& _counters;
};

class FakeMapServices : public IMapServices
{
public:
    explicit FakeMapServices(std::filesystem::path bucketFolder) : BucketFolder(std::move(bucketFolder)) {}

    std::string CustomMapBucketPathUrl() const override { return CustomMapBucket; }
    std::string StorageBucketUrl() const override { return StorageBucket; }
    // Answers true exactly InitializingFrames times and then false: from 3 it counts down through
    // 2, 1 and 0, and the next call stops at the first test without decrementing. The second test
    // always holds when reached and is there for its decrement. The countdown is per call,
    // whatever the frame.
    bool IsCloudInitializing() const override { return InitializingFrames > 0 && --InitializingFrames >= 0; }
    bool IsCloudInitialized() const override { return Initialized; }
    std::unique_ptr<ICloudStorage> CreateStorageClient(const std::string& bucketUrl) const override
    {
        // Each call makes a new client, but all of them share this object's counters.
        return std::make_unique<CountingStorage>(
            std::make_unique<LocalFolderCloudStorage>(BucketFolder, bucketUrl), Counters);
    }
    void SetLevelMode(const std::shared_ptr<UserLevelData>& level) override { LevelModes.push_back(level); }

    std::filesystem::path BucketFolder;
    std::string StorageBucket = "local://vantrel-test";
    std::string CustomMapBucket = "local://vantrel-test/custom-maps/";
    // Mutable, like Counters below, because const methods of the interface change it.
    mutable int InitializingFrames = 0;
    bool Initialized = true;
    mutable StorageCounters Counters;
    std::vector<std::shared_ptr<UserLevelData>> LevelModes;
};

class MapUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process ID separates test processes running side by side, and the sequence number
        // separates tests within one process.
        static std::atomic<int> sequence{0};
        _root = std::filesystem::temp_directory_path() /
                ("vantrel_maputils_" + std::to_string(::getpid()) + "_" + std::to_string(sequence++));
        // Clears what an earlier process with the same ID may have left behind.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "bucket");
        Platform::Application::SetPersistentDataPath((_root / "persist").string());
        std::filesystem::create_directories(_root / "persist");
        Core::DebugPrint::Instance().Init(true, true);
        // The history can already hold records of earlier tests, so Logged starts searching from
        // this position.
        _logStart = Core::DebugPrint::History().size();
        services = std::make_shared<FakeMapServices>(_root / "bucket");
        MapUtils::SetServices(services);
    }

    void TearDown() override
    {
        // Uninstalls the services before their folder is deleted, so the next test cannot pick
        // them up.
        MapUtils::SetServices(nullptr);
        std::filesystem::remove_all(_root);
    }

    // Steps frames until the task completes, then gives its result (or throws its failure).
    template <class T> decltype(auto) Run(Platform::Task<T>& task, int frameLimit = 100)
    {
        // A task that is already complete costs no frame. The default limit of 100 frames is about
        // 1.7 seconds of engine time, which turns a task that hangs into a test failure.
        for (int i = 0; i < frameLimit && !task.IsCompleted(); ++i)
        {
            engine.Step(1.0f / 60.0f);
        }
        EXPECT_TRUE(task.IsCompleted());
        // The return type is passed on exactly, references included, so the task must outlive any
        // reference a caller binds to its result.
        return task.GetResult();
    }

    // Whether a record of the type holding the text was logged since the test began.
    bool Logged(Core::eLogType type, const std::string& text) const
    {
        const auto& history = Core::DebugPrint::History();
        for (std::size_t i = _logStart; i < history.size(); ++i)
        {
            if (history[i].LogType == type && history[i].LogMsg.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path Root() const { return _root; }

    static void WriteFile(const std::filesystem::path& path, const std::string& content)
    {
        std::filesystem::create_directories(path.parent_path());
        // Opening truncates an existing file, and the temporary stream is closed at the end of the
        // statement, so the content is on disk before the next line reads it.
        std::ofstream(path, std::ios::binary) << content;
    }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        // A file that cannot be opened reads as an empty string, so check existence separately
        // where the difference matters.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    Platform::Engine engine;
    std::shared_ptr<FakeMapServices> services;

private:
    std::filesystem::path _root;
    std::size_t _logStart = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor::Testing
