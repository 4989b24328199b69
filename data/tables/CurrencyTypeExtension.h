#pragma once

#include "data/tables/CurrencyType.h"

#include <string>

namespace Vantrel::Engine::Data
{

class CurrencyTypeExtension
{
public:
    // The sprite name of a currency's icon; the empty text for Cash and any other value.
    static std::string GetIconPath(CurrencyType type);
};

} // namespace Vantrel::Engine::Data
