#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <map>

namespace Vantrel::UI
{

// The room models of one runner loaded so far, by skin id.
struct RoomHeroData
{
    std::map<std::int32_t, Platform::Ref<Platform::GameObject>> HeroSkins;
};

} // namespace Vantrel::UI
