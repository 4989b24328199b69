#pragma once

#include "backend/endpoints/StageInfo.h"
#include "backend/endpoints/StageTable.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"

#include <string>

namespace Vantrel::Engine
{

// Chooses the backend record of the current stage and region (kept in the player preferences
// "CurrentStage" and "CurrentRegion"), hands out its endpoints, certificate keys and storage URLs, and
// re-initialises the service clients after a change. A dedicated server's command line overrides the
// endpoints and certificates it names. Main thread.
class VTServiceEndpointFactory final : public IVTServiceEndpointFactory
{
public:
    static constexpr Stage DefaultStage = Stage::Prod;
    static constexpr const char* StagePreference = "CurrentStage";
    static constexpr const char* RegionPreference = "CurrentRegion";
    // The storage base of the storage tool's form: base + "/" + path gives "gs://path".
    static constexpr const char* GsutilBase = "gs:/";

    // Reads the saved stage and region (falling back to the defaults, with a log line each) and writes
    // neither preference. `storageBase` is the object storage's public HTTPS base, without a trailing slash.
    VTServiceEndpointFactory(StageTable stages, std::string storageBase);

    Stage CurrentStage() const override { return _currentStage; }
    void SetCurrentStage(Stage stage) override;
    std::string CurrentRegion() const override { return _currentRegion; }
    void SetCurrentRegion(const std::string& region) override;

    // The current stage's record for the current region; for a region the stage does not list, its first
    // record, whose region then becomes the current one (and is written). Throws std::out_of_range for a
    // stage the table does not list.
    StageInfo CurrentStageInfo();

    std::string FrontendServiceEndpoint();
    std::string FrontendServiceCert();
    std::string OrchestratorServiceEndpoint();
    std::string OrchestratorServiceCert();

    std::string GetStorageUrl(bool gsutil);
    std::string GetRemoteLoadPathUrl(bool gsutil);
    std::string GetMetricsBucketPathUrl(bool gsutil);
    std::string GetCustomMapBucketPathUrl(bool gsutil);
    std::string GetAgreementBucketPathUrl(bool gsutil);
    std::string GetServerStatusUrl() const override;
    std::string GetAssetProfileId();

    // Re-initialises the frontend client, then the orchestrator client, then clears the debug room info.
    void InitServiceClients() override;

    const StageTable& Stages() const { return _stages; }

private:
    Stage LoadSavedStage() const;
    std::string LoadSavedRegion(Stage stage) const;
    std::string StorageBase(bool gsutil) const;

    StageTable _stages;
    std::string _storageBase;
    Stage _currentStage = DefaultStage;
    std::string _currentRegion;
};

} // namespace Vantrel::Engine
