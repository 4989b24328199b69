/*
 * Resolves the inheritor's IDestruction once in Awake and forwards both calls to it, so an
 * inheritor set after Awake has no effect on the target.
 */
#include "match/core/levelobjects/model/DestructionConnector.h"

#include "platform/engine/Debug.h"

namespace Vantrel::Engine
{

void DestructionConnector::Awake()
{
    Platform::GameObject* inheritor = _destructionInheritor.Get();
    IDestruction* found = inheritor != nullptr ? inheritor->GetComponent<IDestruction>() : nullptr;
    // The lookup can return this very connector when the inheritor is its own object; forwarding
    // to itself would recurse without end.
    _destructor = found != this ? found : nullptr;
    if (_destructor.Get() == nullptr)
    {
        Platform::Debug::LogWarning(std::string("Can't find IDestruction component in ") +
                                    (inheritor != nullptr ? inheritor->Name() : std::string("(none)")));
    }
}

const Data::SkillDestructionData* DestructionConnector::GetDestructionData() const
{
    const IDestruction* target = _destructor.Get();
    return target != nullptr ? target->GetDestructionData() : nullptr;
}

void DestructionConnector::OnDestruction()
{
    if (IDestruction* target = _destructor.Get())
    {
        target->OnDestruction();
    }
}

} // namespace Vantrel::Engine
