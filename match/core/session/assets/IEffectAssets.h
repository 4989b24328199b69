#pragma once

#include "framework/core/InstalledLookup.h"
#include "platform/async/Task.h"

#include <functional>
#include <vector>

namespace Vantrel::Engine::Data
{
struct EffectData;
}

namespace Vantrel::Engine
{

// The effect loads of the process's content owner, as the match's folders reach them: effect templates made
// ready for their pools. The content owner's type installs how its current instance is found, so Find
// reads as that instance: null until one has woken and once it is gone.
class IEffectAssets : public Core::InstalledLookup<IEffectAssets>
{
public:
    virtual ~IEffectAssets() = default;

    // Readies every effect of the ids (rows of the effect table) for its pool, each with its hit and end
    // effects.
    virtual Platform::Task<void> LoadEffects(std::vector<int> effectIds) = 0;
    // Readies the row's effect for its pool; the callback runs after an instantiation attempt. A null row
    // is logged and loads nothing.
    virtual Platform::Task<void> LoadEffectAsync(const Data::EffectData* effectData,
                                                 std::function<void()> callback) = 0;
};

} // namespace Vantrel::Engine
