/*
 * Decides which of two reward records stands first. Null and identity checks come first, then a
 * rarity comparison for two power-ups, then content id within a kind, and last the numeric value
 * of the kind.
 */
#include "ui/rewards/RewardSlotDataComparer.h"

#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "ui/rewards/RewardSlotData.h"

namespace Vantrel::UI::Rewards
{

namespace
{

// Compares instead of subtracting, so ids at opposite ends of the range cannot overflow: Order(3,
// 7) is -1.
template <typename T> int Order(T x, T y)
{
    return x < y ? -1 : (y < x ? 1 : 0);
}

} // namespace

int RewardSlotDataComparer::Compare(const RewardSlotData* x, const RewardSlotData* y) const
{
    // Also catches two nulls, so at most one pointer is null below.
    if (x == y)
    {
        return 0;
    }
    if (y == nullptr)
    {
        return 1;
    }
    if (x == nullptr)
    {
        return -1;
    }
    using Engine::Data::ContentType;
    if (x->ContentType == ContentType::PowerUp && y->ContentType == ContentType::PowerUp)
    {
        const auto& tables = Engine::Data::DataManager::Instance();
        const Engine::Data::ItemData* left = tables.GetItem(x->ContentId);
        const Engine::Data::ItemData* right = tables.GetItem(y->ContentId);
        if (left != nullptr && right != nullptr)
        {
            // The rarity is the item table's, not the record's own field. When either item row is
            // missing, the pair falls through to id order.
            return Order(static_cast<int>(left->RarityType), static_cast<int>(right->RarityType));
        }
    }
    if (x->ContentType == y->ContentType)
    {
        return Order(x->ContentId, y->ContentId);
    }
    return Order(static_cast<int>(x->ContentType), static_cast<int>(y->ContentType));
}

} // namespace Vantrel::UI::Rewards
