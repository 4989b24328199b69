#pragma once

#include "match/core/backend/IAuthManager.h"

#include <string>

namespace Vantrel::App
{

// The signed-in identity until the sign-in service comes: the user id a joined match knows the player by.
// It is the process's authentication manager while it lives.
class LocalSignIn final : public Engine::IAuthManager
{
public:
    explicit LocalSignIn(std::string uid) : _uid(std::move(uid)) { Engine::IAuthManager::SetInstance(this); }
    ~LocalSignIn() override
    {
        if (Engine::IAuthManager::Instance() == this)
        {
            Engine::IAuthManager::SetInstance(nullptr);
        }
    }
    LocalSignIn(const LocalSignIn&) = delete;
    LocalSignIn& operator=(const LocalSignIn&) = delete;

    std::string Uid() const override { return _uid; }
    bool HasSignedInUser() const override { return true; }

private:
    std::string _uid;
};

} // namespace Vantrel::App
