#pragma once

#include "match/core/backend/IUserDataManager.h"
#include "match/core/ui/IMmrTierIncreasePopup.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The tier-up check, writing to the journal what it was asked with: the new account's MMR and the MMR of the
// account the manager held at that moment ("none" when it held none).
class RecordingTierPopup final : public UI::IMmrTierIncreasePopup
{
public:
    explicit RecordingTierPopup(std::vector<std::string>& journal) : _journal(journal) {}

    void CheckMmrDiff(const Engine::UserData& userData) override
    {
        const IUserDataManager* manager = IUserDataManager::Instance();
        const auto held = manager != nullptr ? manager->UserDataPtr() : nullptr;
        _journal.push_back("CheckMmrDiff " + std::to_string(static_cast<int>(userData.Mmr())) + " over " +
                           (held ? std::to_string(static_cast<int>(held->Mmr())) : std::string("none")));
    }

private:
    std::vector<std::string>& _journal;
};

} // namespace Vantrel::Engine::Testing
