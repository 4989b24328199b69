#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// A readable stream whose objects do not make a valid level record: a member of the wrong type, a reference
// to an object of the wrong class, a list whose size exceeds its items, an enum value out of range in the
// root record, more records than a level may hold.
class UserLevelFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Vantrel::Engine::UserLevelEditor
