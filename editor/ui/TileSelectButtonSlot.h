#pragma once

#include "editor/grid/TileType.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::Engine::UserLevelEditor
{

class UserLevelEditorUI;

// One button of the block palette, for its tile kind: it shows the kind's localised name (empty when the
// kind has none) and a press chooses the kind in the block tool.
class TileSelectButtonSlot final : public Platform::Cloneable<TileSelectButtonSlot>
{
public:
    TileSelectButtonSlot() = default;
    TileSelectButtonSlot(const TileSelectButtonSlot& other);

    void OnButtonClicked();
    TileType Type() const { return _tileType; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TileType _tileType = TileType::Block;
    VANTREL_FIELD(TileSelectButtonSlot, _tileType);
    Platform::Ref<Platform::Text> _textTileName;
    VANTREL_FIELD(TileSelectButtonSlot, _textTileName);
    Platform::Ref<Platform::Button> _button;
    VANTREL_FIELD(TileSelectButtonSlot, _button);

    bool _wired = false;
    Platform::UIEvent<>::ListenerId _listener{};
};

} // namespace Vantrel::Engine::UserLevelEditor
