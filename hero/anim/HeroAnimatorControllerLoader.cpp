/*
 * Turns an animator controller file or JSON text into a shared, read-only controller, and reports
 * an unreadable file or a rejected text as std::runtime_error. Load hands the file's text to Parse
 * with its path as the source, so a parse error names the file.
 */
#include "hero/anim/HeroAnimatorControllerLoader.h"

#include "hero/anim/HeroAnimBehaviourResolver.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

std::shared_ptr<const Platform::AnimatorController>
HeroAnimatorControllerLoader::Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        throw std::runtime_error("cannot read the animator controller " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::shared_ptr<const Platform::AnimatorController>
HeroAnimatorControllerLoader::Parse(std::string_view json, std::string_view source)
{
    std::string error;
    // A rejected text comes back as a null controller with the reason in `error`, which the
    // exception below carries on.
    std::shared_ptr<Platform::AnimatorController> controller =
        Platform::AnimatorController::FromJson(json, error, HeroAnimBehaviourResolver::Resolver());
    if (!controller)
    {
        throw std::runtime_error(std::string(source) + ": " + error);
    }
    return controller;
}

} // namespace Vantrel::Engine
