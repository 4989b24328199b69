#pragma once

#include <exception>
#include <string>

// Failure texts, a helper of Vantrel::Tools::Utils (the tools' shared operations: free functions without
// state of their own, one header for each group of them).
namespace Vantrel::Tools::Utils
{

// The text of a failure for the log: the error's message, "unknown error" for something that is not a
// std::exception, "" for no failure.
std::string DescribeFailure(const std::exception_ptr& failure);

} // namespace Vantrel::Tools::Utils
