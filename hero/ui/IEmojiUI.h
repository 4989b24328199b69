#pragma once

#include <cstdint>

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// The emoji bubble over a runner.
class IEmojiUI
{
public:
    virtual ~IEmojiUI() = default;

    // Follows root and shows the hero's emojis.
    virtual void Init(std::int32_t heroId, Platform::Transform* root) = 0;
    virtual void SetItem(std::int32_t itemId, bool hasInputAuthority) = 0;
    virtual void SetHitAction(bool hasInputAuthority) = 0;
    virtual void Clear() = 0;
};

} // namespace Vantrel::Engine
