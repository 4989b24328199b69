/*
 * Pools a grid highlight effect ahead of time and shows it when the command runs. Load finds the
 * effect's row by id, instantiates the content at its path and hands the copy to MakePool, which
 * files it under that path. Execute looks up the same row and asks PoolManager for a copy by the
 * same path, so it shows nothing unless the pool has been made by then. The load is asynchronous
 * and Execute does not wait for it.
 */
#include "tutorial/ingame/HighlightGridCommand.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectUIData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "hero/VTHeroController.h"
#include "match/core/session/pools/PoolManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "skills/effects/EffectPoolManager.h"
#include "tutorial/ingame/InGameLocalPlayer.h"
#include "ui/hud/EffectUIObject.h"
#include "ui/hud/HighlightGridEffectUI.h"

namespace Vantrel::Engine::Tutorial::InGame
{

namespace
{

// The table keeps the row; callers get a borrowed pointer, or null for an unknown id.
const Data::EffectUIData* FindScreenEffect(int id)
{
    const auto* found = Data::DataManager::Instance().EffectUIData().Find(id);
    return found != nullptr ? found->get() : nullptr;
}

} // namespace

void HighlightGridCommand::MakePool(const std::string& effectPath, Platform::GameObject* effectReference)
{
    if (effectReference == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "effectReference is null : " + effectPath);
        return;
    }
    // The EffectUIObject component decides which of the two pool managers takes the copy.
    if (effectReference->GetComponent<UI::EffectUIObject>() != nullptr)
    {
        effectReference->SetActive(false);
        Core::UIManager* screens = Core::UIManager::Current();
        // With no screen manager or no centre layer the pool is still made, with a null layer.
        Platform::GameObject* layer = screens != nullptr && screens->HasUILayer(Core::UILayerType::Center)
                                          ? &screens->GetUILayer(Core::UILayerType::Center).gameObject()
                                          : nullptr;
        PoolManager::Instance().MakePool(effectPath, layer, *effectReference, kPoolSize);
        return;
    }
    EffectPoolManager::Instance().MakePool(effectPath, effectReference, kPoolSize);
}

Platform::Task<void> HighlightGridCommand::Load(Platform::CancellationToken token)
{
    const Data::EffectUIData* effect = FindScreenEffect(_uiEffectId);
    if (effect == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag,
                                     "Can't find UI Effect with Id : " + std::to_string(_uiEffectId));
        co_return;
    }
    // A copy of the path, so the code after the wait does not depend on the row.
    const std::string path = effect->Path;
    if (PoolManager::Instance().Exist(path))
    {
        Core::DebugPrint::LogWarning(kLogTag, "UI Effect '" + path +
                                                  "' loaded already : " + std::to_string(_uiEffectId));
        co_return;
    }
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    if (content == nullptr)
    {
        // Without a content system there is nothing to load; the null copy makes MakePool log the
        // path and return.
        MakePool(path, nullptr);
        co_return;
    }
    auto handle = content->InstantiateAsync(Platform::Content::ContentKey(path));
    try
    {
        Platform::Task<void> instantiated = Platform::WaitUntil([handle] { return handle.IsDone(); }, token);
        co_await instantiated;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // A second preload may have pooled the effect while this copy loaded.
    if (PoolManager::Instance().Exist(path))
    {
        // The pool made first stays; this copy was never handed to it, so it is destroyed here.
        if (Platform::GameObject* extra = handle.Result().Get())
        {
            Platform::Object::Destroy(*extra);
        }
        co_return;
    }
    // A load that ended without an object passes null, which MakePool logs.
    MakePool(path, handle.Result().Get());
}

void HighlightGridCommand::Execute()
{
    TutorialCommand::Execute();
    const Data::EffectUIData* effect = FindScreenEffect(_uiEffectId);
    VTHeroController* hero = InGameLocalPlayer::Hero();
    if (effect == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag,
                                     "Can't find UI Effect with Id : " + std::to_string(_uiEffectId));
    }
    else if (hero == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "Can't find local player's hero controller.");
    }
    else
    {
        const Platform::Vector3 source = hero->transform().Position();
        // Without a target the highlight goes to the runner's own position.
        const Platform::Vector3 place = _target != nullptr ? _target->GetTargetPosition(source) : source;
        Platform::GameObject* copy = PoolManager::Instance().Get(effect->Path);
        UI::HighlightGridEffectUI* grid =
            copy != nullptr ? copy->GetComponent<UI::HighlightGridEffectUI>() : nullptr;
        // No pooled copy and a copy without the grid component both end as a null grid, and so in
        // the same warning.
        if (grid == nullptr)
        {
            Core::DebugPrint::LogWarning(kLogTag, "no pooled grid highlight at '" + effect->Path + "'");
        }
        else
        {
            grid->SetEffectUIData(effect);
            grid->HighlightAtPosition(_gridSize, place);
        }
    }
    // Reached after the warnings too, so a missing effect or runner does not hold up the scenario.
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
