#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One stadium, a group of account levels. Store table StadiumData, keyed by Id.
struct StadiumData
{
    std::string Id;
    int32_t Order = 0;
    std::string NameKey;
    std::string IconPath;
    std::string BannerPath;

    // Localised text of NameKey.
    std::string Name() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Id", self.Id);
        visit("Order", self.Order);
        visit("NameKey", self.NameKey);
        visit("IconPath", self.IconPath);
        visit("BannerPath", self.BannerPath);
    }
};

} // namespace Vantrel::Engine::Data
