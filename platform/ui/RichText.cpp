/*
 * Splits text with rich-text tags into runs of uniform style. ParseInto scans for '<', hands each
 * complete tag to ApplyTag, which updates a Style, and passes the text between tags to RunWriter,
 * which merges equal neighbours. Anything that does not read as a tag stays in the text. Escape
 * wraps '<' in no-parse pairs that ParseInto undoes, and Strip keeps only the runs' text. The
 * parse holds no state between calls apart from the runs the caller passes in, whose buffers are
 * reused.
 */
#include "platform/ui/RichText.h"

#include "platform/engine/StringOps.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace Vantrel::Platform
{

namespace
{
// Drops one pair of matching quotes, single or double. A lone quote or a mismatched pair stays as
// it is.
std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Reads a non-negative number with an optional unit in any case: "0.5em" gives 0.5 with inEm set,
// "12px" and "12" give 12 without it. On failure amount is left alone, though inEm may have been
// written.
bool ParseMonospace(std::string_view value, float& amount, bool& inEm)
{
    value = Unquote(value);
    inEm = false;
    if (value.size() >= 2 && StringOps::Lower(value.substr(value.size() - 2)) == "em")
    {
        inEm = true;
        value.remove_suffix(2);
    }
    else if (value.size() >= 2 && StringOps::Lower(value.substr(value.size() - 2)) == "px")
    {
        value.remove_suffix(2);
    }
    if (value.empty())
    {
        return false;
    }
    float parsed = 0.0f;
    const char* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, parsed);
    // The number must use up all that is left, so "12pt" is refused. The negated comparison turns
    // away NaN as well as negative values.
    if (result.ec != std::errc() || result.ptr != end || !(parsed >= 0.0f))
    {
        return false;
    }
    amount = parsed;
    return true;
}

// A stack of the open tags' values that holds its first few values in place, so parsing the usual text
// (a tag or two deep) allocates nothing.
template <class T> class TagStack
{
public:
    bool empty() const { return _count == 0; }
    // Must not be called on an empty stack. The fifth value and those after it live in the vector,
    // so its last element is the top once the count passes four.
    const T& back() const { return _count <= kInPlace ? _inPlace[_count - 1] : _spilled.back(); }
    void push_back(const T& value)
    {
        if (_count < kInPlace)
        {
            _inPlace[_count] = value;
        }
        else
        {
            _spilled.push_back(value);
        }
        ++_count;
    }
    void pop_back()
    {
        // Tested before the count drops: at five the top is in the vector, at four it is in the
        // array, where the next push overwrites it.
        if (_count > kInPlace)
        {
            _spilled.pop_back();
        }
        --_count;
    }

private:
    static constexpr std::size_t kInPlace = 4;
    std::array<T, kInPlace> _inPlace{};
    std::vector<T> _spilled;
    std::size_t _count = 0;
};

struct Style
{
    // Colour and monospace tags nest as stacks, so closing one restores the value outside it; bold
    // and italic only need a depth.
    TagStack<Color> colors;
    TagStack<std::pair<float, bool>> monospace;
    int bold = 0;
    int italic = 0;
    // The open link (-1: none), its id, and how many links the text opened so far.
    int link = -1;
    std::string linkId;
    int linkCount = 0;

    // Gives the run this style, keeping the run's text.
    void StyleRun(TextRun& run) const
    {
        SetStyle(run);
        run.linkId.assign(linkId);
    }
    bool SameStyle(const TextRun& run) const
    {
        // The probe run carries the link number but not its id, which spares a string copy;
        // numbers are handed out once per opened link.
        TextRun styled;
        SetStyle(styled);
        return run.SameStyle(styled);
    }

private:
    void SetStyle(TextRun& run) const
    {
        run.hasColor = !colors.empty();
        run.color = run.hasColor ? colors.back() : Color::White();
        run.monospace = monospace.empty() ? 0.0f : monospace.back().first;
        run.monospaceInEm = monospace.empty() || monospace.back().second;
        run.bold = bold > 0;
        run.italic = italic > 0;
        run.link = link;
    }
};

// Applies the tag between '<' and '>' to the style; false when it is not a recognised tag.
bool ApplyTag(std::string_view tag, Style& style)
{
    if (tag.empty())
    {
        return false;
    }
    const bool closing = tag.front() == '/';
    if (closing)
    {
        tag.remove_prefix(1);
    }
    std::string_view name = tag;
    std::string_view value;
    bool hasValue = false;
    // The first '=' splits, so a link id may contain further ones.
    if (const auto eq = tag.find('='); eq != std::string_view::npos)
    {
        name = tag.substr(0, eq);
        value = tag.substr(eq + 1);
        hasValue = true;
    }
    const std::string key = StringOps::Lower(name);
    if (closing)
    {
        if (hasValue)
        {
            return false;
        }
        if (key == "color")
        {
            // A surplus closing tag changes nothing but still counts as a tag, so it vanishes from
            // the text.
            if (!style.colors.empty())
            {
                style.colors.pop_back();
            }
            return true;
        }
        if (key == "mspace")
        {
            if (!style.monospace.empty())
            {
                style.monospace.pop_back();
            }
            return true;
        }
        if (key == "b")
        {
            style.bold = std::max(0, style.bold - 1);
            return true;
        }
        if (key == "i")
        {
            style.italic = std::max(0, style.italic - 1);
            return true;
        }
        if (key == "link")
        {
            style.link = -1;
            style.linkId.clear();
            return true;
        }
        return false;
    }
    if (key == "color" && hasValue)
    {
        Color color;
        if (!RichText::TryParseColor(Unquote(value), color))
        {
            return false;
        }
        style.colors.push_back(color);
        return true;
    }
    if (key == "mspace" && hasValue)
    {
        float amount = 0.0f;
        bool inEm = false;
        if (!ParseMonospace(value, amount, inEm))
        {
            return false;
        }
        style.monospace.push_back({amount, inEm});
        return true;
    }
    if (key == "link" && hasValue)
    {
        const std::string_view id = Unquote(value);
        if (id.empty())
        {
            return false;
        }
        // Links do not nest: opening a second replaces the first, and one close ends linking.
        style.link = style.linkCount++;
        style.linkId.assign(id);
        return true;
    }
    if (key == "b" && !hasValue)
    {
        ++style.bold;
        return true;
    }
    if (key == "i" && !hasValue)
    {
        ++style.italic;
        return true;
    }
    return false;
}

// The runs of one parse, written over the runs (and into the text buffers) a previous parse left.
class RunWriter
{
public:
    explicit RunWriter(std::vector<TextRun>& runs) : _runs(runs) {}

    void Append(const Style& style, std::string_view text)
    {
        if (text.empty())
        {
            return;
        }
        // Equal style extends the last run, so an unread tag or a no-parse body does not split the
        // text.
        if (_used > 0 && style.SameStyle(_runs[_used - 1]))
        {
            _runs[_used - 1].text.append(text);
            return;
        }
        if (_used == _runs.size())
        {
            _runs.emplace_back();
        }
        // An old run is overwritten in place, and assign can reuse its buffer. The parsed text
        // must therefore not view into these runs.
        TextRun& run = _runs[_used++];
        style.StyleRun(run);
        run.text.assign(text);
    }
    // Cuts off runs left from a longer earlier parse, so every path out of ParseInto has to call
    // it.
    void Finish() { _runs.resize(_used); }

private:
    std::vector<TextRun>& _runs;
    std::size_t _used = 0;
};
} // namespace

// A leading '#' goes to the HTML colour parser; other values are looked up by name in any case. An
// unknown name leaves color as it was.
bool RichText::TryParseColor(std::string_view value, Color& color)
{
    if (!value.empty() && value.front() == '#')
    {
        return Color::TryParseHtmlString(value, color);
    }
    static const std::pair<const char*, Color> names[] = {
        {"black", Color(0, 0, 0, 1)},
        {"blue", Color(0, 0, 1, 1)},
        {"brown", Color(0.6470588f, 0.1647059f, 0.1647059f, 1)},
        {"cyan", Color(0, 1, 1, 1)},
        {"gray", Color(0.5019608f, 0.5019608f, 0.5019608f, 1)},
        {"green", Color(0, 1, 0, 1)},
        {"grey", Color(0.5019608f, 0.5019608f, 0.5019608f, 1)},
        {"lightblue", Color(0.6784314f, 0.8470588f, 0.9019608f, 1)},
        {"magenta", Color(1, 0, 1, 1)},
        {"orange", Color(1, 0.5019608f, 0, 1)},
        {"purple", Color(0.627451f, 0.1254902f, 0.9411765f, 1)},
        {"red", Color(1, 0, 0, 1)},
        {"white", Color(1, 1, 1, 1)},
        {"yellow", Color(1, 1, 0, 1)},
    };
    const std::string key = StringOps::Lower(value);
    for (const auto& [name, c] : names)
    {
        if (key == name)
        {
            color = c;
            return true;
        }
    }
    return false;
}

namespace
{
constexpr std::string_view kNoParseOpen = "noparse";
constexpr std::string_view kNoParseClose = "</noparse>";

bool IsNoParseTag(std::string_view tag)
{
    return tag.size() == kNoParseOpen.size() && StringOps::Lower(tag) == kNoParseOpen;
}

// Where the next no-parse close starts at or after `from`, in any case; npos when there is none.
std::size_t FindNoParseClose(std::string_view text, std::size_t from)
{
    for (std::size_t at = text.find("</", from); at != std::string_view::npos; at = text.find("</", at + 1))
    {
        // Near the end of the text substr returns fewer characters; the size test settles that
        // before lowering.
        const std::string_view candidate = text.substr(at, kNoParseClose.size());
        if (candidate.size() == kNoParseClose.size() && StringOps::Lower(candidate) == kNoParseClose)
        {
            return at;
        }
    }
    return std::string_view::npos;
}
} // namespace

std::string RichText::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text);
    return out;
}

void RichText::AppendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text)
    {
        if (c == '<')
        {
            // The wrapped '<' is followed by the close's own. The search for a close needs '<' and
            // '/' side by side, so it skips the first and the body comes back as just '<'.
            out += "<noparse><</noparse>";
        }
        else
        {
            out += c;
        }
    }
}

std::vector<TextRun> RichText::Parse(std::string_view text, bool richText)
{
    std::vector<TextRun> runs;
    ParseInto(text, richText, runs);
    return runs;
}

void RichText::ParseInto(std::string_view text, bool richText, std::vector<TextRun>& runs)
{
    RunWriter out(runs);
    Style style;
    if (!richText)
    {
        out.Append(style, text);
        out.Finish();
        return;
    }
    // Text from literalStart up to i is pending: seen but not yet written.
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size())
    {
        if (text[i] != '<')
        {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        const std::size_t nextOpen = text.find('<', i + 1);
        // In "a < b" followed by a real tag, the second '<' comes before any '>', so the first is
        // plain text.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close))
        {
            ++i; // a '<' that opens no tag is text
            continue;
        }
        // Handled here and not in ApplyTag, because its body must be taken unread up to the close.
        if (IsNoParseTag(text.substr(i + 1, close - i - 1)))
        {
            out.Append(style, text.substr(literalStart, i - literalStart));
            const std::size_t bodyStart = close + 1;
            const std::size_t end = FindNoParseClose(text, bodyStart);
            // An unclosed no-parse runs to the end of the text.
            if (end == std::string_view::npos)
            {
                out.Append(style, text.substr(bodyStart));
                out.Finish();
                return;
            }
            out.Append(style, text.substr(bodyStart, end - bodyStart));
            i = end + kNoParseClose.size();
            literalStart = i;
            continue;
        }
        // The text before the tag takes the style before it. A tag that does not read leaves the style as it
        // was and stays text: what follows joins the same run.
        out.Append(style, text.substr(literalStart, i - literalStart));
        // Points at the '<' in case the tag is refused; it is moved past the tag once the tag is
        // accepted.
        literalStart = i;
        if (!ApplyTag(text.substr(i + 1, close - i - 1), style))
        {
            ++i;
            continue;
        }
        i = close + 1;
        literalStart = i;
    }
    out.Append(style, text.substr(literalStart));
    out.Finish();
}

std::string RichText::Strip(std::string_view text)
{
    std::string out;
    for (const TextRun& run : Parse(text, true))
    {
        out += run.text;
    }
    return out;
}

} // namespace Vantrel::Platform
