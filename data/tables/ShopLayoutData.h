#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One product placement of the shop layout (carried in the asset, not read at run time).
struct ShopLayoutData
{
    std::string Category;
    std::string ProductId;
    int32_t Priority = 0;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Category", self.Category);
        visit("ProductId", self.ProductId);
        visit("Priority", self.Priority);
    }
};

} // namespace Vantrel::Engine::Data
