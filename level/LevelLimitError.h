#pragma once

#include "level/UserLevelFormatError.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A level that reads but holds more, or other values, than the game builds and plays (LevelLimits). The
// message names the record, the member and the value ("ProjectileShooterSaves[3] (UserProjectileShooterSave):
// Duration is NaN, not a finite number"), or the total and its count.
class LevelLimitError : public UserLevelFormatError
{
public:
    using UserLevelFormatError::UserLevelFormatError;
};

} // namespace Vantrel::Engine::UserLevelEditor
