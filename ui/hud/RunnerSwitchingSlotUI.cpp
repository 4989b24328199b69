/*
 * Shows one offered runner and turns the presses on it into events and requests. The screen fills
 * the slot through UpdateRunner, which also stores the player that a later reroll is sent to.
 * Turning the toggle on or off is announced as a RunnerSwitchingEvent carrying the selection, so
 * the slot holds no pointer to its screen. A ResetRunner event for this peer then decides whether
 * the reroll button can be pressed again.
 */
#include "ui/hud/RunnerSwitchingSlotUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "session/players/Player.h"

namespace Vantrel::UI
{

// The copy takes the widgets and the slot index but no player, so its reroll sends nothing until
// UpdateRunner has run.
RunnerSwitchingSlotUI::RunnerSwitchingSlotUI(const RunnerSwitchingSlotUI& other)
    : Cloneable(other), EventListener<RunnerSwitchingEvent>(other), _imgRunnerIcon(other._imgRunnerIcon),
      _txtRunnerLevel(other._txtRunnerLevel), _toggleRunner(other._toggleRunner), _btnReset(other._btnReset),
      _objBattlePass(other._objBattlePass), _slotIdx(other._slotIdx)
{
}

void RunnerSwitchingSlotUI::Awake()
{
    _peer.Take();
    if (Platform::Toggle* toggle = _toggleRunner.Get())
    {
        // These listeners last from Awake to OnDestroy, unlike the event registration, which
        // follows enabling and disabling.
        toggle->OnValueChanged().AddListener([this](bool on) { OnToggleRunner(on); });
    }
    if (Platform::Button* reset = _btnReset.Get())
    {
        reset->OnClick().AddListener([this] { OnClickReset(); });
    }
}

void RunnerSwitchingSlotUI::OnDestroy()
{
    if (Platform::Toggle* toggle = _toggleRunner.Get())
    {
        toggle->OnValueChanged().RemoveAllListeners();
    }
    if (Platform::Button* reset = _btnReset.Get())
    {
        reset->OnClick().RemoveAllListeners();
    }
}

void RunnerSwitchingSlotUI::OnEnable()
{
    Platform::EventBus::Register<RunnerSwitchingEvent>(*this);
}

void RunnerSwitchingSlotUI::OnDisable()
{
    Platform::EventBus::Unregister<RunnerSwitchingEvent>(*this);
    if (Platform::Toggle* toggle = _toggleRunner.Get())
    {
        // A slot that gets hidden must not stay selected; this goes through OnToggleRunner, which
        // tells the screen.
        toggle->SetIsOn(false);
    }
}

void RunnerSwitchingSlotUI::UpdateRunner(Engine::Player* player, std::int32_t heroId, std::int32_t skinId,
                                         std::int32_t runnerLevel)
{
    // May be null; the portrait and level are still drawn then, and OnClickReset sends no request.
    _player = Platform::Ref<Engine::Player>(player);
    const Engine::Data::CharacterSkinData* skin =
        Engine::Data::DataManager::HasInstance()
            ? Engine::Data::DataManager::Instance().GetSkin(skinId, heroId)
            : nullptr;
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    const auto portrait =
        skin != nullptr && atlases != nullptr ? atlases->GetSprite(skin->PortraitPath) : nullptr;
    // Covers a missing data manager, an unknown skin, a missing atlas manager and an unknown
    // sprite alike. The icon then keeps its former picture, while the level and the toggle are
    // still updated.
    if (!portrait)
    {
        Core::DebugPrint::LogError(
            LogTag, Tools::CompositeFormat::Format("Can't find skin portrait, id : {0}", skinId));
    }
    else if (Platform::Image* icon = _imgRunnerIcon.Get())
    {
        icon->SetSprite(portrait);
    }
    if (Platform::Text* level = _txtRunnerLevel.Get())
    {
        level->SetText(Tools::CompositeFormat::Format("Lv.{0}", runnerLevel));
    }
    // The new runner has not been chosen by the player, so the choice made for the former one is
    // dropped.
    if (Platform::Toggle* toggle = _toggleRunner.Get())
    {
        toggle->SetIsOn(false);
    }
}

// The marker is the opposite of the other widgets: with the pass it is hidden, while the level and
// reroll button are shown and the toggle can be pressed.
void RunnerSwitchingSlotUI::SetBattlePassSlot(bool hasBattlePass)
{
    if (Platform::GameObject* marker = _objBattlePass.Get())
    {
        marker->SetActive(!hasBattlePass);
    }
    if (Platform::Text* level = _txtRunnerLevel.Get())
    {
        level->gameObject().SetActive(hasBattlePass);
    }
    if (Platform::Button* reset = _btnReset.Get())
    {
        reset->gameObject().SetActive(hasBattlePass);
    }
    if (Platform::Toggle* toggle = _toggleRunner.Get())
    {
        toggle->SetInteractable(hasBattlePass);
    }
}

void RunnerSwitchingSlotUI::OnToggleRunner(bool on)
{
    if (on)
    {
        // Selecting names the slot; unselecting below sends no index, and the screen then looks at
        // the toggle group instead.
        RunnerSwitchingEvent::Trigger(RunnerSwitchingEvent::E::SelectRunner, _slotIdx);
    }
    else
    {
        RunnerSwitchingEvent::Trigger(RunnerSwitchingEvent::E::UnSelectRunner);
    }
}

void RunnerSwitchingSlotUI::OnClickReset()
{
    // Disabled before the request goes out, so that a second press cannot send another one while
    // the first is under way.
    if (Platform::Button* reset = _btnReset.Get())
    {
        reset->SetInteractable(false);
    }
    // Drops the selection before the request, so that the runner about to be replaced cannot be
    // confirmed in the meantime.
    if (Platform::Toggle* toggle = _toggleRunner.Get())
    {
        toggle->SetIsOn(false);
    }
    // A slot filled for a local player that is not a player record has nobody to ask.
    if (Engine::Player* player = _player.Get())
    {
        player->RPC_ResetRunnerSwitchingSlot(_slotIdx);
    }
}

void RunnerSwitchingSlotUI::OnEvent(const RunnerSwitchingEvent& e)
{
    if (!_peer.Accepts(e.Source) || e.EventType != RunnerSwitchingEvent::E::ResetRunner)
    {
        return;
    }
    Platform::Button* reset = _btnReset.Get();
    // A hidden button is left untouched. For a visible one, a missing player counts as having no
    // rerolls left.
    if (reset != nullptr && reset->gameObject().ActiveInHierarchy())
    {
        const Engine::Player* player = _player.Get();
        reset->SetInteractable(player != nullptr && player->RunnerSwitchingResetCount.Get() > 0);
    }
}

} // namespace Vantrel::UI
