#include "ui/shop/DeckTexts.h"

#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"

#include <stdexcept>

namespace Vantrel::UI
{

namespace
{
const Engine::Data::ItemData* Row(std::int32_t itemId)
{
    return itemId != 0 && Engine::Data::DataManager::HasInstance()
               ? Engine::Data::DataManager::Instance().GetItem(itemId)
               : nullptr;
}
} // namespace

std::string DeckTexts::Name(std::int32_t itemId)
{
    const Engine::Data::ItemData* row = Row(itemId);
    try
    {
        return row != nullptr ? row->Name() : std::string();
    }
    catch (const std::out_of_range&)
    {
        return {};
    }
}

std::string DeckTexts::Description(std::int32_t itemId)
{
    const Engine::Data::ItemData* row = Row(itemId);
    try
    {
        return row != nullptr ? row->Description() : std::string();
    }
    catch (const std::out_of_range&)
    {
        return {};
    }
}

std::int32_t DeckTexts::AccountLevel()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? accounts->UserData().AccountLevel() : 0;
}

} // namespace Vantrel::UI
