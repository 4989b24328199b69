/*
 * Picks the deployment file and turns its text into settings. The path is chosen without touching
 * the disk; reading then checks the file, loads it whole and leaves the judging of its content to
 * the settings' parser.
 */
#include "app/client/ClientDeployment.h"

#include "platform/engine/ConsoleText.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Vantrel::App
{

std::filesystem::path ClientDeployment::FileOf(const std::filesystem::path& given,
                                               const std::filesystem::path& content)
{
    return given.empty() ? content / "deployment" / "deployment.json" : given;
}

std::shared_ptr<Engine::DeploymentSettings> ClientDeployment::Read(const std::filesystem::path& file)
{
    const std::string shown = Platform::ConsoleText::EscapeControls(file.string());
    std::error_code code;
    // With the error code passed in, this test does not throw: a directory, or a path that cannot
    // be examined, ends in the same message as an absent file.
    if (!std::filesystem::is_regular_file(file, code))
    {
        throw std::runtime_error("the deployment file " + shown + " is missing");
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text =
        in.is_open() ? std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())
                     : std::string();
    // An empty file gets past this point with an empty text.
    if (!in.is_open() || in.bad())
    {
        throw std::runtime_error("the deployment file " + shown + " cannot be read");
    }
    try
    {
        return Engine::DeploymentSettings::Parse(text);
    }
    catch (const std::invalid_argument& refused)
    {
        throw std::runtime_error("the deployment file " + shown + " is refused: " + refused.what());
    }
}

} // namespace Vantrel::App
