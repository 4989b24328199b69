#pragma once

#include "data/tables/BuffType.h"
#include "match/core/skills/status/IStatusEffect.h"

#include <memory>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine
{
struct NetworkActionData;
}

namespace Vantrel::Engine::StatusEffect
{

// The kinds of status effect, one per buff type, and the visuals of a buff on every peer. The skills
// subsystem registers the process's one instance; without one no effect can be made and no visual shown.
class IStatusEffectRegistry
{
public:
    virtual ~IStatusEffectRegistry() = default;

    // A new, uninitialised effect of the kind made for the buff type (unknown types make a stumble).
    virtual std::unique_ptr<IStatusEffect> Create(Data::BuffType type) = 0;
    // Shows the buff's visual, sound and hit feedback on this peer; the shown object, or null.
    virtual Platform::GameObject* ShowBuff(const NetworkActionData& data,
                                           Platform::Net::NetworkRunner& runner) = 0;
    // Undoes ShowBuff.
    virtual void HideBuff(const NetworkActionData& data, Platform::GameObject* shown,
                          Platform::Net::NetworkRunner& runner) = 0;

    static IStatusEffectRegistry* Instance() { return Slot(); }
    static void SetInstance(IStatusEffectRegistry* registry) { Slot() = registry; }

private:
    static IStatusEffectRegistry*& Slot()
    {
        static IStatusEffectRegistry* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine::StatusEffect
