#pragma once

#include "match/core/skills/effect/IDestruction.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// Lets a child collider stand for its parent in destructions: both operations go to the IDestruction of the
// inheritor object. Without one (a warning when created) it has no destruction data and breaks nothing.
class DestructionConnector final : public Platform::Cloneable<DestructionConnector>, public IDestruction
{
public:
    DestructionConnector() = default;
    DestructionConnector(const DestructionConnector& other)
        : Cloneable(other), IDestruction(other), _destructionInheritor(other._destructionInheritor)
    {
    }

    void SetInheritor(Platform::GameObject* inheritor) { _destructionInheritor = inheritor; }

    const Data::SkillDestructionData* GetDestructionData() const override;
    void OnDestruction() override;

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::GameObject> _destructionInheritor;
    VANTREL_FIELD(DestructionConnector, _destructionInheritor);
    Platform::Ref<IDestruction> _destructor;
};

} // namespace Vantrel::Engine
