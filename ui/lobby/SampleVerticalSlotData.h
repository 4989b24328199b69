#pragma once

#include "framework/ui/ISlotUIData.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{
class Sprite;
}

namespace Vantrel::UI::Sample
{

// One record of the sample's vertical list: an icon, a name and a cost.
class SampleVerticalSlotData final : public Core::UI::ISlotUIData
{
public:
    SampleVerticalSlotData(std::shared_ptr<Platform::Sprite> icon, std::string name, int cost)
        : icon(std::move(icon)), name(std::move(name)), cost(cost)
    {
    }

    std::shared_ptr<Platform::Sprite> icon;
    std::string name;
    int cost = 0;
};

} // namespace Vantrel::UI::Sample
