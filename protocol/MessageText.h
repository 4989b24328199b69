#pragma once

#include <string>

namespace google::protobuf
{
class Message;
} // namespace google::protobuf

namespace Vantrel::Commons
{

// The text form of a protocol message: its proto3 JSON mapping (JSON field names, enumerations by name,
// fields at their defaults left out). Meant for log lines only.
class MessageText
{
public:
    static std::string ToJson(const google::protobuf::Message& message);
};

} // namespace Vantrel::Commons
