#pragma once

namespace Vantrel::Core::UI
{

// Marks a data record that a list row can show.
class ISlotUIData
{
public:
    virtual ~ISlotUIData() = default;
};

} // namespace Vantrel::Core::UI
