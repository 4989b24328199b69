#pragma once

#include "platform/engine/math/Color.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// Text helpers of Vantrel::Tools::Utils: URL joining, the application version and the runner tag's rich text.
namespace Vantrel::Tools::Utils
{

// Joins the parts with single '/' separators (see the implementation for the exact rules).
std::string UrlCombine(std::initializer_list<std::string_view> parts);
template <class... Parts>
requires(std::is_convertible_v<const Parts&, std::string_view>&&...) std::string
    UrlCombine(const Parts&... parts)
{
    return UrlCombine({std::string_view(parts)...});
}
// The application's version text as set in the build.
std::string GetAppVersion();
// "name<color=#RRGGBB>#tag</color>" for "name#tag"; the text itself without a '#'; "" for "". Name and tag
// are the player's own choice: they are escaped (Platform::RichText::Escape), so they add no markup.
std::string RunnerTagToRichText(std::string_view runnerTag, const Platform::Color& tagColor);
// The same written over `text`, whose buffer is reused (a list's rows bound again and again).
void RunnerTagToRichText(std::string_view runnerTag, const Platform::Color& tagColor, std::string& text);

} // namespace Vantrel::Tools::Utils
