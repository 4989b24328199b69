#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::LocalServices
{

// A scenario file that is refused: the file, the place in it (a JSON pointer, "/catalogue/2/price"; empty for
// the file as a whole) and the reason. what() reads "<file>: <path>: <reason>".
class ScenarioError : public std::runtime_error
{
public:
    ScenarioError(std::string file, std::string path, std::string reason)
        : std::runtime_error(file + ": " + (path.empty() ? std::string("(file)") : path) + ": " + reason),
          _file(std::move(file)), _path(std::move(path)), _reason(std::move(reason))
    {
    }

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _file;
    std::string _path;
    std::string _reason;
};

} // namespace Vantrel::LocalServices
