/*
 * Both overloads hand their value to CompositeFormat::Write with the same pattern, so whole and
 * fractional amounts read alike.
 */
#include "framework/display/UIExtensions.h"

#include "framework/tools/CompositeFormat.h"

namespace Vantrel::Tools
{

std::string UIExtensions::ToStringMoney(std::int64_t value)
{
    return CompositeFormat::Write(value, "#,###");
}

std::string UIExtensions::ToStringMoney(double value)
{
    return CompositeFormat::Write(value, "#,###");
}

} // namespace Vantrel::Tools
