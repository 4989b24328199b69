#pragma once

#include "data/tables/MissionType.h"
#include "definition/common.pb.h"
#include "match/core/modes/MissionRecord.h"

#include <map>
#include <vector>

namespace Vantrel::Engine::PlayRecords
{

// One player's finished mission records of a match, by mission type, each list in the order its records were
// added; converted to and from the backend's message.
class GamePlayData
{
public:
    std::map<Data::MissionType, std::vector<MissionRecord>> Records;

    void Add(Data::MissionType type, const MissionRecord& record) { Records[type].push_back(record); }
    const std::vector<MissionRecord>* Find(Data::MissionType type) const;

    commons::GamePlayData ToProto() const;
    // Pairs mission types and record lists by index up to the shorter list (a warning when they differ);
    // values outside the enumerations are skipped with a warning; a repeated property keeps its first value.
    static GamePlayData FromProto(const commons::GamePlayData* message);

    static commons::MissionRecord ToProto(const MissionRecord& record);
    static MissionRecord FromProto(const commons::MissionRecord& message);
};

} // namespace Vantrel::Engine::PlayRecords
