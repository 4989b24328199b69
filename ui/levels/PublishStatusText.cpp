#include "ui/levels/PublishStatusText.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"

#include <array>
#include <cstddef>

namespace Vantrel::UI
{

std::string PublishStatusText(Engine::LevelPublishStatus status)
{
    using Engine::Data::LocalizationKey;
    // In the order of the statuses.
    static constexpr std::array kKeys = {
        LocalizationKey::PUBLISH_STATUS_CREATED,   LocalizationKey::PUBLISH_STATUS_SUBMITTED,
        LocalizationKey::PUBLISH_STATUS_APPROVED,  LocalizationKey::PUBLISH_STATUS_REJECTED,
        LocalizationKey::PUBLISH_STATUS_PUBLISHED, LocalizationKey::PUBLISH_STATUS_FEATURED,
    };
    const auto index = static_cast<std::size_t>(status);
    return index < kKeys.size() ? Engine::Data::LocalizationKeyExtension::Get(kKeys[index]) : std::string();
}

} // namespace Vantrel::UI
