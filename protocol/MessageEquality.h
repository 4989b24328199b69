#pragma once

#include <cstddef>

namespace google::protobuf
{
class Message;
} // namespace google::protobuf

namespace Vantrel::Commons
{

// Value equality and hash of protocol messages. Two messages are equal when they are of the same type and
// every field is equal: numbers by value, float and double by their bit patterns (a NaN equals the same NaN,
// 0 and -0 differ), strings byte for byte, message fields both absent or equal (absent differs from present
// and empty), repeated fields element by element in order, maps by their entries; unknown fields take part
// too. Equal messages hash equally.
class MessageEquality
{
public:
    static bool Equals(const google::protobuf::Message& a, const google::protobuf::Message& b);
    static std::size_t Hash(const google::protobuf::Message& message);
};

} // namespace Vantrel::Commons
