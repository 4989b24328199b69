#pragma once

#include "data/tables/ContentType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One kind of thing a player can own or collect. Store table ContentData, keyed by ID.
struct ContentDetailData
{
    int32_t ID = 0;
    Data::ContentType ContentType = Data::ContentType::Gold;
    std::string NameKey;
    std::string DescKey;
    std::string IconPath;

    static constexpr const char* REWARD_TYPE_LOCALIZE_FORMAT = "lootbox_reward_type_{0}_name";

    // Localised texts of NameKey and DescKey.
    std::string ContentName() const;
    std::string ContentDescription() const;
    // Localised name of the content's type: one key for gold and gems, one per type otherwise.
    std::string ContentTypeName() const;
    // The text key ContentTypeName looks up.
    std::string ContentTypeNameKey() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("ContentType", self.ContentType);
        visit("NameKey", self.NameKey);
        visit("DescKey", self.DescKey);
        visit("IconPath", self.IconPath);
    }
};

} // namespace Vantrel::Engine::Data
