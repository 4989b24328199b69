#pragma once

#include <grpcpp/impl/service_type.h>

#include <deque>
#include <string>

namespace Vantrel::ScriptedBackend
{

class ScriptedServer;

// One gRPC service object that carries every procedure of the protocol's services (by the kinds their
// descriptors declare) with raw-byte handlers that hand each call to the scripted server.
class ScriptedService final : public grpc::Service
{
public:
    explicit ScriptedService(ScriptedServer& server);

private:
    std::deque<std::string> _paths; // method paths, kept for the handlers' lifetime
};

} // namespace Vantrel::ScriptedBackend
