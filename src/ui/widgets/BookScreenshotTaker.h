#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "platform/image/Image.h"

namespace Engine {
class Camera;
class Object;
} // namespace Engine

namespace Orvel {

/// A pixel whose alpha a capture sets, found by the process's first capture.
struct PixErase {
    int ind = 0;
    std::uint8_t a = 0;
};

/// Takes the picture of the board that the hard mode's page turn flips away. The first capture of the process,
/// taken without the header, finds the near-black pixels of the header band and makes them almost transparent;
/// every later capture makes those same pixels transparent again.
class BookScreenshotTaker : public Engine::Component {
public:
    static constexpr std::string_view HEADER_LAYER = "Header";
    /// The render layer that stands for "Header", which the capturing camera leaves out.
    static constexpr int HEADER_RENDER_LAYER = 8;
    static constexpr float DEFAULT_PERCENTAGE = 0.8f;
    /// Red, green and blue summed up to this much count as black.
    static constexpr int NEAR_BLACK_SUM = 21;

    void DescribeFields(Engine::Fields& fields) override;

    void StartCapture();
    /// The last captured picture, once there is one.
    std::optional<Engine::TextureRef> GetCapturedTexture() const { return m_Captured; }

    /// Makes every pixel from row ceil(height × percFromTop), counted from the bottom, to the top white and clear.
    static void ErasePixels(Platform::Image& texture, float percFromTop);
    /// The erasure of near-black pixels described above; pixels are premultiplied, rows from the top.
    static void EraseBlackPixels(Platform::Image& texture, float percFromTop);
    /// The pixels found by the first capture (shared by every taker of the process).
    static std::vector<PixErase>& PixsToErase();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleCaptured(const Platform::Image& image);
    void MoveHeaderTo(int layer);

    Engine::Handle<Engine::Camera> m_CurrentCam;
    Engine::Handle<Engine::Object> m_Header;
    float m_PercentageOfTextureToIterate = DEFAULT_PERCENTAGE;
    int m_InitialHeaderLayer = 0;
    bool m_Capture = false;
    std::optional<Engine::TextureRef> m_Captured;
    std::uint32_t m_InitialCullingMask = 0;
    bool m_HeaderMoved = false;
};

} // namespace Orvel
