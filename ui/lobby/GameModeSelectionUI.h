#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/lobby/GameModeSelectionSlotUI.h"

#include <vector>

namespace Vantrel::UI::Lobby
{

// The game-mode choice: one slot per mode, the slots being the active ones among its children in child
// order when it is created. Each open shows slot i as mode i.
class GameModeSelectionUI final : public Platform::Cloneable<GameModeSelectionUI>, public Core::IBaseUI
{
public:
    GameModeSelectionUI() = default;
    GameModeSelectionUI(const GameModeSelectionUI& other);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void BackButtonOnClick();
    const std::vector<Platform::Ref<GameModeSelectionSlotUI>>& Slots() const { return _slotUis; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Button> _btnBack;
    VANTREL_FIELD(GameModeSelectionUI, _btnBack);

    std::vector<Platform::Ref<GameModeSelectionSlotUI>> _slotUis;
    Platform::UIEvent<>::ListenerId _backListener{};
};

} // namespace Vantrel::UI::Lobby
