#pragma once

namespace Vantrel::Core
{

// The match loading panel of the loading scene (map, mode and the player slots); its component implements
// this so that the loading sequence can redraw it.
class ILoadingGameInfoUI
{
public:
    virtual ~ILoadingGameInfoUI() = default;
    virtual void UpdateUI() = 0;
};

} // namespace Vantrel::Core
