#pragma once

#include "skills/status/BaseStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// A glide: lasts until its end tick, and ends as soon as the runner rises faster than 0.1 or slides on a
// wall.
class GlideEffect final : public BaseStatusEffect
{
public:
    static constexpr float kRiseLimit = 0.1f;

    void Activate() override { SetExpireTimer(); }
    bool Expired() const override;
};

} // namespace Vantrel::Engine::StatusEffect
