#pragma once

#include "data/localization/LocaleType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One row of the text table: a key and its text in the two languages.
struct LocalizationData
{
    std::string Key;
    std::string EN_US;
    std::string KO_KR;

    // The Korean text for KO_KR, the English text for every other value.
    const std::string& Get(Data::LocaleType localeType) const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Key", self.Key);
        visit("EN_US", self.EN_US);
        visit("KO_KR", self.KO_KR);
    }
};

} // namespace Vantrel::Engine::Data
