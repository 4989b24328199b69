#pragma once

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::UI::Lobby
{

// The platforms of the lobby scene on which the other players of a lobby session stand, one per place in the
// session's team order. The lobby room registers the scene's one instance while it lives.
class ISocialPlatformsHolder
{
public:
    virtual ~ISocialPlatformsHolder() = default;

    // The platform of a team order; orders outside the platforms are clamped to the nearest one. Null when
    // there are no platforms.
    virtual Platform::Transform* GetSocialPlatform(int teamOrder) = 0;

    static ISocialPlatformsHolder* Instance() { return Slot(); }
    static void SetInstance(ISocialPlatformsHolder* holder) { Slot() = holder; }

private:
    static ISocialPlatformsHolder*& Slot()
    {
        static ISocialPlatformsHolder* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI::Lobby
