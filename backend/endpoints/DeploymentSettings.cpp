/*
 * Reads the deployment file's JSON into a DeploymentSettings and checks its addresses before
 * handing it out. Four members are required texts; the session members are optional and are left
 * untouched when absent. Refusals leave as std::invalid_argument, and those about a member go
 * through Refuse, which puts its name in the message. Checking stops at the first refusal, so a
 * caller gets either a fully checked object or an exception.
 */
#include "backend/endpoints/DeploymentSettings.h"

#include "backend/grpc/ChannelAddress.h"
#include "platform/net/SessionDirectory.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

// Being noreturn, it lets callers use the iterator or value straight after a failed test without
// an else branch.
[[noreturn]] void Refuse(std::string_view member, const std::string& why)
{
    throw std::invalid_argument("the deployment file's \"" + std::string(member) + "\" " + why);
}

std::string Text(const nlohmann::json& document, std::string_view member)
{
    const auto found = document.find(member);
    if (found == document.end())
    {
        Refuse(member, "is missing");
    }
    // The type test must come first, as get_ref throws nlohmann's own exception on a non-string;
    // an empty string is refused too.
    if (!found->is_string() || found->get_ref<const std::string&>().empty())
    {
        Refuse(member, "is not a text");
    }
    return found->get<std::string>();
}

// The scheme and authority of an http(s) URL, checked as a channel checks its address; the rest is the path.
std::string_view Authority(std::string_view member, std::string_view url, std::string_view& path)
{
    const auto scheme = url.find("://");
    const auto start = scheme == std::string_view::npos ? 0 : scheme + 3;
    const auto slash = url.find('/', start);
    path = slash == std::string_view::npos ? std::string_view() : url.substr(slash);
    const std::string_view origin = url.substr(0, slash);
    try
    {
        ChannelAddress::Parse(origin);
    }
    catch (const std::invalid_argument& error)
    {
        Refuse(member, std::string("is refused: ") + error.what());
    }
    return origin;
}

// The optional session members: the directory's URL and the static entries.
void ReadSessions(const nlohmann::json& document, Platform::Net::SessionDirectoryLink& sessions)
{
    if (const auto found = document.find("SessionDirectoryAddr"); found != document.end())
    {
        if (!found->is_string())
        {
            Refuse("SessionDirectoryAddr", "is not a text");
        }
        const std::string& url = found->get_ref<const std::string&>();
        std::string_view path;
        Authority("SessionDirectoryAddr", url, path);
        // Authority has already refused a bad origin under the member's name; this parses the same
        // leading part again to get the host and port.
        const ChannelAddress address = ChannelAddress::Parse(url.substr(0, url.size() - path.size()));
        // The rfind from position 0 is a starts-with test, so a URL without a written scheme is
        // refused. A lone trailing slash counts as a path and is refused as well.
        if (address.IsSecure() || !path.empty() || url.rfind("http://", 0) != 0)
        {
            Refuse("SessionDirectoryAddr", "must be a plaintext URL to this machine, \"http://host:port\"");
        }
        sessions.Directory =
            Platform::Net::NetAddress{address.Host(), static_cast<std::uint16_t>(address.Port())};
    }
    if (const auto found = document.find("StaticSessions"); found != document.end())
    {
        if (!found->is_object())
        {
            Refuse("StaticSessions", "is not an object");
        }
        for (const auto& [name, value] : found->items())
        {
            const auto address = value.is_string()
                                     ? Platform::Net::NetAddress::Parse(value.get_ref<const std::string&>())
                                     : std::nullopt;
            // The order matters: a value that is not a string gives no address, so the test of
            // address stops the chain before address is dereferenced or the string is read. The
            // colon test demands a written port, whatever the parser accepts without one; "host:0"
            // fails on the port.
            if (!Platform::Net::SessionDirectory::IsValidName(name) || !address || address->Port == 0 ||
                !Platform::Net::SessionDirectory::IsValidHost(address->Host) ||
                value.get_ref<const std::string&>().find(':') == std::string::npos)
            {
                Refuse("StaticSessions",
                       "has an entry \"" + name + "\" that is no session name with a \"host:port\"");
            }
            sessions.StaticEntries[name] = *address;
        }
    }
}

} // namespace

std::shared_ptr<DeploymentSettings> DeploymentSettings::Parse(std::string_view text)
{
    nlohmann::json document;
    try
    {
        // This parse throws, unlike a parse with exceptions off, so the parser's own explanation
        // can be passed on in the message.
        document = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& error)
    {
        throw std::invalid_argument(std::string("the deployment file is not JSON: ") + error.what());
    }
    if (!document.is_object())
    {
        throw std::invalid_argument("the deployment file is not a JSON object");
    }

    auto settings = std::make_shared<DeploymentSettings>();
    settings->FrontendAddr = Text(document, "FrontendAddr");
    settings->OrchestratorAddr = Text(document, "OrchestratorAddr");
    settings->ServerStatusUrl = Text(document, "ServerStatusUrl");
    settings->StorageBase = Text(document, "StorageBase");
    ReadSessions(document, settings->Sessions);

    // These two are parsed whole as channel addresses, with no path split off first; the pairs
    // refer to the stored strings and don't copy them.
    for (const auto& [member, url] :
         {std::pair<std::string_view, const std::string&>{"FrontendAddr", settings->FrontendAddr},
          {"OrchestratorAddr", settings->OrchestratorAddr}})
    {
        try
        {
            ChannelAddress::Parse(url);
        }
        catch (const std::invalid_argument& error)
        {
            Refuse(member, std::string("is refused: ") + error.what());
        }
    }
    std::string_view path;
    Authority("ServerStatusUrl", settings->ServerStatusUrl, path);
    // Both an empty path and a bare "/" are shorter than 2 and name nothing to fetch; "/s" is the
    // shortest that passes.
    if (path.size() < 2)
    {
        Refuse("ServerStatusUrl", "names no document");
    }
    Authority("StorageBase", settings->StorageBase, path);
    if (!path.empty())
    {
        Refuse("StorageBase", "must be a scheme and a host only, without a path or a trailing slash");
    }
    return settings;
}

} // namespace Vantrel::Engine
