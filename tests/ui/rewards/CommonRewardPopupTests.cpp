// The common reward popup in the lobby with its shipped prefab and animator: rewards one per tap in the given
// order, the repeat animation from the second on, the rarity effect from the reveal animation, and the
// reward views and item card face drawn from the content set's tables.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/ICommonRewardPopupUI.h"
#include "platform/anim/Animator.h"
#include "platform/toolkit/ProgressBar.h"
#include "tests/support/rewards/RewardTables.h"
#include "ui/rewards/RewardSlotData.h"
#include "ui/shop/CommonRewardPopupUI.h"
#include "ui/shop/DeckItemInfoUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Rewards::RewardSlotData;

// Scene paths of the popup and of the node that holds its reward views. They follow the object
// names in the prefab, so renaming an object there breaks the lookups here.
constexpr const char* kPopupPath = "Top/CommonRewardPopupUI";
constexpr const char* kRewardPath = "Top/CommonRewardPopupUI/Panel/Reward";

class RewardPopupScreen : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        SyncAccount();
    }

    // Builds a reward the way the backend reports it, with the content id as a string. The last
    // two arguments describe a conversion, the content given instead and its amount; left at their
    // defaults, the reward was not converted.
    static RewardSlotData Record(int contentId, int amount, const std::string& replacement = "",
                                 int replaced = 0)
    {
        return RewardSlotData(RewardTables::Entry(std::to_string(contentId), amount, replacement, replaced));
    }
    bool Open() { return ScreenManager().IsOpenedUI<UI::CommonRewardPopupUI>(); }
    bool InState(const char* state)
    {
        // Asks layer 0 of the popup's own animator for its current state.
        return Screens().Get<Platform::Animator>(kPopupPath).GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // For "Rare" this gives Top/CommonRewardPopupUI/Panel/Effects/EffectRare.
    std::string Effect(const char* rarity)
    {
        return std::string(kPopupPath) + "/Panel/Effects/Effect" + rarity;
    }
    // No step follows the click: the popup handles it at once, and the tests read the new name or
    // the close straight after the tap.
    void Tap() { Screens().Click(std::string(kPopupPath) + "/TapArea"); }
    std::string Name() { return Screens().Text(std::string(kPopupPath) + "/Panel/Name"); }
};

TEST_F(RewardPopupScreen, RewardsShowOnePerTapWithTheRepeatAnimationFromTheSecondOn)
{
    // Three rewards of three different rarities, so an effect left over from the previous reward
    // could not pass for the right one.
    const std::vector<RewardSlotData> rewards{Record(RewardTables::kGold, 100),
                                              Record(RewardTables::kSkin, 1),
                                              Record(RewardTables::kLegendaryPowerUp, 2)};
    UI::CommonRewardPopupUI::Open(rewards);
    Step();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Name(), rewards[0].ContentNameText.value());
    // The first reward plays the opening animation; the repeat state is entered only by a tap that
    // moves on to another reward.
    EXPECT_FALSE(InState(UI::CommonRewardPopupUI::kRepeatState));
    // The reveal animation shows the effect of the reward's rarity.
    StepSeconds(0.5f);
    EXPECT_TRUE(Screens().Shown(Effect("Common")));

    // Holds the effects from the second reward on, hence the index i - 1 below: reward 1 expects
    // Rare and reward 2 expects Legendary.
    const std::vector<const char*> effects{"Rare", "Legendary"};
    for (std::size_t i = 1; i < rewards.size(); ++i)
    {
        Tap();
        EXPECT_EQ(Name(), rewards[i].ContentNameText.value()) << "reward " << i;
        EXPECT_TRUE(InState(UI::CommonRewardPopupUI::kRepeatState)) << "reward " << i;
        // The effect is switched on by the reveal animation and not by the tap, so half a second
        // has to pass before it can be seen.
        StepSeconds(0.5f);
        EXPECT_TRUE(Screens().Shown(Effect(effects[i - 1]))) << "reward " << i;
    }
    // The third tap for three rewards: the first two moved on, and with nothing left to show this
    // one closes the popup.
    Tap();
    EXPECT_FALSE(Open());
    // Goes through all five rarities, not just the three shown. ActiveSelf reads the object's own
    // flag: inside a closed popup even an effect left on would be invisible, and it would show up
    // again at the next opening.
    for (const char* rarity : {"Common", "Rare", "Epic", "Legendary", "Mythic"})
    {
        EXPECT_FALSE(Screens().Find(Effect(rarity)).ActiveSelf()) << rarity << " stays after the close";
    }
}

TEST_F(RewardPopupScreen, AnEmptyListOpensNothingAndASingleRewardClosesOnTheFirstTap)
{
    UI::CommonRewardPopupUI::Open(std::vector<RewardSlotData>{});
    Step();
    EXPECT_FALSE(Open());

    // The purchase path's seam reads the backend records; one that does not read is left out.
    ASSERT_NE(UI::ICommonRewardPopupUI::Instance(), nullptr);
    // Of the two records "9z" has no readable content id, so only the 30 of 9002 is left. The bad
    // record does not stop the good one from being shown.
    UI::ICommonRewardPopupUI::Instance()->Open({RewardTables::Entry("9z", 1), RewardTables::Entry(9002, 30)});
    Step();
    ASSERT_TRUE(Open());
    EXPECT_EQ(ScreenManager().GetUI<UI::CommonRewardPopupUI>()->Rewards().size(), 1u);
    Tap();
    EXPECT_FALSE(Open());
}

TEST_F(RewardPopupScreen, EachKindIsDrawnByItsViewAndAConvertedSkinShowsItsCurrency)
{
    const std::string skin = std::string(kRewardPath) + "/Skin";
    const std::string common = std::string(kRewardPath) + "/Common";
    // The expectations for one reward: which of the four views is active, whether the conversion
    // part shows, and where an amount is written. An empty amountPath means that no amount is
    // checked.
    struct Case
    {
        std::string label;
        RewardSlotData reward;
        std::string view;
        bool convertShown;
        std::string amountPath;
        std::string amount;
    };
    // A converted skin keeps the skin view in both rows, but only the conversion into gold shows
    // the Convert part; the one into 9005 leaves it hidden. The converted amount is written
    // plainly as 500, while the other amounts carry an x, as in x250.
    const std::vector<Case> cases{
        {"gold", Record(RewardTables::kGold, 250), common, false, common + "/Amount", "x250"},
        {"skin into gold", Record(RewardTables::kSkin, 1, "9001", 500), skin, true, skin + "/Convert/Amount",
         "500"},
        {"skin into points", Record(RewardTables::kSkin, 1, "9005", 10), skin, false, "", ""},
        {"runner card", Record(RewardTables::kRunnerCard, 1), std::string(kRewardPath) + "/Runner", false, "",
         ""},
        {"power-up", Record(RewardTables::kCommonPowerUp, 3), std::string(kRewardPath) + "/PowerUp", false,
         std::string(kRewardPath) + "/PowerUp/Amount", "x3"},
    };
    for (const Case& c : cases)
    {
        UI::CommonRewardPopupUI::Open({c.reward});
        Step();
        ASSERT_TRUE(Open()) << c.label;
        for (const char* view : {"Common", "Runner", "Skin", "PowerUp"})
        {
            const std::string path = std::string(kRewardPath) + "/" + view;
            // Compares all four views, so the right one must be on and the other three off. A view
            // left active from the previous case fails here.
            EXPECT_EQ(Screens().Find(path).ActiveSelf(), path == c.view) << c.label << ": " << view;
        }
        if (c.view == skin)
        {
            EXPECT_EQ(Screens().Find(skin + "/Convert").ActiveSelf(), c.convertShown) << c.label;
        }
        if (c.convertShown)
        {
            EXPECT_EQ(Screens().SpriteName(skin + "/Convert/Currency"), "IMG_ui_icon_gold_detail") << c.label;
        }
        if (!c.amountPath.empty())
        {
            EXPECT_EQ(Screens().Text(c.amountPath), c.amount) << c.label;
        }
        // Closes through the manager and steps, so that the next case opens the popup anew instead
        // of adding to an open one.
        ScreenManager().CloseUI<UI::CommonRewardPopupUI>();
        Step();
    }
}

TEST_F(RewardPopupScreen, APowerUpThePlayerOwnsShowsTheirLevelAndCountWithTheReceivedAmount)
{
    Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    // Works on a copy of the current account and swaps only the deck items, so everything else
    // from the sync stays. It has to be set before the popup opens, because the card takes its
    // level and count from the account.
    auto account = std::make_shared<Engine::UserData>(accounts->UserData());
    // The arguments after the flag are the count, 5, and the level, 4, in that order.
    Engine::DeckItem owned(RewardTables::kCommonPowerUp, false, 5, 4, 0);
    owned.RarityType = Engine::Data::RarityType::Common;
    account->OwnedDeckItems = {owned};
    accounts->SetUserData(account);

    UI::CommonRewardPopupUI::Open({Record(RewardTables::kCommonPowerUp, 2)});
    Step();
    const std::string card = std::string(kRewardPath) + "/PowerUp/Card";
    EXPECT_EQ(Screens().Text(card + "/Level"), "4");
    EXPECT_EQ(Screens().Text(card + "/Bar/Count"), "5/3"); // level 4 of a common item costs 3 cards
    // The 2 received stand only in the view's own amount; the card's bar keeps the 5 from the
    // account and does not become 7.
    EXPECT_EQ(Screens().Text(std::string(kRewardPath) + "/PowerUp/Amount"), "x2");
}

TEST_F(RewardPopupScreen, TheCardFaceShowsTheCountAgainstTheNextUpgradesCost)
{
    // Opened only to get a live card from the prefab. The reward's own numbers do not matter,
    // since each case below writes its item to the card directly.
    UI::CommonRewardPopupUI::Open({Record(RewardTables::kCommonPowerUp, 1)});
    Step();
    const std::string card = std::string(kRewardPath) + "/PowerUp/Card";
    auto& face = Screens().Get<UI::DeckItemInfoUI>(card);
    // A green and a blue with the same red, 0x4C. The two can be told apart by green, about 0.85
    // against 0.60, and by blue, about 0.30 against 1.0.
    const Platform::Color available = Platform::Color(0x4C / 255.0f, 0xD9 / 255.0f, 0x4C / 255.0f, 1.0f);
    const Platform::Color unavailable = Platform::Color(0x4C / 255.0f, 0x99 / 255.0f, 1.0f, 1.0f);
    const std::string max =
        Engine::Data::LocalizationManager::Instance().Get(Engine::Data::LocalizationKey::UI_PROGRESS_MAX);
    struct Case
    {
        int level;
        int count;
        // The bar's fill is the count divided by the cost and stops at 1: one card of two gives
        // 0.5, and three of two still give 1.0. Without a next cost the bar is full and the text
        // is the localized maximum.
        float value;
        std::string text;
        bool availableColour;
    };
    // Level 3 of a common item costs 2 cards; level 11 has no row.
    const std::vector<Case> cases{
        {3, 0, 0.0f, "0/2", false}, {3, 1, 0.5f, "1/2", false}, {3, 2, 1.0f, "2/2", false},
        {3, 3, 1.0f, "3/2", true},  {11, 4, 1.0f, max, true},
    };
    for (const Case& c : cases)
    {
        Engine::DeckItem item(RewardTables::kCommonPowerUp, false, c.count, c.level, 0);
        item.RarityType = Engine::Data::RarityType::Common;
        face.SetItemAmountProgressBar(item);
        const std::string label = "level " + std::to_string(c.level) + " count " + std::to_string(c.count);
        EXPECT_FLOAT_EQ(Screens().Get<Platform::ProgressBar>(card + "/Bar").Value(), c.value) << label;
        EXPECT_EQ(Screens().Text(card + "/Bar/Count"), c.text) << label;
        // The maximum level is left out of the colour check; only its fill value and text are
        // compared.
        if (c.level != 11)
        {
            const Platform::Color fill = Screens().ColorOf(card + "/Bar/Fill");
            const Platform::Color expected = c.availableColour ? available : unavailable;
            // Red is not compared because both colours share it. The tolerance of 0.01 is wider
            // than one 8-bit colour step, about 0.004.
            EXPECT_NEAR(fill.g, expected.g, 0.01f) << label;
            EXPECT_NEAR(fill.b, expected.b, 0.01f) << label;
        }
    }
    // Both paths are put together from the lower-case name of the enum value.
    EXPECT_EQ(face.GetRarityBackgroundPath(Engine::Data::RarityType::Mythic), "slot_bg_mythic");
    EXPECT_EQ(UI::DeckItemInfoUI::GetTypeIconPath(Engine::Data::DeckItemType::Utility), "deck_type_utility");
}

} // namespace
} // namespace Vantrel::Testing
