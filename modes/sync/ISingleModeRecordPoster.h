#pragma once

#include "platform/async/Task.h"

#include <string>

namespace Vantrel::Engine
{

// The frontend's record of a single-player time attack: the map key ("<creator id>-<map name>"), the time
// and the runner. A failed post fails the task. The frontend client registers the process's one instance.
class ISingleModeRecordPoster
{
public:
    virtual ~ISingleModeRecordPoster() = default;
    virtual Platform::Task<void> PostSingleModeRecord(std::string matchType, std::string mapKey, float score,
                                                      std::string heroId) = 0;

    static ISingleModeRecordPoster* Instance() { return Slot(); }
    static void SetInstance(ISingleModeRecordPoster* poster) { Slot() = poster; }

private:
    static ISingleModeRecordPoster*& Slot()
    {
        static ISingleModeRecordPoster* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
