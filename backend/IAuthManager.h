#pragma once

#include <string>

namespace Vantrel::Engine
{

// The signed-in identity, as the session code needs it. The sign-in manager registers itself as the
// process's one instance.
class IAuthManager
{
public:
    virtual ~IAuthManager() = default;

    // The matchmaking form of the user id: the identity's user id, ":", the device's unique id.
    virtual std::string Uid() const = 0;
    // Whether a user is signed in now.
    virtual bool HasSignedInUser() const = 0;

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
