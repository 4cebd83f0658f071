#pragma once

#include "engine/math/Math.h"

namespace Engine {

class Runtime;
class Canvas;
class Camera;

/// Where a canvas appears on the screen: through the camera that draws it, or, for a canvas no camera draws, as a
/// screen-space canvas centred on its origin. Screen points are pixels from the top left, y down.
namespace UiScreen {

/// The enabled camera of the deepest depth that draws the interface layer, or null.
Camera* CameraFor(Runtime& runtime, const Canvas* canvas);
Vec2 ScreenToCanvas(Runtime& runtime, Vec2 screen, const Canvas* canvas);
Vec2 CanvasToScreen(Runtime& runtime, Vec2 world, const Canvas* canvas);

} // namespace UiScreen
} // namespace Engine
