#pragma once

#include <functional>

namespace Vantrel::Engine::Data
{
struct EffectData;
}

namespace Vantrel::Core
{

// Content access the match code needs through the locator.
class IAssetManager
{
public:
    virtual ~IAssetManager() = default;
    // Prepares an effect's object template for pooling, asynchronously. The callback runs after an
    // instantiation attempt, and not at all when the effect is already available or the record is null.
    virtual void LoadEffect(const Engine::Data::EffectData* effectData, std::function<void()> callback) = 0;
};

} // namespace Vantrel::Core
