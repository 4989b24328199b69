#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/IUpdateSelectedHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <functional>
#include <string>

namespace Vantrel::Platform
{

// A one-line (or multi-line) text entry. Selecting it (a click, or Select()) focuses it; while focused it
// takes the frame's typed text from Input: characters are checked against the content type and the
// character limit (counted in UTF-16 units, as typed names are measured) and appended, "\b" deletes the last
// character, Return submits a single-line field (submit and end-edit events, then the field loses focus) or
// starts a new line, and Escape ends the edit and restores the text it had when focused. Its text component
// shows the text (stars for passwords); the placeholder shows while the text is empty.
class InputField : public Cloneable<InputField, Selectable>,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler
{
public:
    enum class ContentType
    {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
    };
    enum class LineType
    {
        SingleLine = 0,
        MultiLineSubmit = 1,
        MultiLineNewline = 2,
    };
    // (text so far, insert position in code points, character) -> the character to insert, or 0 to refuse.
    using ValidateInput = std::function<char32_t(const std::string& text, int position, char32_t character)>;

    InputField() = default;
    InputField(const InputField& other);

    const std::string& GetText() const { return _text; }
    // Applies the character limit; raises OnValueChanged when the text changes.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    VANTREL_SETTER_FIELD(InputField, "textComponent", SetTextComponent);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    VANTREL_SETTER_FIELD(InputField, "placeholder", SetPlaceholder);
    // 0: no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    VANTREL_SETTER_FIELD(InputField, "characterLimit", SetCharacterLimit);
    Platform::InputField::ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    Platform::InputField::LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }
    void SetValidateInput(ValidateInput validate) { _validate = std::move(validate); }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    UIEvent<std::string>& OnValueChanged() { return _onValueChanged; }
    UIEvent<std::string>& OnEndEdit() { return _onEndEdit; }
    UIEvent<std::string>& OnSubmit() { return _onSubmit; }

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    // Whether the content type accepts the character at the position (in code points) of the text.
    static bool Accepts(ContentType type, const std::string& text, int position, char32_t character);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(std::string text, bool sendCallback);
    void Append(char32_t character);
    void Backspace();
    void UpdateLabel();
    void EndEdit(bool submit);

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    bool _readOnly = false;
    ValidateInput _validate;
    UIEvent<std::string> _onValueChanged;
    UIEvent<std::string> _onEndEdit;
    UIEvent<std::string> _onSubmit;

    bool _focused = false;
    std::string _originalText;
};

} // namespace Vantrel::Platform
