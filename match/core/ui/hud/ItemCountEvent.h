#pragma once

#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Engine::Data
{
struct EffectData;
}

namespace Vantrel::UI
{

// An item effect that counts for the item button (the random box) was set up; none when off.
struct ItemCountEvent : Platform::BusEvent<ItemCountEvent>
{
    const Engine::Data::EffectData* EffectData = nullptr;

    static void Trigger(const Engine::Data::EffectData* effectData)
    {
        Instance().EffectData = effectData;
        Raise();
    }
    static void TriggerOff() { Trigger(nullptr); }
};

} // namespace Vantrel::UI
