/*
 * Keeps a preview of the season's showcased skin in step with the screen stack. An event that
 * finds BattlePassUI on top while this object is active leads to ShowAdvertiseReward; otherwise
 * the model is hidden. Showing finds the skin by its remembered ids or, failing that, through
 * TryGetSkinData, and UpdatePreviewModel then replaces the model. Events are received from Awake
 * until OnDestroy, which also releases the model.
 */
#include "ui/rewards/BattlePassAdvertiseReward.h"

#include "data/tables/BattlePassData.h"
#include "data/tables/BattlePassSeasonRange.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/RewardData.h"
#include "framework/debug/DebugPrint.h"
#include "platform/toolkit/EventBus.h"
#include "ui/UIModelInstance.h"
#include "ui/rewards/BattlePassUI.h"

#include <typeindex>

namespace Vantrel::UI::Lobby::BattlePass
{

void BattlePassAdvertiseReward::Awake()
{
    // The check keeps a second Awake from registering the same listener again.
    if (!IsListening())
    {
        Platform::EventBus::Register<Engine::UIDepthChangeEvent>(*this);
    }
}

void BattlePassAdvertiseReward::OnDestroy()
{
    if (IsListening())
    {
        Platform::EventBus::Unregister<Engine::UIDepthChangeEvent>(*this);
    }
    UIModelInstance::Release(_previewModel.Get());
    _previewModel = {};
}

void BattlePassAdvertiseReward::OnEvent(const Engine::UIDepthChangeEvent& event)
{
    // A missing current screen counts as the window not being on top, so the model is hidden.
    const bool windowOnTop =
        event.CurrentUI != nullptr && event.CurrentUI->ClassIndex() == std::type_index(typeid(BattlePassUI));
    if (windowOnTop && gameObject().ActiveInHierarchy())
    {
        ShowAdvertiseReward();
    }
    else
    {
        HideAdvertiseReward();
    }
}

void BattlePassAdvertiseReward::ShowAdvertiseReward()
{
    const Engine::Data::CharacterSkinData* skin = nullptr;
    if (_targetSkinData)
    {
        // Only the two ids are remembered, in the order skin id then runner id, which this lookup
        // relies on. No row pointer is kept from one call to the next, so a reloaded table is read
        // afresh.
        skin = Engine::Data::DataManager::Instance().GetSkin(_targetSkinData->first, _targetSkinData->second);
    }
    if (skin == nullptr)
    {
        // The ids were never found or no longer resolve, so they are forgotten and the season is
        // searched again.
        _targetSkinData.reset();
        if (!TryGetSkinData(skin))
        {
            return;
        }
        _targetSkinData.emplace(skin->ID, skin->HeroId);
    }
    UpdatePreviewModel(*skin);
}

void BattlePassAdvertiseReward::HideAdvertiseReward()
{
    Platform::Transform* parent = _previewModelParent.Get();
    // Children of the parent count too: with no model held but one child present, the method still
    // goes on and hides the parent. It stops early only when both are empty.
    const bool parentHoldsSomething = parent != nullptr && parent->ChildCount() > 0;
    if (_previewModel.Get() == nullptr && !parentHoldsSomething)
    {
        return;
    }
    UIModelInstance::Release(_previewModel.Get());
    _previewModel = {};
    if (UI::SkinPreviewRotator* rotator = _previewRotator.Get())
    {
        // The rotator is told to let go as well, or it would keep turning a model that was just
        // released.
        rotator->ApplyModel(nullptr);
    }
    if (parent != nullptr)
    {
        parent->gameObject().SetActive(false);
    }
}

bool BattlePassAdvertiseReward::TryGetSkinData(const Engine::Data::CharacterSkinData*& skin)
{
    skin = nullptr;
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    const Engine::Data::BattlePassData* showcased = nullptr;
    for (const Engine::Data::BattlePassData& row : data.GetBattlePassDataCurrentSeasons())
    {
        // The first flagged row wins: with the third and seventh rows flagged, the third is used.
        if (row.IsAdvertiseReward)
        {
            showcased = &row;
            break;
        }
    }
    if (showcased == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "Can't find BattlePass Advertise Reward of current season");
        return false;
    }
    // Each lookup passes a null on to the next, so the single content check below covers an empty
    // reward list, an unknown reward and an unknown content.
    const auto* rewardRow =
        showcased->RewardIds.empty() ? nullptr : data.RewardData().Find(showcased->RewardIds.front());
    const Engine::Data::RewardData* reward = rewardRow != nullptr ? rewardRow->get() : nullptr;
    const auto* contentRow = reward != nullptr ? data.ContentData().Find(reward->ContentId) : nullptr;
    const Engine::Data::ContentDetailData* content = contentRow != nullptr ? contentRow->get() : nullptr;
    if (content == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag,
                                     "Can't find Reward Data or Content Data of BattlePass Advertise Reward");
        return false;
    }
    if (content->ContentType != Engine::Data::ContentType::RunnerSkin)
    {
        Core::DebugPrint::LogWarning(kLogTag, "Not expected reward type. expected Runner Skin, but got " +
                                                  Engine::Data::EnumToString(content->ContentType));
        return false;
    }
    // The skins are grouped by runner and the content gives only the skin's id, so the groups are
    // searched one by one until an id matches; null groups and entries are skipped.
    for (const auto& [heroId, skins] : data.CharacterSkinData())
    {
        if (skins == nullptr)
        {
            continue;
        }
        for (const auto& candidate : *skins)
        {
            if (candidate != nullptr && candidate->ID == content->ID)
            {
                skin = candidate.get();
                return true;
            }
        }
    }
    return false;
}

void BattlePassAdvertiseReward::UpdatePreviewModel(const Engine::Data::CharacterSkinData& skin)
{
    // Hiding comes first because it may switch the parent off; activating the parent before it
    // would leave the new model invisible.
    HideAdvertiseReward();
    Platform::Transform* parent = _previewModelParent.Get();
    if (parent != nullptr)
    {
        parent->gameObject().SetActive(true);
    }
    Platform::GameObject* model = UIModelInstance::Instantiate(skin.LobbyAssetPath, parent, kLogTag);
    _previewModel = Platform::Ref<Platform::GameObject>(model);
    if (UI::SkinPreviewRotator* rotator = _previewRotator.Get())
    {
        rotator->ApplyModel(model);
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
