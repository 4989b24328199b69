#pragma once

#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The backend endpoints of one deployment stage in one region, in the record's order.
struct StageInfo
{
    std::string Region;                // the region key (the stage table keys records by its lower-case form)
    std::vector<std::string> Coverage; // not filled in; nothing reads it
    std::string NetworkRegion;         // the real-time networking region for rooms, lobbies and groups
    std::string ProfileId;             // the asset profile of the remote asset build
    std::string FrontendAddr;          // the frontend gRPC service's URL
    std::string FrontendCert;          // the content key of the frontend's certificate asset
    std::string OrchestratorAddr;      // the orchestrator gRPC service's URL (inside the server cluster)
    std::string OrchestratorCert;      // the content key of the orchestrator's certificate asset
    std::string StorageUrl;            // the object storage's root bucket
    std::string RemoteAssetPath;       // the bucket path of the remote asset build
    std::string ServerStatusUrl;       // the whole URL of the server-status document
    std::string MetricBucketPath;      // the bucket path of gameplay metrics
    std::string CustomMapBucketPath;   // the bucket path of players' levels
    std::string AgreementBucketPath;   // the bucket path of signed agreements

    bool operator==(const StageInfo&) const = default;
};

} // namespace Vantrel::Engine
