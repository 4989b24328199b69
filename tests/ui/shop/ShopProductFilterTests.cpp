// The shop's per-section product filters against the content set's reward and content tables, with a small
// catalogue of its own products and an account whose runners, skins and pass vary per case.

#include "data/tables/ContentDetailData.h"
#include "data/tables/ContentType.h"
#include "data/tables/DataStore.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/RewardData.h"
#include "definition/shop.pb.h"
#include "match/core/backend/UserData.h"
#include "match/core/backend/UserHero.h"
#include "ui/shop/ShopProductFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::ContentType;
using Engine::Data::ProductData;
using Engine::Data::ProductDisplayType;
using UI::ShopProductFilter;

// Feeds hand-made products and layout sections to ShopProductFilter and compares the ids that come
// back, in order. SetUp loads the real content tables and picks one-piece rewards of each kind the
// tests need, so no reward id is written into the tests. Offer then adds products built on those
// rewards, Section turns ids into a layout, and Ids reduces a result to comparable strings.
// Ownership comes from _account, which GiveRunner fills. Products have to be offered before a
// filter runs, since the filters look them up in _tables.
class ShopFilterCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto asset = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        ASSERT_NE(asset, nullptr);
        _tables.ConvertToData(*asset);
        // One pass sorts the rewards by the kind of content they grant: skins and runners are all
        // collected, while for the other kinds the first match in key order is kept.
        for (const std::string& id : _tables.RewardData().Keys())
        {
            const auto& reward = _tables.RewardData().At(id);
            const auto* content = _tables.ContentData().Find(reward->ContentId);
            // Rewards whose content is unknown or that grant any amount other than one are passed
            // over; a reward of three power-ups, say, would not be picked.
            if (content == nullptr || reward->Amount != 1)
            {
                continue;
            }
            const ContentType type = (*content)->ContentType;
            // The skin must also be listed in SkinIds, because RunnerOfSkin later dereferences
            // that lookup without a check.
            if (type == ContentType::RunnerSkin && _tables.SkinIds().Find(reward->ContentId) != nullptr)
            {
                _skins.emplace_back(id, reward->ContentId);
            }
            else if (type == ContentType::RunnerCard)
            {
                _runners.emplace_back(id, reward->ContentId);
            }
            else if (type == ContentType::PowerUp && _powerUp.empty())
            {
                _powerUp = id;
            }
            else if (type == ContentType::BattlePassVVIP1 && _passVvip.empty())
            {
                _passVvip = id;
            }
            else if (type == ContentType::BattlePassVVIP2 && _passUpgrade.empty())
            {
                _passUpgrade = id;
            }
            else if (type == ContentType::LootBox && _lootBox.empty())
            {
                _lootBox = id;
            }
        }
        // The tests index the first two skins and runners directly. A fatal failure in SetUp keeps
        // the test body from running, so those indices are valid whenever a body starts.
        ASSERT_GE(_skins.size(), 2u);
        ASSERT_GE(_runners.size(), 2u);
        ASSERT_FALSE(_powerUp.empty());
        ASSERT_FALSE(_passVvip.empty());
        ASSERT_FALSE(_passUpgrade.empty());
        ASSERT_FALSE(_lootBox.empty());
    }

    // Adds a product to the catalogue (the table is replaced as a whole, as the backend's catalogue is).
    void Offer(const std::string& id, std::vector<std::string> rewards, int32_t buyLimit = -1,
               ProductDisplayType display = ProductDisplayType::None)
    {
        auto product = std::make_shared<ProductData>();
        product->ProductId = id;
        product->RewardIds = std::move(rewards);
        product->BuyLimitCount = buyLimit;
        product->DisplayType = display;
        // _catalogue keeps every product offered so far; the whole list is handed over each time,
        // as replacing the table with the new product alone would drop the earlier ones.
        _catalogue.emplace_back(id, std::move(product));
        _tables.ReplaceProducts(_catalogue);
    }

    // Ids are taken as given, so a section may name a product twice or one that was never offered.
    static ::frontend::LayoutComponents Section(const std::vector<std::string>& ids)
    {
        ::frontend::LayoutComponents section;
        for (const std::string& id : ids)
        {
            section.add_components()->set_productid(id);
        }
        return section;
    }

    static std::vector<std::string> Ids(const ShopProductFilter::Products& products)
    {
        std::vector<std::string> ids;
        for (const auto& product : products)
        {
            ids.push_back(product->ProductId);
        }
        return ids;
    }

    void GiveRunner(int32_t heroId, std::vector<int32_t> skins = {})
    {
        // The skins are wrapped in an optional that is always set: a runner without skins has an
        // empty list, not a missing one.
        _account.Heroes.emplace_back(heroId, 1, 1, 0.0f, std::make_optional(std::move(skins)), 0);
    }

    // SkinIds leads from a skin's content id to the id of the runner that wears it.
    int32_t RunnerOfSkin(std::size_t k) const { return *_tables.SkinIds().Find(_skins[k].second); }

    Engine::Data::DataStore _tables;
    Engine::UserData _account;
    std::vector<std::pair<std::string, Engine::Data::RecordPtr<ProductData>>> _catalogue;
    // Reward id and content id.
    std::vector<std::pair<std::string, int32_t>> _skins;
    std::vector<std::pair<std::string, int32_t>> _runners;
    std::string _powerUp;
    std::string _passVvip;
    std::string _passUpgrade;
    std::string _lootBox;
};

TEST_F(ShopFilterCatalogue, KeepsLayoutOrderAndSkipsUnknownIds)
{
    Offer("b", {_lootBox});
    Offer("a", {_lootBox});
    // "gone" has no product and drops out, while "b", listed twice in the layout, comes back
    // twice: the filter does not remove duplicates.
    EXPECT_EQ(Ids(ShopProductFilter::Existing(Section({"b", "gone", "a", "b"}), _tables)),
              (std::vector<std::string>{"b", "a", "b"}));
}

TEST_F(ShopFilterCatalogue, SpecialOffersNeedPurchasesLeft)
{
    // A limit of 0 means sold out and is filtered away; -1 stands for unlimited, so a plain
    // "greater than zero" test would wrongly lose that product.
    Offer("none_left", {_lootBox}, 0);
    Offer("unlimited", {_lootBox}, -1);
    Offer("one_left", {_lootBox}, 1);
    EXPECT_EQ(Ids(ShopProductFilter::SpecialOffers(Section({"none_left", "unlimited", "one_left"}), _tables)),
              (std::vector<std::string>{"unlimited", "one_left"}));
}

TEST_F(ShopFilterCatalogue, SkinsOfOwnedRunnersNotYetOwned)
{
    const int32_t runner0 = RunnerOfSkin(0);
    Offer("skin0", {_skins[0].first});
    Offer("skin1", {_skins[1].first});
    // A product without rewards and one whose reward is in no table stay in the section for every
    // case and are never expected, so the filter must pass over both without failing.
    Offer("no_reward", {});
    Offer("unknown_reward", {"no_such_reward"});
    const auto section = Section({"skin0", "skin1", "no_reward", "unknown_reward"});

    struct Case
    {
        const char* Name;
        bool OwnRunner0;
        bool OwnRunner1;
        bool OwnSkin0;
        bool Skin0OnOtherRunner;
        std::vector<std::string> Expected;
    };
    // Whether the first two skins share a runner depends on the loaded content, so the expected
    // lists adapt. If they do, owning runner0 alone already offers both skins; if not, it offers
    // only skin0.
    const bool sameRunner = RunnerOfSkin(1) == runner0;
    const std::vector<std::string> both = {"skin0", "skin1"};
    const std::vector<std::string> onlySkin0 = sameRunner ? both : std::vector<std::string>{"skin0"};
    // Used where runner0 is owned together with skin0: skin1 remains only if it belongs to the
    // same runner, otherwise nothing does.
    const std::vector<std::string> onlySkin1 =
        sameRunner ? std::vector<std::string>{"skin1"} : std::vector<std::string>{};
    const Case cases[] = {
        {"NoRunners", false, false, false, false, {}},
        {"RunnerOfSkin0", true, false, false, false, onlySkin0},
        {"BothRunners", true, true, false, false, both},
        {"Skin0Owned", true, true, true, false, std::vector<std::string>{"skin1"}},
        {"Skin0OwnedThroughAnotherRunner", true, true, false, true, std::vector<std::string>{"skin1"}},
        {"Skin0OwnedRunner1Missing", true, false, true, false, onlySkin1},
    };
    for (const Case& c : cases)
    {
        // The cases share one account, so runners left from the previous case would change the
        // result.
        _account.Heroes.clear();
        if (c.OwnRunner0)
        {
            GiveRunner(runner0, c.OwnSkin0 ? std::vector<int32_t>{_skins[0].second} : std::vector<int32_t>{});
        }
        // With a shared runner, runner0 is already in the account and a second entry for the same
        // id is avoided.
        if (c.OwnRunner1 && RunnerOfSkin(1) != runner0)
        {
            GiveRunner(RunnerOfSkin(1));
        }
        if (c.Skin0OnOtherRunner)
        {
            // Here runner0 is owned without skins and skin0 sits on the entry with id -7. The skin
            // must still count as owned, so the filter has to search the skins of all owned
            // runners, not just those of the skin's own runner.
            GiveRunner(-7, {_skins[0].second});
        }
        EXPECT_EQ(Ids(ShopProductFilter::Skins(section, _tables, _account)), c.Expected) << c.Name;
    }
}

TEST_F(ShopFilterCatalogue, RunnersAndItemsByFirstRewardKind)
{
    Offer("runner0", {_runners[0].first});
    Offer("runner1", {_runners[1].first});
    Offer("power_up", {_powerUp}, 2);
    Offer("power_up_gone", {_powerUp}, 0);
    Offer("power_up_unlimited", {_powerUp}, -1);
    Offer("loot_box", {_lootBox});
    // The runner is only the second reward here. The first one, a loot box, decides the kind, so
    // the product is left out.
    Offer("runner_after_box", {_lootBox, _runners[0].first});
    // A runner card's content id doubles as the runner's id in the account, which makes runner1
    // owned and removes its product from the expected list.
    GiveRunner(_runners[1].second);
    EXPECT_EQ(Ids(ShopProductFilter::RunnersAndItems(
                  Section({"runner0", "runner1", "power_up", "power_up_gone", "power_up_unlimited",
                           "loot_box", "runner_after_box"}),
                  _tables, _account)),
              (std::vector<std::string>{"runner0", "power_up", "power_up_unlimited"}));
}

TEST_F(ShopFilterCatalogue, CurrencyListsByDisplayType)
{
    // All four products carry the same reward, so only the display type can tell them apart.
    Offer("gem", {_lootBox}, -1, ProductDisplayType::Gem);
    Offer("gold", {_lootBox}, -1, ProductDisplayType::Gold);
    Offer("box", {_lootBox}, -1, ProductDisplayType::LootBox);
    Offer("gem2", {_lootBox}, -1, ProductDisplayType::Gem);
    const auto section = Section({"gem", "gold", "box", "gem2"});
    EXPECT_EQ(Ids(ShopProductFilter::OfDisplayType(section, _tables, ProductDisplayType::Gem)),
              (std::vector<std::string>{"gem", "gem2"}));
    EXPECT_EQ(Ids(ShopProductFilter::OfDisplayType(section, _tables, ProductDisplayType::Gold)),
              (std::vector<std::string>{"gold"}));
}

TEST_F(ShopFilterCatalogue, PassProductByPassType)
{
    Offer("box", {_lootBox});
    Offer("vvip", {_passVvip});
    Offer("upgrade", {_passUpgrade});
    // Same reward as "vvip" but later in the layout; the first match has to win.
    Offer("vvip_late", {_passVvip});
    Offer("earlier", {_lootBox});
    const auto full = Section({"gone", "box", "vvip", "upgrade", "vvip_late"});
    const auto noMatch = Section({"gone", "box"});
    const auto onlyMissing = Section({"gone"});
    // "earlier" is in none of the sections, so when it is returned it can only have come through
    // the previous argument.
    const ShopProductFilter::Product previous = _tables.Products().At("earlier");

    struct Case
    {
        const char* Name;
        Engine::BattlePassType Pass;
        const ::frontend::LayoutComponents* Section;
        std::optional<std::string> Expected; // nothing: no product at all
    };
    // A normal pass is offered the VVIP1 product, a VIP pass the VVIP2 one. A VVIP pass clears the
    // choice, but only if the section has at least one existing product: with just "gone" in it,
    // the previous product stays. With no pass, or with no matching product for a normal pass, the
    // previous one is kept too.
    const Case cases[] = {
        {"NormalGetsVvip", Engine::BattlePassType::Normal, &full, "vvip"},
        {"VipGetsUpgrade", Engine::BattlePassType::VIP, &full, "upgrade"},
        {"VvipGetsNothing", Engine::BattlePassType::VVIP, &full, std::nullopt},
        {"NoPassGetsNothingNew", Engine::BattlePassType::None, &full, "earlier"},
        {"NormalWithoutMatchKeepsPrevious", Engine::BattlePassType::Normal, &noMatch, "earlier"},
        {"VvipWithoutExistingProductKeepsPrevious", Engine::BattlePassType::VVIP, &onlyMissing, "earlier"},
    };
    for (const Case& c : cases)
    {
        const ShopProductFilter::Product chosen =
            ShopProductFilter::BattlePass(*c.Section, _tables, c.Pass, previous);
        // An empty Expected asks for a null result, which is different from keeping the previous
        // product.
        if (c.Expected)
        {
            ASSERT_NE(chosen, nullptr) << c.Name;
            EXPECT_EQ(chosen->ProductId, *c.Expected) << c.Name;
        }
        else
        {
            EXPECT_EQ(chosen, nullptr) << c.Name;
        }
    }
}

} // namespace
} // namespace Vantrel::Testing
