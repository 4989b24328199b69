#pragma once

// Carried by a recording visual template: every time a pooled copy is shown (activated), the copy's pool key
// is counted in the log the template was given. Copies share the template's log.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"

#include <map>
#include <string>

namespace Vantrel::Engine::Testing
{

class ShownVisualRecorder final : public Platform::Cloneable<ShownVisualRecorder, Platform::Behaviour>
{
public:
    using Log = std::map<std::string, int>;

    ShownVisualRecorder() = default;

    void Record(std::string key, Log& log)
    {
        _key = std::move(key);
        _log = &log;
    }

protected:
    void OnEnable() override
    {
        if (_log != nullptr)
        {
            ++(*_log)[_key];
        }
    }

private:
    std::string _key;
    // Owned by the test's recording pools, which outlive every copy they hand out.
    Log* _log = nullptr;
};

} // namespace Vantrel::Engine::Testing
