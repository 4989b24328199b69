#pragma once

#include "levelobjects/build/LevelObject.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Marks a wire asset; its footprint is the level object's.
class WireArea final : public Platform::Cloneable<WireArea, LevelObject>
{
};

} // namespace Vantrel::Engine::UserLevelEditor
