#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Platform
{

// A prefab description that was refused. The message names the file, then (when the fault lies there) the
// object path, the component class and the field:
//   prefabs/runner.json: object "Runner/Body": component "BoxCollider": field "size": expected a list of 3
//   numbers, found string "big"
class PrefabError : public std::runtime_error
{
public:
    struct Location
    {
        std::string File;
        std::string ObjectPath;
        std::string Component;
        std::string Field;
    };

    PrefabError(Location location, const std::string& reason);

    const Location& Where() const { return _location; }
    const std::string& Reason() const { return _reason; }

private:
    static std::string Format(const Location& location, const std::string& reason);

    Location _location;
    std::string _reason;
};

} // namespace Vantrel::Platform
