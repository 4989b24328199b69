#pragma once

#include "platform/net/SessionDirectoryLink.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Engine
{

// Where this deployment's backend lives: the frontend's and orchestrator's URLs, the server-status document's
// URL and the public HTTPS base of the object storage, a JSON object with these four texts; and, optionally,
// where its match servers are found by session name: "SessionDirectoryAddr", the session directory's
// plaintext URL on this machine ("http://127.0.0.1:<port>"), and "StaticSessions", an object of session
// names and the "host:port" each is served at, which win over the directory. Read from the deployment file
// of the content set (DeploymentSettings::Address). Every member is checked as it is read.
class DeploymentSettings
{
public:
    // The content key of the deployment file.
    static constexpr std::string_view Address = "Assets/Deployment/deployment.json";

    std::string FrontendAddr;
    std::string OrchestratorAddr;
    std::string ServerStatusUrl;
    std::string StorageBase;
    // The directory's address and the static entries; the advertised host stays the default.
    Platform::Net::SessionDirectoryLink Sessions;

    // Throws std::invalid_argument naming the member for a text that is not such an object: a member
    // missing or not a text, a service URL a channel would refuse (plaintext to another machine
    // included), a server-status URL or storage base that is no http(s) URL to a host (plaintext again
    // only to this machine), a storage base with a path or a trailing slash, a session directory that is no
    // plaintext URL to this machine without a path, a static entry whose name the directory would not take
    // or whose address is no "host:port".
    static std::shared_ptr<DeploymentSettings> Parse(std::string_view text);
};

} // namespace Vantrel::Engine
