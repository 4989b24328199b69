#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "ui/levels/LevelNamePopupUIBase.h"

#include <functional>
#include <string>

namespace Vantrel::UI
{

// The copy popup of the level details screen: confirm closes it and hands the trimmed name to the opener's
// copy operation, which checks and reports the outcome itself.
class CopyLevelPopupUI final : public Platform::Cloneable<CopyLevelPopupUI, LevelNamePopupUIBase>
{
public:
    using ConfirmAction = std::function<Platform::Task<void>(std::string)>;
    static constexpr const char* kLogTag = "CopyLevelPopupUI";

    CopyLevelPopupUI() = default;
    CopyLevelPopupUI(const CopyLevelPopupUI& other);

    void OnClickClose() override;
    void OnClickConfirm() override;
    Platform::Task<void> Confirm();
    const Platform::Task<void>& ConfirmTask() const { return _confirm; }

    const ConfirmAction& OnConfirm() const { return _onConfirm; }
    void SetOnConfirm(ConfirmAction action) { _onConfirm = std::move(action); }

private:
    ConfirmAction _onConfirm;
    Platform::Task<void> _confirm;
};

} // namespace Vantrel::UI
