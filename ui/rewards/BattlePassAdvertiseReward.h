#pragma once

#include "framework/ui/UIDepthChangeEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/EventListener.h"
#include "ui/shop/SkinPreviewRotator.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Vantrel::Engine::Data
{
struct CharacterSkinData;
}

namespace Vantrel::UI::Lobby::BattlePass
{

// The season's showcased reward beside the battle-pass track: the lobby model of the runner skin flagged as
// the current season's showcase, turned by dragging. It is made afresh at every refresh of the track page,
// and only while the battle-pass window is the top screen: a screen opened over the window takes it away
// and the window coming back on top brings it back. A season without a showcased skin shows nothing (and
// warns on each attempt).
class BattlePassAdvertiseReward final : public Platform::Behaviour,
                                        public Platform::EventListener<Engine::UIDepthChangeEvent>
{
public:
    static constexpr const char* kLogTag = "BattlePassAdvertiseReward";

    void ShowAdvertiseReward();
    // Takes the model away and hides its parent; nothing when no model is shown.
    void HideAdvertiseReward();
    // The current season's showcased skin: its first showcased row's first reward, when that is a runner
    // skin the skin table holds.
    static bool TryGetSkinData(const Engine::Data::CharacterSkinData*& skin);
    void UpdatePreviewModel(const Engine::Data::CharacterSkinData& skin);

    Platform::GameObject* PreviewModel() const { return _previewModel.Get(); }

    void OnEvent(const Engine::UIDepthChangeEvent& event) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<UI::SkinPreviewRotator> _previewRotator;
    VANTREL_FIELD(BattlePassAdvertiseReward, _previewRotator);
    Platform::Ref<Platform::Transform> _previewModelParent;
    VANTREL_FIELD(BattlePassAdvertiseReward, _previewModelParent);

    // The showcased skin once found (its id and its runner's), looked up in the live table when shown.
    std::optional<std::pair<int32_t, int32_t>> _targetSkinData;
    Platform::Ref<Platform::GameObject> _previewModel;
};

} // namespace Vantrel::UI::Lobby::BattlePass
