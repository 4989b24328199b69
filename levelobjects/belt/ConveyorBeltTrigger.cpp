#include "levelobjects/belt/ConveyorBeltTrigger.h"

#include "hero/VTNetworkObjectController.h"
#include "levelobjects/belt/ConveyorBelt.h"

namespace Vantrel::Engine
{

void ConveyorBeltTrigger::OnTriggerEnter(Platform::Collider& other)
{
    VTNetworkObjectController* runner = RunnerOf(other);
    if (Mode() == TriggerMode::Enter && runner != nullptr && _conveyorBelt)
    {
        _conveyorBelt->AddNetworkObjectController(*runner);
    }
}

void ConveyorBeltTrigger::OnTriggerExit(Platform::Collider& other)
{
    VTNetworkObjectController* runner = RunnerOf(other);
    if (Mode() == TriggerMode::Exit && runner != nullptr && _conveyorBelt)
    {
        _conveyorBelt->RemoveNetworkObjectController(*runner);
    }
}

} // namespace Vantrel::Engine
