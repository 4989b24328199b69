#pragma once

#include "levelobjects/build/LevelObject.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Marks a climb asset; its footprint is the level object's.
class JumpArea final : public Platform::Cloneable<JumpArea, LevelObject>
{
};

} // namespace Vantrel::Engine::UserLevelEditor
