/*
 * Gives each endpoint factory test its own preference store, a captured log and a way to build the
 * factory. The constructor points the engine at a new temporary folder, empties the preferences
 * and swaps the log sink; the destructor restores the sink first, then clears the preferences and
 * removes the folder. Tests save their preferences before they call MakeFactory, since the factory
 * picks its stage and region while it is constructed.
 */
#pragma once

#include "backend/endpoints/DeploymentSettings.h"
#include "backend/endpoints/StageTable.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// Player preferences in a temporary folder, the log captured, and the built-in table over a deployment of
// test hosts.
class EndpointFactoryFixture : public ::testing::Test
{
protected:
    EndpointFactoryFixture()
    {
        std::random_device random;
        _root = std::filesystem::temp_directory_path() /
                ("vantrel-endpoints-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(_root);
        Platform::Application::SetPersistentDataPath(_root.string());
        Platform::PlayerPrefs::DeleteAll();
        // The sink captures this and appends to logs, so it must not outlast the fixture; the sink
        // it replaces is kept for the destructor to put back.
        _previousSink = Platform::Debug::SetSink([this](Platform::LogType, std::string_view message)
                                                 { logs.emplace_back(message); });
    }

    ~EndpointFactoryFixture() override
    {
        Platform::Debug::SetSink(_previousSink);
        Platform::PlayerPrefs::DeleteAll();
        // With an error_code, a folder that cannot be removed does not throw out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

    static DeploymentSettings TestDeployment()
    {
        DeploymentSettings deployment;
        deployment.FrontendAddr = "https://frontend.test.example:8100";
        deployment.OrchestratorAddr = "https://orchestrator.test.example:8300";
        deployment.ServerStatusUrl = "https://static.test.example/assets/server_status.json";
        deployment.StorageBase = "https://storage.test.example";
        return deployment;
    }

    VTServiceEndpointFactory MakeFactory() const
    {
        return VTServiceEndpointFactory(StageTable::BuiltIn(TestDeployment()), TestDeployment().StorageBase);
    }

    // Compares whole lines, so an expected text must match to the last full stop.
    bool Logged(const std::string& line) const
    {
        for (const auto& logged : logs)
        {
            if (logged == line)
            {
                return true;
            }
        }
        return false;
    }

    Platform::Engine engine;
    std::vector<std::string> logs;

private:
    std::filesystem::path _root;
    Platform::LogRouter::Sink _previousSink;
};

} // namespace Vantrel::Engine::Testing
