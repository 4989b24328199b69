#pragma once

#include <map>
#include <optional>
#include <string>

namespace Vantrel::Engine
{

// The default arrangement of the control layouts: anchored positions (canvas units) by position key and
// scales by scale key, as VTInputManager builds its keys. A button without a row has no default.
class ControlButtonDefaults
{
public:
    static const ControlButtonDefaults& Get();

    std::optional<float> Position(const std::string& positionKey) const;
    std::optional<float> Scale(const std::string& scaleKey) const;

private:
    ControlButtonDefaults();

    std::map<std::string, float> _positions;
    std::map<std::string, float> _scales;
};

} // namespace Vantrel::Engine
