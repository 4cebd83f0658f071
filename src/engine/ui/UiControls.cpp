/*
 * Adds the interactive control types to the caller's registry, each under a string equal to its
 * class name; Selectable, the base of Toggle, is registered as a type of its own too.
 */
#include "engine/ui/UiControls.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void RegisterUiControlComponents(ComponentRegistry& registry) {
    registry.Register<Selectable>("Selectable");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<InputField>("InputField");
}

} // namespace Engine
