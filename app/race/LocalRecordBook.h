#pragma once

#include "modes/sync/ISingleModeRecordPoster.h"

#include <map>
#include <string>

namespace Vantrel::App
{

// The frontend's time-attack records until the backend client comes: a single-player time attack's record
// is kept for the process's life (the best, that is the lowest, time per map key) and logged. It is the
// process's record poster while it lives.
class LocalRecordBook final : public Engine::ISingleModeRecordPoster
{
public:
    LocalRecordBook() { Engine::ISingleModeRecordPoster::SetInstance(this); }
    ~LocalRecordBook() override
    {
        if (Engine::ISingleModeRecordPoster::Instance() == this)
        {
            Engine::ISingleModeRecordPoster::SetInstance(nullptr);
        }
    }
    LocalRecordBook(const LocalRecordBook&) = delete;
    LocalRecordBook& operator=(const LocalRecordBook&) = delete;

    Platform::Task<void> PostSingleModeRecord(std::string matchType, std::string mapKey, float score,
                                              std::string heroId) override;

    // The best time kept for the map key; none before its first record.
    const float* Best(const std::string& mapKey) const;

private:
    std::map<std::string, float> _best;
};

} // namespace Vantrel::App
