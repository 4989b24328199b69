/*
 * Looks a player up over the frontend and passes the answer on as a leaderboard event. ShowRunner
 * awaits the answer and hands it with the hero table's keys to RaiseChangeRunner, which converts
 * the deck, totals and ids and triggers the event. Failures on the way are thrown as exceptions
 * and end in one log call, so no event is raised without an answer.
 */
#include "ui/lobby/RankLeaderboardRunnerLookup.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/UserData.h"
#include "protocol/extensions/GamePlayDataExtensions.h"
#include "ui/lobby/RankLeaderboardEvent.h"

#include <charconv>
#include <exception>
#include <stdexcept>

namespace Vantrel::UI::Lobby
{

namespace
{
constexpr const char* kLookupLogTag = "RankLeaderboardSlotUI";
using Extensions = Engine::Grpc::Extensions::GamePlayDataExtensions;

// The decimal text as an integer; 0 when it does not read.
int DecimalOrZero(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12", an
    // empty text and an overflowing number give 0.
    return read.ec == std::errc() && read.ptr == end ? value : 0;
}

int Total(const commons::GamePlayData& lifetime, commons::Mission_Type type,
          const std::vector<Extensions::Property>& properties = {})
{
    return Extensions::GetValue(lifetime, type, commons::Mission_Merge_Type_Total,
                                commons::Mission_Measure_Type_Count, properties);
}
} // namespace

int RankLeaderboardRunnerLookup::MostPlayedHero(const commons::GamePlayData& lifetime,
                                                const std::vector<int>& heroIds)
{
    int best = 0;
    int bestCount = 0;
    for (const int heroId : heroIds)
    {
        const int count = Total(
            lifetime, commons::Mission_Type_MatchCount,
            {{commons::Mission_Property_Type_Hero, heroId}, {commons::Mission_Property_Type_GameMode, 1}});
        // The first test keeps unplayed heroes out, as a count of 0 would otherwise equal the
        // starting bestCount. For heroes 1, 2 and 3 with counts 4, 0 and 4, hero 1 is taken first,
        // hero 2 is skipped, and hero 3 replaces hero 1 because equality is enough.
        if (count >= 1 && count >= bestCount)
        {
            best = heroId;
            bestCount = count;
        }
    }
    return best;
}

void RankLeaderboardRunnerLookup::RaiseChangeRunner(const frontend::LookupUserResponse& answer,
                                                    const std::vector<int>& heroIds)
{
    std::vector<Engine::DeckItem> deck;
    deck.reserve(static_cast<std::size_t>(answer.deckitems_size()));
    for (const commons::DeckItemEntry& entry : answer.deckitems())
    {
        Engine::DeckItem item;
        item.ItemId = entry.deckitemid();
        item.Level = entry.level();
        deck.push_back(item);
    }
    const commons::GamePlayData& lifetime = answer.lifetimeplaydata();
    // These totals pass no properties, so they are not narrowed to a hero or game mode as the
    // counts in MostPlayedHero are.
    const int wins = Total(lifetime, commons::Mission_Type_GameWin);
    const int matches = Total(lifetime, commons::Mission_Type_MatchCount);
    const int mostPlayed = MostPlayedHero(lifetime, heroIds);
    RankLeaderboardEvent::Trigger(
        RankLeaderboardEvent::E::ChangeRunner, DecimalOrZero(answer.hero().heroid()),
        DecimalOrZero(answer.hero().selectedskinid()), std::move(deck), answer.runnertag(),
        Engine::UserData::MmrToTrophies(answer.topmmr()), wins, matches, mostPlayed);
}

Platform::Task<void> RankLeaderboardRunnerLookup::ShowRunner(std::string userId)
{
    try
    {
        // LookupUser is called on the concrete client. The cast gives null both for a missing
        // instance and for another implementation, and both take the same error path.
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            throw std::runtime_error("no frontend client");
        }
        // userId was taken by value, so it lives in the coroutine's frame and can still be used
        // for the error text after the wait.
        Platform::Task<std::unique_ptr<frontend::LookupUserResponse>> looked = client->LookupUser(userId);
        const std::unique_ptr<frontend::LookupUserResponse> answer = co_await looked;
        if (answer == nullptr)
        {
            throw std::runtime_error("no answer for " + userId);
        }
        RaiseChangeRunner(*answer, Engine::Data::DataManager::Instance().Heroes().Keys());
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(kLookupLogTag, std::string("Lookup failed: ") + e.what());
    }
}

} // namespace Vantrel::UI::Lobby
