#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One MMR rank tier. Store list MmrTierData, lowest tier first.
struct MmrTierData
{
    double OrdinalMin = 0.0;
    double OrdinalMax = 0.0;
    std::string NameKey;
    std::string IconPath;
    std::string SubTierIconPath;
    int16_t MainTierGrade = 0;
    std::string MainTierNameKey;

    // The tier row of a rating: the first row with OrdinalMin <= rating < OrdinalMax; a rating below the
    // first row's range gets the first row, any other unmatched rating the last row. Throws std::out_of_range
    // when the tier list is empty.
    static const Data::MmrTierData& GetTierData(double mmrOrdinal);
    // The same rule over a given tier list.
    static const Data::MmrTierData&
    GetTierData(const std::vector<std::shared_ptr<const Data::MmrTierData>>& tiers, double mmrOrdinal);

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("OrdinalMin", self.OrdinalMin);
        visit("OrdinalMax", self.OrdinalMax);
        visit("NameKey", self.NameKey);
        visit("IconPath", self.IconPath);
        visit("SubTierIconPath", self.SubTierIconPath);
        visit("MainTierGrade", self.MainTierGrade);
        visit("MainTierNameKey", self.MainTierNameKey);
    }
};

} // namespace Vantrel::Engine::Data
