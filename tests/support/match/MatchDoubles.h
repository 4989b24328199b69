#pragma once

// Stand-ins for the match's outside services: the orchestrator's match report, the frontend's time-attack
// record, the result screens, the round-result view, the orchestrator's lifecycle reports, the world's hero
// spawner and the on-screen controls. Each registers itself as the process's instance for its lifetime.

#include "definition/orchestrator.pb.h"
#include "framework/tools/ILifecycleReporter.h"
#include "hero/IInputManager.h"
#include "match/core/ui/hud/IInGameRoundResultUI.h"
#include "match/core/ui/hud/IRaceResultScreens.h"
#include "modes/sync/IMatchResultReporter.h"
#include "modes/sync/ISingleModeRecordPoster.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/Behaviour.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// One result entry of a scripted orchestrator answer.
inline commons::MatchResultEntry ResultEntry(const std::string& uid, int gold, int exp, int mastery,
                                             float mmr, int passPoint = 0, int heroMaterial = 0)
{
    commons::MatchResultEntry entry;
    entry.set_uid(uid);
    entry.set_gold(gold);
    entry.set_exp(exp);
    entry.set_mastery(mastery);
    entry.set_mmr(mmr);
    entry.set_passpoint(passPoint);
    entry.set_heromaterial(heroMaterial);
    return entry;
}

// Answers match reports in order from a script: an answer, a failure, or (when the script is empty) a
// report left in flight until the test completes it. Reports still in flight when the reporter goes end
// canceled, as an orchestrator client's calls end with its channel: their callers resume and finish.
class ScriptedMatchReporter final : public IMatchResultReporter
{
public:
    struct Call
    {
        bool commit = false;
        std::vector<std::string> uids;
    };
    struct Step
    {
        bool fails = false;
        orchestrator::ReportMatchResultResponse answer;
    };

    ScriptedMatchReporter() { SetInstance(this); }
    ~ScriptedMatchReporter() override
    {
        SetInstance(nullptr);
        for (Platform::TaskCompletionSource<orchestrator::ReportMatchResultResponse>& report : inFlight)
        {
            report.TrySetCanceled();
        }
    }
    ScriptedMatchReporter(const ScriptedMatchReporter&) = delete;
    ScriptedMatchReporter& operator=(const ScriptedMatchReporter&) = delete;

    void Answer(const std::vector<commons::MatchResultEntry>& entries)
    {
        Step step;
        for (const commons::MatchResultEntry& entry : entries)
        {
            *step.answer.add_resultentries() = entry;
        }
        script.push_back(step);
    }
    void Fail(int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            script.push_back(Step{true, {}});
        }
    }

    Platform::Task<orchestrator::ReportMatchResultResponse>
    ReportResultInTask(bool commit, std::vector<std::string> uids) override
    {
        calls.push_back(Call{commit, uids});
        if (script.empty())
        {
            inFlight.emplace_back();
            return inFlight.back().GetTask();
        }
        const Step step = script.front();
        script.pop_front();
        if (step.fails)
        {
            return Platform::Task<orchestrator::ReportMatchResultResponse>::FromException(
                std::make_exception_ptr(std::runtime_error("orchestrator unavailable")));
        }
        return Platform::Task<orchestrator::ReportMatchResultResponse>::FromResult(step.answer);
    }

    std::deque<Step> script;
    std::vector<Call> calls;
    std::deque<Platform::TaskCompletionSource<orchestrator::ReportMatchResultResponse>> inFlight;
};

class RecordingRecordPoster final : public ISingleModeRecordPoster
{
public:
    struct Post
    {
        std::string matchType, mapKey;
        float score = 0;
        std::string heroId;
    };

    RecordingRecordPoster() { SetInstance(this); }
    ~RecordingRecordPoster() override { SetInstance(nullptr); }
    RecordingRecordPoster(const RecordingRecordPoster&) = delete;
    RecordingRecordPoster& operator=(const RecordingRecordPoster&) = delete;

    Platform::Task<void> PostSingleModeRecord(std::string matchType, std::string mapKey, float score,
                                              std::string heroId) override
    {
        posts.push_back(Post{matchType, mapKey, score, heroId});
        if (fail)
        {
            return Platform::Task<void>::FromException(
                std::make_exception_ptr(std::runtime_error("frontend down")));
        }
        return Platform::Task<void>::CompletedTask();
    }

    std::vector<Post> posts;
    bool fail = false;
};

// What the result screens were asked to show, in order.
class RecordingResultScreens final : public UI::IRaceResultScreens
{
public:
    RecordingResultScreens() { SetInstance(this); }
    ~RecordingResultScreens() override { SetInstance(nullptr); }
    RecordingResultScreens(const RecordingResultScreens&) = delete;
    RecordingResultScreens& operator=(const RecordingResultScreens&) = delete;

    void SetValue(int gold, int accountExp, float mmr, int masteryExp, int passPoints) override
    {
        log.push_back("value " + std::to_string(gold) + " " + std::to_string(accountExp) + " " +
                      std::to_string(static_cast<int>(mmr * 100)) + " " + std::to_string(masteryExp) + " " +
                      std::to_string(passPoints));
    }
    void OpenResult() override { log.push_back("open"); }
    void OpenBottomBar() override { log.push_back("bottom"); }
    void CloseBottomBar() override { log.push_back("close bottom"); }
    void ShowLeaderboard() override { log.push_back("leaderboard"); }
    void LoadLeaderboards() override { log.push_back("load leaderboard"); }

    int Count(const std::string& entry) const
    {
        int n = 0;
        for (const std::string& line : log)
        {
            n += line == entry ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> log;
};

class RecordingRoundResultUI final : public UI::IInGameRoundResultUI
{
public:
    RecordingRoundResultUI() { SetInstance(this); }
    ~RecordingRoundResultUI() override { SetInstance(nullptr); }
    RecordingRoundResultUI(const RecordingRoundResultUI&) = delete;
    RecordingRoundResultUI& operator=(const RecordingRoundResultUI&) = delete;

    void Set(Platform::Net::PlayerRef winner, float, const Platform::Net::NetworkRunner*) override
    {
        shown.push_back(winner);
    }

    std::vector<Platform::Net::PlayerRef> shown;
};

// The orchestrator client's lifecycle reports, kept as a scene component (the quit step finds it there).
class RecordingLifecycle final : public Platform::Behaviour, public Core::ILifecycleReporter
{
public:
    void UpdateLifecycle(Core::DedicatedServerLifecycle lifecycle) override { reported.push_back(lifecycle); }
    bool ShouldReportUpdatedLifecycle() const override { return false; }
    bool IsReporting() const override { return false; }

    std::vector<Core::DedicatedServerLifecycle> reported;
};

// How often the on-screen controls were shown and hidden.
class RecordingInputManager final : public IInputManager
{
public:
    RecordingInputManager() { SetInstance(this); }
    ~RecordingInputManager() override { SetInstance(nullptr); }
    RecordingInputManager(const RecordingInputManager&) = delete;
    RecordingInputManager& operator=(const RecordingInputManager&) = delete;

    bool IsAutoRunning() const override { return false; }
    void ShowInput() override { ++shows; }
    void HideInput() override { ++hides; }

    int shows = 0;
    int hides = 0;
};

} // namespace Vantrel::Engine::Testing
