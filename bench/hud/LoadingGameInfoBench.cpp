// The match loading panel for a client of the real match on the largest official level (a dedicated server,
// one client and three racing bots over the loopback), its four runners' records on the server's match
// manager with full decks of the item table's first items.
//
//   BM_LoadingGameInfoUpdate  one UpdateUI of the panel from its data prefab: the map and creator texts, the
//                             mode icon and four cards with their six deck cards each (target under 0.3 ms).

#include "RacingMatch.h"

#include "data/tables/DataManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/net/RunnerScope.h"
#include "session/game/GameManager.h"
#include "ui/hud/LoadingGameInfoUI.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Vantrel::Bench::RacingMatch;
namespace Engine = Vantrel::Engine;
namespace Platform = Vantrel::Platform;

constexpr std::int32_t kLoadingBenchHero = 6;
constexpr std::int32_t kLoadingBenchSkin = 601;

void FillLoadingRecords(Engine::GameManager& manager)
{
    std::vector<std::int32_t> items;
    for (const auto& [id, item] : Engine::Data::DataManager::Instance().Items())
    {
        items.push_back(id);
        if (items.size() == Engine::PlayerInfoNetworkStruct::DeckSize)
        {
            break;
        }
    }
    if (Engine::Data::DataManager::Instance().GetHero(kLoadingBenchHero) == nullptr || items.empty())
    {
        throw std::runtime_error("the tables lack the benchmark's hero or items");
    }
    manager.AllPlayerInfo.Clear();
    for (std::int32_t slot = 0; slot < 4; ++slot)
    {
        Engine::PlayerInfoNetworkStruct player;
        player.Uid = "uid-" + std::to_string(slot);
        player.Nickname = "Runner " + std::to_string(slot);
        player.HeroId = kLoadingBenchHero;
        player.SkinId = kLoadingBenchSkin;
        player.HeroLevel = 10 + slot;
        player.MasteryLevel = slot;
        player.Mmr = 900.0f + 150.0f * static_cast<float>(slot);
        player.Ranked = slot % 2 == 0;
        for (std::size_t i = 0; i < player.DeckItems.size(); ++i)
        {
            player.DeckItems[i].ItemId = items[i % items.size()];
            player.DeckItems[i].Level = static_cast<std::int32_t>(i) + 1;
        }
        manager.AllPlayerInfo.Add(slot, player);
    }
}

void BM_LoadingGameInfoUpdate(benchmark::State& state)
{
    RacingMatch race(1, 3);
    race.Open();
    FillLoadingRecords(race.Match().Game(race.Match().Authority()));
    Platform::Net::NetworkRunner& client = *race.Match().Clients().front();
    Platform::GameObject* made = nullptr;
    {
        const Platform::Net::RunnerScope scope(client);
        auto handle = Platform::Content::ContentSystem::Require().InstantiateAsync(
            Platform::Content::ContentKey("ui/hud/LoadingGameInfoUI"));
        made = handle.WaitForCompletion().Get();
    }
    Vantrel::UI::LoadingGameInfoUI* panel =
        made != nullptr ? made->GetComponent<Vantrel::UI::LoadingGameInfoUI>() : nullptr;
    if (panel == nullptr)
    {
        throw std::runtime_error("the loading panel was not made");
    }
    panel->UpdateUI();
    for (const auto& card : panel->CharacterSlots())
    {
        if (!card || !card->gameObject().ActiveSelf())
        {
            throw std::runtime_error("a card of the four runners is not shown");
        }
    }
    for (auto _ : state)
    {
        panel->UpdateUI();
    }
}
BENCHMARK(BM_LoadingGameInfoUpdate)->Unit(benchmark::kMicrosecond)->Iterations(500);

} // namespace
