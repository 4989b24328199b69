#pragma once

#include "data/tables/DataTable.h"
#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "definition/matchmake.pb.h"
#include "definition/shop.pb.h"
#include "platform/async/Task.h"

#include <memory>
#include <string>

namespace Vantrel::Engine
{

struct UserData;

// What the session and the lobby need of the frontend service client. The client registers itself as the
// process's one instance. Every request answers its own typed task: a caller that only waits for the end
// holds that task (its completion can be awaited without reading the result) rather than wrapping it in a
// coroutine of its own, whose frame would live for as long as an unanswered request.
class IFrontendServiceClient
{
public:
    // Product id to the shop's product record, in the order the backend listed them.
    using Catalog = Data::DataTable<std::string, Data::RecordPtr<Data::ProductData>>;

    virtual ~IFrontendServiceClient() = default;

    // Takes the current stage's endpoint and certificate and writes the connection settings again (after a
    // stage or region change). A client without a connection of its own has nothing to do.
    virtual void Init() {}

    // Requests the shop catalogue, hands the products to the catalogue manager and answers them by id.
    virtual Platform::Task<Catalog> GetCatalog() = 0;
    // Requests the shop layout, stores it with the data tables and answers it.
    virtual Platform::Task<std::shared_ptr<const frontend::Layout>> GetLayout() = 0;
    // Synchronises the account with the frontend service; the answer replaces the local account state and is
    // answered.
    virtual Platform::Task<std::shared_ptr<UserData>> Sync() = 0;
    // Without map creator and map name: closes the matchmaking screen and shows the join error; otherwise
    // enters the matched room as a client (main mode).
    virtual void HandleMatchmakeResponse(const frontend::MatchmakeResponse& answer) = 0;
    // The same for a time-attack answer (a map name is required; time-attack mode).
    virtual void HandleTimeAttackResponse(const frontend::MatchmakeResponse& answer) = 0;

    static IFrontendServiceClient* Instance() { return Slot(); }
    static void SetInstance(IFrontendServiceClient* client) { Slot() = client; }

private:
    static IFrontendServiceClient*& Slot()
    {
        static IFrontendServiceClient* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
