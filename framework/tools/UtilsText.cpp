/*
 * Joins URL parts, passes on the application's version and formats runner tags as coloured rich
 * text. The tag formatter that returns a string wraps the one that writes into a caller's buffer.
 */
#include "framework/tools/UtilsText.h"

#include "platform/engine/Application.h"
#include "platform/ui/RichText.h"

namespace Vantrel::Tools::Utils
{

std::string UrlCombine(std::initializer_list<std::string_view> parts)
{
    std::string result;
    for (std::string_view part : parts)
    {
        // While nothing has been gathered, a part is copied unchanged, so leading slashes survive
        // and empty leading parts add no separator.
        if (result.empty())
        {
            result.assign(part);
            continue;
        }
        // Slashes are trimmed on both sides of the joint before one is added: "a/", "/b/" and "c"
        // give "a/b/c". A later empty part still adds its slash, so "a" and "" give "a/".
        while (!result.empty() && result.back() == '/')
        {
            result.pop_back();
        }
        while (!part.empty() && part.front() == '/')
        {
            part.remove_prefix(1);
        }
        result += '/';
        result.append(part);
    }
    return result;
}

std::string GetAppVersion()
{
    return Platform::Application::Version();
}

std::string RunnerTagToRichText(std::string_view runnerTag, const Platform::Color& tagColor)
{
    std::string text;
    RunnerTagToRichText(runnerTag, tagColor, text);
    return text;
}

void RunnerTagToRichText(std::string_view runnerTag, const Platform::Color& tagColor, std::string& text)
{
    // The output is cleared before the input is read, so runnerTag must not be a view into text.
    text.clear();
    const std::size_t first = runnerTag.find('#');
    if (first == std::string_view::npos)
    {
        Platform::RichText::AppendEscaped(text, runnerTag);
        return;
    }
    const std::string_view name = runnerTag.substr(0, first);
    std::string_view tag = runnerTag.substr(first + 1);
    const std::size_t second = tag.find('#');
    // Text from a second '#' on is dropped: "Ann#12#x" shows the name "Ann" and the tag "#12".
    if (second != std::string_view::npos)
    {
        tag = tag.substr(0, second);
    }
    Platform::RichText::AppendEscaped(text, name);
    text += "<color=#";
    text += Platform::Color::ToHtmlStringRGB(tagColor);
    text += ">#";
    Platform::RichText::AppendEscaped(text, tag);
    text += "</color>";
}

} // namespace Vantrel::Tools::Utils
