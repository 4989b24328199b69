/*
 * Funnels every logging call through Write, which picks the current engine's log router, or stderr
 * when there is no engine.
 */
#include "platform/engine/Debug.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeNames.h"

#include <string>
#include <typeinfo>

namespace Vantrel::Platform
{

void Debug::Write(LogType type, std::string_view message)
{
    if (Engine* engine = Engine::Current())
    {
        engine->Logs().Write(type, message);
    }
    else
    {
        LogRouter::WriteToStderr(type, message);
    }
}

void Debug::Log(std::string_view message)
{
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message)
{
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message)
{
    Write(LogType::Error, message);
}

void Debug::LogException(const std::exception& exception)
{
    // std::exception is polymorphic, so typeid gives the thrown object's own class even through
    // this base reference. A std::runtime_error saying "disk full" is logged under its own type
    // name, followed by ": disk full".
    std::string text = TypeNames::Demangled(typeid(exception));
    text.append(": ").append(exception.what());
    Write(LogType::Exception, text);
}

LogRouter::Sink Debug::SetSink(LogRouter::Sink sink)
{
    return Engine::Require().Logs().SetSink(std::move(sink));
}

bool Debug::IsDebugBuild()
{
    return Application::IsDevelopmentBuild();
}

} // namespace Vantrel::Platform
