/*
 * Collects where sessions are found from two sources, the deployment file and then the command
 * line, and hands the result to the process's connection settings in one step. A separate reading
 * of the same file gives the orchestrator's address. Apply passes the reason for a refused file to
 * its caller, while OrchestratorAddress answers with an empty string.
 */
#include "app/server/DeploymentSessions.h"

#include "backend/endpoints/DeploymentSettings.h"
#include "framework/tools/CommandLineUtils.h"
#include "platform/net/NetAddress.h"
#include "platform/net/SessionDirectory.h"
#include "session/launcher/NetworkConnectionSettings.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Vantrel::App
{

std::filesystem::path DeploymentSessions::FileIn(const std::filesystem::path& content)
{
    return content / "deployment" / "deployment.json";
}

bool DeploymentSessions::Apply(const std::filesystem::path& file, std::string& error)
{
    // Gathered in a local value, so an early return leaves the process's settings as they were.
    Platform::Net::SessionDirectoryLink sessions;
    std::error_code code;
    if (std::filesystem::exists(file, code))
    {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that exists but cannot be opened has its fail bit set and not its end bit: it is
        // reported here, not parsed as empty text.
        if (!in.good() && !in.eof())
        {
            error = "the deployment file " + file.string() + " cannot be read";
            return false;
        }
        try
        {
            sessions = Engine::DeploymentSettings::Parse(text)->Sessions;
        }
        catch (const std::invalid_argument& refused)
        {
            error = refused.what();
            return false;
        }
    }
    std::string directory;
    if (Core::CommandLineUtils::TryGetArg(directory, {"-session-directory"}))
    {
        const std::optional<Platform::Net::NetAddress> address = Platform::Net::NetAddress::Parse(directory);
        // The colon is looked for in the text itself, so "localhost" alone is refused even where
        // the address parser would take it.
        if (!address || directory.find(':') == std::string::npos)
        {
            error = "-session-directory needs the session directory's address as host:port";
            return false;
        }
        sessions.Directory = *address;
    }
    std::string advertised;
    if (Core::CommandLineUtils::TryGetArg(advertised, {"-advertise-host"}))
    {
        if (!Platform::Net::SessionDirectory::IsValidHost(advertised))
        {
            error = "-advertise-host needs the host name or address clients reach this machine by";
            return false;
        }
        sessions.AdvertisedHost = advertised;
    }
    // Also reached with no file and no arguments; default settings then replace the ones held
    // before.
    Engine::NetworkConnectionSettings::Instance().SetSessionDirectory(std::move(sessions));
    return true;
}

std::string DeploymentSessions::OrchestratorAddress(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        return {};
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try
    {
        return Engine::DeploymentSettings::Parse(text)->OrchestratorAddr;
    }
    catch (const std::invalid_argument&)
    {
        return {};
    }
}

} // namespace Vantrel::App
