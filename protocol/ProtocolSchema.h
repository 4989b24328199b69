#pragma once

#include "protocol/MethodKind.h"

#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf
{
class FileDescriptor;
class MethodDescriptor;
class ServiceDescriptor;
} // namespace google::protobuf

namespace Vantrel::Commons
{

// The schema of the backend protocol as the generated code registers it: its twenty files, their services and
// the procedures' method paths. Asking for the files builds their descriptors (once, on first use).
class ProtocolSchema
{
public:
    // The file descriptors of every schema file, in the order of the protocol's file table:
    // "definition/common.proto" first, "definition/admob_handler.proto" last.
    static const std::vector<const google::protobuf::FileDescriptor*>& Files();

    // The service of every file that has one, in the order of Files().
    static std::vector<const google::protobuf::ServiceDescriptor*> Services();

    // "/" + package + "." + service + "/" + procedure, e.g. "/frontend.Sync/Sync".
    static std::string MethodPath(const google::protobuf::MethodDescriptor& method);

    static MethodKind Kind(const google::protobuf::MethodDescriptor& method);

    // The procedure with the given method path among the protocol's services; nullptr when there is none.
    static const google::protobuf::MethodDescriptor* FindMethod(std::string_view path);
};

} // namespace Vantrel::Commons
