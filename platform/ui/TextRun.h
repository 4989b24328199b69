#pragma once

#include "platform/engine/math/Color.h"

#include <string>

namespace Vantrel::Platform
{

// A stretch of text that shares one style, as the rich-text tags set it.
struct TextRun
{
    std::string text;
    // Set by a colour tag; otherwise the text's own colour applies.
    bool hasColor = false;
    Color color = Color::White();
    // Fixed advance per character from a monospace tag: `monospace` em (times the font size) when
    // monospaceInEm, else pixels; 0 when no monospace tag applies.
    float monospace = 0.0f;
    bool monospaceInEm = true;
    bool bold = false;
    bool italic = false;
    // Set by a link tag: the link's number among the text's links (in order of their opening tags, from 0)
    // and its id; -1 and empty outside a link.
    int link = -1;
    std::string linkId;

    // The advance a monospace tag gives at the font size, or 0.
    float MonospaceAdvance(float fontSize) const { return monospaceInEm ? monospace * fontSize : monospace; }
    bool SameStyle(const TextRun& other) const
    {
        return hasColor == other.hasColor && (!hasColor || color == other.color) &&
               monospace == other.monospace && monospaceInEm == other.monospaceInEm && bold == other.bold &&
               italic == other.italic && link == other.link;
    }
};

} // namespace Vantrel::Platform
