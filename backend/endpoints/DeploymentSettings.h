#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Engine
{

// Where this deployment's backend lives: the frontend's and orchestrator's URLs, the server-status document's
// URL and the public HTTPS base of the object storage. Read from the deployment file of the content set
// (DeploymentSettings::Address), a JSON object with these four texts. Every one is checked as it is read.
class DeploymentSettings
{
public:
    // The content key of the deployment file.
    static constexpr std::string_view Address = "Assets/Deployment/deployment.json";

    std::string FrontendAddr;
    std::string OrchestratorAddr;
    std::string ServerStatusUrl;
    std::string StorageBase;

    // Throws std::invalid_argument naming the member for a text that is not such an object: a member
    // missing or not a text, a service URL a channel would refuse (plaintext to another machine
    // included), a server-status URL or storage base that is no http(s) URL to a host (plaintext again
    // only to this machine), a storage base with a path or a trailing slash.
    static std::shared_ptr<DeploymentSettings> Parse(std::string_view text);
};

} // namespace Vantrel::Engine
