// The shop opened, headless: the shipped shop screen under a scene's screen manager, with the content set's
// product table and a layout of every section the shop shows (special offers, the pass, today's items, skins,
// runners and power-ups, box tickets, loot boxes and currencies), for an account owning two runners. One
// iteration opens the screen (its sections laid out, filtered and drawn), runs one frame of its cards'
// countdowns and closes it again.
// Target: under 4 ms of client CPU for an open and its first frame.

#include "data/tables/DataManager.h"
#include "definition/shop.pb.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/backend/UserHero.h"
#include "platform/engine/Engine.h"
#include "ui/shop/ShopUI.h"

#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Vantrel;
using Clock = std::chrono::steady_clock;

std::shared_ptr<Engine::UserData> TwoRunnerAccount()
{
    auto account = Bench::LobbyBenchScene::PlayableAccount();
    for (const std::int32_t heroId : {1, 2})
    {
        Engine::UserHero hero;
        hero.HeroId = heroId;
        hero.OwnedSkinIds = {heroId * 100 + 1};
        account->Heroes.push_back(hero);
    }
    account->BattlePass.Type = Engine::BattlePassType::Normal;
    return account;
}

// Every product of the table, in its order, in the section its display type belongs to.
std::shared_ptr<const frontend::Layout> FullLayout()
{
    using Engine::Data::ProductDisplayType;
    const std::vector<std::pair<std::string, std::vector<ProductDisplayType>>> sections{
        {"SpecialOffer", {ProductDisplayType::SpecialOffer}},
        {"BattlePass", {ProductDisplayType::BattlePassVIP, ProductDisplayType::BattlePassVVIP}},
        {"TodayItem",
         {ProductDisplayType::TodayOfferFree, ProductDisplayType::TodayOfferAdFree,
          ProductDisplayType::TodayOfferVIPFree}},
        {"RunnerSkin", {ProductDisplayType::RunnerSkin}},
        {"RunnerAndItem", {ProductDisplayType::Runner, ProductDisplayType::PowerUp}},
        {"BoxTicket", {ProductDisplayType::BoxTicket}},
        {"LootBox", {ProductDisplayType::LootBox}},
        {"Currency", {ProductDisplayType::Gem, ProductDisplayType::Gold}},
    };
    auto layout = std::make_shared<frontend::Layout>();
    for (const auto& [category, types] : sections)
    {
        frontend::LayoutComponents* section = layout->add_components();
        section->set_category(category);
        for (const auto& [id, product] : Engine::Data::DataManager::Instance().Products())
        {
            for (const ProductDisplayType type : types)
            {
                if (product != nullptr && product->DisplayType == type)
                {
                    section->add_components()->set_productid(id);
                }
            }
        }
    }
    return layout;
}

void BM_OpenShop(benchmark::State& state)
{
    Bench::LobbyBenchScene scene({Core::UILayerType::Center}, TwoRunnerAccount);
    Engine::Data::DataManager::Instance().SetShopLayout(FullLayout());
    scene.Load<UI::ShopUI>("ui/shop/ShopUI", Core::UILayerType::Center);
    scene.engine.Step(0.016f);
    for (auto _ : state)
    {
        const auto start = Clock::now();
        UI::ShopUI* shop = scene.ui->OpenUI<UI::ShopUI>();
        scene.engine.Step(0.016f);
        const auto end = Clock::now();
        if (shop == nullptr || shop->LootBoxProducts().empty())
        {
            state.SkipWithError("the shop did not open with its sections");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        (void)scene.ui->CloseUI<UI::ShopUI>();
        scene.engine.Step(0.016f);
    }
}
BENCHMARK(BM_OpenShop)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
