#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::LocalServices
{

// The options of vantrel-local-services. Parse throws std::invalid_argument with the message to print for an
// unknown option, an option without its value, a value that does not read, or an option given twice.
struct LocalServicesArguments
{
    // The deployment file's addresses: the frontend, the orchestrator, the session directory and the object
    // store.
    static constexpr int DefaultPort = 8100;
    static constexpr int DefaultOrchestratorPort = 8300;
    static constexpr int DefaultDirectoryPort = 8400;
    static constexpr int DefaultStoragePort = 8200;

    std::filesystem::path scenario;
    std::optional<std::filesystem::path> state;
    std::string listen = "127.0.0.1";
    int port = DefaultPort;
    int orchestratorPort = DefaultOrchestratorPort;
    int directoryPort = DefaultDirectoryPort;
    // The object store (user levels, the server-status document) and, when given, the folder it keeps its
    // objects in.
    int storagePort = DefaultStoragePort;
    std::optional<std::filesystem::path> storage;
    // The dedicated server program matches are started with; matchmaking is off when it is not there.
    std::filesystem::path serverProgram;
    // Where each match server's output goes (<folder>/<session>.log); empty: a folder in the temporary
    // folder.
    std::filesystem::path serverLogs;
    bool help = false;
    bool version = false;

    // `arguments` without the program's name; `defaultScenario` is taken when --scenario is not given.
    static LocalServicesArguments Parse(const std::vector<std::string>& arguments,
                                        const std::filesystem::path& defaultScenario,
                                        const std::filesystem::path& defaultServerProgram = {});
    static std::string Usage();
};

} // namespace Vantrel::LocalServices
