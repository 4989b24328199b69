/*
 * Composes the storage path and the text of an acceptance record from a user id, a version and a
 * single point in time. Make checks the id, has FileName build the name, checks that too, and only
 * then joins the path.
 */
#include "ui/title/AgreementRecord.h"

#include "framework/tools/UtilsText.h"
#include "level/MapUtils.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Vantrel::UI
{

namespace
{
using Engine::UserLevelEditor::MapUtils;
}

std::string AgreementRecord::FileName(const std::string& appVersion,
                                      std::chrono::system_clock::time_point now)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    // The time is broken down in UTC, so the device's time zone does not alter the name. The epoch
    // with version 1.2.3 gives "1970-01-01-00-00-00.1.2.3.txt".
    gmtime_r(&seconds, &utc);
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return std::string(stamp) + "." + appVersion + ".txt";
}

AgreementRecord AgreementRecord::Make(const std::string& bucketUrl, const std::string& userId,
                                      const std::string& appVersion,
                                      std::chrono::system_clock::time_point now)
{
    if (userId.empty() || !MapUtils::IsSafePathComponent(userId))
    {
        // The id is cut to the component limit so that an overlong one does not swell the message.
        throw std::invalid_argument("the user id \"" + userId.substr(0, MapUtils::MAX_PATH_COMPONENT_BYTES) +
                                    "\" cannot name an agreement's folder");
    }
    const std::string fileName = FileName(appVersion, now);
    // The version is checked as part of the finished name, so the stamp and the extension count
    // towards the check as well.
    if (!MapUtils::IsSafePathComponent(fileName))
    {
        throw std::invalid_argument("the version \"" + appVersion + "\" cannot stand in an agreement's name");
    }
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    AgreementRecord record;
    // Encoding applies to the path alone; the content below keeps the id as it was given.
    record.ObjectPath = Tools::Utils::UrlCombine(bucketUrl, MapUtils::EncodeUrlSegment(userId),
                                                 MapUtils::EncodeUrlSegment(fileName));
    record.Content = userId + "\n" + appVersion + "\n" + std::to_string(milliseconds);
    return record;
}

} // namespace Vantrel::UI
