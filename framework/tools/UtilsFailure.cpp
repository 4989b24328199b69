/*
 * Rethrows a captured exception to recover its type, since an exception_ptr cannot be inspected
 * directly, and returns the text that suits it; a null pointer skips the throw and gives an empty
 * string.
 */
#include "framework/tools/UtilsFailure.h"

#include <exception>

namespace Vantrel::Tools::Utils
{

std::string DescribeFailure(const std::exception_ptr& failure)
{
    try
    {
        if (failure)
        {
            std::rethrow_exception(failure);
        }
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "unknown error";
    }
    return {};
}

} // namespace Vantrel::Tools::Utils
