#include "ui/UiFrameworkComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "screens/common/UIBlackScreenPanel.h"
#include "ui/layers/CameraAspectRatioMaintainer.h"
#include "ui/layers/CanvasAspectRatioMaintainer.h"
#include "ui/layers/UICamera.h"
#include "ui/layers/UICanvas.h"
#include "ui/panels/Fade.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPrefabHolder.h"

namespace Orvel {

void RegisterUiFrameworkComponents(Engine::ComponentRegistry& registry) {
    registry.Register<UIPanel>("UIPanel");
    registry.Register<Fade>("Fade");
    registry.Register<UIManager>("UIManager");
    registry.Register<UIPrefabHolder>("UIPrefabHolder");
    registry.Register<UICanvas>("UICanvas");
    registry.Register<CanvasAspectRatioMaintainer>("CanvasAspectRatioMaintainer");
    registry.Register<UICamera>("UICamera");
    registry.Register<CameraAspectRatioMaintainer>("CameraAspectRatioMaintainer");
    registry.Register<UIBlackScreenPanel>("UIBlackScreenPanel");
}

} // namespace Orvel
