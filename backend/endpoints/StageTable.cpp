/*
 * Keeps backend records in two nested vectors, stages and the regions of each, so the order of
 * adding survives and lookups are linear scans. Add fills the table and keys each region in lower
 * case; Find then compares keys exactly, without changing the caller's text. Find and First both
 * read through Require, which throws for a stage with no records.
 */
#include "backend/endpoints/StageTable.h"

#include "backend/endpoints/DeploymentSettings.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

StageTable StageTable::BuiltIn(const DeploymentSettings& deployment)
{
    StageInfo mal;
    mal.Region = "mal";
    mal.NetworkRegion = "asia";
    mal.ProfileId = "Prod";
    mal.FrontendAddr = deployment.FrontendAddr;
    mal.FrontendCert = "Assets/Cert/kalyx-prod/kalyx-frontend.txt";
    mal.OrchestratorAddr = deployment.OrchestratorAddr;
    mal.OrchestratorCert = "Assets/Cert/kalyx-prod/kalyx-orchestrator.txt";
    mal.StorageUrl = "kalyx-prod-sg-app";
    mal.RemoteAssetPath = "kalyx-prod-sg-app/assets";
    mal.ServerStatusUrl = deployment.ServerStatusUrl;
    mal.MetricBucketPath = "kalyx-prod-sg-app/metrics/";
    mal.CustomMapBucketPath = "kalyx-prod-sg-app/maps/";
    mal.AgreementBucketPath = "kalyx-prod-sg-app/agreement/";

    StageTable table;
    table.Add(Stage::Prod, std::move(mal));
    return table;
}

void StageTable::Add(Stage stage, StageInfo info)
{
    auto found =
        std::find_if(_stages.begin(), _stages.end(), [stage](const auto& s) { return s.stage == stage; });
    if (found == _stages.end())
    {
        _stages.push_back({stage, {}});
        // push_back can move the vector's storage, so the iterator is taken again from the new
        // end.
        found = std::prev(_stages.end());
    }
    // The key is made before info is moved from; "MAL" and "mal" both give "mal", so the later
    // record wins.
    std::string key = Lower(info.Region);
    auto& regions = found->regions;
    const auto region = std::find_if(regions.begin(), regions.end(),
                                     [&key](const auto& entry) { return entry.first == key; });
    if (region != regions.end())
    {
        // Replacing in place keeps the region's position, so First still answers with the same
        // region.
        region->second = std::move(info);
    }
    else
    {
        regions.emplace_back(std::move(key), std::move(info));
    }
}

bool StageTable::HasStage(Stage stage) const
{
    return std::any_of(_stages.begin(), _stages.end(), [stage](const auto& s) { return s.stage == stage; });
}

std::vector<Stage> StageTable::StageKeys() const
{
    std::vector<Stage> keys;
    for (const auto& entry : _stages)
    {
        keys.push_back(entry.stage);
    }
    return keys;
}

const StageTable::StageRegions& StageTable::Require(Stage stage) const
{
    const auto found =
        std::find_if(_stages.begin(), _stages.end(), [stage](const auto& s) { return s.stage == stage; });
    if (found == _stages.end() || found->regions.empty())
    {
        throw std::out_of_range("the stage table has no stage " + StageName(stage));
    }
    return *found;
}

const StageInfo* StageTable::Find(Stage stage, std::string_view regionKey) const
{
    // Checked first because Require throws for an unlisted stage, while Find answers null.
    if (!HasStage(stage))
    {
        return nullptr;
    }
    for (const auto& [key, info] : Require(stage).regions)
    {
        if (key == regionKey)
        {
            // The pointer aims into the table's own storage, so a later Add can invalidate it.
            return &info;
        }
    }
    return nullptr;
}

const StageInfo& StageTable::First(Stage stage) const
{
    return Require(stage).regions.front().second;
}

} // namespace Vantrel::Engine
