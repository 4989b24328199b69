#pragma once

#include "levelobjects/area/WirePointDirection.h"

namespace Vantrel::Engine::LevelObjects
{

// The older record of a wire point placed by a level asset: only its direction.
struct WirePointSave
{
    WirePointDirection Direction = WirePointDirection::Right;
};

} // namespace Vantrel::Engine::LevelObjects
