#include "tools/scriptedbackend/CallScript.h"

#include "tools/scriptedbackend/ScriptedCall.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <stdexcept>

namespace Vantrel::ScriptedBackend
{

CallScript CallScript::Handle(Handler handler)
{
    CallScript script;
    script._handler = std::move(handler);
    return script;
}

CallScript& CallScript::Read(int count)
{
    Step step;
    step.kind = Step::Kind::Read;
    step.count = count;
    _steps.push_back(std::move(step));
    return *this;
}

CallScript& CallScript::ReadAll()
{
    Step step;
    step.kind = Step::Kind::ReadAll;
    _steps.push_back(std::move(step));
    return *this;
}

CallScript& CallScript::Write(const google::protobuf::Message& message)
{
    Step step;
    step.kind = Step::Kind::Write;
    step.bytes = message.SerializeAsString();
    step.typeName = message.GetDescriptor()->full_name();
    _steps.push_back(std::move(step));
    return *this;
}

CallScript& CallScript::WriteBytes(std::string bytes)
{
    Step step;
    step.kind = Step::Kind::Write;
    step.bytes = std::move(bytes);
    _steps.push_back(std::move(step));
    return *this;
}

CallScript& CallScript::Answer(const google::protobuf::Message& message)
{
    return ReadAll().Write(message);
}

CallScript& CallScript::AnswerBytes(std::string bytes)
{
    return ReadAll().WriteBytes(std::move(bytes));
}

CallScript& CallScript::AnswerNothing()
{
    _withoutAnswer = true;
    return ReadAll();
}

CallScript& CallScript::Delay(std::chrono::milliseconds delay)
{
    Step step;
    step.kind = Step::Kind::Delay;
    step.delay = delay;
    _steps.push_back(std::move(step));
    return *this;
}

CallScript& CallScript::WaitForCancel()
{
    Step step;
    step.kind = Step::Kind::WaitForCancel;
    _steps.push_back(std::move(step));
    return *this;
}

CallScript& CallScript::Fail(grpc::StatusCode code, std::string detail)
{
    return Finish(grpc::Status(code, std::move(detail)));
}

CallScript& CallScript::Finish(grpc::Status status)
{
    _status = std::move(status);
    return *this;
}

void CallScript::Validate(const google::protobuf::MethodDescriptor& method) const
{
    if (_handler)
    {
        return;
    }
    int writes = 0;
    for (const auto& step : _steps)
    {
        if (step.kind != Step::Kind::Write)
        {
            continue;
        }
        ++writes;
        if (!step.typeName.empty() && step.typeName != method.output_type()->full_name())
        {
            throw std::invalid_argument("script writes " + step.typeName + " but " + method.full_name() +
                                        " answers " + method.output_type()->full_name());
        }
    }
    if (_withoutAnswer && writes > 0)
    {
        throw std::invalid_argument("script both answers " + method.full_name() + " and answers nothing");
    }
    if (!method.server_streaming() && writes > 1)
    {
        throw std::invalid_argument("script gives " + method.full_name() + " more than one answer");
    }
}

grpc::Status CallScript::Run(ScriptedCall& call) const
{
    if (_handler)
    {
        return _handler(call);
    }
    std::string bytes;
    for (const auto& step : _steps)
    {
        switch (step.kind)
        {
        case Step::Kind::Read:
            for (int i = 0; i < step.count && call.ReadRaw(bytes); ++i)
            {
            }
            break;
        case Step::Kind::ReadAll:
            while (call.ReadRaw(bytes))
            {
            }
            break;
        case Step::Kind::Write:
            if (!call.WriteRaw(step.bytes))
            {
                return grpc::Status(grpc::StatusCode::CANCELLED, "the scripted write did not go out");
            }
            break;
        case Step::Kind::Delay:
            if (!call.Sleep(step.delay))
            {
                return grpc::Status(grpc::StatusCode::CANCELLED, "cancelled during a scripted delay");
            }
            break;
        case Step::Kind::WaitForCancel:
            call.WaitForCancel();
            return grpc::Status(grpc::StatusCode::CANCELLED, "cancelled");
        }
    }
    return _status;
}

} // namespace Vantrel::ScriptedBackend
