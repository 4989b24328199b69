#pragma once

#include "skills/trigger/ITriggerActionBuilder.h"
#include "skills/trigger/SkillTriggerActionType.h"
#include "skills/trigger/TriggerActionBuilders.h"

#include <memory>

namespace Vantrel::Engine
{

// The shared shape of the trigger action kinds: the description it was built with, a builder, and the
// registration of that builder under the kind's action type. Every kind accepts its call.
template <class Derived, SkillTriggerActionType Type> class TriggerActionKind : public ITriggerAction
{
public:
    static constexpr SkillTriggerActionType ActionType = Type;

    class Builder final : public ITriggerActionBuilder
    {
    public:
        std::shared_ptr<ITriggerAction> Build(const SkillTriggerData& data) override
        {
            return std::make_shared<Derived>(data);
        }
    };

    // Puts a builder of this kind into the builders (replacing an earlier one of the type).
    static void Register() { TriggerActionBuilders::Register(Type, std::make_shared<Builder>()); }

    explicit TriggerActionKind(const SkillTriggerData& data) : _triggerData(data) {}

    bool Action(VTObject*) override { return true; }
    void Step() override {}

    const SkillTriggerData& TriggerData() const { return _triggerData; }

protected:
    SkillTriggerData _triggerData;
};

} // namespace Vantrel::Engine
