#pragma once

#include "platform/async/Task.h"

#include <string>

namespace Vantrel::UI::Lobby
{

// The backend calls of the nickname entry: sending the new name, and refreshing the account afterwards.
class INicknameBackend
{
public:
    virtual ~INicknameBackend() = default;

    virtual Platform::Task<void> UpdateNickname(std::string nickname) = 0;
    // Replaces the local account with the backend's and refreshes the screens.
    virtual Platform::Task<void> Sync() = 0;
};

} // namespace Vantrel::UI::Lobby
