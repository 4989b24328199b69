#pragma once

#include "platform/net/NetworkId.h"
#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Platform
{
class GameObject;
}
namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

struct ObjectActionData;

// The networked record of one live status effect: enough for every peer to show it.
struct NetworkActionData
{
    Platform::Net::NetworkId OwnerId;
    Platform::Net::NetworkId TargetId;
    std::int32_t SkillId = 0;
    std::int32_t BuffId = 0;

    NetworkActionData() = default;
    explicit NetworkActionData(const ObjectActionData& data);

    // Shows the buff's visual, sound and hit feedback on this peer; the shown object, or null.
    Platform::GameObject* ActiveEffect(Platform::Net::NetworkRunner& runner) const;
    // Undoes what ActiveEffect showed.
    void DeActiveObject(Platform::GameObject* shown, Platform::Net::NetworkRunner& runner) const;

    bool operator==(const NetworkActionData&) const = default;
};
VANTREL_NET_STRUCT(NetworkActionData, OwnerId, TargetId, SkillId, BuffId)

} // namespace Vantrel::Engine
