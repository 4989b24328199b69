#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <vector>

namespace Vantrel::UI
{

// Wiggles widgets about the screen axis while the deck screen waits for the player to pick an equipped slot:
// each widget swings through -W, 0, +W, 0 degrees, 0.05 s a step, one step out of phase with its neighbour,
// until the returned source is cancelled; then every widget is straightened.
class DeckItemShaker
{
public:
    static constexpr float kStepSeconds = 0.05f;
    static constexpr std::array<float, 4> _shakeSequence{-1.0f, 0.0f, 1.0f, 0.0f};

    DeckItemShaker() = delete;

    static Platform::CancellationTokenSource
    StartShaking(std::vector<Platform::Ref<Platform::RectTransform>> items, float shakingWidth);
    static Platform::CancellationTokenSource StartShaking(Platform::Ref<Platform::RectTransform> item,
                                                          float shakingWidth);
    // Does nothing for a missing transform.
    static void SetRotation(Platform::RectTransform* rectTransform, const Platform::Quaternion& rotation);

    // The angle of widget i at step s of the sequence, t of the way through the step.
    static float AngleAt(int index, int step, float t, float shakingWidth);
};

} // namespace Vantrel::UI
