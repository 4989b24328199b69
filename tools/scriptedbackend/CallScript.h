#pragma once

#include <grpcpp/support/status.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace google::protobuf
{
class Message;
class MethodDescriptor;
} // namespace google::protobuf

namespace Vantrel::ScriptedBackend
{

class ScriptedCall;

// What the scripted server does for one call: a sequence of steps, then a final status (OK unless set), or a
// handler function that drives the call itself. Build it step by step:
//     CallScript().Answer(response)                           one answer (after the client's requests)
//     CallScript().Fail(grpc::StatusCode::UNAVAILABLE, "x")   an error status
//     CallScript().Read().Write(probe).Read().Write(match).ReadAll()   a conversation on a duplex stream
//     CallScript().Delay(std::chrono::milliseconds(50)).Answer(response)
//     CallScript().AnswerNothing()                            OK, without a message
// For unary and client-streaming procedures one Write is the answer, and an OK script must write it (unless
// it says AnswerNothing).
class CallScript
{
public:
    using Handler = std::function<grpc::Status(ScriptedCall&)>;

    struct Step
    {
        enum class Kind
        {
            Read,          // read up to `count` messages (fewer when the client ends its side)
            ReadAll,       // read until the client ends its side or the call is cancelled
            Write,         // send `bytes`
            Delay,         // wait `delay` (cut short by cancellation or shutdown)
            WaitForCancel, // wait until the client cancels or the server shuts down
        };
        Kind kind = Kind::Read;
        int count = 0;
        std::string bytes;
        std::string typeName; // full name of the written message type; empty for raw bytes
        std::chrono::milliseconds delay{0};
    };

    CallScript() = default;

    // A script that hands the call to `handler` and ends it with the status the handler returns.
    static CallScript Handle(Handler handler);

    CallScript& Read(int count = 1);
    CallScript& ReadAll();
    CallScript& Write(const google::protobuf::Message& message);
    CallScript& WriteBytes(std::string bytes);
    // Reads every request the client sends, then writes `message`.
    CallScript& Answer(const google::protobuf::Message& message);
    CallScript& AnswerBytes(std::string bytes);
    // Reads every request the client sends, then ends the call with OK and no message at all (which gRPC's
    // unary clients see as an OK status without an answer).
    CallScript& AnswerNothing();
    CallScript& Delay(std::chrono::milliseconds delay);
    CallScript& WaitForCancel();
    // Ends the call with this status once the steps before it have run.
    CallScript& Fail(grpc::StatusCode code, std::string detail = {});
    CallScript& Finish(grpc::Status status);

    const std::vector<Step>& Steps() const { return _steps; }
    const grpc::Status& FinalStatus() const { return _status; }
    // Whether an OK end without a written answer is what the script means.
    bool EndsWithoutAnswer() const { return _withoutAnswer; }

    // Throws std::invalid_argument when the script cannot serve `method`: a written message of another type
    // than the method's response, or more than one answer for a procedure that answers once.
    void Validate(const google::protobuf::MethodDescriptor& method) const;

    grpc::Status Run(ScriptedCall& call) const;

private:
    std::vector<Step> _steps;
    grpc::Status _status;
    bool _withoutAnswer = false;
    Handler _handler;
};

} // namespace Vantrel::ScriptedBackend
