/*
 * Translates between render pass events and their names through one table that both directions
 * scan, so the name NameOf gives for a listed event parses back to that event.
 */
#include "platform/render/RenderPassEventNames.h"

#include <array>
#include <utility>

namespace Vantrel::Platform
{

namespace
{

// A new event needs a row here and a larger array size. Without the row, NameOf answers "Unknown"
// for it.
constexpr std::array<std::pair<RenderPassEvent, std::string_view>, 6> kNames{{
    {RenderPassEvent::BeforeRenderingOpaques, "BeforeRenderingOpaques"},
    {RenderPassEvent::AfterRenderingOpaques, "AfterRenderingOpaques"},
    {RenderPassEvent::AfterRenderingTransparents, "AfterRenderingTransparents"},
    {RenderPassEvent::BeforeRenderingPostProcessing, "BeforeRenderingPostProcessing"},
    {RenderPassEvent::AfterRenderingPostProcessing, "AfterRenderingPostProcessing"},
    {RenderPassEvent::AfterRendering, "AfterRendering"},
}};

} // namespace

std::optional<RenderPassEvent> RenderPassEventNames::Parse(std::string_view name)
{
    for (const auto& [event, text] : kNames)
    {
        // The match is exact, case included: "afterRendering" gives no event.
        if (text == name)
        {
            return event;
        }
    }
    return std::nullopt;
}

std::string_view RenderPassEventNames::NameOf(RenderPassEvent event)
{
    for (const auto& [known, text] : kNames)
    {
        if (known == event)
        {
            return text;
        }
    }
    return "Unknown";
}

} // namespace Vantrel::Platform
