/*
 * Registers one holder as the shared instance and hands out its places by order.
 */
#include "ui/shop/SocialPlatformsHolder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <algorithm>

namespace Vantrel::UI
{

void SocialPlatformsHolder::Awake()
{
    if (Lobby::ISocialPlatformsHolder::Instance() != nullptr)
    {
        Platform::Object::Destroy(gameObject());
        return;
    }
    Lobby::ISocialPlatformsHolder::SetInstance(this);
}

void SocialPlatformsHolder::OnDestroy()
{
    // A rejected duplicate is destroyed too; without this test it would unregister the holder that
    // is still in use.
    if (Lobby::ISocialPlatformsHolder::Instance() == this)
    {
        Lobby::ISocialPlatformsHolder::SetInstance(nullptr);
    }
}

Platform::Transform* SocialPlatformsHolder::GetSocialPlatform(int order)
{
    if (_socialPlatforms.empty())
    {
        return nullptr;
    }
    // With three places, order -1 gives index 0 and order 5 gives index 2. The empty case has to
    // leave earlier, because std::clamp needs an upper bound not below the lower one.
    const int last = static_cast<int>(_socialPlatforms.size()) - 1;
    return _socialPlatforms[static_cast<std::size_t>(std::clamp(order, 0, last))].Get();
}

} // namespace Vantrel::UI
