#pragma once

#include "levelobjects/platform/TriggerMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerHandler.h"

namespace Vantrel::Engine
{

class PlatformObject;
class VTNetworkObjectController;

// A platform's trigger: in mode Enter a runner coming in is offered to the platform as a rider, in mode Exit
// a runner going out is let go. Other colliders are ignored.
class PlatformObjectTrigger : public Platform::Cloneable<PlatformObjectTrigger, Platform::Behaviour>,
                              public Platform::ITriggerHandler
{
public:
    PlatformObjectTrigger() = default;
    PlatformObjectTrigger(const PlatformObjectTrigger& other)
        : Cloneable(other), Platform::ITriggerHandler(), _mode(other._mode), _platform(other._platform)
    {
    }

    TriggerMode Mode() const { return _mode; }
    void Configure(TriggerMode mode, PlatformObject* platform);

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

    // The runner whose collider this is, or null.
    static VTNetworkObjectController* RunnerOf(Platform::Collider& collider);

protected:
    void OnCloned(const Platform::CloneMap& map) override { _platform = map.Map(_platform); }
    PlatformObject* TargetPlatform() const { return _platform.Get(); }

private:
    TriggerMode _mode = TriggerMode::Enter;
    Platform::Ref<PlatformObject> _platform;

    VANTREL_FIELD_NAMED(PlatformObjectTrigger, _mode, "mode");
    VANTREL_FIELD_NAMED(PlatformObjectTrigger, _platform, "platform");
};

} // namespace Vantrel::Engine
