/*
 * Keeps one process-wide table of builders, which Register fills and Find reads.
 */
#include "skills/trigger/TriggerActionBuilders.h"

namespace Vantrel::Engine
{

std::map<SkillTriggerActionType, std::shared_ptr<ITriggerActionBuilder>>& TriggerActionBuilders::Map()
{
    // Built on the first call, so a Register during another source file's static initialisation
    // still meets a constructed map.
    static std::map<SkillTriggerActionType, std::shared_ptr<ITriggerActionBuilder>> builders;
    return builders;
}

void TriggerActionBuilders::Register(SkillTriggerActionType type,
                                     std::shared_ptr<ITriggerActionBuilder> builder)
{
    Map()[type] = std::move(builder);
}

ITriggerActionBuilder* TriggerActionBuilders::Find(SkillTriggerActionType type)
{
    const auto found = Map().find(type);
    return found == Map().end() ? nullptr : found->second.get();
}

} // namespace Vantrel::Engine
