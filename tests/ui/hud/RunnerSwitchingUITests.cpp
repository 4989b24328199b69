// The runner-switching screen of the level scene over real player records (a host and two clients over a
// delayed, lossy loopback): the state authority's offer opens it on the player's own peer only, its slots
// show the offered runners, its rerolls and its switch are the record's calls to the state authority, the
// next round's countdown closes it, and without a player record its buttons do nothing.

#include "tests/session/players/player/PlayerTestSupport.h"
#include "tests/support/match/MatchContent.h"
#include "tests/support/ui/WidgetDriver.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/UIManager.h"
#include "match/core/session/players/RunnerSwitchingEvent.h"
#include "platform/net/RunnerScope.h"
#include "platform/net/TickTimer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "session/scenes/LevelSpawnableSceneBase.h"
#include "ui/hud/RunnerSwitchingUI.h"

#include <memory>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

enum class SwitchingPeer
{
    Client,
    Host,
};

constexpr const char* kSwitching = "RunnerSwitchingUI";

class HudSwitching : public PlayerPeers, public ::testing::WithParamInterface<SwitchingPeer>
{
protected:
    void SetUp() override
    {
        PlayerPeers::SetUp();
        _content = std::make_unique<MatchContent>(VANTREL_CONTENT_DIR, _templates);
        // Every skin's portrait, so a slot shows the sprite its runner's skin names.
        auto atlas = std::make_shared<Platform::SpriteAtlas>("HudSwitchingAtlas");
        auto texture = std::make_shared<Platform::Texture2D>(8, 8);
        for (const auto& [id, hero] : Data::DataManager::Instance().Heroes())
        {
            if (const Data::CharacterSkinData* skin =
                    Data::DataManager::Instance().GetSkin(hero->DefaultSkin, id))
            {
                auto sprite = Platform::Sprite::Create(texture, Platform::Rect(0, 0, 8, 8), {0.5f, 0.5f});
                sprite->SetName(skin->PortraitPath);
                atlas->Add(sprite);
            }
        }
        Core::AtlasManager::Instance().AddCommonAtlas(atlas);
    }
    void TearDown() override
    {
        _hud.reset();
        PlayerPeers::TearDown();
        _content.reset();
    }

    NetworkRunner& Watched() { return GetParam() == SwitchingPeer::Client ? *_clients.front() : *_server; }
    NetworkRunner& Other() { return GetParam() == SwitchingPeer::Client ? *_server : *_clients.front(); }

    // The account's runners as (id, level, its default skin); the current one is the first.
    void UseAccount(const std::string& nickname, std::initializer_list<std::int32_t> heroes)
    {
        std::vector<std::array<std::int32_t, 3>> owned;
        for (std::int32_t id : heroes)
        {
            const Data::HeroData* hero = Data::DataManager::Instance().GetHero(id);
            ASSERT_NE(hero, nullptr) << id;
            owned.push_back({id, id + 10, hero->DefaultSkin});
        }
        _account.account = Account(nickname, *heroes.begin(), owned);
    }

    // The level scene's switching screen, made and placed for the watched peer.
    void LoadScreen()
    {
        Platform::GameObject& root = Platform::GameObject::Create("SwitchingHUD");
        UIObjectAssetData record;
        record.UILayerType = Core::UILayerType::Top;
        record.Reference = Platform::Content::ContentReference("ui/hud/RunnerSwitchingUI");
        {
            const Platform::Net::RunnerScope scope(Watched());
            auto handle = _content->System().InstantiateAsync(record.Reference);
            Platform::GameObject* made = handle.WaitForCompletion().Get();
            ASSERT_NE(made, nullptr);
            LevelSpawnableSceneBase::PlaceUIObject(record, *made);
            made->transform().SetParent(&root.transform(), false);
        }
        _hud =
            std::make_unique<Vantrel::Testing::WidgetDriver>(*_engine, root.transform(), [this] { Step(); });
    }

    UI::RunnerSwitchingUI& Screen() { return _hud->Get<UI::RunnerSwitchingUI>(kSwitching); }
    bool Interactable(const std::string& path)
    {
        return _hud->Get<Platform::Selectable>(std::string(kSwitching) + "/" + path).Interactable();
    }
    bool IsOn(const std::string& slot)
    {
        return _hud->Get<Platform::Toggle>(std::string(kSwitching) + "/Popup/" + slot + "/Toggle").IsOn();
    }
    std::string At(const std::string& path) { return std::string(kSwitching) + "/" + path; }

    static std::string Counter(std::int32_t left, const char* key)
    {
        const std::string* max = Data::DataManager::Instance().GameConfigData().Find(key);
        return Tools::CompositeFormat::Format(UI::RunnerSwitchingUI::ResetCountFormat, left,
                                              max ? std::stoi(*max) : -1);
    }

    // The peer's record, once every copy has the account's current runner.
    Player& SpawnReady(NetworkRunner& peer)
    {
        Player& record = SpawnRecord(peer);
        const std::int32_t current = _account.account.SelectedHeroId();
        EXPECT_TRUE(EveryCopy(record, [current](const Player& p) { return p.HeroID() == current; }));
        return record;
    }
    void SetResets(Player& record, std::int32_t resets)
    {
        record.RunnerSwitchingResetCount = resets;
        EXPECT_TRUE(EveryCopy(record, [resets](const Player& p)
                              { return p.RunnerSwitchingResetCount.Get() == resets; }));
    }

    // The state authority's offer at a round's end, the screen it opens on the watched peer and the offer's
    // arrival there.
    void OfferAndOpen(Player& record)
    {
        record.RPC_ResetRunnerSwitching(false);
        ASSERT_GE(StepUntil([&] { return _hud->Shown(kSwitching); }), 0);
        ASSERT_TRUE(EveryCopy(record,
                              [&](const Player& p)
                              {
                                  for (std::size_t i = 0; i < Player::SwitchingSlots; ++i)
                                  {
                                      if (!(p.SwitchingRunners.Get(i) == record.SwitchingRunners.Get(i)))
                                      {
                                          return false;
                                      }
                                  }
                                  return true;
                              }));
        Step(2);
    }

    std::unique_ptr<MatchContent> _content;
    std::unique_ptr<Vantrel::Testing::WidgetDriver> _hud;
};

// The whole offer as the player sees it: opened by its own record's offer only, folded to the open button;
// the slots show the offered runners; a slot's reroll keeps that slot selected and takes a reroll; the
// reroll of every slot takes the last one and leaves the button off; the switch makes the selected runner
// the record's on the state authority and closes the screen.
TEST_P(HudSwitching, TheOfferRerollsAndSwitchGoThroughTheOwnRecord)
{
    StartSession(GameMode::Host, 2);
    UseAccount("Other", {1, 3});
    Player& other = SpawnReady(Other());
    UseAccount("Runner", {2, 1, 3, 4, 6});
    Player& record = SpawnReady(Watched());
    Player& own = Copy(Watched(), record);
    SetResets(record, 2);
    LoadScreen();

    other.RPC_ResetRunnerSwitching(false);
    Step(30);
    EXPECT_FALSE(_hud->Shown(kSwitching)) << "another peer's offer";
    OfferAndOpen(record);
    EXPECT_EQ(Screen().LocalPlayer(), &own);
    EXPECT_TRUE(_hud->Shown(At("OpenButton")));
    EXPECT_FALSE(_hud->Shown(At("Popup")));
    EXPECT_EQ(_hud->Text(At("Time")), "");
    _hud->Click(At("OpenButton"));
    ASSERT_TRUE(_hud->Shown(At("Popup")));
    EXPECT_FALSE(_hud->Shown(At("OpenButton")));

    for (std::size_t i = 0; i < 2; ++i)
    {
        const std::string slot = "Popup/Slot" + std::to_string(i + 1);
        const PlayerHero offered = own.SwitchingRunners.Get(i);
        ASSERT_NE(offered.HeroID, 0);
        EXPECT_TRUE(_hud->Shown(At(slot)));
        EXPECT_EQ(_hud->Text(At(slot + "/Level")), "Lv." + std::to_string(offered.HeroLevel));
        const auto* skin = Data::DataManager::Instance().GetSkin(offered.SelectedSkinID, offered.HeroID);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(_hud->SpriteName(At(slot + "/Icon")), skin->PortraitPath);
    }
    EXPECT_FALSE(_hud->Shown(At("Popup/BattlePassSlot"))) << "no battle pass";
    EXPECT_EQ(_hud->Text(At("Popup/AllReset/Count")), Counter(2, Player::ResetCountKey));
    EXPECT_FALSE(Interactable("Popup/Switch"));

    _hud->Click(At("Popup/Slot2/Toggle"));
    EXPECT_EQ(Screen().SelectedSlotIdx(), 1);
    EXPECT_TRUE(Interactable("Popup/Switch"));
    const std::int32_t beforeReroll = own.SwitchingRunners.Get(1).HeroID;
    _hud->Click(At("Popup/Slot2/Reset"));
    ASSERT_GE(StepUntil([&] { return own.RunnerSwitchingResetCount.Get() == 1 && IsOn("Slot2"); }), 0)
        << "the rerolled slot stays selected";
    EXPECT_NE(own.SwitchingRunners.Get(1).HeroID, beforeReroll);
    EXPECT_FALSE(Interactable("Popup/Slot2/Reset")) << "until the next reroll of every slot";
    EXPECT_GE(
        StepUntil([&] { return _hud->Text(At("Popup/AllReset/Count")) == Counter(1, Player::ResetCountKey); },
                  5),
        0);
    EXPECT_TRUE(IsOn("Slot2"));

    _hud->Click(At("Popup/Slot1/Toggle"));
    EXPECT_EQ(Screen().SelectedSlotIdx(), 0);
    EXPECT_FALSE(IsOn("Slot2")) << "one toggle of the group at a time";
    _hud->Click(At("Popup/AllReset"));
    ASSERT_GE(
        StepUntil([&]
                  { return _hud->Text(At("Popup/AllReset/Count")) == Counter(0, Player::ResetCountKey); }),
        0);
    EXPECT_FALSE(Interactable("Popup/AllReset")) << "no rerolls left";
    EXPECT_FALSE(IsOn("Slot1"));
    EXPECT_FALSE(Interactable("Popup/Switch"));
    EXPECT_EQ(Screen().SelectedSlotIdx(), 0) << "the refresh turns the toggles off, not the selection";

    _hud->Click(At("Popup/Slot1/Toggle"));
    const std::int32_t chosen = own.SwitchingRunners.Get(0).HeroID;
    ASSERT_NE(chosen, 0);
    _hud->Click(At("Popup/Switch"));
    EXPECT_FALSE(_hud->Shown(kSwitching));
    EXPECT_TRUE(EveryCopy(record, [chosen](const Player& p) { return p.HeroID() == chosen; }));
}

// The battle-pass slot and the counter's maximum follow the pass.
TEST_P(HudSwitching, TheBattlePassSlotShowsForHoldersOnly)
{
    StartSession(GameMode::Host, 1);
    UseAccount("Runner", {2, 1, 3, 4, 6});
    Player& record = SpawnReady(Watched());
    LoadScreen();
    for (const bool hasPass : {false, true})
    {
        SCOPED_TRACE(hasPass ? "with the pass" : "without the pass");
        record.HasBattlePass = hasPass;
        SetResets(record, 1);
        EXPECT_TRUE(
            EveryCopy(record, [hasPass](const Player& p) { return p.HasBattlePass.Get() == hasPass; }));
        OfferAndOpen(record);
        _hud->Click(At("OpenButton"));
        ASSERT_NE(Copy(Watched(), record).SwitchingRunners.Get(2).HeroID, 0) << "the pass's entry is filled";
        EXPECT_EQ(_hud->Shown(At("Popup/BattlePassSlot")), hasPass);
        EXPECT_EQ(_hud->Text(At("Popup/AllReset/Count")),
                  Counter(1, hasPass ? Player::BattlePassResetCountKey : Player::ResetCountKey));
        Screen().OnClickClose();
        EXPECT_FALSE(_hud->Shown(kSwitching));
    }
}

// The next round's countdown shows its whole seconds left, rounded up, and closes the screen when not one is
// left; a timer that does not run leaves the time empty and the screen open.
TEST_P(HudSwitching, TheNextCountdownClosesTheScreenWhenNoWholeSecondIsLeft)
{
    StartSession(GameMode::Host, 1);
    UseAccount("Runner", {2, 1, 3});
    Player& record = SpawnReady(Watched());
    LoadScreen();
    OfferAndOpen(record);
    UI::RunnerSwitchingEvent::TriggerCountDown(Platform::Net::TickTimer(), &Watched());
    Step(30);
    EXPECT_TRUE(_hud->Shown(kSwitching));
    EXPECT_EQ(_hud->Text(At("Time")), "");

    UI::RunnerSwitchingEvent::TriggerCountDown(Platform::Net::TickTimer::CreateFromSeconds(Other(), 2.5f),
                                               &Other());
    Step(5);
    EXPECT_EQ(_hud->Text(At("Time")), "") << "another peer's countdown";
    UI::RunnerSwitchingEvent::TriggerCountDown(Platform::Net::TickTimer::CreateFromSeconds(Watched(), 2.5f),
                                               &Watched());
    std::vector<std::string> shown;
    int frames = 0;
    while (_hud->Shown(kSwitching) && frames < 60 * 5)
    {
        Step();
        ++frames;
        if (_hud->Shown(kSwitching) && (shown.empty() || shown.back() != _hud->Text(At("Time"))))
        {
            shown.push_back(_hud->Text(At("Time")));
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_NEAR(frames / 60.0f, 2.5f, 0.1f) << "closed once no whole second is left";
}

// Without a player record of its own peer the screen opens with nothing to offer, and none of its buttons
// calls anybody.
TEST_P(HudSwitching, WithoutAPlayerRecordTheButtonsDoNothing)
{
    StartSession(GameMode::Host, 1);
    UseAccount("Runner", {2, 1, 3});
    Player& record = SpawnReady(Other());
    SetResets(record, 2);
    LoadScreen();
    {
        const Platform::Net::RunnerScope scope(Watched());
        Core::UIManager::Instance().OpenUI<UI::RunnerSwitchingUI>();
    }
    Step(2);
    ASSERT_TRUE(_hud->Shown(kSwitching));
    EXPECT_EQ(Screen().LocalPlayer(), nullptr);
    EXPECT_FALSE(_hud->Shown(At("Popup/Slot1")));
    const std::int32_t resets = record.RunnerSwitchingResetCount.Get();
    const std::int32_t hero = record.HeroID();
    Screen().OnClickOpenSwitchingUI();
    for (const char* button : {"Popup/AllReset", "Popup/Slot1/Reset", "Popup/Switch"})
    {
        Platform::GameObject& object = _hud->Find(At(button));
        if (auto* pressed = object.GetComponent<Platform::Button>())
        {
            pressed->OnClick().Invoke();
        }
        Step(10);
    }
    EXPECT_EQ(record.RunnerSwitchingResetCount.Get(), resets);
    EXPECT_EQ(record.HeroID(), hero);
}

INSTANTIATE_TEST_SUITE_P(Peers, HudSwitching, ::testing::Values(SwitchingPeer::Client, SwitchingPeer::Host),
                         [](const ::testing::TestParamInfo<SwitchingPeer>& info)
                         { return info.param == SwitchingPeer::Client ? "Client" : "Host"; });

} // namespace
} // namespace Vantrel::Engine::Testing
