/*
 * Shows one skin of a runner in the skins list and acts on a tap. LookOf and ActionOf work out
 * appearance and tap result from the account on each call, so the row caches neither. ChangeData
 * carries out the action: equip, refuse, preview, or ask to buy the runner first. Equipping and
 * buying a runner end in a RunnerUIEvent, which rows receive through OnEvent to redraw themselves.
 */
#include "ui/shop/SkinSlotUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "ui/CommonDialogUI.h"
#include "ui/shop/RunnerAccount.h"
#include "ui/shop/RunnerShopGate.h"

#include <stdexcept>

namespace Vantrel::UI
{

namespace
{
constexpr const char* kSkinSlotLogTag = "SkinSlotUI";

const Engine::Data::HeroData* Hero(std::int32_t heroId)
{
    return Engine::Data::DataManager::HasInstance() ? Engine::Data::DataManager::Instance().GetHero(heroId)
                                                    : nullptr;
}

void Show(const Platform::Ref<Platform::GameObject>& object, bool shown)
{
    // Leaves an object alone that is already in the wanted state, since rows are redrawn often.
    if (Platform::GameObject* target = object.Get(); target != nullptr && target->ActiveSelf() != shown)
    {
        target->SetActive(shown);
    }
}

} // namespace

SkinSlotUI::Look SkinSlotUI::LookOf(std::int32_t heroId, std::int32_t skinId)
{
    Look look;
    look.RunnerOwned = RunnerAccount::Owned(heroId) != nullptr;
    const Engine::Data::HeroData* hero = Hero(heroId);
    // A runner's default skin counts as owned for the look even when the account does not list it.
    look.SkinOwned =
        RunnerAccount::HasSkin(heroId, skinId) || (hero != nullptr && hero->DefaultSkin == skinId);
    look.Equipped = RunnerAccount::EquippedSkin(heroId) == skinId;
    return look;
}

SkinSlotUI::Action SkinSlotUI::ActionOf(std::int32_t heroId, std::int32_t skinId, bool inLobbySession)
{
    const bool runnerOwned = RunnerAccount::Owned(heroId) != nullptr;
    // Equipping needs both the runner and the skin, and it is tested before the lobby session, so
    // owned skins can still be changed during one. A skin owned for a runner the player lacks
    // leads to AskBuyRunner, or to the refusal while in a session.
    if (runnerOwned && RunnerAccount::HasSkin(heroId, skinId))
    {
        return Action::Equip;
    }
    if (inLobbySession)
    {
        return Action::RefuseInLobbySession;
    }
    return runnerOwned ? Action::PreviewSkin : Action::AskBuyRunner;
}

void SkinSlotUI::Awake()
{
    if (Platform::Toggle* toggle = _skinToggle.Get())
    {
        _toggleListener = toggle->OnValueChanged().AddListener([this](bool isOn) { ChangeData(isOn); });
    }
    // Pairs with the Unregister in OnDestroy; events reach the row from here on, even before it
    // has data, which is why OnEvent checks for null.
    Platform::EventBus::Register<RunnerUIEvent>(*this);
}

void SkinSlotUI::OnDestroy()
{
    if (Platform::Toggle* toggle = _skinToggle.Get())
    {
        toggle->OnValueChanged().RemoveListener(_toggleListener);
    }
    if (Platform::EventBus::IsRegistered<RunnerUIEvent>(*this))
    {
        Platform::EventBus::Unregister<RunnerUIEvent>(*this);
    }
}

void SkinSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // The base call comes first because UpdateData reads the new entry back through SlotData().
    VTScrollSlotUIBase::ApplyData(data);
    UpdateData();
}

void SkinSlotUI::UpdateData()
{
    const CharacterSkinSlotData* skin = SlotData().get();
    if (skin == nullptr)
    {
        return;
    }
    const Look look = LookOf(skin->HeroId(), skin->Id());
    if (Platform::Image* image = _skinImage.Get())
    {
        const Engine::Data::CharacterSkinData* row =
            Engine::Data::DataManager::HasInstance()
                ? Engine::Data::DataManager::Instance().GetSkin(skin->Id(), skin->HeroId())
                : nullptr;
        std::shared_ptr<Platform::Sprite> sprite =
            row != nullptr ? Core::AtlasManager::Instance().GetSprite(row->RunnerBgPath) : nullptr;
        // A missing table row and a missing sprite end here alike. The null sprite is still set
        // below, so a reused row does not keep the portrait of the skin it showed before.
        if (sprite == nullptr)
        {
            Core::DebugPrint::LogError(kSkinSlotLogTag,
                                       "Can't find skin portrait, id : " + std::to_string(skin->Id()));
        }
        image->SetSprite(std::move(sprite));
        image->SetColor(look.Tinted() ? _skinColor : Platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    Show(_skinSelect, look.Marked());
    Show(_skinName, look.Marked());
}

void SkinSlotUI::ChangeData(bool isToggle)
{
    (void)isToggle;
    const std::shared_ptr<CharacterSkinSlotData> skin = SlotData();
    if (skin == nullptr)
    {
        return;
    }
    const std::int32_t heroId = skin->HeroId();
    const std::int32_t skinId = skin->Id();
    // The toggle's value is ignored: switching on and switching off both count as a tap, and the
    // account decides what happens.
    switch (ActionOf(heroId, skinId, RunnerShopGate::InLobbySession()))
    {
    case Action::Equip:
        SelectSkin().Forget();
        break;
    case Action::RefuseInLobbySession:
        RunnerShopGate::RefuseInLobbySession();
        break;
    case Action::PreviewSkin:
    {
        // The purchase may finish long after the tap, so the callback holds a reference it
        // resolves again instead of a bare this. UpdateData then draws whatever skin the row holds
        // at that moment.
        const Platform::Ref<SkinSlotUI> self(this);
        RunnerShopGate::OpenSkinPreview(skinId,
                                        [self]
                                        {
                                            if (SkinSlotUI* row = self.Get())
                                            {
                                                row->UpdateData();
                                            }
                                        });
        break;
    }
    case Action::AskBuyRunner:
        AskBuyRunner(heroId);
        break;
    }
}

void SkinSlotUI::AskBuyRunner(std::int32_t heroId)
{
    const Engine::Data::HeroData* hero = Hero(heroId);
    if (hero == nullptr)
    {
        Core::DebugPrint::LogError(kSkinSlotLogTag, "no hero row for hero id " + std::to_string(heroId));
        return;
    }
    // The preview opens on the runner's default skin, not the tapped one: tapping skin 12 of a
    // runner whose default is 10 offers skin 10. The id is copied so that the callbacks do not
    // depend on the hero row.
    const std::int32_t defaultSkin = hero->DefaultSkin;
    const std::string question = Tools::CompositeFormat::Format(
        Engine::Data::LocalizationManager::Instance().Get(kAskBuyingRunnerKey), hero->FullName());
    const Platform::Ref<SkinSlotUI> self(this);
    CommonDialogUI::Open(
        question,
        [self, heroId, defaultSkin]
        {
            RunnerShopGate::OpenSkinPreview(defaultSkin,
                                            [self, heroId, defaultSkin]
                                            {
                                                if (SkinSlotUI* row = self.Get())
                                                {
                                                    // The tapped row redraws itself directly, because
                                                    // the event below matches on the default skin's id,
                                                    // which can differ from its own.
                                                    row->UpdateData();
                                                }
                                                // Sent outside the check above, so other rows are
                                                // told about the purchase even when this one is
                                                // gone.
                                                RunnerUIEvent::Trigger(RunnerUIEvent::E::RefreshRunnerSlot,
                                                                       heroId, defaultSkin);
                                            });
        },
        nullptr);
}

Platform::Task<void> SkinSlotUI::SelectSkin()
{
    const CharacterSkinSlotData* skin = SlotData().get();
    if (skin == nullptr)
    {
        return Platform::Task<void>::CompletedTask();
    }
    return RunSelectSkin(skin->HeroId(), skin->Id());
}

// The ids are passed by value and live in the coroutine's frame, so a row that is given another
// skin during the call still equips and announces the one tapped.
Platform::Task<void> SkinSlotUI::RunSelectSkin(std::int32_t heroId, std::int32_t skinId)
{
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        // Thrown inside a coroutine, so it is handed to the task's promise.
        throw std::runtime_error("no frontend client to equip the skin");
    }
    Platform::Task<std::unique_ptr<frontend::SelectHeroResponse>> call =
        client->SelectHero(heroId, skinId, true);
    co_await call;
    // Reached only when the call completes without throwing; a failed request sends no event and
    // the rows keep their marks.
    RunnerUIEvent::Trigger(RunnerUIEvent::E::SelectSkin, heroId, skinId);
}

void SkinSlotUI::OnEvent(const RunnerUIEvent& e)
{
    const CharacterSkinSlotData* skin = SlotData().get();
    if (skin == nullptr)
    {
        return;
    }
    // A refresh concerns the one skin named in the event, while a selection redraws every row of
    // that runner. When skin 31 replaces skin 30, row 31 has to gain the equipped mark and row 30
    // has to lose it.
    if ((e.EventType == RunnerUIEvent::E::RefreshRunnerSlot && skin->Id() == e.SkinId) ||
        (e.EventType == RunnerUIEvent::E::SelectSkin && skin->HeroId() == e.RunnerId))
    {
        UpdateData();
    }
}

} // namespace Vantrel::UI
