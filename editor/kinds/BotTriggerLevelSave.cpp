/*
 * Builds a bot trigger's tag, falling back to the type's number when it has no name: an unnamed
 * value 7 gives "BotTrigger7".
 */
#include "editor/kinds/BotTriggerLevelSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

std::string BotTriggerLevelSave::GetTagName() const
{
    const std::string_view name = ToString(BotTriggerType);
    return "BotTrigger" +
           (name.empty() ? std::to_string(static_cast<std::int32_t>(BotTriggerType)) : std::string(name));
}

} // namespace Vantrel::Engine::UserLevelEditor
