#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One named gameplay constant; the rows become the store table GamePlayConsts (key to value).
struct GamePlayConsts
{
    std::string Key;
    float Value = 0.0f;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Key", self.Key);
        visit("Value", self.Value);
    }
};

} // namespace Vantrel::Engine::Data
