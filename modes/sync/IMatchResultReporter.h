#pragma once

#include "definition/orchestrator.pb.h"
#include "platform/async/Task.h"

#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The dedicated server's match report to the orchestrator: commit false is a rating dry run (a retire).
// The answer holds one result entry per rewarded user; a failed report fails the task. The orchestrator
// client registers itself as the process's one instance.
class IMatchResultReporter
{
public:
    virtual ~IMatchResultReporter() = default;
    virtual Platform::Task<orchestrator::ReportMatchResultResponse>
    ReportResultInTask(bool commit, std::vector<std::string> uidsToReward) = 0;

    static IMatchResultReporter* Instance() { return Slot(); }
    static void SetInstance(IMatchResultReporter* reporter) { Slot() = reporter; }

private:
    static IMatchResultReporter*& Slot()
    {
        static IMatchResultReporter* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
