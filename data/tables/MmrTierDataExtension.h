#pragma once

#include "data/tables/MmrTierData.h"

#include <string>

namespace Vantrel::Engine::Data
{

// Texts and sprite names of a rank tier. The sprites themselves come from the sprite-atlas manager by these
// names.
class MmrTierDataExtension
{
public:
    // The localised text of NameKey.
    static std::string GetName(const MmrTierData& data);
    // The sprite name of the tier's grade background: grades 2 to 5 have their own, any other grade the
    // common one.
    static std::string GetGradeBgName(const MmrTierData& data);
};

} // namespace Vantrel::Engine::Data
