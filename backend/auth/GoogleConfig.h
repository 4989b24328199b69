#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Engine
{

// The Google client settings, a data asset of the deployment (the program holds none of its values): a JSON
// object of six texts. A member that is missing is empty.
class GoogleConfig
{
public:
    std::string EditorClientId;
    std::string EditorClientSecret;
    std::string StandaloneClientId;
    std::string StandaloneClientSecret;
    std::string AndroidClientId;
    std::string IOSClientId;

    // Throws std::invalid_argument for a text that is not a JSON object or a member that is not a text.
    static std::shared_ptr<GoogleConfig> Parse(std::string_view text);
};

} // namespace Vantrel::Engine
