/*
 * Finds the rank tier for a rating by scanning the tier list in order and clamping ratings that
 * fit no row. The overload without a list takes it from DataManager and then follows the same
 * path.
 */
#include "data/tables/MmrTierData.h"

#include "data/tables/DataManager.h"

#include <stdexcept>

namespace Vantrel::Engine::Data
{

const Data::MmrTierData& MmrTierData::GetTierData(double mmrOrdinal)
{
    return GetTierData(DataManager::Instance().MmrTierData(), mmrOrdinal);
}

const Data::MmrTierData&
MmrTierData::GetTierData(const std::vector<std::shared_ptr<const Data::MmrTierData>>& tiers,
                         double mmrOrdinal)
{
    if (tiers.empty())
    {
        throw std::out_of_range("The MMR tier list is empty.");
    }
    for (const auto& tier : tiers)
    {
        // The upper bound is exclusive, so with rows 0 to 10 and 10 to 20 a rating of 10 gets the
        // second. Null rows are skipped.
        if (tier && tier->OrdinalMin <= mmrOrdinal && mmrOrdinal < tier->OrdinalMax)
        {
            return *tier;
        }
    }
    const auto& first = tiers.front();
    const auto& last = tiers.back();
    // With the same rows, -1 gets the first row. If the first row is null, even a low rating goes
    // on to the last one.
    if (first && first->OrdinalMin > mmrOrdinal)
    {
        return *first;
    }
    if (!last)
    {
        throw std::out_of_range("The MMR tier list ends with an empty row.");
    }
    // Reached by 25 in that example, by a rating in a gap between rows, and by NaN, which fails
    // each comparison. The reference points into a row owned by the list's shared_ptr, so it must
    // not outlive that row.
    return *last;
}

} // namespace Vantrel::Engine::Data
