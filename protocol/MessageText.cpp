#include "protocol/MessageText.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

namespace Vantrel::Commons
{

std::string MessageText::ToJson(const google::protobuf::Message& message)
{
    std::string json;
    google::protobuf::util::JsonPrintOptions options;
    options.always_print_primitive_fields = false;
    options.preserve_proto_field_names = false;
    if (!google::protobuf::util::MessageToJsonString(message, &json, options).ok())
    {
        // A value that the JSON mapping cannot express (a timestamp outside its range, text that is not
        // UTF-8) must not cost the log line: fall back to the library's one-line debug form.
        return message.GetTypeName() + " { " + message.ShortDebugString() + " }";
    }
    return json;
}

} // namespace Vantrel::Commons
