/*
 * Looks up a metadata value and decodes the raw request bytes of a recorded call, taking the
 * protobuf type from the call's method path at run time so that the caller need not name it.
 */
#include "tools/scriptedbackend/RecordedCall.h"

#include "protocol/ProtocolSchema.h"

#include <google/protobuf/descriptor.h>

namespace Vantrel::ScriptedBackend
{

std::optional<std::string> RecordedCall::Header(std::string_view key) const
{
    const auto found = _metadata.find(std::string(key));
    if (found == _metadata.end())
    {
        return std::nullopt;
    }
    return found->second;
}

std::unique_ptr<google::protobuf::Message> RecordedCall::DecodedRequest(std::size_t index) const
{
    const auto* method = Commons::ProtocolSchema::FindMethod(_method);
    if (method == nullptr)
    {
        throw std::runtime_error("no protocol method " + _method);
    }
    // The factory keeps the prototype; New makes a fresh message that the caller comes to own.
    const auto* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(method->input_type());
    std::unique_ptr<google::protobuf::Message> message(prototype->New());
    if (!message->ParseFromString(_requests.at(index)))
    {
        throw std::runtime_error("recorded request does not parse as " + message->GetTypeName());
    }
    return message;
}

} // namespace Vantrel::ScriptedBackend
