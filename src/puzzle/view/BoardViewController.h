#pragma once

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "progression/skins/SkinItemData.h"
#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

/// Puts the first picture of the current skin of one type (pipe ending, background, header) on a sprite or an
/// interface image, once, when its object is created.
class BoardViewController : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Engine::Handle<Engine::SpriteRenderer> m_SpriteRenderer;
    Engine::Handle<Engine::Image> m_Image;
    ESkinType m_SkinType = ESkinType::PipeEnding;
};

/// Puts the current pipe-ending skin's picture of its piece kind on a piece's sprite, once, when created; a kind
/// that the skin does not draw keeps the template's picture.
class OrvelViewController : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Engine::Handle<Engine::SpriteRenderer> m_SkinRenderer;
    EPipeType m_PipeType = EPipeType::None;
};

} // namespace Orvel
