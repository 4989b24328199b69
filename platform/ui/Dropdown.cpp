/*
 * Builds the option list on demand and turns a choice into a value. Show clones the template below
 * a new blocker, then clones the item once per option; an item's toggle event leads to
 * OnItemChosen, which hides the list and sets the value. Hide destroys only the blocker, which is
 * the list's parent. Whatever sets the value also refreshes the caption, and a live _list is what
 * counts as expanded.
 */
#include "platform/ui/Dropdown.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"

#include <algorithm>
#include <optional>

namespace Vantrel::Platform
{
namespace
{

// The child indices leading from `ancestor` down to `descendant`; none when it is not below it.
std::optional<std::vector<std::size_t>> PathBelow(const Transform& ancestor, const Transform& descendant)
{
    // Collected while climbing, then reversed: for child 2 of the ancestor's child 1 the climb
    // gives {2, 1} and the result is {1, 2}. Equal transforms give an empty path.
    std::vector<std::size_t> path;
    for (const Transform* at = &descendant; at != &ancestor; at = at->Parent())
    {
        if (at == nullptr || at->Parent() == nullptr)
        {
            return std::nullopt;
        }
        path.push_back(static_cast<std::size_t>(at->GetSiblingIndex()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Walks a path from PathBelow through a copy to find the counterpart of an object in the original.
// This holds only while the copy keeps the original's child order; null when an index runs past
// the children.
Transform* Follow(Transform& from, const std::vector<std::size_t>& path)
{
    Transform* at = &from;
    for (std::size_t index : path)
    {
        if (index >= at->ChildCount())
        {
            return nullptr;
        }
        at = &at->GetChild(index);
    }
    return at;
}

} // namespace

// The shown list and the blocker are not copied, so a clone of an expanded dropdown starts
// collapsed.
Dropdown::Dropdown(const Dropdown& other)
    : IEventSystemHandler(other), Cloneable(other), IPointerClickHandler(other), ISubmitHandler(other),
      ICancelHandler(other), _value(other._value), _options(other._options), _captionText(other._captionText),
      _itemText(other._itemText), _template(other._template), _onValueChanged(other._onValueChanged)
{
}

Dropdown::~Dropdown() = default;

void Dropdown::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    _captionText = map.Map(_captionText);
    _itemText = map.Map(_itemText);
    _template = map.Map(_template);
    _onValueChanged.OnCloned(map);
}

int Dropdown::Clamped(int value) const
{
    if (_options.empty())
    {
        return 0;
    }
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::Set(int value, bool sendCallback)
{
    const int clamped = Clamped(value);
    // With three options, 9 clamps to 2; if the value is 2 already, the caption is refreshed but
    // no event is raised.
    if (clamped == _value)
    {
        RefreshShownValue();
        return;
    }
    _value = clamped;
    RefreshShownValue();
    if (sendCallback)
    {
        _onValueChanged.Invoke(_value);
    }
}

void Dropdown::SetStoredValue(int value)
{
    // Without options a 5 stays 5, and SetOptions with three entries later clamps it to 2; a
    // negative value becomes 0 at once.
    _value = _options.empty() ? std::max(value, 0) : Clamped(value);
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    _options = std::move(options);
    _value = Clamped(_value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options)
{
    std::vector<std::string> all = _options;
    all.insert(all.end(), options.begin(), options.end());
    SetOptions(std::move(all));
}

void Dropdown::ClearOptions()
{
    SetOptions({});
}

void Dropdown::SetCaptionText(Text* text)
{
    _captionText = Ref<Text>(text);
    RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* rect)
{
    _template = Ref<RectTransform>(rect);
    if (rect != nullptr)
    {
        rect->gameObject().SetActive(false);
    }
}

void Dropdown::RefreshShownValue()
{
    if (Text* caption = _captionText.Get())
    {
        const bool shown = _value >= 0 && static_cast<std::size_t>(_value) < _options.size();
        caption->SetText(shown ? _options[static_cast<std::size_t>(_value)] : std::string());
    }
}

GameObject& Dropdown::CreateBlocker(Transform& canvasRoot)
{
    GameObject& blocker = UIFactory::CreateObject("Blocker", &canvasRoot);
    UIFactory::Stretch(UIFactory::RectOf(blocker));
    Image& image = blocker.AddComponent<Image>();
    image.SetColor(Color::Clear());
    Button& button = blocker.AddComponent<Button>();
    button.SetTransition(Selectable::Transition::None);
    button.OnClick().AddListener([this]() { Hide(); });
    return blocker;
}

void Dropdown::Show()
{
    RectTransform* templateRect = _template.Get();
    if (!IsActive() || !IsInteractable() || IsExpanded() || templateRect == nullptr)
    {
        return;
    }
    GameObject& templateObject = templateRect->gameObject();
    Toggle* itemToggle = templateObject.GetComponentInChildren<Toggle>(true);
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (itemToggle == nullptr || canvas == nullptr || canvas->RootCanvas() == nullptr)
    {
        return;
    }
    Transform& itemOriginal = itemToggle->transform();
    // Paths are taken in the template because its objects have to be found again in the copies.
    // The label's path starts at the item, as it is followed from each item copy.
    const auto itemPath = PathBelow(templateObject.Transform(), itemOriginal);
    Text* labelOriginal = _itemText.Get();
    if (labelOriginal == nullptr)
    {
        labelOriginal = itemToggle->GetComponentInChildren<Text>(true);
    }
    std::optional<std::vector<std::size_t>> labelPath;
    if (labelOriginal != nullptr)
    {
        labelPath = PathBelow(itemOriginal, labelOriginal->transform());
    }
    // The item is a toggle inside the template, not the template itself.
    if (!itemPath || itemPath->empty())
    {
        return;
    }

    // The checks that refuse to show the list all come before this, so none of them leaves a
    // blocker behind.
    GameObject& blocker = CreateBlocker(canvas->RootCanvas()->transform());
    _blocker = Ref<GameObject>(&blocker);
    GameObject& list = Object::Instantiate(templateObject, templateObject.Transform().Parent());
    list.SetName("Dropdown List");
    _list = Ref<GameObject>(&list);
    // Above the blocker, where the template stands.
    list.Transform().SetParent(&blocker.Transform(), true);

    Transform* firstItem = Follow(list.Transform(), *itemPath);
    Transform& itemParent = *firstItem->Parent();
    Vector2 firstPosition = Vector2::Zero();
    float itemHeight = 0.0f;
    if (auto* rect = dynamic_cast<RectTransform*>(firstItem))
    {
        firstPosition = rect->AnchoredPosition();
        itemHeight = rect->Rect().height;
    }
    // The list's own item serves as the pattern for the copies. It is switched off so that it does
    // not show as an extra entry, and each copy is switched on once it is filled.
    firstItem->gameObject().SetActive(false);
    for (std::size_t index = 0; index < _options.size(); ++index)
    {
        GameObject& item = Object::Instantiate(firstItem->gameObject(), &itemParent);
        item.SetName("Item " + std::to_string(index) + ": " + _options[index]);
        // Stacked downwards from the template's item (a layout group on the parent overrides this).
        if (auto* rect = dynamic_cast<RectTransform*>(&item.Transform()))
        {
            // With the first item at y -10 and a height of 20, index 2 lands at y -50.
            rect->SetAnchoredPosition(firstPosition - Vector2{0.0f, itemHeight * static_cast<float>(index)});
        }
        if (labelPath)
        {
            if (Transform* label = Follow(item.Transform(), *labelPath))
            {
                if (Text* text = label->GetComponent<Text>())
                {
                    text->SetText(_options[index]);
                }
            }
        }
        Toggle* toggle = item.GetComponent<Toggle>();
        toggle->SetGroup(nullptr);
        // The state is set silently, and listeners copied from the template are dropped before the
        // new one is added, so filling the list chooses nothing.
        toggle->SetIsOnWithoutNotify(static_cast<int>(index) == _value);
        toggle->OnValueChanged().RemoveAllListeners();
        const int chosen = static_cast<int>(index);
        // The toggle's new state is ignored, so clicking the item that is already on, which turns
        // it off, still counts as choosing it.
        toggle->OnValueChanged().AddListener([this, chosen](bool) { OnItemChosen(chosen); });
        item.SetActive(true);
    }
    // Switched on last, when the items are complete; SetTemplate keeps the original inactive, and
    // the copy starts from that.
    list.SetActive(true);
}

void Dropdown::Hide()
{
    if (GameObject* blocker = _blocker.Get())
    {
        Object::Destroy(blocker);
    }
    // Dropping both references here makes IsExpanded false at once, whenever the destruction
    // itself takes effect.
    _blocker = Ref<GameObject>();
    _list = Ref<GameObject>();
}

void Dropdown::OnItemChosen(int index)
{
    if (!IsExpanded())
    {
        return;
    }
    // Hidden before the value is set, so a value-changed listener finds the dropdown collapsed and
    // can show it again.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button() != PointerEventData::InputButton::Left)
    {
        return;
    }
    Show();
}

void Dropdown::OnSubmit(BaseEventData& eventData)
{
    (void)eventData;
    Show();
}

void Dropdown::OnCancel(BaseEventData& eventData)
{
    (void)eventData;
    Hide();
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable()
{
    // The list hangs below the blocker on the root canvas, not below this control, so it has to be
    // closed explicitly.
    Hide();
    Selectable::OnDisable();
}

} // namespace Vantrel::Platform
