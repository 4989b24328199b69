#pragma once

#include <optional>
#include <string>

namespace Vantrel::Engine
{

// The sign-in manager as the session code needs it. It starts signing in on its own once the cloud
// services are ready. The manager registers itself as the process's one instance.
class IAuthManager
{
public:
    virtual ~IAuthManager() = default;

    // The matchmaking form of the user id: the identity's user id, ":", the device's unique id.
    virtual std::string Uid() const = 0;
    // Whether a user is signed in now.
    virtual bool HasSignedInUser() const = 0;
    // The signed-in identity's user id (the part of Uid before the colon); none while nobody is signed in.
    virtual std::optional<std::string> UserId() const
    {
        if (!HasSignedInUser())
        {
            return std::nullopt;
        }
        const std::string uid = Uid();
        return uid.substr(0, uid.find(':'));
    }

    static IAuthManager* Instance() { return Slot(); }
    static void SetInstance(IAuthManager* manager) { Slot() = manager; }

private:
    static IAuthManager*& Slot()
    {
        static IAuthManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
