// The shop opened, headless: the shipped shop screen under a scene's screen manager, with a layout of every
// section the shop shows (special offers, the pass, today's items, skins, runners and power-ups, box tickets,
// loot boxes and currencies) naming every product of the catalogue, for an account owning two runners.
// - BM_OpenShop: the content set's product table. One iteration opens the screen (its sections laid out,
//   filtered and drawn), runs one frame of its cards' countdowns and closes it again.
// - BM_OpenShopFullCatalogue: the same with a full catalogue of 400 products over every display type, each
//   on sale for two days around now. Target: under 8 ms from OpenUI to the end of the first frame.
// - BM_RefreshCategoryAfterPurchase/<category>: with that catalogue open, the rebuild of one section that a
//   card's purchase runs. Target: under 2 ms.
// - BM_CountdownFrame: with that catalogue open, one frame of the cards counting down; counts the frame's
//   heap allocations (target: none). /1 moves the cards' clock on a minute a frame, so every countdown text
//   changes each frame.

#include "data/tables/DataManager.h"
#include "definition/shop.pb.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/backend/UserHero.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "ui/shop/ShopSubSlotUI.h"
#include "ui/shop/ShopTabType.h"
#include "ui/shop/ShopUI.h"

#include "AllocationCounter.h"
#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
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

constexpr std::size_t kFullCatalogue = 400;

// The table's products of every display type copied under new ids, the types taking turns, until the
// catalogue holds 400; every copy is on sale from a day ago to two days ahead.
void InstallFullCatalogue()
{
    using Engine::Data::ProductData;
    std::map<Engine::Data::ProductDisplayType, std::vector<Engine::Data::RecordPtr<ProductData>>> byType;
    for (const auto& [id, product] : Engine::Data::DataManager::Instance().Products())
    {
        if (product != nullptr && product->DisplayType != Engine::Data::ProductDisplayType::None)
        {
            byType[product->DisplayType].push_back(product);
        }
    }
    const auto now = std::chrono::system_clock::now();
    std::vector<std::pair<std::string, Engine::Data::RecordPtr<ProductData>>> table;
    for (std::size_t round = 0; table.size() < kFullCatalogue; ++round)
    {
        for (const auto& [type, products] : byType)
        {
            if (table.size() == kFullCatalogue)
            {
                break;
            }
            auto copy = std::make_shared<ProductData>(*products[round % products.size()]);
            copy->ProductId += "_" + std::to_string(round);
            copy->StartDateTime = now - std::chrono::hours(24);
            copy->EndDateTime = now + std::chrono::hours(48);
            table.emplace_back(copy->ProductId, std::move(copy));
        }
    }
    Engine::Data::DataManager::Instance().ReplaceProducts(table);
}

// The scene with the full catalogue and its layout, the shop loaded and not yet opened.
struct FullShopScene
{
    FullShopScene() : scene({Core::UILayerType::Center}, TwoRunnerAccount)
    {
        InstallFullCatalogue();
        Engine::Data::DataManager::Instance().SetShopLayout(FullLayout());
        shop = &scene.Load<UI::ShopUI>("ui/shop/ShopUI", Core::UILayerType::Center);
        scene.engine.Step(0.016f);
    }
    // Opened, with its first frames run.
    bool Open()
    {
        if (scene.ui->OpenUI<UI::ShopUI>() == nullptr)
        {
            return false;
        }
        scene.engine.Step(0.016f);
        scene.engine.Step(0.016f);
        return !shop->SkinProducts().empty() && !shop->RunnerAndItemProducts().empty();
    }

    Bench::LobbyBenchScene scene;
    UI::ShopUI* shop = nullptr;
};

void BM_OpenShopFullCatalogue(benchmark::State& state)
{
    FullShopScene full;
    std::size_t kept = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        UI::ShopUI* shop = full.scene.ui->OpenUI<UI::ShopUI>();
        full.scene.engine.Step(0.016f);
        const auto end = Clock::now();
        if (shop == nullptr || shop->LootBoxProducts().empty() || shop->SkinProducts().empty())
        {
            state.SkipWithError("the shop did not open with its sections");
            break;
        }
        kept = shop->SkinProducts().size() + shop->RunnerAndItemProducts().size() +
               shop->LootBoxProducts().size() + shop->BoxTicketProducts().size() +
               shop->TodayItemProducts().size() + shop->SpecialOfferProducts().size() +
               shop->GemProducts().size() + shop->GoldProducts().size();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        (void)full.scene.ui->CloseUI<UI::ShopUI>();
        full.scene.engine.Step(0.016f);
    }
    state.counters["catalogue"] =
        static_cast<double>(Engine::Data::DataManager::Instance().Products().Count());
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_OpenShopFullCatalogue)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RefreshCategoryAfterPurchase(benchmark::State& state)
{
    const auto category = static_cast<UI::ShopTabType>(state.range(0));
    FullShopScene full;
    if (!full.Open())
    {
        state.SkipWithError("the shop did not open with its sections");
        return;
    }
    for (auto _ : state)
    {
        full.shop->RefreshCategory(category);
    }
    constexpr const char* kNames[] = {"None",       "SpecialOffer",  "BattlePass", "TodayItem", "LockerRoom",
                                      "RunnerSkin", "RunnerAndItem", "Currency",   "BoxTicket", "LootBox"};
    state.SetLabel(kNames[static_cast<std::size_t>(category)]);
}
// Every category a card's purchase rebuilds (the locker-room card buys nothing).
BENCHMARK(BM_RefreshCategoryAfterPurchase)
    ->Arg(static_cast<int>(UI::ShopTabType::SpecialOffer))
    ->Arg(static_cast<int>(UI::ShopTabType::BattlePass))
    ->Arg(static_cast<int>(UI::ShopTabType::TodayItem))
    ->Arg(static_cast<int>(UI::ShopTabType::RunnerSkin))
    ->Arg(static_cast<int>(UI::ShopTabType::RunnerAndItem))
    ->Arg(static_cast<int>(UI::ShopTabType::Currency))
    ->Arg(static_cast<int>(UI::ShopTabType::BoxTicket))
    ->Arg(static_cast<int>(UI::ShopTabType::LootBox))
    ->Unit(benchmark::kMicrosecond);

void BM_CountdownFrame(benchmark::State& state)
{
    const bool minuteAFrame = state.range(0) != 0;
    FullShopScene full;
    if (!full.Open())
    {
        state.SkipWithError("the shop did not open with its sections");
        return;
    }
    // Moved on a minute a frame, the cards' clock goes round the first day of their two-day window.
    const auto opened = std::chrono::system_clock::now();
    auto now = opened;
    std::int64_t frame = 0;
    const auto advance = [&]
    {
        if (minuteAFrame)
        {
            now = opened + std::chrono::minutes(++frame % (24 * 60));
        }
    };
    std::size_t cards = 0;
    if (minuteAFrame)
    {
        for (UI::ShopSubSlotUI* card : full.shop->gameObject().GetComponentsInChildren<UI::ShopSubSlotUI>())
        {
            card->SetUtcClock([&now] { return now; });
            ++cards;
        }
    }
    // Warm: the round once, so every text has been as long as it gets.
    for (int warm = 0; warm < 24 * 60; ++warm)
    {
        advance();
        full.scene.engine.Step(0.016f);
    }
    double allocations = 0.0;
    for (auto _ : state)
    {
        advance();
        const std::size_t before = Bench::AllocationCounter::Count();
        full.scene.engine.Step(0.016f);
        allocations += static_cast<double>(Bench::AllocationCounter::Count() - before);
    }
    state.counters["allocations/frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["clocked cards"] = static_cast<double>(cards);
}
BENCHMARK(BM_CountdownFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
