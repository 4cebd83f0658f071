#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Image;
}

namespace Orvel {

/// How Mirelda stands beside her words.
enum class EMireldaPose { Pointing = 0, Cheering = 1, Thinking = 2, Waving = 3 };

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EMireldaPose> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EMireldaPose>, 4> Names{{
        {"Pointing", Orvel::EMireldaPose::Pointing},
        {"Cheering", Orvel::EMireldaPose::Cheering},
        {"Thinking", Orvel::EMireldaPose::Thinking},
        {"Waving", Orvel::EMireldaPose::Waving},
    }};
};

namespace Orvel {

/// Mirelda's picture in a dialog: one image whose sprite follows the pose asked for; the layout names a sprite per
/// pose and the pose it starts in.
class UIMireldaPortrait : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void SetPose(EMireldaPose pose);
    EMireldaPose Pose() const { return m_Pose; }
    /// Back to the pose the layout starts in.
    void ResetPose() { SetPose(m_StartPose); }

protected:
    void OnCreate() override;

private:
    const Engine::SpriteName& SpriteOf(EMireldaPose pose) const;

    Engine::Handle<Engine::Image> m_Image;
    Engine::SpriteName m_Pointing;
    Engine::SpriteName m_Cheering;
    Engine::SpriteName m_Thinking;
    Engine::SpriteName m_Waving;
    EMireldaPose m_StartPose = EMireldaPose::Pointing;
    EMireldaPose m_Pose = EMireldaPose::Pointing;
};

} // namespace Orvel
