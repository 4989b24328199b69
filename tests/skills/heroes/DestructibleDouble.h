#pragma once

#include "data/tables/DataManager.h"
#include "data/tables/SkillDestructionData.h"
#include "match/core/skills/effect/IDestruction.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine::Testing
{

// A level object that can be broken, of one destruction kind (the content set's row of that kind).
class DestructibleDouble final : public Platform::Cloneable<DestructibleDouble, Platform::Behaviour>,
                                 public IDestruction
{
public:
    const Data::SkillDestructionData* row = nullptr;
    int destructions = 0;

    void UseRowOf(Data::DestructionType kind)
    {
        const auto* found = Data::DataManager::Instance().SkillDestructionData().Find(kind);
        row = found != nullptr ? found->get() : nullptr;
    }
    const Data::SkillDestructionData* GetDestructionData() const override { return row; }
    void OnDestruction() override { ++destructions; }
};

} // namespace Vantrel::Engine::Testing
