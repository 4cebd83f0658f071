#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/render/PageCurlGeometry.h"
#include "engine/ui/Image.h"

namespace Engine {

/// Turns a page away: once played it sweeps the curl across its rectangle over `Duration` and then raises the
/// page-flipped signal, once per play. The faces below it (`PageCurlFace`) draw the bent page.
class PageCurl : public Component {
public:
    /// Raised whenever any page has flipped away; shared by every curl, so a listener need not know which one.
    static Signal<>& PageFlipped();

    void DescribeFields(Fields& fields) override;

    /// Lays the page flat and starts the turn (after `Delay`).
    void Play();
    bool IsPlaying() const { return m_Playing; }
    /// The turn so far, eased: 0 flat, 1 gone.
    float Progress() const { return m_Progress; }
    float Duration() const { return m_Duration; }

    /// The shape of the page over a rectangle at the current progress.
    PageCurlShape ShapeOver(const Rect& page) const;

protected:
    void OnUpdate() override;

private:
    float m_Duration = 1.1f;
    float m_Delay = 0;
    float m_Radius = 120;
    float m_TiltDegrees = 14;
    float m_Elapsed = 0;
    float m_Progress = 0;
    bool m_Playing = false;
};

enum class PageSide { Front, Back };
template <> struct EnumNames<PageSide> {
    static constexpr std::array<std::pair<std::string_view, PageSide>, 2> Names{{
        {"Front", PageSide::Front},
        {"Back", PageSide::Back},
    }};
};

/// One face of the page that the nearest `PageCurl` above turns. The front shows its sprite with the light and
/// shadows of the bend; the back is paper of `PaperColor` through which the sprite shows faintly, mirrored.
/// Without a curl it draws as a plain image. Put the back after the front: the rolled part lies above.
class PageCurlFace : public Image {
public:
    /// Which light of the bend a layer takes: the front's, the back's, or none (a shadow).
    enum class Light { Front, Back, None };

    void DescribeFields(Fields& fields) override;
    void DrawGraphic(DrawList& list, const UiDrawContext& context) override;

    PageSide Side() const { return m_Side; }

protected:
    void OnStart() override;

private:
    void DrawFront(DrawList& list, const Sprite* sprite, std::uint32_t color, const Affine2& toWorld);
    void DrawBack(DrawList& list, const Sprite* sprite, float alpha, const Affine2& toWorld);
    void AddLayer(DrawList& list, const TextureRef& texture, const Engine::Rect& uv,
                  const std::vector<std::uint32_t>& indices, std::uint32_t color, Light light, const Affine2& toWorld,
                  Vec2 offset = {});
    void AddLiftShadow(DrawList& list, float alpha, const Affine2& toWorld);

    PageSide m_Side = PageSide::Front;
    Color m_PaperColor{0.95f, 0.92f, 0.85f, 1};
    /// How much of the picture shows through the paper.
    float m_ShowThrough = 0.12f;
    int m_Columns = 36;
    int m_Rows = 60;
    Handle<PageCurl> m_Curl;
    PageCurlMesh m_Curled;
    std::vector<DrawVertex> m_Vertices;
};

} // namespace Engine
