#pragma once

#include "match/core/levelobjects/model/ObjectStates.h"
#include "platform/engine/math/Vector2.h"
#include "platform/net/TickTimer.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine
{

// The values of a runner's movement that live on each peer beside the networked state and that the step
// reads: the landing state, the kind of the last cap, the buff boost with its timer, the fever and
// catch-up extras, the auto-run direction and the settings the stats and boosts change. A predicting peer
// keeps them with every tick's state and puts them back with it.
struct MovementLocalState
{
    // The stat-fed settings, then Gravity (which boosts change), in the order of MovementSettingSlots.
    static constexpr std::size_t SettingCount = 23;
    // How many of them the stats feed.
    static constexpr std::size_t StatSettingCount = SettingCount - 1;

    ObjectStates::MovementStates BeforeGroundState = ObjectStates::MovementStates::Idle;
    std::int32_t CapKindValue = 0;
    Platform::Net::TickTimer BuffBoostTimer;
    float BuffAdditionalMaxSpeed = 0.0f;
    float BuffAdditionalGroundMaxSpeed = 0.0f;
    float BuffAdditionalAirMaxSpeed = 0.0f;
    float BuffGroundAccel = 0.0f;
    float BuffAirAccel = 0.0f;
    float FeverGroundMaxAdditionalSpeed = 0.0f;
    float FeverAirMaxAdditionalSpeed = 0.0f;
    float FeverSlopeAdditionalSpeed = 0.0f;
    float RankGroundMaxAdditionalSpeed = 0.0f;
    float RankAirMaxAdditionalSpeed = 0.0f;
    float RankSlopeMaxAdditionalSpeed = 0.0f;
    Platform::Vector2 AutoRunDirection;
    std::array<float, SettingCount> Settings{};

    void ClearBuff()
    {
        BuffAdditionalMaxSpeed = 0.0f;
        BuffAdditionalGroundMaxSpeed = 0.0f;
        BuffAdditionalAirMaxSpeed = 0.0f;
        BuffGroundAccel = 0.0f;
        BuffAirAccel = 0.0f;
    }
};

} // namespace Vantrel::Engine
