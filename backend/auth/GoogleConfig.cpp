/*
 * Turns the settings text into a GoogleConfig, copying six named members through one local reader
 * and ignoring other members.
 */
#include "backend/auth/GoogleConfig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Vantrel::Engine
{

std::shared_ptr<GoogleConfig> GoogleConfig::Parse(std::string_view text)
{
    // With exceptions off, malformed JSON gives a discarded value, which is not an object either,
    // so the one test below refuses both cases.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object())
    {
        throw std::invalid_argument("the Google settings are not a JSON object");
    }
    auto config = std::make_shared<GoogleConfig>();
    const auto read = [&document](const char* member, std::string& into)
    {
        const auto found = document.find(member);
        if (found == document.end())
        {
            return;
        }
        // A member that is present must be a string: null or a number throws, while an empty
        // string is accepted and ends up like a missing member.
        if (!found->is_string())
        {
            throw std::invalid_argument(std::string("the Google settings' \"") + member + "\" is not a text");
        }
        into = found->get<std::string>();
    };
    read("EditorClientId", config->EditorClientId);
    read("EditorClientSecret", config->EditorClientSecret);
    read("StandaloneClientId", config->StandaloneClientId);
    read("StandaloneClientSecret", config->StandaloneClientSecret);
    read("AndroidClientId", config->AndroidClientId);
    read("IOSClientId", config->IOSClientId);
    return config;
}

} // namespace Vantrel::Engine
