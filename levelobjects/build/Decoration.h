#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The footprint in cells of a decoration asset (the match builder takes the theme entry's footprint).
class Decoration final : public Platform::Cloneable<Decoration, Platform::Component>
{
public:
    const Platform::Vector2Int& Size() const { return _size; }

private:
    Platform::Vector2Int _size = Platform::Vector2Int(1, 1);
    VANTREL_FIELD_NAMED(Decoration, _size, "size");
};

} // namespace Vantrel::Engine::UserLevelEditor
