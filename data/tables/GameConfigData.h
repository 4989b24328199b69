#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One game configuration pair; the rows become the store table GameConfigData (key to value).
struct GameConfigData
{
    std::string Key;
    std::string Value;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Key", self.Key);
        visit("Value", self.Value);
    }
};

} // namespace Vantrel::Engine::Data
