#pragma once

#include "platform/engine/math/Color.h"
#include "platform/ui/TextRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

// The rich-text tags texts use:
//   <color=name> and <color=#RRGGBB> (also #RGB, #RGBA, #RRGGBBAA; the value may be quoted) ... </color>
//   <mspace=Nem> (N times the font size) or <mspace=N> / <mspace=Npx> (pixels) ... </mspace>
//   <b> ... </b>, <i> ... </i>
//   <link=id> or <link="id"> ... </link>: a link whose id the text's reader acts on (an address, say); links
//   do not nest, so a link tag inside a link starts a new link, and </link> ends the one that is open
//   <noparse> ... </noparse>: everything up to the next </noparse> (or the end) is text, tags included
// Tags nest; a closing tag ends the innermost open tag of its kind, and a closing tag with nothing open is
// dropped. A tag that is not one of these (or has a value that does not read) stays in the text as written.
// Numbers are read in the invariant form (a decimal point).
class RichText
{
public:
    RichText() = delete;

    // The text split into styled runs (adjacent runs differ in style; empty runs are left out). Without rich
    // text the whole text is one plain run.
    static std::vector<TextRun> Parse(std::string_view text, bool richText = true);
    // The same runs written over `runs`, whose objects and text buffers are reused: parsing texts of the same
    // shape again and again allocates nothing once the buffers are large enough.
    static void ParseInto(std::string_view text, bool richText, std::vector<TextRun>& runs);
    // The text with the recognised tags removed.
    static std::string Strip(std::string_view text);
    // The text made safe to place inside rich text: it reads back as exactly these characters, in the style
    // around it, whatever tags it holds (every '<' is wrapped in a no-parse span).
    static std::string Escape(std::string_view text);
    // Escape's characters appended to `out`.
    static void AppendEscaped(std::string& out, std::string_view text);
    // A colour name (black, blue, brown, cyan, gray, green, grey, lightblue, magenta, orange, purple, red,
    // white, yellow; case does not matter) or a "#" colour.
    static bool TryParseColor(std::string_view value, Color& color);
};

} // namespace Vantrel::Platform
