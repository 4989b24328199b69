#include "ui/shop/DeckItemShaker.h"

#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cstddef>

namespace Vantrel::UI
{

namespace
{

using Items = std::vector<Platform::Ref<Platform::RectTransform>>;

Platform::Task<void> Shake(Items items, float width, Platform::CancellationToken token)
{
    do
    {
        for (int step = 0; step < static_cast<int>(DeckItemShaker::_shakeSequence.size()); ++step)
        {
            float elapsed = 0.0f;
            while (elapsed < DeckItemShaker::kStepSeconds)
            {
                const float t = std::clamp(elapsed / DeckItemShaker::kStepSeconds, 0.0f, 1.0f);
                for (std::size_t i = 0; i < items.size(); ++i)
                {
                    DeckItemShaker::SetRotation(
                        items[i].Get(),
                        Platform::Quaternion::Euler(
                            0.0f, 0.0f, DeckItemShaker::AngleAt(static_cast<int>(i), step, t, width)));
                }
                Platform::Task<void> frame = Platform::NextFrame(token);
                co_await frame;
                elapsed += Platform::Time::DeltaTime();
            }
        }
    } while (!token.IsCancellationRequested());
}

Platform::Task<void> StraightenOnCancel(Items items, Platform::CancellationToken token)
{
    Platform::Task<void> cancelled = Platform::WaitUntil([token] { return token.IsCancellationRequested(); });
    co_await cancelled;
    for (const Platform::Ref<Platform::RectTransform>& item : items)
    {
        DeckItemShaker::SetRotation(item.Get(), Platform::Quaternion::Identity());
    }
}

} // namespace

float DeckItemShaker::AngleAt(int index, int step, float t, float shakingWidth)
{
    const std::size_t count = _shakeSequence.size();
    const std::size_t at = static_cast<std::size_t>(index + step) % count;
    const float from = shakingWidth * _shakeSequence[at];
    const float to = shakingWidth * _shakeSequence[(at + 1) % count];
    return from + t * (to - from);
}

Platform::CancellationTokenSource DeckItemShaker::StartShaking(Items items, float shakingWidth)
{
    Platform::CancellationTokenSource source;
    Shake(items, shakingWidth, source.Token()).Forget();
    StraightenOnCancel(std::move(items), source.Token()).Forget();
    return source;
}

Platform::CancellationTokenSource DeckItemShaker::StartShaking(Platform::Ref<Platform::RectTransform> item,
                                                               float shakingWidth)
{
    return StartShaking(Items{std::move(item)}, shakingWidth);
}

void DeckItemShaker::SetRotation(Platform::RectTransform* rectTransform, const Platform::Quaternion& rotation)
{
    if (rectTransform != nullptr)
    {
        rectTransform->SetLocalRotation(rotation);
    }
}

} // namespace Vantrel::UI
