#pragma once

#include "definition/common.pb.h"
#include "match/core/backend/UserData.h"

#include <memory>

namespace Vantrel::Engine
{

// The account model out of the backend's account state.
struct UserStateExtensions
{
    // A new account built from the state. Throws UserStateConversionError, naming the field, when the state
    // lacks its profile, a required date, or carries an id that is not a decimal 32-bit integer; daily or
    // pass missions that are missing or incomplete leave their slots from there on empty, with an error log.
    static std::shared_ptr<Engine::UserData> GetUserData(const commons::UserState& state);
};

} // namespace Vantrel::Engine
