#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Vantrel::Engine
{

// The server-status document read at start-up. Every member may be left out (it then keeps the value
// below); members not listed are ignored.
struct ServerStatus
{
    bool ServerOpen = false;
    bool ShowAnnouncement = false;
    std::optional<std::string> AnnouncementUrl;
    std::optional<std::string> AnnouncementMsg;
    // Absent: no version is allowed. Compared exactly with the running version text.
    std::optional<std::set<std::string>> AllowedVersions;
    std::optional<std::string> StorePageUrl;
    bool StorePageWithPlatform = false;

    // Reads the document from UTF-8 JSON text. A member that is JSON null counts as left out. Throws
    // std::runtime_error for text that is not a JSON object in UTF-8 or a member of the wrong JSON type.
    static ServerStatus Parse(std::string_view text);
};

} // namespace Vantrel::Engine
