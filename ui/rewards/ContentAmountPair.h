#pragma once

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataTypes.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Vantrel::UI::Rewards
{

// An amount of one content, as a task pays it. The content row is absent when the reward or its content is
// missing from the tables; the amount is then the reward row's, or 0 without one.
class ContentAmountPair
{
public:
    static constexpr const char* kLogTag = "ContentAmountPair";

    // From a reward-table id; missing rows are logged and leave the documented defaults.
    explicit ContentAmountPair(const std::string& rewardId);
    ContentAmountPair(Engine::Data::RecordPtr<Engine::Data::ContentDetailData> contentData, int32_t amount)
        : _contentData(std::move(contentData)), _amount(amount)
    {
    }

    const Engine::Data::RecordPtr<Engine::Data::ContentDetailData>& ContentData() const
    {
        return _contentData;
    }
    int32_t Amount() const { return _amount; }

    // Structured binding: auto [content, amount] = pair.
    template <std::size_t I> decltype(auto) get() const
    {
        if constexpr (I == 0)
        {
            return (_contentData);
        }
        else
        {
            return _amount;
        }
    }

private:
    Engine::Data::RecordPtr<Engine::Data::ContentDetailData> _contentData;
    int32_t _amount = 0;
};

} // namespace Vantrel::UI::Rewards

template <>
struct std::tuple_size<Vantrel::UI::Rewards::ContentAmountPair> : std::integral_constant<std::size_t, 2>
{
};
template <> struct std::tuple_element<0, Vantrel::UI::Rewards::ContentAmountPair>
{
    using type = const Vantrel::Engine::Data::RecordPtr<Vantrel::Engine::Data::ContentDetailData>&;
};
template <> struct std::tuple_element<1, Vantrel::UI::Rewards::ContentAmountPair>
{
    using type = int32_t;
};
