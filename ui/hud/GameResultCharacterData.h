#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>

namespace Vantrel::UI
{

// One place on the result stage: the placed runner's hero and skin, where its model stands, the model once
// loaded and its animator, and the place it shows (1 = winner).
struct GameResultCharacterData
{
    std::int32_t HeroId = 0;
    std::int32_t SkinId = 0;
    Platform::Ref<Platform::GameObject> Point;
    Platform::Ref<Platform::GameObject> ResultCharacter;
    Platform::Ref<Platform::Animator> Animator;
    int Rank = 0;
    bool Loading = false;
};

} // namespace Vantrel::UI
