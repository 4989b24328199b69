#include "level/UserBotTriggerSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

std::string UserBotTriggerSave::GetTagName() const
{
    const std::string_view name = ToString(BotTriggerType);
    // A value without a name is written as its number, as the platform names such enum values.
    return "BotTrigger" +
           (name.empty() ? std::to_string(static_cast<std::int32_t>(BotTriggerType)) : std::string(name));
}

} // namespace Vantrel::Engine::UserLevelEditor
