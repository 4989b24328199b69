#include "protocol/MessageEquality.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>

#include <functional>
#include <string>

namespace Vantrel::Commons
{

namespace
{

// The deterministic encoding writes known fields in field-number order, map entries sorted by key and
// floating-point values by their bits, and the unknown fields after them; defaults are not written. Equal
// encodings therefore mean equal values in the sense above.
std::string CanonicalBytes(const google::protobuf::Message& message)
{
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream output(&stream);
        output.SetSerializationDeterministic(true);
        message.SerializeToCodedStream(&output);
    }
    return bytes;
}

} // namespace

bool MessageEquality::Equals(const google::protobuf::Message& a, const google::protobuf::Message& b)
{
    if (&a == &b)
    {
        return true;
    }
    if (a.GetDescriptor() != b.GetDescriptor())
    {
        return false;
    }
    return CanonicalBytes(a) == CanonicalBytes(b);
}

std::size_t MessageEquality::Hash(const google::protobuf::Message& message)
{
    return std::hash<std::string>{}(message.GetDescriptor()->full_name()) ^
           std::hash<std::string>{}(CanonicalBytes(message));
}

} // namespace Vantrel::Commons
