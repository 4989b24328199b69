#pragma once

#include "levelobjects/platform/PlatformObjectTrigger.h"

namespace Vantrel::Engine
{

class ConveyorBelt;

// A conveyor belt's trigger: in mode Enter a runner coming in is offered to the belt, in mode Exit a runner
// going out is let go.
class ConveyorBeltTrigger : public Platform::Cloneable<ConveyorBeltTrigger, PlatformObjectTrigger>
{
public:
    ConveyorBeltTrigger() = default;
    ConveyorBeltTrigger(const ConveyorBeltTrigger& other)
        : Cloneable(other), _conveyorBelt(other._conveyorBelt)
    {
    }

    void SetBelt(ConveyorBelt* belt) { _conveyorBelt = belt; }
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override
    {
        PlatformObjectTrigger::OnCloned(map);
        _conveyorBelt = map.Map(_conveyorBelt);
    }

private:
    Platform::Ref<ConveyorBelt> _conveyorBelt;

    VANTREL_FIELD_NAMED(ConveyorBeltTrigger, _conveyorBelt, "conveyorBelt");
};

} // namespace Vantrel::Engine
