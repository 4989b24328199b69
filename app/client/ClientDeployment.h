#pragma once

#include "backend/endpoints/DeploymentSettings.h"

#include <filesystem>
#include <memory>

namespace Vantrel::App
{

// Where the client finds its backend: the deployment file of the build's content folder
// (<content>/deployment/deployment.json, shipped pointing at the local services on 127.0.0.1), or the one the
// command line names with "--deployment <file>".
class ClientDeployment
{
public:
    ClientDeployment() = delete;

    // The file the program reads: `given` when not empty, else the content folder's.
    static std::filesystem::path FileOf(const std::filesystem::path& given,
                                        const std::filesystem::path& content);

    // The file's settings, every member checked. Throws std::runtime_error naming the file and the reason
    // when it is missing, cannot be read or is refused.
    static std::shared_ptr<Engine::DeploymentSettings> Read(const std::filesystem::path& file);
};

} // namespace Vantrel::App
