#pragma once

#include "definition/common.pb.h"

namespace Vantrel::Engine::Grpc::Extensions
{

// Folding of mission records into one another by their merge rule.
class MissionRecordExtensions
{
public:
    // Folds `other` into `record` when both have the same merge and measure types and `other` carries every
    // property of `record` with an equal value (at the first position of its key); properties that only
    // `other` names play no part. Min keeps the smaller value, Max the larger, Total their sum (wrapping on
    // 32-bit overflow); None and merge numbers the schema does not declare change nothing.
    // Throws std::out_of_range, leaving `record` unchanged, when `record` has fewer property values than
    // keys, or `other` has no value at the position of a matched key.
    static void MergeRecord(::commons::MissionRecord& record, const ::commons::MissionRecord& other);
};

} // namespace Vantrel::Engine::Grpc::Extensions
