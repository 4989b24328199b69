/*
 * Lists the general categories that UnicodeText::Category returns. The enumerators count up from 0
 * in the order written, which is not ICU's numbering, so values are translated by name and cannot
 * simply be cast.
 */
#pragma once

namespace Vantrel::Platform
{

// The Unicode general category of a character.
enum class UnicodeCategory
{
    UppercaseLetter,
    LowercaseLetter,
    TitlecaseLetter,
    ModifierLetter,
    OtherLetter,
    NonSpacingMark,
    SpacingCombiningMark,
    EnclosingMark,
    DecimalDigitNumber,
    LetterNumber,
    OtherNumber,
    SpaceSeparator,
    LineSeparator,
    ParagraphSeparator,
    Control,
    Format,
    Surrogate,
    PrivateUse,
    ConnectorPunctuation,
    DashPunctuation,
    OpenPunctuation,
    ClosePunctuation,
    InitialQuotePunctuation,
    FinalQuotePunctuation,
    OtherPunctuation,
    MathSymbol,
    CurrencySymbol,
    ModifierSymbol,
    OtherSymbol,
    OtherNotAssigned,
};

} // namespace Vantrel::Platform
