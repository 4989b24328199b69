#include "framework/tools/NumberFormat.h"

#include "framework/tools/FormatException.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

namespace Vantrel::Tools
{
namespace
{

std::string Grouped(const std::string& integer)
{
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i)
    {
        out.push_back(integer[i]);
        const std::size_t remaining = integer.size() - 1 - i;
        if (remaining > 0 && remaining % 3 == 0)
        {
            out.push_back(',');
        }
    }
    return out;
}

std::string Fixed(DecimalDigits number, int fraction, bool groups)
{
    number.RoundToFraction(fraction);
    std::string integer = number.IntegerDigits();
    if (integer.empty())
    {
        integer = "0";
    }
    std::string out = number.Negative && !number.IsZero() ? "-" : "";
    out += groups ? Grouped(integer) : integer;
    if (fraction > 0)
    {
        out += '.';
        out += number.FractionDigits(fraction);
    }
    return out;
}

// "d.ddd" then the exponent: its sign always, at least `exponentDigits` digits.
std::string Scientific(const DecimalDigits& number, int fraction, bool padFraction, char letter,
                       int exponentDigits)
{
    std::string out = number.Negative && !number.IsZero() ? "-" : "";
    const std::string digits = number.IsZero() ? "0" : number.Digits;
    out += digits[0];
    std::string rest = digits.substr(1);
    if (padFraction)
    {
        rest.resize(static_cast<std::size_t>(fraction), '0');
    }
    if (!rest.empty())
    {
        out += '.';
        out += rest;
    }
    const int exponent = number.IsZero() ? 0 : number.Point - 1;
    std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(power.size()) < exponentDigits)
    {
        power.insert(0, static_cast<std::size_t>(exponentDigits) - power.size(), '0');
    }
    out += letter;
    out += exponent < 0 ? '-' : '+';
    out += power;
    return out;
}

std::string General(DecimalDigits number, int precision, bool whole, bool single, char letter)
{
    if (precision > 0)
    {
        number.RoundToSignificant(precision);
    }
    const int limit = precision > 0 ? precision : whole ? 1000 : single ? 7 : 15;
    const int exponent = number.IsZero() ? 0 : number.Point - 1;
    if (!whole && (exponent >= limit || exponent < -5 + 1))
    {
        return Scientific(number, 0, false, letter == 'g' ? 'e' : 'E', 2);
    }
    const int fraction =
        number.IsZero() ? 0 : std::max(0, static_cast<int>(number.Digits.size()) - number.Point);
    return Fixed(number, fraction, false);
}

std::string Hexadecimal(const DecimalDigits& number, int precision, bool lower)
{
    std::uint64_t value = 0;
    for (char d : number.IntegerDigits())
    {
        value = value * 10 + static_cast<std::uint64_t>(d - '0');
    }
    if (number.Negative)
    {
        value = 0 - value;
    }
    std::string out;
    const char* letters = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    do
    {
        out.insert(out.begin(), letters[value % 16]);
        value /= 16;
    } while (value != 0);
    if (static_cast<int>(out.size()) < precision)
    {
        out.insert(0, static_cast<std::size_t>(precision) - out.size(), '0');
    }
    return out;
}

bool IsStandard(std::string_view format)
{
    if (format.empty() || std::isalpha(static_cast<unsigned char>(format[0])) == 0 || format.size() > 10)
    {
        return false;
    }
    for (char c : format.substr(1))
    {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
        {
            return false;
        }
    }
    return true;
}

// One section of a custom format, its characters kept with their meaning.
struct Piece
{
    enum class Kind
    {
        Literal,
        Zero,
        Hash,
        Point,
    };
    Kind What;
    std::string Text;
};

struct Section
{
    std::vector<Piece> Pieces;
    int IntegerPlaces = 0;
    int RequiredInteger = 0;
    int FractionPlaces = 0;
    int RequiredFraction = 0;
    bool Groups = false;
    int Scale = 0; // powers of ten: +2 per '%', -3 per scaling ','
};

std::vector<std::string_view> SplitSections(std::string_view format)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        if (quote != 0)
        {
            quote = c == quote ? 0 : quote;
        }
        else if (c == '\\')
        {
            ++i;
        }
        else if (c == '\'' || c == '"')
        {
            quote = c;
        }
        else if (c == ';' && sections.size() < 2)
        {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

Section ReadSection(std::string_view text)
{
    Section section;
    bool afterPoint = false;
    bool seenPlaceholder = false;
    int pendingCommas = 0; // commas since the last integer placeholder
    int firstZero = -1;
    int lastFractionZero = 0;
    const auto literal = [&section](std::string text)
    {
        if (!section.Pieces.empty() && section.Pieces.back().What == Piece::Kind::Literal)
        {
            section.Pieces.back().Text += text;
        }
        else
        {
            section.Pieces.push_back({Piece::Kind::Literal, std::move(text)});
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '0' || c == '#')
        {
            if (afterPoint)
            {
                ++section.FractionPlaces;
                if (c == '0')
                {
                    lastFractionZero = section.FractionPlaces;
                }
            }
            else
            {
                if (pendingCommas > 0 && seenPlaceholder)
                {
                    section.Groups = true;
                }
                pendingCommas = 0;
                if (c == '0' && firstZero < 0)
                {
                    firstZero = section.IntegerPlaces;
                }
                ++section.IntegerPlaces;
                seenPlaceholder = true;
            }
            section.Pieces.push_back({c == '0' ? Piece::Kind::Zero : Piece::Kind::Hash, {}});
        }
        else if (c == '.' && !afterPoint)
        {
            afterPoint = true;
            section.Scale -= 3 * pendingCommas;
            pendingCommas = 0;
            section.Pieces.push_back({Piece::Kind::Point, {}});
        }
        else if (c == ',' && !afterPoint)
        {
            ++pendingCommas;
        }
        else if (c == '%')
        {
            section.Scale += 2;
            literal("%");
        }
        else if (c == '\\' && i + 1 < text.size())
        {
            literal(std::string(1, text[++i]));
        }
        else if (c == '\'' || c == '"')
        {
            const std::size_t end = text.find(c, i + 1);
            if (end == std::string_view::npos)
            {
                throw FormatException("The format '" + std::string(text) +
                                      "' has a quote that does not end.");
            }
            literal(std::string(text.substr(i + 1, end - i - 1)));
            i = end;
        }
        else if (c != ',')
        {
            literal(std::string(1, c));
        }
    }
    if (!afterPoint)
    {
        section.Scale -= 3 * pendingCommas;
    }
    section.RequiredInteger = firstZero < 0 ? 0 : section.IntegerPlaces - firstZero;
    section.RequiredFraction = lastFractionZero;
    return section;
}

} // namespace

std::string NumberFormat::Write(DecimalDigits number, std::string_view format, bool whole, bool single)
{
    if (format.empty())
    {
        return General(std::move(number), -1, whole, single, 'G');
    }
    if (!IsStandard(format))
    {
        return WriteCustom(std::move(number), format);
    }
    const char letter = format[0];
    const bool hasPrecision = format.size() > 1;
    const int precision = hasPrecision ? std::stoi(std::string(format.substr(1))) : -1;
    switch (std::toupper(static_cast<unsigned char>(letter)))
    {
    case 'D':
        if (whole)
        {
            number.RoundToFraction(0);
            std::string digits = number.IntegerDigits();
            if (digits.empty())
            {
                digits = "0";
            }
            if (static_cast<int>(digits.size()) < precision)
            {
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            }
            return (number.Negative && !number.IsZero() ? "-" : "") + digits;
        }
        break;
    case 'X':
        if (whole)
        {
            return Hexadecimal(number, precision, letter == 'x');
        }
        break;
    case 'F':
        return Fixed(std::move(number), hasPrecision ? precision : 2, false);
    case 'N':
        return Fixed(std::move(number), hasPrecision ? precision : 2, true);
    case 'P':
        number.Shift(2);
        return Fixed(std::move(number), hasPrecision ? precision : 2, true) + " %";
    case 'E':
    {
        const int fraction = hasPrecision ? precision : 6;
        number.RoundToSignificant(fraction + 1);
        return Scientific(number, fraction, true, letter, 3);
    }
    case 'G':
        return General(std::move(number), precision, whole, single, letter);
    default:
        break;
    }
    throw FormatException("The format '" + std::string(format) + "' is not one of this number's formats.");
}

std::string NumberFormat::WriteCustom(DecimalDigits number, std::string_view format)
{
    const std::vector<std::string_view> texts = SplitSections(format);
    const bool negative = number.Negative && !number.IsZero();
    std::size_t chosen = negative && texts.size() > 1 && !texts[1].empty() ? 1 : 0;
    Section section = ReadSection(texts[chosen]);
    number.Shift(section.Scale);
    number.RoundToFraction(section.FractionPlaces);
    if (number.IsZero() && texts.size() > 2)
    {
        chosen = 2;
        section = ReadSection(texts[2]);
    }
    const bool sign = chosen == 0 && number.Negative && !number.IsZero();

    std::string integer = number.IntegerDigits();
    if (static_cast<int>(integer.size()) < section.RequiredInteger)
    {
        integer.insert(0, static_cast<std::size_t>(section.RequiredInteger) - integer.size(), '0');
    }
    std::string fraction = number.FractionDigits(section.FractionPlaces);
    while (static_cast<int>(fraction.size()) > section.RequiredFraction && !fraction.empty() &&
           fraction.back() == '0')
    {
        fraction.pop_back();
    }

    std::string out = sign ? "-" : "";
    const int length = static_cast<int>(integer.size());
    const auto digit = [&](int at)
    {
        out.push_back(integer[static_cast<std::size_t>(at)]);
        const int remaining = length - 1 - at;
        if (section.Groups && remaining > 0 && remaining % 3 == 0)
        {
            out.push_back(',');
        }
    };
    int integerPlace = 0;
    int fractionPlace = 0;
    bool afterPoint = false;
    for (const Piece& piece : section.Pieces)
    {
        switch (piece.What)
        {
        case Piece::Kind::Literal:
            out += piece.Text;
            break;
        case Piece::Kind::Point:
            afterPoint = true;
            if (!fraction.empty())
            {
                out.push_back('.');
            }
            break;
        case Piece::Kind::Zero:
        case Piece::Kind::Hash:
            if (afterPoint)
            {
                if (fractionPlace < static_cast<int>(fraction.size()))
                {
                    out.push_back(fraction[static_cast<std::size_t>(fractionPlace)]);
                }
                ++fractionPlace;
                break;
            }
            {
                // The placeholder's digit, counted from the right; the first placeholder also writes every
                // digit the format has no place for.
                const int at = length - section.IntegerPlaces + integerPlace;
                const int from = integerPlace == 0 ? 0 : at;
                for (int i = from < 0 ? 0 : from; i <= at; ++i)
                {
                    digit(i);
                }
                ++integerPlace;
            }
            break;
        }
    }
    if (section.IntegerPlaces == 0 && !integer.empty() && integer != "0")
    {
        // No integer placeholder: the integer digits go before the point (or at the end).
        std::string digits = section.Groups ? Grouped(integer) : integer;
        const std::size_t point = out.find('.');
        out.insert(point == std::string::npos ? out.size() : point, digits);
    }
    return out;
}

} // namespace Vantrel::Tools
