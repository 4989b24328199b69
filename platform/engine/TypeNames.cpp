/*
 * Turns runtime type information into readable names by demangling through the C++ ABI and, for
 * the short form, dropping everything up to the last scope separator outside brackets.
 */
#include "platform/engine/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Vantrel::Platform
{

std::string TypeNames::Demangled(const std::type_info& type)
{
    int status = 0;
    // The ABI call returns a malloc'ed buffer, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || !name)
    {
        return type.name();
    }
    return name.get();
}

std::string TypeNames::Short(const std::type_info& type)
{
    const std::string full = Demangled(type);
    // Cut at the last "::" that is not inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        const char c = full[i];
        if (c == '<' || c == '(')
        {
            ++depth;
        }
        else if (c == '>' || c == ')')
        {
            --depth;
        }
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
        {
            // For "A::B<C::D>" start becomes 3 and the inner separator is skipped at depth 1,
            // giving "B<C::D>".
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

} // namespace Vantrel::Platform
