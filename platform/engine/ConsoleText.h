#pragma once

#include <string>
#include <string_view>

namespace Vantrel::Platform
{

// What a log line looks like on the console. The colour markup of log lines ("<color=red>",
// "<color=#RRGGBB>",
// "</color>") becomes terminal colour sequences when the console is a terminal and is dropped otherwise;
// other text is kept. Control characters of the line itself (all but the tab that separates its fields, line
// feed and escape included) are shown as "\xHH", so no logged value can move the cursor, recolour or retitle
// the terminal, nor start a line of its own.
class ConsoleText
{
public:
    static std::string Render(std::string_view line, bool terminal);
    // Standard error is a terminal (asked once).
    static bool StderrIsTerminal();
    // Every control character of a value shown as "\xHH" (tab and line feed included).
    static std::string EscapeControls(std::string_view text);
};

} // namespace Vantrel::Platform
