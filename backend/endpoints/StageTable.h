#pragma once

#include "backend/endpoints/StageInfo.h"
#include "match/core/backend/Stage.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

class DeploymentSettings;

// The backend records by stage and by region, both in the order they were listed. A stage's regions are
// keyed by the lower-case form of their Region; its first record is its "first region".
class StageTable
{
public:
    // The built-in table: one stage, Prod, with one region, "mal", its hosts from the deployment.
    static StageTable BuiltIn(const DeploymentSettings& deployment);

    // Adds a record under its stage (a new stage goes last; a region of the stage already listed is
    // replaced).
    void Add(Stage stage, StageInfo info);

    bool HasStage(Stage stage) const;
    std::vector<Stage> StageKeys() const;
    // The stage's record for an exact (lower-case) region key; none when the stage or the key is not listed.
    const StageInfo* Find(Stage stage, std::string_view regionKey) const;
    // The stage's first record. Throws std::out_of_range for a stage not listed.
    const StageInfo& First(Stage stage) const;

private:
    struct StageRegions
    {
        Stage stage;
        std::vector<std::pair<std::string, StageInfo>> regions;
    };

    const StageRegions& Require(Stage stage) const;

    std::vector<StageRegions> _stages;
};

} // namespace Vantrel::Engine
