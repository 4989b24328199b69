/*
 * Turns a content's stored keys and its type into localized texts; the key for the type is derived
 * from the enum name before it is looked up.
 */
#include "data/tables/ContentDetailData.h"

#include "data/localization/LocalizationManager.h"

#include <cctype>

namespace Vantrel::Engine::Data
{

std::string ContentDetailData::ContentName() const
{
    return LocalizationManager::Instance().Get(NameKey);
}
std::string ContentDetailData::ContentDescription() const
{
    return LocalizationManager::Instance().Get(DescKey);
}

std::string ContentDetailData::ContentTypeNameKey() const
{
    if (ContentType == Data::ContentType::Gold || ContentType == Data::ContentType::Gem)
    {
        return "lootbox_reward_type_resource_name";
    }
    std::string name = EnumToString(ContentType);
    for (char& c : name)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string key = REWARD_TYPE_LOCALIZE_FORMAT;
    // The 3 is the length of "{0}", which the format has to contain, or replace throws. PowerUp
    // gives "lootbox_reward_type_powerup_name".
    key.replace(key.find("{0}"), 3, name);
    return key;
}

std::string ContentDetailData::ContentTypeName() const
{
    return LocalizationManager::Instance().Get(ContentTypeNameKey());
}

} // namespace Vantrel::Engine::Data
