#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine
{

// The texts the frontend members write into their log lines.
class FrontendText
{
public:
    FrontendText() = delete;

    static std::string Joined(const std::vector<std::string>& parts, std::string_view separator = ",");
    // A message's readable dump.
    static std::string Of(const google::protobuf::Message& message);
    // A member's answer: its dump, or "null" for none.
    template <class Message> static std::string Of(const std::unique_ptr<Message>& message)
    {
        return message ? Of(*message) : std::string("null");
    }
    // A text from another player, fit for one log line: control characters as '?', cut after 64 bytes.
    static std::string Printable(std::string_view text);
};

} // namespace Vantrel::Engine
