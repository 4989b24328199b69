// The match's result screen for a client in the real match on the largest official level (a dedicated
// server, one client and three racing bots over the loopback), with the account in the account manager.
//
//   BM_ResultScreenOpen  opening the result screen and filling it for the client's runner: the screen shown,
//                        the fill (place, picture, the rows and their count-ups started, the button's text)
//                        and the canvases' layout, as the end of the opening frame does it (target under 1
//                        ms).

#include "RacingMatch.h"

#include "backend/account/UserDataManager.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/players/IPlayer.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/net/RunnerScope.h"
#include "platform/ui/Canvas.h"
#include "ui/hud/RaceResultScreens.h"
#include "ui/hud/RaceResultUI.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace
{

using Vantrel::Bench::RacingMatch;
namespace Engine = Vantrel::Engine;
namespace Platform = Vantrel::Platform;

constexpr int kResultWarmUpFrames = 60;

void BM_ResultScreenOpen(benchmark::State& state)
{
    RacingMatch race(1, 3);
    race.Open();
    Engine::UserDataManager accounts;
    auto account = std::make_shared<Engine::UserData>();
    account->SetExp(1234.0f);
    account->SetGold(5000);
    account->SetMmr(12.0f);
    accounts.SetUserData(account);
    Platform::Net::NetworkRunner& client = *race.Match().Clients().front();
    Platform::GameObject* screens = nullptr;
    {
        const Platform::Net::RunnerScope scope(client);
        auto handle = Platform::Content::ContentSystem::Require().InstantiateAsync(
            Platform::Content::ContentKey("ui/hud/RaceResultScreens"));
        screens = handle.WaitForCompletion().Get();
    }
    if (screens == nullptr)
    {
        throw std::runtime_error("the result screens were not made");
    }
    race.Race();
    race.Match().Step(kResultWarmUpFrames);
    Vantrel::UI::RaceResultUI* result = screens->GetComponent<Vantrel::UI::RaceResultScreens>()->Result();
    const Engine::IPlayer* local = nullptr;
    {
        const Platform::Net::RunnerScope scope(client);
        local = Vantrel::Core::VT::PlayerManager()->Local();
    }
    if (result == nullptr || local == nullptr)
    {
        throw std::runtime_error("no result screen or no local player");
    }
    result->SetValue(35, 120, 1.5f, 40, 7);
    for (auto _ : state)
    {
        result->OnOpen().Forget();
        result->SetRunner(*local, 35, 120, 1.5f, 40, 7);
        result->RefreshButtonText();
        Platform::Canvas::ForceUpdateCanvases();
        state.PauseTiming();
        // The opening frame ends (its own fill runs there) and the screen closes for the next opening.
        race.Match().Step();
        result->OnClose();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResultScreenOpen)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
