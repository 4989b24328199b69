#pragma once

#include "data/tables/HeroData.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/shop/RunnerSlotData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{
class ScrollRect;
}

namespace Vantrel::UI
{

// The runners screen's list: every runner the hero table displays, in the runner order.
class RunnersListUI final : public Platform::Behaviour
{
public:
    enum class SortingMethod : std::int32_t
    {
        Order = 0,
    };

    // Rebuilds the rows from the hero table and the account's equipped skins.
    void UpdateData();
    bool IsScrollListReady() const;
    Platform::ScrollRect* ScrollRect() const;
    Core::UI::VTScrollListUIBase* Scroll() const { return _scroll.Get(); }

    // The sort key of a hero row: the absolute value of its order.
    static std::int32_t SortBySetting(const Engine::Data::HeroData& hero);
    // The rows: displayed heroes (order >= 0), stably ordered by the sort key, each with the portrait of the
    // skin its runner wears.
    static std::vector<std::shared_ptr<RunnerSlotData>> BuildSlotData();

private:
    Platform::Ref<Core::UI::VTScrollListUIBase> _scroll;
    VANTREL_FIELD(RunnersListUI, _scroll);
};

} // namespace Vantrel::UI
