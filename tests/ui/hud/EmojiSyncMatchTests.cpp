// Item emojis across a match of the shipped runners, whose prefab carries the bubble (a host and two clients
// over a delayed, lossy loopback): the state authority's emoji record carries an item emoji to every peer,
// where it shows over the user's runner; the same emoji again is no change of the record and does not show
// again until another one came between.

#include "tests/support/match/MatchFixture.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "framework/display/AtlasManager.h"
#include "hero/VTHeroController.h"
#include "items/ItemManager.h"
#include "match/core/ui/hud/EmojiUISyncEvent.h"
#include "platform/net/RunnerScope.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "ui/hud/EmojiUI.h"
#include "ui/hud/EmojiUISyncManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

// The two ids must differ. The first test shows this one, then the other, then this one again, and
// the return showing works only because the record held something else in between.
constexpr std::int32_t kEmojiItem = 20002;
constexpr std::int32_t kOtherEmojiItem = 20022;

// All peers of the match live in one process, so the helpers here look at the host's and the
// clients' runners side by side. The usual order in a test is to collect the copies, hide their
// bubbles, raise an emoji and step until enough bubbles are active again.
class EmojiSyncMatch : public MatchFixture
{
protected:
    // The shipped runners of this match carry the emoji bubble over their name.
    void ExpectShippedBubbles()
    {
        // This looks at the runner templates rather than at spawned runners, so it can run before
        // LoadAndStart. It needs StartMatch first, because the loop covers the players active by
        // then.
        for (IPlayer* player : PlayerManager::ActivePlayers())
        {
            // A HeroID of zero or below is looked up as hero 1.
            const std::int32_t hero = player->HeroID() > 0 ? player->HeroID() : 1;
            NetworkObject& runner = RunnerTemplate(hero, player->SkinID());
            auto* controller = runner.GetComponentInChildren<VTHeroController>(true);
            // A fatal assertion inside a helper returns from the helper only, so the calling test
            // goes on after a failure here.
            ASSERT_NE(controller, nullptr);
            Platform::Transform* bubble = controller->transform().Find("Canvas/Emoji");
            ASSERT_NE(bubble, nullptr);
            EXPECT_NE(bubble->gameObject().GetComponent<UI::EmojiUI>(), nullptr);
        }
    }

    // Every peer's copy of the player's runner, once each peer has one.
    std::vector<VTHeroController*> CopiesOf(PlayerRef player)
    {
        std::vector<VTHeroController*> copies;
        // StepUntil reports failure with a negative number. EXPECT is used because ASSERT cannot
        // appear in a function that returns a value, so callers check the size of the result
        // themselves.
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          // The predicate runs again on each poll, so the list starts empty each
                          // time. Otherwise copies found in an earlier poll would be counted
                          // twice.
                          copies.clear();
                          for (VTHeroController* r : Platform::Object::FindObjectsOfType<VTHeroController>())
                          {
                              if (r->PlayerRef() == player)
                              {
                                  copies.push_back(r);
                              }
                          }
                          // One copy per peer is wanted: a host with two clients gives three, a
                          // host with one client gives two.
                          return copies.size() == Peers().size();
                      }),
                  0);
        return copies;
    }

    // A runner without a bubble counts as not shown. ActiveSelf reads the bubble's own flag, so an
    // inactive parent does not matter here.
    static bool BubbleShown(const VTHeroController& runner)
    {
        const Platform::Transform* bubble = runner.transform().Find("Canvas/Emoji");
        return bubble != nullptr && bubble->gameObject().ActiveSelf();
    }

    static int ShownCount(const std::vector<VTHeroController*>& copies)
    {
        int shown = 0;
        for (const VTHeroController* copy : copies)
        {
            shown += BubbleShown(*copy) ? 1 : 0;
        }
        return shown;
    }

    // The bubbles are switched off directly on their objects, which leaves the emoji record as it
    // was. An active bubble afterwards must therefore come from a new showing. Each copy must have
    // the bubble, since the result of Find is used unchecked.
    static void HideAll(const std::vector<VTHeroController*>& copies)
    {
        for (VTHeroController* copy : copies)
        {
            copy->transform().Find("Canvas/Emoji")->gameObject().SetActive(false);
        }
    }

    // The sprite is returned as a shared pointer, so comparing it with an expected one tests for
    // the same sprite object and not for an equal name.
    static std::shared_ptr<Platform::Sprite> IconOf(const VTHeroController& runner)
    {
        return runner.transform()
            .Find("Canvas/Emoji/Icon")
            ->gameObject()
            .GetComponent<Platform::Image>()
            ->Sprite();
    }

    void RaiseItemEmoji(PlayerRef player, std::int32_t item)
    {
        // Trigger takes no runner, so the scope names the server's runner, the state authority,
        // for the length of this call.
        const Platform::Net::RunnerScope scope(*_server);
        UI::EmojiUISyncEvent::Trigger(player, UI::EmojiType::Item, item, 0);
    }
};

TEST_F(EmojiSyncMatch, AnItemEmojiReachesEveryPeerAndARepeatIsNotShownAgain)
{
    StartMatch(GameMode::Host, 2, 0, Data::ModeType::Main);
    NetworkObject& syncTemplate = MakeTemplate<UI::EmojiUISyncManager>("EmojiUISync");
    // The server spawns the manager before the match loads. Its network id is what later finds the
    // matching copy on each peer.
    NetworkObject* sync = _server->Spawn(syncTemplate);
    ASSERT_NE(sync, nullptr);
    ExpectShippedBubbles();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);

    const PlayerRef user = _clients.front()->LocalPlayer();
    std::vector<VTHeroController*> copies = CopiesOf(user);
    ASSERT_EQ(copies.size(), 3u);
    // Any bubble already active would count as a showing, so the test starts with all three off.
    HideAll(copies);

    RaiseItemEmoji(user, kEmojiItem);
    // The record reaches the clients over the delayed loopback, so the test polls for all three
    // bubbles instead of checking after a fixed number of steps.
    ASSERT_GE(StepUntil([&] { return ShownCount(copies) == 3; }), 0) << "the emoji shows on every peer";
    for (NetworkRunner* peer : Peers())
    {
        // On resolves the given peer's own copy, so each pass checks what that peer received and
        // not the server's value three times.
        const UI::EmojiData record = On<UI::EmojiUISyncManager>(*peer, sync->Id())->EmojiData.Get();
        EXPECT_EQ(record.PlayerRef, user);
        EXPECT_EQ(record.ItemId, kEmojiItem);
        EXPECT_EQ(record.EmojiType, UI::EmojiType::Item);
    }

    // Only the objects are hidden. The record still holds kEmojiItem, which makes the next trigger
    // a repeat.
    HideAll(copies);
    RaiseItemEmoji(user, kEmojiItem);
    // Nothing signals that a showing did not happen, so the test gives it a fixed 60 steps to
    // appear and then expects none.
    Step(60);
    EXPECT_EQ(ShownCount(copies), 0) << "the same emoji again changes nothing";

    RaiseItemEmoji(user, kOtherEmojiItem);
    ASSERT_GE(StepUntil([&] { return ShownCount(copies) == 3; }), 0);
    // Without hiding here, the three bubbles of the other emoji would satisfy the next wait at
    // once.
    HideAll(copies);
    RaiseItemEmoji(user, kEmojiItem);
    ASSERT_GE(StepUntil([&] { return ShownCount(copies) == 3; }), 0)
        << "after another emoji the first one shows again";
}

// The bubble's icon: the used item's icon on every peer, and the hero's hit-action emoji (loaded when the
// runner spawns) on the hitting player's own runner.
TEST_F(EmojiSyncMatch, TheBubbleShowsTheItemsIconAndTheHerosHitActionEmoji)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    Platform::GameObject::Create("ItemManager").AddComponent<Item::ItemManager>();
    const Data::HeroData* hero = Data::DataManager::Instance().GetHero(1);
    ASSERT_NE(hero, nullptr);
    ASSERT_FALSE(hero->HitActionEmojiPath.empty());
    auto atlas = std::make_shared<Platform::SpriteAtlas>("EmojiTestAtlas");
    auto texture = std::make_shared<Platform::Texture2D>(8, 8);
    // Makes a sprite under the given name, adds it to the atlas and returns the same pointer, so
    // the test can later recognise that very sprite in a bubble.
    const auto spriteNamed = [&](const std::string& name)
    {
        auto sprite = Platform::Sprite::Create(texture, Platform::Rect(0, 0, 8, 8), {0.5f, 0.5f});
        sprite->SetName(name);
        atlas->Add(sprite);
        return sprite;
    };
    // The sprites are named after the paths in the shipped tables, so a lookup by those paths
    // finds the test's own sprites.
    const auto itemIcon = spriteNamed(Data::DataManager::Instance().GetItem(kEmojiItem)->IconPath);
    const auto hitEmoji = spriteNamed(hero->HitActionEmojiPath);
    // The atlas must be registered before LoadAndStart, because the hit-action emoji is loaded
    // when the runner spawns.
    Core::AtlasManager::Instance().AddCommonAtlas(atlas);
    NetworkObject* sync = _server->Spawn(MakeTemplate<UI::EmojiUISyncManager>("EmojiUISync"));
    ASSERT_NE(sync, nullptr);
    ExpectShippedBubbles();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);

    const PlayerRef user = _clients.front()->LocalPlayer();
    std::vector<VTHeroController*> copies = CopiesOf(user);
    ASSERT_EQ(copies.size(), 2u);
    HideAll(copies);
    RaiseItemEmoji(user, kEmojiItem);
    ASSERT_GE(StepUntil([&] { return ShownCount(copies) == 2; }), 0);
    for (const VTHeroController* copy : copies)
    {
        EXPECT_EQ(IconOf(*copy), itemIcon);
    }

    // Copies of one runner share a network id, so the first copy's id also finds the runner on the
    // client that owns it.
    VTHeroController* own = On<VTHeroController>(*_clients.front(), copies.front()->NetworkId());
    ASSERT_NE(own, nullptr);
    // This is called directly on the one copy, without the emoji record. The icon was the item's
    // until now, so a match below shows that it was replaced.
    own->ActiveEmoji(UI::EmojiType::HitAction, 0);
    EXPECT_EQ(IconOf(*own), hitEmoji);
}

} // namespace
} // namespace Vantrel::Engine::Testing
