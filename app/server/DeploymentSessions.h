#pragma once

#include <filesystem>
#include <string>

namespace Vantrel::App
{

// Where this deployment's match servers are found by session name, taken into the process's connection
// settings: the session directory and the static entries of the content set's deployment file
// (<content>/deployment/deployment.json), the directory's address replaced by "-session-directory
// <host:port>" when the command line gives one. A dedicated server registers its session there, under the
// host "-advertise-host" names (127.0.0.1 unless given) and the port it listens on; a client that is given
// no -connect address looks its session up there.
class DeploymentSessions
{
public:
    DeploymentSessions() = delete;

    // The deployment file of a content folder.
    static std::filesystem::path FileIn(const std::filesystem::path& content);

    // Applies the file's session settings (none when the file is absent). False, with the reason, when the
    // file is there and refused, the command line's directory is no "host:port" or its advertised host is no
    // host name or address; nothing is applied then.
    static bool Apply(const std::filesystem::path& file, std::string& error);

    // The orchestrator's address the file names; empty when the file is absent, refused or names none.
    static std::string OrchestratorAddress(const std::filesystem::path& file);
};

} // namespace Vantrel::App
