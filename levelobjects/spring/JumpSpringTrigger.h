/*
 * Declares the component that links one trigger area to its spring. Configure or the declared
 * fields supply the mode and the spring, and the physics callbacks then forward runners to it.
 */
#pragma once

#include "levelobjects/spring/JumpSpringTriggerMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerHandler.h"

namespace Vantrel::Engine
{

class JumpSpring;

// One of a spring's two areas: passes every runner that comes in or goes out to the spring with its mode.
class JumpSpringTrigger : public Platform::Cloneable<JumpSpringTrigger, Platform::Behaviour>,
                          public Platform::ITriggerHandler
{
public:
    JumpSpringTrigger() = default;
    // The copy refers to the source's spring until OnCloned has run.
    JumpSpringTrigger(const JumpSpringTrigger& other)
        : Cloneable(other), Platform::ITriggerHandler(), _mode(other._mode), _jumpSpring(other._jumpSpring)
    {
    }

    void Configure(JumpSpringTriggerMode mode, JumpSpring* spring);
    JumpSpringTriggerMode Mode() const { return _mode; }
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

protected:
    // Without this mapping, a cloned area would report its runners to the source's spring instead
    // of the one cloned with it.
    void OnCloned(const Platform::CloneMap& map) override { _jumpSpring = map.Map(_jumpSpring); }

private:
    // An area left at this default registers runners and does not act as the Touch area.
    JumpSpringTriggerMode _mode = JumpSpringTriggerMode::Register;
    Platform::Ref<JumpSpring> _jumpSpring;

    VANTREL_FIELD_NAMED(JumpSpringTrigger, _mode, "mode");
    VANTREL_FIELD_NAMED(JumpSpringTrigger, _jumpSpring, "jumpSpring");
};

} // namespace Vantrel::Engine
