#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The footprint in cells of a tile, wire or climb asset; the level builder centres a copy by half of it.
class LevelObject : public Platform::Cloneable<LevelObject, Platform::Component>
{
public:
    const Platform::Vector2Int& Size() const { return _size; }
    void SetSize(const Platform::Vector2Int& size) { _size = size; }

private:
    Platform::Vector2Int _size = Platform::Vector2Int(1, 1);
    VANTREL_FIELD_NAMED(LevelObject, _size, "size");
};

} // namespace Vantrel::Engine::UserLevelEditor
