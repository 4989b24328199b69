#pragma once

#include "platform/render/RenderPassEvent.h"

#include <optional>
#include <string_view>

namespace Vantrel::Platform
{

// The names render pass events go by in a pipeline asset ("AfterRenderingTransparents", ...).
class RenderPassEventNames
{
public:
    RenderPassEventNames() = delete;

    static std::optional<RenderPassEvent> Parse(std::string_view name);
    static std::string_view NameOf(RenderPassEvent event);
};

} // namespace Vantrel::Platform
