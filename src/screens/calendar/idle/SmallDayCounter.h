#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Animator;
class Image;
class Object;
} // namespace Engine

namespace Orvel {

class UILabel;

/// A small counter of one calendar day: its number, a lock while it waits, and the brighter look of today.
class SmallDayCounter : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(int day, bool locked, bool currentDay);

private:
    Engine::Handle<UILabel> m_DayLabel;
    Engine::Handle<Engine::Object> m_LockObject;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::Image> m_Background;
    Engine::SpriteName m_CurrentDaySprite;
    Engine::Color m_CurrentDayTextColor = Engine::Color::White();
};

} // namespace Orvel
