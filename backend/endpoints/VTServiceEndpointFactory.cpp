/*
 * Resolves which stage and region are in force and turns that record into endpoints, certificate
 * keys and storage URLs. The constructor restores the choice from the player preferences and the
 * setters write it back. The endpoint and storage getters read through CurrentStageInfo, which may
 * replace an unlisted region and save the replacement, so asking for a URL can change state.
 * Setting a stage or region does not reach the service clients by itself; InitServiceClients has
 * them initialise again.
 */
#include "backend/endpoints/VTServiceEndpointFactory.h"

#include "framework/debugtools/RoomInfoEvent.h"
#include "match/core/backend/IDedicatedServerConfig.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

namespace Vantrel::Engine
{

namespace
{

// The dedicated server's override of a setting when it gives one (an empty text counts as none).
template <class Read> std::string Override(Read read, const std::string& fallback)
{
    const auto* config = IDedicatedServerConfig::Instance();
    if (config != nullptr)
    {
        std::string value = read(*config);
        if (!value.empty())
        {
            return value;
        }
    }
    return fallback;
}

} // namespace

VTServiceEndpointFactory::VTServiceEndpointFactory(StageTable stages, std::string storageBase)
    : _stages(std::move(stages)), _storageBase(std::move(storageBase))
{
    // The stage comes first because the saved region is checked against that stage's records.
    _currentStage = LoadSavedStage();
    _currentRegion = LoadSavedRegion(_currentStage);
}

Stage VTServiceEndpointFactory::LoadSavedStage() const
{
    using Platform::PlayerPrefs;
    if (!PlayerPrefs::HasKey(StagePreference))
    {
        Platform::Debug::Log("No saved stage data found. Setting to default stage [" +
                             StageName(DefaultStage) + "].");
        return DefaultStage;
    }
    const int saved = PlayerPrefs::GetInt(StagePreference);
    for (const Stage stage : _stages.StageKeys())
    {
        // Comparing with the listed stages, instead of casting the saved number, means a number
        // without a record cannot become the current stage.
        if (static_cast<int>(stage) == saved)
        {
            Platform::Debug::Log("Saved stage data found. Setting to stage [" + StageName(stage) + "]");
            return stage;
        }
    }
    Platform::Debug::Log("Invalid saved stage data found: [" + std::to_string(saved) +
                         "]. Setting to default stage [" + StageName(DefaultStage) + "].");
    return DefaultStage;
}

std::string VTServiceEndpointFactory::LoadSavedRegion(Stage stage) const
{
    using Platform::PlayerPrefs;
    // First throws for a stage without records, so if the default stage was chosen and the table
    // lacks it, the constructor fails here, even when a region was saved.
    const std::string first = _stages.First(stage).Region;
    if (!PlayerPrefs::HasKey(RegionPreference))
    {
        Platform::Debug::Log("No saved region data found. Setting to first region [" + first +
                             "] of stage [" + StageName(stage) + "].");
        return first;
    }
    const std::string saved = PlayerPrefs::GetString(RegionPreference);
    // Keys are lower case and compared exactly: with the built-in table a saved "mal" is found,
    // while "MAL" falls back to the first region.
    if (_stages.Find(stage, saved) == nullptr)
    {
        Platform::Debug::Log("Invalid saved region data found: [" + saved + "]. Setting to first region [" +
                             first + "] of stage [" + StageName(stage) + "].");
        return first;
    }
    Platform::Debug::Log("Saved region data found. Setting to region [" + saved + "] of stage [" +
                         StageName(stage) + "].");
    return saved;
}

void VTServiceEndpointFactory::SetCurrentStage(Stage stage)
{
    // The region is left as it was; if the new stage does not list it, the next CurrentStageInfo
    // moves to that stage's first region.
    _currentStage = stage;
    Platform::PlayerPrefs::SetInt(StagePreference, static_cast<int>(stage));
}

void VTServiceEndpointFactory::SetCurrentRegion(const std::string& region)
{
    // The name is not checked against the table here; an unlisted one is saved too and stays until
    // CurrentStageInfo replaces it.
    _currentRegion = region;
    Platform::PlayerPrefs::SetString(RegionPreference, region);
}

StageInfo VTServiceEndpointFactory::CurrentStageInfo()
{
    if (const StageInfo* found = _stages.Find(_currentStage, _currentRegion))
    {
        return *found;
    }
    StageInfo first = _stages.First(_currentStage);
    SetCurrentRegion(first.Region);
    return first;
}

std::string VTServiceEndpointFactory::FrontendServiceEndpoint()
{
    // CurrentStageInfo runs as an argument, before the override is asked for, so its region
    // fallback and its exception for an unlisted stage apply even when the dedicated server's
    // address wins.
    return Override([](const IDedicatedServerConfig& c) { return c.FrontendServiceAddress(); },
                    CurrentStageInfo().FrontendAddr);
}

std::string VTServiceEndpointFactory::FrontendServiceCert()
{
    return Override([](const IDedicatedServerConfig& c) { return c.FrontendServiceCert(); },
                    CurrentStageInfo().FrontendCert);
}

std::string VTServiceEndpointFactory::OrchestratorServiceEndpoint()
{
    return Override([](const IDedicatedServerConfig& c) { return c.OrchestratorServiceAddress(); },
                    CurrentStageInfo().OrchestratorAddr);
}

std::string VTServiceEndpointFactory::OrchestratorServiceCert()
{
    return Override([](const IDedicatedServerConfig& c) { return c.OrchestratorServiceCert(); },
                    CurrentStageInfo().OrchestratorCert);
}

std::string VTServiceEndpointFactory::StorageBase(bool gsutil) const
{
    return gsutil ? GsutilBase : _storageBase;
}

std::string VTServiceEndpointFactory::GetStorageUrl(bool gsutil)
{
    return StorageBase(gsutil) + "/" + CurrentStageInfo().StorageUrl;
}

std::string VTServiceEndpointFactory::GetRemoteLoadPathUrl(bool gsutil)
{
    return StorageBase(gsutil) + "/" + CurrentStageInfo().RemoteAssetPath;
}

std::string VTServiceEndpointFactory::GetMetricsBucketPathUrl(bool gsutil)
{
    return StorageBase(gsutil) + "/" + CurrentStageInfo().MetricBucketPath;
}

std::string VTServiceEndpointFactory::GetCustomMapBucketPathUrl(bool gsutil)
{
    return StorageBase(gsutil) + "/" + CurrentStageInfo().CustomMapBucketPath;
}

std::string VTServiceEndpointFactory::GetAgreementBucketPathUrl(bool gsutil)
{
    return StorageBase(gsutil) + "/" + CurrentStageInfo().AgreementBucketPath;
}

std::string VTServiceEndpointFactory::GetServerStatusUrl() const
{
    // Read-only here: the fallback of CurrentStageInfo writes the preference, the status URL does not.
    if (const StageInfo* found = _stages.Find(_currentStage, _currentRegion))
    {
        return found->ServerStatusUrl;
    }
    return _stages.First(_currentStage).ServerStatusUrl;
}

std::string VTServiceEndpointFactory::GetAssetProfileId()
{
    return CurrentStageInfo().ProfileId;
}

void VTServiceEndpointFactory::InitServiceClients()
{
    // Either client may be unregistered and is then skipped. The frontend client's Init reads its
    // address and certificate from the factory, so a new stage and region must be set before this
    // call.
    if (auto* frontend = IFrontendServiceClient::Instance())
    {
        frontend->Init();
    }
    if (auto* orchestrator = IOrchestratorServiceClient::Instance())
    {
        orchestrator->Init();
    }
    VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::ClearRoom);
}

} // namespace Vantrel::Engine
