#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantrel::Tools::Import::Fuzzing
{

// Reads the bytes as a sheet: when the first byte is even, the rest is a CSV sheet; when it is odd, the rest
// is a worksheet's XML and, after the first zero byte, the workbook's shared strings, packed into an .xlsx
// package in a temporary folder. Any input may be refused with ImportException; the result is empty when
// everything held, otherwise it names what broke (another exception type, or a sheet read with a cell text
// that is not clean UTF-8, rows out of order or a row past the last column).
std::string CheckSheet(const std::uint8_t* data, std::size_t size);

} // namespace Vantrel::Tools::Import::Fuzzing
