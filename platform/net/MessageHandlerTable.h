#pragma once

#include "platform/net/ByteReader.h"
#include "platform/net/WireProtocol.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace Vantrel::Platform::Net
{

// One handler per message type. The table decodes the message once for every handler; a message that does
// not decode, one a handler refuses and a type without a handler are told apart, each with the text the
// receiver logs or drops the sender with.
class MessageHandlerTable
{
public:
    enum class Outcome
    {
        Handled,
        Malformed, // did not decode, or the handler refused it
        Unknown,   // no handler for the type
    };

    // `handler(message)` returns false to refuse a message that decoded (the sender is then treated as for
    // a malformed one).
    template <class Message, class Handler>
    void On(WireProtocol::MessageType type, std::string refusal, Handler handler)
    {
        _entries[Index(type)] = Entry{[handler = std::move(handler)](ByteReader& reader) -> bool
                                      {
                                          Message message;
                                          return WireProtocol::Decode(reader, message) && handler(message);
                                      },
                                      std::move(refusal)};
    }

    Outcome Dispatch(WireProtocol::MessageType type, ByteReader& reader) const
    {
        const Entry& entry = _entries[Index(type)];
        if (!entry.Handle)
        {
            return Outcome::Unknown;
        }
        return entry.Handle(reader) ? Outcome::Handled : Outcome::Malformed;
    }

    // The text for a refused message of `type` (empty for a type without a handler).
    const std::string& RefusalOf(WireProtocol::MessageType type) const
    {
        return _entries[Index(type)].Refusal;
    }

private:
    struct Entry
    {
        std::function<bool(ByteReader&)> Handle;
        std::string Refusal;
    };

    static std::size_t Index(WireProtocol::MessageType type) { return static_cast<std::uint8_t>(type); }

    std::array<Entry, 256> _entries;
};

} // namespace Vantrel::Platform::Net
