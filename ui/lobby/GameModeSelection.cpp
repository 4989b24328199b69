/*
 * Reads and writes the chosen game mode in the account's options and finds the table row of a
 * mode. Saved and Save both go through one helper that loads the options on first use.
 */
#include "ui/lobby/GameModeSelection.h"

#include "backend/account/GameOptionSaveData.h"
#include "backend/account/UserDataManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameModeSelectionData.h"
#include "match/core/backend/IUserDataManager.h"

namespace Vantrel::UI::Lobby
{

namespace
{
Engine::GameOptionSaveData* Options()
{
    auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
    if (accounts == nullptr)
    {
        return nullptr;
    }
    // Loading may still leave no options, so the callers check for null: Saved then gives 0 and
    // Save does nothing.
    if (accounts->GameOptions() == nullptr)
    {
        accounts->LoadGameOptionData();
    }
    return accounts->GameOptions();
}
} // namespace

std::int32_t GameModeSelection::Saved()
{
    const Engine::GameOptionSaveData* options = Options();
    return options != nullptr ? options->SelectedGameMode() : 0;
}

void GameModeSelection::Save(std::int32_t idx)
{
    if (Engine::GameOptionSaveData* options = Options())
    {
        options->SetSelectedGameMode(idx);
    }
}

const Engine::Data::GameModeSelectionData* GameModeSelection::Row(std::int32_t idx)
{
    // Mode 0 looks up ID 1; an unset index of -1 looks up ID 0.
    const auto* row = Engine::Data::DataManager::Instance().GameModeSelectionData().Find(idx + 1);
    return row != nullptr ? row->get() : nullptr;
}

} // namespace Vantrel::UI::Lobby
