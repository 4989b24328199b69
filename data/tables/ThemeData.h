#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One level theme. Store table ThemeData, keyed by ID.
struct ThemeData
{
    int32_t ID = 0;
    std::string Name;
    std::string ThemeDataPath;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("Name", self.Name);
        visit("ThemeDataPath", self.ThemeDataPath);
    }
};

} // namespace Vantrel::Engine::Data
