#include "framework/tools/EnumExtensions.h"

#include "framework/tools/ArgumentOutOfRangeException.h"

namespace Vantrel::Tools
{
namespace
{
[[noreturn]] void ThrowUnknownStatus(Engine::LevelPublishStatus status)
{
    throw ArgumentOutOfRangeException("status", std::to_string(static_cast<int>(status)),
                                      "Unknown LevelPublishStatus");
}
} // namespace

std::string_view EnumExtensions::PublishStatusKey(Engine::LevelPublishStatus status)
{
    switch (status)
    {
    case Engine::LevelPublishStatus::Created:
        return "PUBLISH_STATUS_CREATED";
    case Engine::LevelPublishStatus::Submitted:
        return "PUBLISH_STATUS_SUBMITTED";
    case Engine::LevelPublishStatus::Approved:
        return "PUBLISH_STATUS_APPROVED";
    case Engine::LevelPublishStatus::Rejected:
        return "PUBLISH_STATUS_REJECTED";
    case Engine::LevelPublishStatus::Published:
        return "PUBLISH_STATUS_PUBLISHED";
    case Engine::LevelPublishStatus::Featured:
        return "PUBLISH_STATUS_FEATURED";
    }
    ThrowUnknownStatus(status);
}

std::string EnumExtensions::Localized(Engine::LevelPublishStatus status,
                                      const std::function<std::string(std::string_view key)>& lookup)
{
    const std::string_view key = PublishStatusKey(status);
    return lookup ? lookup(key) : std::string(key);
}

Platform::Color EnumExtensions::ParseHtmlColor(std::string_view text)
{
    Platform::Color colour;
    if (!Platform::Color::TryParseHtmlString(text, colour))
    {
        throw ArgumentException("Failed to parse color " + std::string(text));
    }
    return colour;
}

Platform::Color EnumExtensions::StatusColor(Engine::LevelPublishStatus status)
{
    switch (status)
    {
    case Engine::LevelPublishStatus::Created:
        return ParseHtmlColor("#295AE5");
    case Engine::LevelPublishStatus::Submitted:
        return ParseHtmlColor("#FCB203");
    case Engine::LevelPublishStatus::Approved:
        return ParseHtmlColor("#B8E101");
    case Engine::LevelPublishStatus::Rejected:
        return ParseHtmlColor("#F7025F");
    case Engine::LevelPublishStatus::Published:
        return ParseHtmlColor("#54ECE3");
    case Engine::LevelPublishStatus::Featured:
        return ParseHtmlColor("#ECD654");
    }
    ThrowUnknownStatus(status);
}

} // namespace Vantrel::Tools
