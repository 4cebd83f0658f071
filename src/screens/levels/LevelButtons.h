#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "screens/common/LevelButtonBase.h"
#include "ui/panels/UIBehaviour.h"

namespace Engine {
class Image;
class Label;
class Object;
} // namespace Engine

namespace Orvel {

/// A button of the standard level menu. Every standard level can be chosen, so it shows no lock of its own.
class LevelButton : public LevelButtonBase {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// The frozen look of a level by its state; nothing calls it.
    void SetBackground(bool locked, bool active);

private:
    Engine::Handle<Engine::Image> m_Background;
    Engine::Handle<Engine::Image> m_FrozenEffect;
    Engine::SpriteName m_YellowBg;
    Engine::SpriteName m_LockedBg;
    Engine::SpriteName m_IceBg;
};

/// A button of a challenge's level menu: a locked level shows its lock instead of its number and stars.
class LevelButton_TapChallenge : public LevelButtonBase {
public:
    void DescribeFields(Engine::Fields& fields) override;
    void SetLockedButton(bool locked, bool active) override;

private:
    Engine::Handle<Engine::Object> lockedEffect;
};

/// The player's total of stars in a level menu.
class LevelStars : public UIBehaviour {
public:
    static constexpr std::string_view STARS_FORMAT = "{0} / {1}";

    void DescribeFields(Engine::Fields& fields) override;
    void Setup(int currentStars, int maxStars);

private:
    Engine::Handle<Engine::Label> m_StarsText;
};

} // namespace Orvel
