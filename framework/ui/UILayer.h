#pragma once

#include <cstdint>

namespace Vantrel::Core
{

// The screen layers. Each scene's UI root has one layer root per value; the scene decides their drawing
// order and the manager never reorders them.
class UILayer
{
public:
    enum class UILayerType : std::int32_t
    {
        Top = 0,
        Center = 1,
        Bottom = 2,
    };
};

using UILayerType = UILayer::UILayerType;

} // namespace Vantrel::Core
