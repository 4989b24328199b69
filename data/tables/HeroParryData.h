#pragma once

#include <cstdint>

namespace Vantrel::Engine::Data
{

// The parry of one hero. Store table HeroesParryData, keyed by hero id.
struct HeroParryData
{
    int32_t HeroId = 0;
    int32_t BuffId = 0;
    float Duration = 0.0f;
    int32_t EffectId = 0;
    int32_t AdditionalBuffId = 0;
    float AdditionalBuffDuration = 0.0f;
    int32_t AdditionalEffectId = 0;
    float BoostSpeed = 0.0f;
    float MaxGauge = 0.0f;
    float Cost = 0.0f;
    float InitialGauge = 0.0f;
    float Recovery = 0.0f;
    float Cooldown = 0.0f;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("HeroId", self.HeroId);
        visit("BuffId", self.BuffId);
        visit("Duration", self.Duration);
        visit("EffectId", self.EffectId);
        visit("AdditionalBuffId", self.AdditionalBuffId);
        visit("AdditionalBuffDuration", self.AdditionalBuffDuration);
        visit("AdditionalEffectId", self.AdditionalEffectId);
        visit("BoostSpeed", self.BoostSpeed);
        visit("MaxGauge", self.MaxGauge);
        visit("Cost", self.Cost);
        visit("InitialGauge", self.InitialGauge);
        visit("Recovery", self.Recovery);
        visit("Cooldown", self.Cooldown);
    }
};

} // namespace Vantrel::Engine::Data
