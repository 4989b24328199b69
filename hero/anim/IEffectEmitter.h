#pragma once

namespace Vantrel::Engine
{

// A part of a pooled visual effect that emits (a particle system): a motion effect switches its emission on
// when it shows the effect and off when its state ends, leaving the object itself to its pool.
class IEffectEmitter
{
public:
    virtual ~IEffectEmitter() = default;
    virtual void SetEmissionEnabled(bool enabled) = 0;
    virtual bool IsEmissionEnabled() const = 0;
    // Removes the live particles at once, rather than letting them fade; nothing for an emitter without any.
    virtual void ClearParticles() {}
};

} // namespace Vantrel::Engine
