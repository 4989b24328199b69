#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace Vantrel::Testing::Net
{

// A program's printed output, split into its lines.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

// Whether one of the output's lines is exactly `line`.
inline bool HasLine(const std::string& text, const std::string& line)
{
    const std::vector<std::string> lines = Lines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace Vantrel::Testing::Net
