#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui/lobby/ISocialPlatformsHolder.h"

#include <vector>

namespace Vantrel::UI
{

// The places of the lobby room where the other players of a lobby session stand, in team order. The first
// one awake is the scene's holder; a second one destroys its own object.
class SocialPlatformsHolder final : public Platform::Behaviour, public Lobby::ISocialPlatformsHolder
{
public:
    // The place of a team order clamped into the places (null without places).
    Platform::Transform* GetSocialPlatform(int order) override;

    void SetSocialPlatforms(std::vector<Platform::Ref<Platform::Transform>> platforms)
    {
        _socialPlatforms = std::move(platforms);
    }
    VANTREL_SETTER_FIELD(SocialPlatformsHolder, "socialPlatforms", SetSocialPlatforms);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Platform::Ref<Platform::Transform>> _socialPlatforms;
};

} // namespace Vantrel::UI
