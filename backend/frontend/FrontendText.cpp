/*
 * Builds short strings for log lines: a joined list, a message's JSON dump, and a cleaned,
 * shortened copy of a text, with no state kept between calls.
 */
#include "backend/frontend/FrontendText.h"

#include "protocol/MessageText.h"

namespace Vantrel::Engine
{

std::string FrontendText::Joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (std::size_t index = 0; index < parts.size(); ++index)
    {
        if (index > 0)
        {
            text += separator;
        }
        text += parts[index];
    }
    return text;
}

std::string FrontendText::Of(const google::protobuf::Message& message)
{
    return Commons::MessageText::ToJson(message);
}

std::string FrontendText::Printable(std::string_view text)
{
    static constexpr std::size_t kLongest = 64;
    std::string printable;
    // substr stops at the text's end, so short and empty texts pass whole. Reading bytes as
    // unsigned keeps those from 0x80 up from comparing as less than 0x20.
    for (const unsigned char c : text.substr(0, kLongest))
    {
        printable += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    }
    if (text.size() > kLongest)
    {
        printable += "...";
    }
    return printable;
}

} // namespace Vantrel::Engine
