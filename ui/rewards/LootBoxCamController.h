#pragma once

#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/SceneSingleton.h"
#include "ui/rewards/LootBoxModelController.h"

#include <string>

namespace Vantrel::UI::Rewards
{

// The place in the lobby's world where the loot boxes are opened: the box model stands in its camera space
// and its virtual camera, while its object is active, places the scene's camera in front of it, so the
// world camera draws the box behind the opening's screen. The model is made from its asset on the first
// opening and kept (hidden) for the next ones; it goes with this object.
class LootBoxCamController final : public Platform::SceneSingleton<LootBoxCamController>
{
public:
    static constexpr const char* kLogTag = "LootBoxCamController";

    // Makes the model on first use, then shows it and takes the view with the loot-box camera; the model's
    // controller, or null when the model cannot be made (nothing is then taken).
    Platform::Task<LootBoxModelController*> ActivateLootBoxCamera();
    // Gives the view back and hides the model (kept for the next opening).
    void DeactivateLootBoxCamera();

    // The address of the model's prefab.
    const std::string& ModelAsset() const { return _lootBoxModelAsset; }
    void SetModelAsset(std::string address) { _lootBoxModelAsset = std::move(address); }
    // The model's controller once made (null before the first opening).
    LootBoxModelController* Model() const { return _lootBoxInstance.Get(); }
    Platform::GameObject* VirtualCamera() const { return _lootBoxVirtualCamera.Get(); }
    Platform::Transform* CamSpace() const { return _lootboxCamSpace.Get(); }

protected:
    void OnDestroy() override;

private:
    Platform::Task<LootBoxModelController*> LoadModel();

    Platform::Ref<Platform::GameObject> _lootBoxVirtualCamera;
    VANTREL_FIELD(LootBoxCamController, _lootBoxVirtualCamera);
    Platform::Ref<Platform::Transform> _lootboxCamSpace;
    VANTREL_FIELD(LootBoxCamController, _lootboxCamSpace);
    std::string _lootBoxModelAsset;
    VANTREL_FIELD(LootBoxCamController, _lootBoxModelAsset);
    Platform::Ref<LootBoxModelController> _lootBoxInstance;
    bool _loading = false;
};

} // namespace Vantrel::UI::Rewards
