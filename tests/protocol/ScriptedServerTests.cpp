// Round trips through the scripted test server with the generated client stubs over a real channel.
#include "WireBytes.h"

#include "definition/admob_handler.grpc.pb.h"
#include "definition/internal_account.grpc.pb.h"
#include "definition/matchmake.grpc.pb.h"
#include "definition/orchestrator.grpc.pb.h"
#include "definition/session.grpc.pb.h"
#include "definition/sync.grpc.pb.h"
#include "protocol/MessageEquality.h"
#include "tests/support/backend/ScriptedServer.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/security/credentials.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace Vantrel::Tests
{
namespace
{

using Testing::CallScript;
using Testing::RecordedCall;
using Testing::ScriptedServer;

constexpr const char* kSync = "/frontend.Sync/Sync";
constexpr const char* kLifecycle = "/orchestrator.Orchestrator/ReportDedicatedServerLifecycle";
constexpr const char* kMatchmake = "/frontend.Matchmake/Matchmake";
constexpr const char* kSession = "/frontend.Session/SessionStream";

class ScriptedServerTest : public testing::Test
{
protected:
    std::shared_ptr<grpc::Channel> Channel() const
    {
        return grpc::CreateChannel(_server.Address(), grpc::InsecureChannelCredentials());
    }

    static frontend::SyncResponse SyncAnswer(int gold)
    {
        frontend::SyncResponse response;
        response.mutable_userstate()->mutable_userdata()->set_gold(gold);
        return response;
    }

    static frontend::SyncRequest SyncRequest()
    {
        frontend::SyncRequest request;
        request.mutable_lastupdated();
        return request;
    }

    grpc::Status CallSync(frontend::SyncResponse& response, const char* token = "id-token") const
    {
        auto stub = frontend::Sync::NewStub(Channel());
        grpc::ClientContext context;
        if (token != nullptr)
        {
            context.AddMetadata("token", token);
        }
        return stub->Sync(&context, SyncRequest(), &response);
    }

    ScriptedServer _server;
};

TEST_F(ScriptedServerTest, ListensOnTheLoopbackAddress)
{
    EXPECT_GT(_server.Port(), 0);
    EXPECT_EQ(_server.Address(), "127.0.0.1:" + std::to_string(_server.Port()));
}

TEST_F(ScriptedServerTest, UnaryCallGetsTheScriptedAnswerAndIsRecordedWithItsMetadata)
{
    _server.Enqueue(kSync, CallScript().Answer(SyncAnswer(42)));

    frontend::SyncResponse response;
    const auto status = CallSync(response, "id-token");
    ASSERT_TRUE(status.ok()) << status.error_message();
    EXPECT_EQ(response.userstate().userdata().gold(), 42);

    const auto calls = _server.Calls(kSync);
    ASSERT_EQ(calls.size(), 1u);
    const RecordedCall& call = calls[0];
    EXPECT_EQ(call.Header("token"), "id-token");
    EXPECT_FALSE(call.HasDeadline());
    EXPECT_TRUE(call.Finished());
    EXPECT_TRUE(call.ClientHalfClosed());
    EXPECT_EQ(call.Status(), grpc::StatusCode::OK);
    ASSERT_EQ(call.RequestCount(), 1u);
    EXPECT_EQ(call.Requests()[0], Bytes({0x0A, 0x00}));
    EXPECT_TRUE(call.Request<frontend::SyncRequest>().has_lastupdated());
    EXPECT_TRUE(Commons::MessageEquality::Equals(*call.DecodedRequest(), SyncRequest()));
}

TEST_F(ScriptedServerTest, ADeadlineOfTheClientIsRecorded)
{
    _server.Enqueue(kSync, CallScript().Answer(SyncAnswer(1)));
    auto stub = frontend::Sync::NewStub(Channel());
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::minutes(5));
    frontend::SyncResponse response;
    ASSERT_TRUE(stub->Sync(&context, SyncRequest(), &response).ok());
    EXPECT_TRUE(_server.Calls(kSync).at(0).HasDeadline());
    EXPECT_FALSE(_server.Calls(kSync).at(0).Header("token").has_value());
}

TEST_F(ScriptedServerTest, QueuedScriptsAnswerInOrderAndTheDefaultAnswersTheRest)
{
    _server.Enqueue(kSync, CallScript().Answer(SyncAnswer(1)));
    _server.Enqueue(kSync, CallScript().Fail(grpc::StatusCode::UNAVAILABLE, "backend down"));
    _server.SetDefault(kSync, CallScript().Answer(SyncAnswer(3)));

    frontend::SyncResponse response;
    ASSERT_TRUE(CallSync(response).ok());
    EXPECT_EQ(response.userstate().userdata().gold(), 1);

    const auto failed = CallSync(response);
    EXPECT_EQ(failed.error_code(), grpc::StatusCode::UNAVAILABLE);
    EXPECT_EQ(failed.error_message(), "backend down");

    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(CallSync(response).ok());
        EXPECT_EQ(response.userstate().userdata().gold(), 3);
    }
    const auto calls = _server.Calls(kSync);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].Status(), grpc::StatusCode::UNAVAILABLE);
    EXPECT_EQ(calls[1].StatusDetail(), "backend down");
}

TEST_F(ScriptedServerTest, UnscriptedProceduresAnswerUnimplementedWithAnEmptyDetail)
{
    frontend::SyncResponse response;
    const auto unary = CallSync(response);
    EXPECT_EQ(unary.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    EXPECT_EQ(unary.error_message(), "");

    auto session = frontend::Session::NewStub(Channel());
    grpc::ClientContext context;
    auto stream = session->SessionStream(&context);
    frontend::SessionResponse notification;
    EXPECT_FALSE(stream->Read(&notification));
    const auto duplex = stream->Finish();
    EXPECT_EQ(duplex.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    EXPECT_EQ(duplex.error_message(), "");

    // Both calls reached the server and were recorded.
    EXPECT_EQ(_server.Calls(kSync).size(), 1u);
    EXPECT_EQ(_server.Calls(kSession).size(), 1u);
}

TEST_F(ScriptedServerTest, EveryProcedureOfTheSchemaIsServed)
{
    // A generic call that sends one empty message: an unserved path would be answered UNIMPLEMENTED by gRPC
    // itself and never be recorded.
    grpc::GenericStub stub(Channel());
    grpc::CompletionQueue queue;
    const auto paths = ScriptedServer::MethodPaths();
    ASSERT_EQ(paths.size(), 53u);
    for (const auto& path : paths)
    {
        grpc::ClientContext context;
        auto call = stub.PrepareCall(&context, path, &queue);
        void* tag = nullptr;
        bool ok = false;
        call->StartCall(reinterpret_cast<void*>(1));
        ASSERT_TRUE(queue.Next(&tag, &ok));
        grpc::Slice empty("");
        call->WriteLast(grpc::ByteBuffer(&empty, 1), grpc::WriteOptions(), reinterpret_cast<void*>(2));
        ASSERT_TRUE(queue.Next(&tag, &ok));
        grpc::Status status;
        call->Finish(&status, reinterpret_cast<void*>(3));
        ASSERT_TRUE(queue.Next(&tag, &ok));
        EXPECT_EQ(status.error_code(), grpc::StatusCode::UNIMPLEMENTED) << path;
    }
    queue.Shutdown();
    void* tag = nullptr;
    bool ok = false;
    while (queue.Next(&tag, &ok))
    {
    }
    const auto calls = _server.Calls();
    ASSERT_EQ(calls.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
    {
        EXPECT_EQ(calls[i].Method(), paths[i]);
    }
}

TEST_F(ScriptedServerTest, ClientStreamGetsOneAnswerAfterEverySnapshot)
{
    orchestrator::Response answer;
    answer.set_code(1);
    _server.Enqueue(kLifecycle, CallScript().Answer(answer));

    auto stub = orchestrator::Orchestrator::NewStub(Channel());
    grpc::ClientContext context;
    orchestrator::Response response;
    auto writer = stub->ReportDedicatedServerLifecycle(&context, &response);
    for (const auto lifecycle : {orchestrator::READY, orchestrator::ACTIVE, orchestrator::TERMINATED})
    {
        orchestrator::ReportDedicatedServerLifecycleRequest snapshot;
        snapshot.set_serverid("s1");
        snapshot.set_lifecycle(lifecycle);
        ASSERT_TRUE(writer->Write(snapshot));
    }
    ASSERT_TRUE(writer->WritesDone());
    const auto status = writer->Finish();
    ASSERT_TRUE(status.ok()) << status.error_message();
    EXPECT_EQ(response.code(), 1);

    const auto call = _server.Calls(kLifecycle).at(0);
    ASSERT_EQ(call.RequestCount(), 3u);
    EXPECT_EQ(call.Requests()[0], Bytes({10, 2, 's', '1', 48, 2}));
    EXPECT_EQ(call.Request<orchestrator::ReportDedicatedServerLifecycleRequest>(2).lifecycle(),
              orchestrator::TERMINATED);
    EXPECT_TRUE(call.ClientHalfClosed());
    EXPECT_TRUE(call.Metadata().find("token") == call.Metadata().end());
}

TEST_F(ScriptedServerTest, DuplexStreamFollowsTheScriptedConversation)
{
    frontend::MatchmakeResponse probe;
    probe.set_latencycheck(true);
    frontend::MatchmakeResponse reserved;
    reserved.set_matchmakeid("m1");
    frontend::MatchmakeResponse active = reserved;
    active.set_roomid("room");
    active.set_mapname("level");
    _server.Enqueue(kMatchmake,
                    CallScript().Read().Write(probe).Read().Write(reserved).Write(active).ReadAll());

    auto stub = frontend::Matchmake::NewStub(Channel());
    grpc::ClientContext context;
    context.AddMetadata("token", "t");
    auto stream = stub->Matchmake(&context);
    frontend::MatchmakeRequest request;
    auto* participant = request.add_participants();
    participant->set_uid("user:device");
    participant->set_heroid("3");

    ASSERT_TRUE(stream->Write(request));
    frontend::MatchmakeResponse answer;
    ASSERT_TRUE(stream->Read(&answer));
    EXPECT_TRUE(answer.latencycheck());
    ASSERT_TRUE(stream->Write(request));
    ASSERT_TRUE(stream->Read(&answer));
    EXPECT_EQ(answer.roomid(), "");
    ASSERT_TRUE(stream->WritesDone());
    ASSERT_TRUE(stream->Read(&answer));
    EXPECT_EQ(answer.roomid(), "room");
    EXPECT_FALSE(stream->Read(&answer));
    ASSERT_TRUE(stream->Finish().ok());

    const auto call = _server.Calls(kMatchmake).at(0);
    EXPECT_EQ(call.Header("token"), "t");
    ASSERT_EQ(call.RequestCount(), 2u);
    EXPECT_EQ(call.Requests()[0], call.Requests()[1]);
    EXPECT_EQ(call.Request<frontend::MatchmakeRequest>().participants(0).uid(), "user:device");
    EXPECT_TRUE(call.ClientHalfClosed());
    EXPECT_TRUE(call.Finished());
}

TEST_F(ScriptedServerTest, AHandlerScriptDrivesAStreamUntilTheClientCancels)
{
    _server.Enqueue(kSession,
                    CallScript::Handle(
                        [](Testing::ScriptedCall& call)
                        {
                            frontend::SessionResponse notification;
                            notification.set_type(frontend::SERVER_NOTIFICATION_GROUP);
                            call.Write(notification);
                            frontend::SessionRequest ping;
                            if (!call.Read(ping) || ping.type() != frontend::PING_ONLINE)
                            {
                                return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "no ping");
                            }
                            notification.set_type(frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE);
                            call.Write(notification);
                            call.WaitForCancel();
                            return grpc::Status::OK;
                        }));

    auto stub = frontend::Session::NewStub(Channel());
    grpc::ClientContext context;
    auto stream = stub->SessionStream(&context);
    frontend::SessionResponse notification;
    ASSERT_TRUE(stream->Read(&notification));
    EXPECT_EQ(notification.type(), frontend::SERVER_NOTIFICATION_GROUP);
    frontend::SessionRequest ping;
    ping.set_type(frontend::PING_ONLINE);
    ASSERT_TRUE(stream->Write(ping));
    ASSERT_TRUE(stream->Read(&notification));
    EXPECT_EQ(notification.type(), frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE);

    context.TryCancel();
    EXPECT_EQ(stream->Finish().error_code(), grpc::StatusCode::CANCELLED);
    ASSERT_TRUE(_server.WaitUntil([](const std::vector<RecordedCall>& calls)
                                  { return calls.size() == 1 && calls[0].Finished(); }));
    const auto call = _server.Calls(kSession).at(0);
    EXPECT_TRUE(call.Cancelled());
    EXPECT_FALSE(call.ClientHalfClosed());
    ASSERT_EQ(call.RequestCount(), 1u);
    EXPECT_EQ(call.Requests()[0], Bytes({0x08, 0x01}));
}

TEST_F(ScriptedServerTest, ADelayedAnswerIsCutShortWhenTheClientCancels)
{
    _server.Enqueue(kSync, CallScript().Delay(std::chrono::minutes(10)).Answer(SyncAnswer(1)));

    auto stub = frontend::Sync::NewStub(Channel());
    grpc::ClientContext context;
    frontend::SyncResponse response;
    grpc::Status status;
    std::thread caller([&] { status = stub->Sync(&context, SyncRequest(), &response); });
    ASSERT_TRUE(_server.WaitForCalls(kSync, 1));
    context.TryCancel();
    caller.join();
    EXPECT_EQ(status.error_code(), grpc::StatusCode::CANCELLED);
    ASSERT_TRUE(
        _server.WaitUntil([](const std::vector<RecordedCall>& calls) { return calls.at(0).Finished(); }));
    EXPECT_TRUE(_server.Calls(kSync).at(0).Cancelled());
}

TEST_F(ScriptedServerTest, AShortDelayStillAnswers)
{
    _server.Enqueue(kSync, CallScript().Delay(std::chrono::milliseconds(20)).Answer(SyncAnswer(5)));
    frontend::SyncResponse response;
    ASSERT_TRUE(CallSync(response).ok());
    EXPECT_EQ(response.userstate().userdata().gold(), 5);
}

TEST_F(ScriptedServerTest, AnAnswerThatDoesNotParseFailsTheCall)
{
    _server.Enqueue(kSync, CallScript().AnswerBytes(Bytes({10, 5, 1})));
    frontend::SyncResponse response;
    const auto status = CallSync(response);
    EXPECT_FALSE(status.ok());
    // gRPC reports an answer it cannot parse as UNIMPLEMENTED with a detail of its own; the server's own
    // UNIMPLEMENTED carries an empty one.
    EXPECT_NE(status.error_message(), "");
    EXPECT_EQ(_server.Calls(kSync).at(0).Status(), grpc::StatusCode::OK);
}

TEST_F(ScriptedServerTest, RawAnswerBytesReachTheClientUnchanged)
{
    // An answer with a field the schema does not declare: the client keeps it.
    _server.Enqueue(kSync, CallScript().AnswerBytes(Bytes({10, 0, 120, 1})));
    frontend::SyncResponse response;
    ASSERT_TRUE(CallSync(response).ok());
    EXPECT_TRUE(response.has_userstate());
    EXPECT_EQ(response.SerializeAsString(), Bytes({10, 0, 120, 1}));
}

TEST_F(ScriptedServerTest, ScriptsThatCannotServeTheirProcedureAreRefused)
{
    EXPECT_THROW(_server.Enqueue("/frontend.Sync/Nope", CallScript().Answer(SyncAnswer(1))),
                 std::invalid_argument);
    EXPECT_THROW(_server.Enqueue(kSync, CallScript().Answer(frontend::SyncRequest())), std::invalid_argument);
    EXPECT_THROW(_server.SetDefault(kSync, CallScript().Write(SyncAnswer(1)).Write(SyncAnswer(2))),
                 std::invalid_argument);
    // A stream may write many messages.
    EXPECT_NO_THROW(_server.Enqueue(
        kMatchmake, CallScript().Write(frontend::MatchmakeResponse()).Write(frontend::MatchmakeResponse())));
}

TEST_F(ScriptedServerTest, AnOkScriptWithoutAnAnswerFailsTheUnaryCall)
{
    _server.Enqueue(kSync, CallScript());
    frontend::SyncResponse response;
    EXPECT_EQ(CallSync(response).error_code(), grpc::StatusCode::INTERNAL);
}

TEST_F(ScriptedServerTest, SchemaOnlyServicesAreCallableThroughTheirGeneratedStubs)
{
    frontend::ProcessMatchResultResponse processed;
    processed.add_resultentries()->set_uid("u:d");
    _server.Enqueue("/frontend.InternalAccount/ProcessMatchResult", CallScript().Answer(processed));
    frontend::AdRewardPayoutResponse payout;
    payout.set_success(true);
    _server.Enqueue("/frontend.AdmobHandlerService/AdRewardPayout", CallScript().Answer(payout));

    auto internalAccount = frontend::InternalAccount::NewStub(Channel());
    grpc::ClientContext processContext;
    frontend::ProcessMatchResultRequest processRequest;
    processRequest.set_roomid("r");
    frontend::ProcessMatchResultResponse processAnswer;
    ASSERT_TRUE(internalAccount->ProcessMatchResult(&processContext, processRequest, &processAnswer).ok());
    EXPECT_EQ(processAnswer.resultentries(0).uid(), "u:d");

    auto adPayout = frontend::AdmobHandlerService::NewStub(Channel());
    grpc::ClientContext payoutContext;
    frontend::AdRewardPayoutRequest payoutRequest;
    payoutRequest.set_callback_url("https://example.invalid/cb");
    frontend::AdRewardPayoutResponse payoutAnswer;
    ASSERT_TRUE(adPayout->AdRewardPayout(&payoutContext, payoutRequest, &payoutAnswer).ok());
    EXPECT_TRUE(payoutAnswer.success());
    EXPECT_EQ(_server.Calls("/frontend.AdmobHandlerService/AdRewardPayout")
                  .at(0)
                  .Request<frontend::AdRewardPayoutRequest>()
                  .callback_url(),
              "https://example.invalid/cb");
}

TEST(GeneratedServerBase, AnswersEveryProcedureWithUnimplemented)
{
    frontend::Sync::Service syncBase;
    orchestrator::Orchestrator::Service orchestratorBase;
    int port = 0;
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    builder.RegisterService(&syncBase);
    builder.RegisterService(&orchestratorBase);
    auto server = builder.BuildAndStart();
    ASSERT_NE(server, nullptr);
    auto channel =
        grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials());

    grpc::ClientContext syncContext;
    frontend::SyncResponse syncResponse;
    const auto sync =
        frontend::Sync::NewStub(channel)->Sync(&syncContext, frontend::SyncRequest(), &syncResponse);
    EXPECT_EQ(sync.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    EXPECT_EQ(sync.error_message(), "");

    grpc::ClientContext streamContext;
    orchestrator::Response response;
    auto writer = orchestrator::Orchestrator::NewStub(channel)->ReportDedicatedServerLifecycle(&streamContext,
                                                                                               &response);
    writer->WritesDone();
    const auto stream = writer->Finish();
    EXPECT_EQ(stream.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    EXPECT_EQ(stream.error_message(), "");

    server->Shutdown();
}

} // namespace
} // namespace Vantrel::Tests
