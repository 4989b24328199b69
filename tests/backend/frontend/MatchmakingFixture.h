/*
 * Sets up a signed-in client whose matchmaking effects land in recorders, and scripts the server's
 * half of a matchmaking stream. The constructor puts the recorders into the static seams and the
 * destructor takes them out again. A test builds answers with the static makers, hands them to
 * Conversation with a trace and an ending, and enqueues the resulting script before it starts the
 * client's stream. The script notes what it saw in the trace, while rooms, popups and close counts
 * gather in the fixture's fields. Outcome and TaggedLines turn a task and the log history into
 * text that tables can compare.
 */
#pragma once

#include "CountingLoadingOverlay.h"
#include "CountingMatchMakingScreen.h"
#include "FrontendFixture.h"
#include "RecordingAccountHolder.h"
#include "StreamTrace.h"
#include "definition/group.pb.h"
#include "definition/matchmake.pb.h"
#include "framework/tools/AnnouncementPopup.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "platform/async/CancellationTokenSource.h"
#include "tests/support/backend/LogCapture.h"
#include "tests/support/backend/ScriptedCall.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The frontend fixture with a signed-in player whose selected runner is 7, the seams the hand-over reaches
// (the matchmaking screen, the loading overlay, the announcement popup's opener) and the rooms entered,
// recorded in place of the game launcher's entry.
class MatchmakingFixture : public FrontendFixture
{
public:
    enum class End
    {
        Ok,              // the server ends the stream
        Unavailable,     // an error status
        ServerCancelled, // the server ends it with CANCELLED
        // The handler stays open until its call is cancelled, so the end of the stream has to come
        // from the client's side.
        HoldUntilCancelled,
    };

protected:
    static constexpr const char* kMatchmakePath = "/frontend.Matchmake/Matchmake";
    static constexpr const char* kTimeAttackPath = "/frontend.Matchmake/TimeAttack";
    static constexpr const char* kGroupWaitPath = "/frontend.Group/WaitForGroupMatchmake";
    static constexpr const char* kJoinError = "error_msg_join_match";

    MatchmakingFixture()
    {
        auto account = std::make_shared<Engine::UserData>();
        account->SetSelectedHeroId(7);
        holder.SetUserData(account);
        IUserDataManager::SetInstance(&holder);
        UI::IMatchMakingScreen::SetInstance(&screen);
        UI::ICommonLoadingUI::SetInstance(&loading);
        // The opener set before is kept so that the destructor can put it back. The replacement
        // records the message and returns a finished task, so code awaiting the popup goes on
        // without anyone closing it.
        _previousOpener = Tools::AnnouncementPopup::SetOpener(
            [this](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                popups.push_back(message);
                return Platform::Task<void>::CompletedTask();
            });
        client->SetRoomEntry([this](const NetworkRoomInfo& room) { rooms.push_back(room); });
        SignIn();
    }

    ~MatchmakingFixture() override
    {
        // The seams were given addresses of this fixture's fields, and the opener captures `this`.
        // The fields are destroyed after this body has run, so the seams are emptied here, before
        // those pointers go stale.
        Tools::AnnouncementPopup::SetOpener(_previousOpener);
        UI::ICommonLoadingUI::SetInstance(nullptr);
        UI::IMatchMakingScreen::SetInstance(nullptr);
        IUserDataManager::SetInstance(nullptr);
    }

    static frontend::MatchmakeResponse LatencyCheck()
    {
        frontend::MatchmakeResponse answer;
        answer.set_latencycheck(true);
        return answer;
    }
    // No room id is set: that is what makes KindOf call the answer reserved, although it already
    // names a level.
    static frontend::MatchmakeResponse Reserved(const std::string& matchmakeId = "mm-1")
    {
        frontend::MatchmakeResponse answer;
        answer.set_matchmakeid(matchmakeId);
        answer.set_mapcreatorid("Vantrel");
        answer.set_mapname("first-steps");
        return answer;
    }
    static frontend::MatchmakeResponse Active(const std::string& room = "room-1",
                                              const std::string& creator = "Vantrel",
                                              const std::string& level = "first-steps")
    {
        frontend::MatchmakeResponse answer;
        answer.set_matchmakeid("mm-1");
        answer.set_region("EU");
        answer.set_roomid(room);
        answer.set_mapcreatorid(creator);
        answer.set_mapname(level);
        return answer;
    }

    static std::string KindOf(const frontend::MatchmakeResponse& answer)
    {
        // The order of the checks matters: a latency check has no room id either, so it would read
        // as reserved if the room were tested first. An Active answer with an empty level becomes
        // "active-without-level"; an empty creator makes no difference.
        if (answer.latencycheck())
        {
            return "latency";
        }
        if (answer.roomid().empty())
        {
            return "reserved";
        }
        return answer.mapname().empty() ? "active-without-level" : "active";
    }

    // A conversation on a stream: the first request read, then each answer written (wrapped as the group
    // wait's answer when `wrapped`) and after each one a read, which finds the repeated request of a latency
    // check or the client's half-close (none once the client's side has ended), then the end.
    static Vantrel::Testing::CallScript Conversation(std::shared_ptr<StreamTrace> trace,
                                                     std::vector<frontend::MatchmakeResponse> answers,
                                                     End end, bool wrapped = false)
    {
        return Vantrel::Testing::CallScript::Handle(
            [trace, answers, end, wrapped](Vantrel::Testing::ScriptedCall& call)
            {
                // Set once a read fails. Later reads then return at once without a line, so
                // Reserved followed by Active gives request, reserved, half-close, active and no
                // second half-close.
                bool closed = false;
                const auto readOne = [&]
                {
                    std::string bytes;
                    if (closed)
                    {
                        return;
                    }
                    if (call.ReadRaw(bytes))
                    {
                        trace->Add("request");
                        return;
                    }
                    closed = true;
                    trace->Add(call.IsCancelled() ? "cancelled" : "half-close");
                };
                readOne();
                for (const auto& answer : answers)
                {
                    // The line is added before the write, so the answer stands in the trace ahead
                    // of anything the client does in reply.
                    trace->Add(KindOf(answer));
                    if (wrapped)
                    {
                        frontend::WaitForGroupMatchmakeResponse outer;
                        *outer.mutable_response() = answer;
                        call.Write(outer);
                    }
                    else
                    {
                        call.Write(answer);
                    }
                    readOne();
                }
                switch (end)
                {
                case End::Ok:
                    return grpc::Status::OK;
                case End::Unavailable:
                    return grpc::Status(grpc::StatusCode::UNAVAILABLE, "matchmaker gone");
                case End::ServerCancelled:
                    return grpc::Status(grpc::StatusCode::CANCELLED, "matchmaker stopped");
                case End::HoldUntilCancelled:
                    call.WaitForCancel();
                    // A failed read may already have noted the cancellation; then no second line
                    // is added. `closed` is tested first, which guarantees a line for back() to
                    // look at.
                    if (call.IsCancelled() && !(closed && trace->Lines().back() == "cancelled"))
                    {
                        trace->Add("cancelled");
                    }
                    return grpc::Status::OK;
                }
                return grpc::Status::OK;
            });
    }

    // The failure's text: "none", "cancelled", or the message.
    template <class T> static std::string Outcome(const Platform::Task<T>& task)
    {
        if (!task.IsCompleted())
        {
            return "running";
        }
        if (task.IsCompletedSuccessfully())
        {
            return "none";
        }
        return FailureOf(task);
    }

    // The tagged logger's lines under `tag` from record `from` on.
    static std::vector<std::string> TaggedLines(std::size_t from, const std::string& tag)
    {
        std::vector<std::string> lines;
        const auto& history = Core::DebugPrint::History();
        // `from` is a history size taken earlier: with 10 records then, reading starts at index
        // 10, the first record added since. If nothing was added, the result is empty.
        for (std::size_t index = from; index < history.size(); ++index)
        {
            if (history[index].LogTag == tag)
            {
                lines.push_back(history[index].LogMsg);
            }
        }
        return lines;
    }

    // Hears the log from the fixture's start on (in place of the frontend fixture's capture).
    Vantrel::Testing::LogCapture log;
    // Declared ahead of holder, whose initializer uses it: members are constructed in declaration
    // order.
    std::vector<std::string> journal;
    RecordingAccountHolder holder{journal};
    CountingMatchMakingScreen screen;
    CountingLoadingOverlay loading;
    std::vector<std::string> popups;
    std::vector<NetworkRoomInfo> rooms;

private:
    Tools::AnnouncementPopup::Opener _previousOpener;
};

} // namespace Vantrel::Engine::Testing
