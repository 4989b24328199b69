/*
 * Turns typed characters into edits of one UTF-8 string and keeps the label and placeholder in
 * step with it. While the field is focused, OnUpdateSelected decodes the frame's input and passes
 * it to Append, Backspace or EndEdit. Both edits build a new string for Set, which applies the
 * limit, refreshes the label and raises the change event. ActivateInputField starts the focus and
 * saves the text for Escape; EndEdit ends it. Offsets count bytes, positions count code points and
 * the limit counts UTF-16 units, so convert before mixing them.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "platform/ui/UnicodeText.h"
#include "platform/ui/Utf8.h"

namespace Vantrel::Platform
{

namespace
{
bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
} // namespace

// Copies settings, text and listeners but not _focused or _originalText, so a copy of a field
// being edited starts unfocused. A new setting has to be added to this list by hand.
// IEventSystemHandler is a virtual base, which the most derived class must initialize itself.
InputField::InputField(const InputField& other)
    : IEventSystemHandler(other), Cloneable(other), IUpdateSelectedHandler(other),
      IPointerClickHandler(other), ISubmitHandler(other), _text(other._text),
      _textComponent(other._textComponent), _placeholder(other._placeholder),
      _characterLimit(other._characterLimit), _contentType(other._contentType), _lineType(other._lineType),
      _readOnly(other._readOnly), _validate(other._validate), _onValueChanged(other._onValueChanged),
      _onEndEdit(other._onEndEdit), _onSubmit(other._onSubmit)
{
}

// The copied references still point at the source's objects; the map swaps them for their
// counterparts among the clones, for the listeners too.
void InputField::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    _textComponent = map.Map(_textComponent);
    _placeholder = map.Map(_placeholder);
    _onValueChanged.OnCloned(map);
    _onEndEdit.OnCloned(map);
    _onSubmit.OnCloned(map);
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent = Ref<Text>(text);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    _placeholder = Ref<Graphic>(placeholder);
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit)
{
    _characterLimit = limit < 0 ? 0 : limit;
    // Passing the present text through Set cuts it to the new limit, and raises the change event
    // only if something was cut.
    Set(_text, true);
}

void InputField::SetContentType(ContentType type)
{
    // Text already entered is not checked against the new type; only the way the label shows it
    // can change.
    _contentType = type;
    UpdateLabel();
}

// Judges one character against the text before insertion. Control characters are settled first:
// newline passes for each type, the rest are refused.
bool InputField::Accepts(ContentType type, const std::string& text, int position, char32_t c)
{
    if (c < 0x20 || c == 0x7F)
    {
        return c == U'\n';
    }
    switch (type)
    {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
        return true;
    case ContentType::Pin:
        return IsDigit(c);
    case ContentType::IntegerNumber:
        if (IsDigit(c))
        {
            // No digit may go in front of a leading minus: with "-5", position 0 is refused and
            // position 1 accepted.
            return !(position == 0 && !text.empty() && text[0] == '-');
        }
        return c == U'-' && position == 0 && text.find('-') == std::string::npos;
    case ContentType::DecimalNumber:
        if (IsDigit(c))
        {
            return !(position == 0 && !text.empty() && text[0] == '-');
        }
        if (c == U'-')
        {
            return position == 0 && text.find('-') == std::string::npos;
        }
        return c == U'.' && text.find('.') == std::string::npos;
    case ContentType::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
        return IsAsciiLetter(c) || c >= 0x80 || c == U' ' || c == U'\'' || c == U'-';
    case ContentType::EmailAddress:
    {
        if (IsDigit(c) || IsAsciiLetter(c))
        {
            return true;
        }
        if (c == U'@')
        {
            return text.find('@') == std::string::npos;
        }
        if (c == U'.')
        {
            // The position counts code points while text is indexed in bytes, so it is converted
            // before the neighbours are read. With "a." and position 2, the byte before is a dot
            // and a second one is refused.
            const std::size_t offset = Utf8::Offset(text, static_cast<std::size_t>(position));
            const bool afterDot = offset > 0 && text[offset - 1] == '.';
            const bool beforeDot = offset < text.size() && text[offset] == '.';
            return !afterDot && !beforeDot;
        }
        static const std::u32string allowed = U"!#$%&'*+-/=?^_`{|}~";
        return allowed.find(c) != std::u32string::npos;
    }
    }
    return true;
}

void InputField::Set(std::string text, bool sendCallback)
{
    // A limit of 0 skips the cut. With limit 3, the text "a", U+1F600, "b" counts 1, 3, then 4
    // units, so the first two characters stay; with limit 2 only "a" does.
    if (_characterLimit > 0 && UnicodeText::Utf16Length(text) > static_cast<std::size_t>(_characterLimit))
    {
        // Keep the characters that fit whole: a pair of units is not split.
        std::size_t units = 0;
        std::size_t position = 0;
        std::size_t kept = 0;
        char32_t c = 0;
        while (Utf8::Next(text, position, c))
        {
            units += c > 0xFFFF ? 2 : 1;
            if (units > static_cast<std::size_t>(_characterLimit))
            {
                break;
            }
            kept = position;
        }
        text.resize(kept);
    }
    // Compared after the cut, so text that differs only beyond the limit raises no event. The
    // label is still refreshed.
    if (text == _text)
    {
        UpdateLabel();
        return;
    }
    _text = std::move(text);
    UpdateLabel();
    if (sendCallback)
    {
        _onValueChanged.Invoke(_text);
    }
}

void InputField::UpdateLabel()
{
    if (Text* label = _textComponent.Get())
    {
        if (_contentType == ContentType::Password || _contentType == ContentType::Pin)
        {
            label->SetText(_contentType == ContentType::Password ? std::string(Utf8::Length(_text), '*')
                                                                 : _text);
        }
        else
        {
            label->SetText(_text);
        }
    }
    if (Graphic* placeholder = _placeholder.Get())
    {
        placeholder->SetEnabled(_text.empty());
    }
}

void InputField::Append(char32_t c)
{
    if (_readOnly)
    {
        return;
    }
    // Checked before validation, so a full field never calls the validator.
    if (_characterLimit > 0 &&
        UnicodeText::Utf16Length(_text) + (c > 0xFFFF ? 2 : 1) > static_cast<std::size_t>(_characterLimit))
    {
        return;
    }
    const int position = static_cast<int>(Utf8::Length(_text));
    if (_validate)
    {
        // A custom validator replaces the content type check entirely. It may return another
        // character; if that one needs two units where one was left, Set cuts it off again.
        c = _validate(_text, position, c);
        if (c == 0)
        {
            return;
        }
    }
    else if (!Accepts(_contentType, _text, position, c))
    {
        return;
    }
    std::string next = _text;
    Utf8::Append(next, c);
    Set(std::move(next), true);
}

void InputField::Backspace()
{
    if (_readOnly || _text.empty())
    {
        return;
    }
    const std::size_t length = Utf8::Length(_text);
    // Removes a whole code point, however many bytes it has: "a" followed by a two-byte character
    // is cut back to byte offset 1.
    Set(_text.substr(0, Utf8::Offset(_text, length - 1)), true);
}

void InputField::ActivateInputField()
{
    if (!IsActive() || !IsInteractable() || _focused)
    {
        return;
    }
    // Set before the selection below, so that an OnSelect it causes returns at the check above
    // instead of starting over.
    _focused = true;
    _originalText = _text;
    // When the call came from a selection in progress, AlreadySelecting keeps it from selecting
    // again.
    if (EventSystem* system = EventSystem::Current(); system != nullptr &&
                                                      system->CurrentSelectedGameObject() != &gameObject() &&
                                                      !system->AlreadySelecting())
    {
        system->SetSelectedGameObject(&gameObject());
    }
}

void InputField::DeactivateInputField()
{
    if (!_focused)
    {
        return;
    }
    EndEdit(false);
}

void InputField::EndEdit(bool submit)
{
    // Cleared before the events, so a listener that deactivates the field does not raise end-edit
    // twice, and one that activates it again keeps the new focus. The event system's selection is
    // left as it is.
    _focused = false;
    if (submit)
    {
        _onSubmit.Invoke(_text);
    }
    _onEndEdit.Invoke(_text);
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button() == PointerEventData::InputButton::Left)
    {
        ActivateInputField();
    }
}

void InputField::OnSubmit(BaseEventData& eventData)
{
    (void)eventData;
    // While focused, Return is handled by OnUpdateSelected; here a submit only brings focus back
    // to a field that is selected but no longer edited.
    if (!_focused)
    {
        ActivateInputField();
    }
}

void InputField::OnUpdateSelected(BaseEventData& eventData)
{
    if (!_focused)
    {
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape))
    {
        // Restoring comes before EndEdit, so end-edit listeners receive the restored text. The
        // change event is raised as well if the text differed.
        Set(_originalText, true);
        EndEdit(false);
        eventData.Use();
        return;
    }
    const std::string typed = Input::InputString();
    std::size_t position = 0;
    char32_t c = 0;
    // Focus is tested for each character, since EndEdit can clear it midway: "ab", Return, "cd"
    // submits "ab" and drops "cd" unless a listener focuses the field again.
    while (_focused && Utf8::Next(typed, position, c))
    {
        if (c == U'\b')
        {
            Backspace();
        }
        else if (c == U'\n' || c == U'\r')
        {
            if (_lineType == LineType::MultiLineNewline)
            {
                Append(U'\n');
            }
            else
            {
                EndEdit(true);
            }
        }
        else
        {
            Append(c);
        }
    }
    eventData.Use();
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable()
{
    // Ends the edit without waiting for a deselect; an OnDeselect that follows finds the focus
    // gone and raises nothing.
    if (_focused)
    {
        EndEdit(false);
    }
    Selectable::OnDisable();
}

} // namespace Vantrel::Platform
