/*
 * Fetches the HUD's texts once at construction and fills the count and limit into them on request.
 * The store is not kept, so texts that change later need a new object.
 */
#include "editor/ui/EditorCounterTexts.h"

#include "framework/tools/CompositeFormat.h"

namespace Vantrel::Engine::UserLevelEditor
{

EditorCounterTexts::EditorCounterTexts(const Data::LocalizationStore& texts)
    : _blocks(texts.Get(BlockKey)), _interactions(texts.Get(InteractionKey)),
      _decorations(texts.Get(DecorationKey)), _requireSave(texts.Get(RequireSaveKey))
{
}

std::string EditorCounterTexts::Blocks(std::int32_t current, std::int32_t max) const
{
    // A format of "{0}/{1}" with 12 and 500 gives "12/500"; a count above the limit is printed as
    // it stands.
    return Tools::CompositeFormat::Format(_blocks, current, max);
}

std::string EditorCounterTexts::Interactions(std::int32_t current, std::int32_t max) const
{
    return Tools::CompositeFormat::Format(_interactions, current, max);
}

std::string EditorCounterTexts::Decorations(std::int32_t current, std::int32_t max) const
{
    return Tools::CompositeFormat::Format(_decorations, current, max);
}

} // namespace Vantrel::Engine::UserLevelEditor
