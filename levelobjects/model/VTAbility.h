#pragma once

#include "platform/engine/Behaviour.h"

namespace Vantrel::Engine
{

class VTObject;

// One ability of an object model (a skill, the wire, a boost trigger): a component on the model's object or
// below it that the model caches when it is created and drives from then on. The model calls InitData at
// every spawn, the early and normal processing once per simulation tick and the render processing once per
// rendered frame; each does nothing unless the ability overrides it. Concrete abilities opt into copying with
// Platform::Cloneable<Derived, VTAbility>; a copy belongs to no model until its own model caches it.
class VTAbility : public Platform::Behaviour
{
public:
    // The model that cached this ability; null before.
    VTObject* Owner() const { return _owner; }

    virtual void InitData(int dataId) { (void)dataId; }
    virtual void EarlyProcessAbility() {}
    virtual void ProcessAbility() {}
    virtual void RenderProcessAbility() {}

protected:
    VTAbility() = default;
    VTAbility(const VTAbility& other) : Behaviour(other) {}

private:
    friend class VTObject;
    void AttachTo(VTObject* owner) { _owner = owner; }

    VTObject* _owner = nullptr;
};

} // namespace Vantrel::Engine
