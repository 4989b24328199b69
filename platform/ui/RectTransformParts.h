#pragma once

#include <algorithm>
#include <vector>

namespace Vantrel::Platform
{

class Behaviour;
class Canvas;
class CanvasGroup;
class Graphic;
class IClipRegion;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class LayoutGroup;

// The UI components on one rect transform's object, registered by the components themselves when they are
// made and removed when they are destroyed, so that layout and hit testing never search components by type.
// Entries keep their owning behaviour to test whether it is active and enabled.
class RectTransformParts
{
public:
    template <class T> struct Entry
    {
        T* item;
        const Behaviour* owner;
        // A self controller (content size fitter) runs before the other controllers of its object.
        bool first = false;
    };

    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    std::vector<Entry<ILayoutElement>> layoutElements;
    std::vector<Entry<ILayoutController>> layoutControllers;
    std::vector<Entry<ILayoutIgnorer>> layoutIgnorers;
    std::vector<Entry<IClipRegion>> clipRegions;
    // The layout groups among the controllers (the layout root search follows them).
    std::vector<LayoutGroup*> layoutGroups;

    template <class T>
    static void Add(std::vector<Entry<T>>& list, T* item, const Behaviour* owner, bool first = false)
    {
        list.push_back({item, owner, first});
    }
    template <class T> static void Remove(std::vector<Entry<T>>& list, const T* item)
    {
        std::erase_if(list, [item](const Entry<T>& e) { return e.item == item; });
    }
};

} // namespace Vantrel::Platform
