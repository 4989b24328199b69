#pragma once

#include "levelobjects/build/LevelObject.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Marks a tile asset; its footprint is the level object's.
class TileBlock final : public Platform::Cloneable<TileBlock, LevelObject>
{
};

} // namespace Vantrel::Engine::UserLevelEditor
