#pragma once

namespace Vantrel::Platform
{

enum class LoadSceneMode
{
    Single,   // the loaded scene replaces every other scene except the persistent one
    Additive, // the loaded scene joins the loaded ones
};

} // namespace Vantrel::Platform
