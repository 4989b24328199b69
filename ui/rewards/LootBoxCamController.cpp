/*
 * Loads the loot-box model on first use, then shows and hides it together with its virtual camera.
 * ActivateLootBoxCamera awaits LoadModel when no instance is held, DeactivateLootBoxCamera only
 * hides what is loaded so the next activation can reuse it, and OnDestroy gives the instance back.
 * The loading flag makes overlapping activations share one load.
 */
#include "ui/rewards/LootBoxCamController.h"

#include "framework/debug/DebugPrint.h"
#include "framework/display/IVirtualCamera.h"
#include "platform/async/Waits.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Object.h"

#include <exception>

namespace Vantrel::UI::Rewards
{

Platform::Task<LootBoxModelController*> LootBoxCamController::ActivateLootBoxCamera()
{
    // The component can be destroyed while the coroutine is suspended, so this reference is tested
    // after the wait before any member is touched.
    const Platform::Ref<LootBoxCamController> self(this);
    if (_lootBoxInstance.Get() == nullptr)
    {
        Platform::Task<LootBoxModelController*> loading = LoadModel();
        (void)co_await loading;
        if (self.Get() == nullptr)
        {
            co_return nullptr;
        }
    }
    // Read again from the field, which both the loading call and one that waited for it leave up
    // to date; null here means that the load failed.
    LootBoxModelController* model = _lootBoxInstance.Get();
    if (model == nullptr)
    {
        co_return nullptr;
    }
    model->gameObject().SetActive(true);
    if (Platform::GameObject* camera = _lootBoxVirtualCamera.Get())
    {
        // The view cuts to the box instead of sweeping across the lobby to it.
        if (auto* placing = camera->GetComponent<Core::IVirtualCamera>())
        {
            placing->InvalidatePreviousState();
        }
        camera->SetActive(true);
    }
    co_return model;
}

Platform::Task<LootBoxModelController*> LootBoxCamController::LoadModel()
{
    const Platform::Ref<LootBoxCamController> self(this);
    if (_loading)
    {
        // A second opening while the first one's model is on its way takes that model.
        Platform::Task<void> loaded =
            Platform::WaitUntil([self] { return self.Get() == nullptr || !self->_loading; });
        co_await loaded;
        co_return self.Get() != nullptr ? self->_lootBoxInstance.Get() : nullptr;
    }
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    Platform::Transform* space = _lootboxCamSpace.Get();
    if (content == nullptr || space == nullptr || _lootBoxModelAsset.empty())
    {
        Core::DebugPrint::LogError(kLogTag, "the loot-box model has no asset or no place to stand");
        co_return nullptr;
    }
    // Set only after the checks above, whose early return would otherwise leave it on and keep
    // later callers waiting.
    _loading = true;
    Platform::GameObject* made = nullptr;
    try
    {
        auto handle = content->InstantiateAsync(Platform::Content::ContentKey(_lootBoxModelAsset), space);
        Platform::Task<Platform::Ref<Platform::GameObject>> instantiation = handle.GetTask();
        made = (co_await instantiation).Get();
    }
    catch (const std::exception& error)
    {
        // A failed load is logged and not rethrown, so execution reaches the line that clears
        // _loading, and a later activation can try again.
        Core::DebugPrint::LogError(kLogTag, std::string("the loot-box model did not load: ") + error.what());
    }
    if (self.Get() == nullptr)
    {
        co_return nullptr;
    }
    _loading = false;
    LootBoxModelController* model = made != nullptr ? made->GetComponent<LootBoxModelController>() : nullptr;
    // An object without the expected controller is of no use here, so it is destroyed and the
    // stored reference becomes empty.
    if (made != nullptr && model == nullptr)
    {
        Core::DebugPrint::LogError(kLogTag, _lootBoxModelAsset + " has no LootBoxModelController");
        Platform::Object::Destroy(made);
    }
    _lootBoxInstance = Platform::Ref<LootBoxModelController>(model);
    co_return model;
}

void LootBoxCamController::DeactivateLootBoxCamera()
{
    if (Platform::GameObject* camera = _lootBoxVirtualCamera.Get())
    {
        camera->SetActive(false);
    }
    if (LootBoxModelController* model = _lootBoxInstance.Get())
    {
        model->gameObject().SetActive(false);
    }
}

void LootBoxCamController::OnDestroy()
{
    // The pointer is taken before the field is emptied, since it is still needed for the release
    // below.
    LootBoxModelController* model = _lootBoxInstance.Get();
    _lootBoxInstance = {};
    if (model == nullptr)
    {
        return;
    }
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    // The content system gets the first chance to release the instance it made; direct destruction
    // is the fallback when there is no such system or it reports failure.
    if (content == nullptr || !content->ReleaseInstance(&model->gameObject()))
    {
        Platform::Object::Destroy(&model->gameObject());
    }
}

} // namespace Vantrel::UI::Rewards
