/*
 * Parses the server-status JSON strictly by type but leniently about absence. Parse first makes
 * sure the text is a JSON object, then reads each member through helpers that leave the default in
 * place when it is missing or null. Failures surface as std::runtime_error, so callers need not
 * know the JSON library.
 */
#include "session/scenes/ServerStatus.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Vantrel::Engine
{
namespace
{
const nlohmann::json* Member(const nlohmann::json& document, const char* name)
{
    // Needs a document already known to be an object, which Parse checks before the first read.
    const auto it = document.find(name);
    return it == document.end() || it->is_null() ? nullptr : &*it;
}

void ReadBool(const nlohmann::json& document, const char* name, bool& out)
{
    if (const nlohmann::json* value = Member(document, name))
    {
        // Nothing is converted: 1 or "true" is refused, not read as true.
        if (!value->is_boolean())
        {
            throw std::runtime_error(std::string("'") + name + "' is not a boolean");
        }
        out = value->get<bool>();
    }
}

void ReadText(const nlohmann::json& document, const char* name, std::optional<std::string>& out)
{
    if (const nlohmann::json* value = Member(document, name))
    {
        if (!value->is_string())
        {
            throw std::runtime_error(std::string("'") + name + "' is not a string");
        }
        // An empty string still sets the optional, so it stays distinct from a member left out.
        out = value->get<std::string>();
    }
}
} // namespace

ServerStatus ServerStatus::Parse(std::string_view text)
{
    nlohmann::json document;
    try
    {
        document = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& e)
    {
        throw std::runtime_error(std::string("the server status is not JSON: ") + e.what());
    }
    if (!document.is_object())
    {
        throw std::runtime_error("the server status is not a JSON object");
    }
    ServerStatus status;
    ReadBool(document, "ServerOpen", status.ServerOpen);
    ReadBool(document, "ShowAnnouncement", status.ShowAnnouncement);
    ReadText(document, "AnnouncementUrl", status.AnnouncementUrl);
    ReadText(document, "AnnouncementMsg", status.AnnouncementMsg);
    ReadText(document, "StorePageUrl", status.StorePageUrl);
    ReadBool(document, "StorePageWithPlatform", status.StorePageWithPlatform);
    if (const nlohmann::json* versions = Member(document, "AllowedVersions"))
    {
        if (!versions->is_array())
        {
            throw std::runtime_error("'AllowedVersions' is not an array");
        }
        // An empty array yields a set that is present but empty, unlike a missing member, which
        // leaves the optional unset. Duplicates collapse: ["1.2", "1.2", "1.3"] gives two entries.
        std::set<std::string> allowed;
        for (const nlohmann::json& version : *versions)
        {
            if (!version.is_string())
            {
                throw std::runtime_error("'AllowedVersions' holds a value that is not a string");
            }
            allowed.insert(version.get<std::string>());
        }
        status.AllowedVersions = std::move(allowed);
    }
    return status;
}

} // namespace Vantrel::Engine
