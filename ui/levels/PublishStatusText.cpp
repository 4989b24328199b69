#include "ui/levels/PublishStatusText.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/EnumTraits.h"
#include "framework/tools/EnumExtensions.h"

#include <optional>
#include <stdexcept>
#include <string_view>

namespace Vantrel::UI
{

std::string PublishStatusText(Engine::LevelPublishStatus status)
{
    using Engine::Data::LocalizationKey;
    // The status keys are fixed text keys by name; the table reads each under its lower-case name.
    const auto lookup = [](std::string_view name) -> std::string
    {
        const std::optional<LocalizationKey> key = Engine::Data::EnumFromName<LocalizationKey>(name);
        return key ? Engine::Data::LocalizationKeyExtension::Get(*key) : std::string();
    };
    try
    {
        return Tools::EnumExtensions::Localized(status, lookup);
    }
    catch (const std::out_of_range&)
    {
        // A status this build does not know (a newer backend's) shows no text rather than failing the row.
        return std::string();
    }
}

} // namespace Vantrel::UI
