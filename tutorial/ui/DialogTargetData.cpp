/*
 * Looks the layer up on every call, so a changed field takes effect at once.
 */
#include "tutorial/ui/DialogTargetData.h"

#include "tutorial/ui/LayerPath.h"

namespace Vantrel::UI::Tutorial
{

Platform::Transform* DialogTargetData::GetTargetLayer() const
{
    return LayerPath::LayerRoot(layer);
}

} // namespace Vantrel::UI::Tutorial
