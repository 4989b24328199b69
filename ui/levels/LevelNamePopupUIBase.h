#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

#include <string>

namespace Vantrel::UI
{

// The base of the popups that ask for a level's name: an overlay that keeps the typed name within the level
// name rule. Every change of the field sanitises the text (the level-name rule's characters only, no
// leading blank or symbol, at most 20 characters); confirm can be pressed only while the text, trimmed,
// is a valid name. The text is trimmed when it is confirmed, not while it is typed. Each opening starts with
// an empty field.
class LevelNamePopupUIBase : public Platform::Behaviour, public Core::IBaseUI
{
public:
    static constexpr const char* kPlaceholderText = "Enter map name...";
    static constexpr const char* kNameTakenText = "Map name already exists";

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // Empties the field, then waits one frame.
    Platform::Task<void> OnOpen() override;

    virtual void OnClickClose() = 0;
    virtual void OnClickConfirm() = 0;

    void OnLevelNameFieldChanged(const std::string& text);
    // Whether confirm takes this text: trimmed, it is a valid level name.
    static bool IsConfirmable(const std::string& text);
    enum class NameCheck
    {
        Free,
        Taken,
        // The store could not be built (its error was shown): the name is refused.
        StoreFailed,
    };
    // Whether one of the player's own levels has exactly this name, asked of a built store: the store is
    // built first when it is not, and a build that fails refuses the name.
    static Platform::Task<NameCheck> CheckName(std::string name);
    static std::string Trim(const std::string& text);

protected:
    LevelNamePopupUIBase() = default;
    LevelNamePopupUIBase(const LevelNamePopupUIBase& other);

    void Awake() override;
    void OnDestroy() override;

    // The field's text trimmed of blanks at both ends, written back into the field.
    std::string TakeTrimmedName();
    Platform::InputField* NameField() const { return _inputNewLevelName.Get(); }

private:
    Core::UILayerType _layerType{};
    Platform::Ref<Platform::InputField> _inputNewLevelName;
    VANTREL_FIELD(LevelNamePopupUIBase, _inputNewLevelName);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(LevelNamePopupUIBase, _btnClose);
    Platform::Ref<Platform::Button> _btnConfirm;
    VANTREL_FIELD(LevelNamePopupUIBase, _btnConfirm);

    bool _wired = false;
    Platform::UIEvent<>::ListenerId _closeListener{};
    Platform::UIEvent<>::ListenerId _confirmListener{};
    Platform::UIEvent<std::string>::ListenerId _changedListener{};
};

} // namespace Vantrel::UI
