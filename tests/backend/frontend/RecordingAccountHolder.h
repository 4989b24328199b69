#pragma once

#include "match/core/backend/IUserDataManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The account manager's face as the publishing sees it: it holds the account it is given, writes each
// replacement to the journal and counts the saves it is asked for. The saved options are not its concern.
class RecordingAccountHolder final : public IUserDataManager
{
public:
    explicit RecordingAccountHolder(std::vector<std::string>& journal) : _journal(journal) {}

    const Engine::UserData& UserData() const override { return _held ? *_held : _empty; }
    std::int32_t GetHeroEquippedSkin(std::int32_t) const override { return 0; }
    void LoadGameOptionData() override {}
    void SetGameQualitySetting() override {}
    int GameOptionInputType() const override { return 0; }
    void SetGameOptionInputType(int) override {}
    void SaveGameOptions() override {}
    void SetUserData(std::shared_ptr<Engine::UserData> data) override
    {
        _journal.push_back("SetUserData");
        _held = std::move(data);
    }
    std::shared_ptr<const Engine::UserData> UserDataPtr() const override { return _held; }
    // Counted apart: conversions save too.
    void SaveUserData() override { ++saves; }

    int saves = 0;

private:
    std::vector<std::string>& _journal;
    std::shared_ptr<Engine::UserData> _held;
    Engine::UserData _empty;
};

} // namespace Vantrel::Engine::Testing
