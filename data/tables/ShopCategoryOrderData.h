#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// The order of one shop category (carried in the asset, not read at run time).
struct ShopCategoryOrderData
{
    std::string Category;
    int32_t Priority = 0;
    int32_t Expose = 0;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Category", self.Category);
        visit("Priority", self.Priority);
        visit("Expose", self.Expose);
    }
};

} // namespace Vantrel::Engine::Data
