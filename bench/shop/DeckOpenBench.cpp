// The power-up deck screen opened, headless: the shipped deck screen under a scene's screen manager with the
// content set's full item table, for an account owning four items of which three are equipped. One
// iteration opens the screen (the equipped row bound, the unequipped list built, ordered and drawn), runs
// its first frame and closes it again.
// Target: under 6 ms of client CPU for an open and its first frame.

#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Engine.h"
#include "ui/shop/DeckUI.h"

#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{

using namespace Vantrel;
using Clock = std::chrono::steady_clock;

std::shared_ptr<Engine::UserData> DeckAccount()
{
    auto account = Bench::LobbyBenchScene::PlayableAccount();
    for (const std::int32_t id : {20001, 20008, 20011, 20017})
    {
        Engine::DeckItem item(id, id != 20008, 3, 2, 0);
        if (const Engine::Data::ItemData* row = Engine::Data::DataManager::Instance().GetItem(id))
        {
            item.RarityType = row->RarityType;
            item.ItemType = row->ItemType;
            item.UnlockLevel = row->UnlockAccountLevel;
        }
        account->OwnedDeckItems.push_back(item);
    }
    account->EquippedDeckItemIds = {20017, 20001, 20011};
    return account;
}

void BM_OpenDeck(benchmark::State& state)
{
    Bench::LobbyBenchScene scene({Core::UILayerType::Center}, DeckAccount);
    scene.Load<UI::DeckUI>("ui/shop/DeckUI", Core::UILayerType::Center);
    scene.engine.Step(0.016f);
    // The list makes its rows on the screen's first showing.
    (void)scene.ui->OpenUI<UI::DeckUI>();
    for (int i = 0; i < 3; ++i)
    {
        scene.engine.Step(0.016f);
    }
    (void)scene.ui->CloseUI<UI::DeckUI>();
    scene.engine.Step(0.016f);
    const int items = Engine::Data::DataManager::Instance().Items().Count() - 3;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        UI::DeckUI* deck = scene.ui->OpenUI<UI::DeckUI>();
        scene.engine.Step(0.016f);
        const auto end = Clock::now();
        if (deck == nullptr || deck->DeckList() == nullptr || deck->DeckList()->Scroll() == nullptr ||
            deck->DeckList()->Scroll()->FetchedDataCount() != items)
        {
            state.SkipWithError("the deck screen did not open with its list");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        (void)scene.ui->CloseUI<UI::DeckUI>();
        scene.engine.Step(0.016f);
    }
}
BENCHMARK(BM_OpenDeck)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
