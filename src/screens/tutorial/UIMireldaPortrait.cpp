/*
 * Shows Mirelda by swapping the sprite of a single image to match the requested pose, beginning
 * with the layout's starting pose on creation.
 */
#include "screens/tutorial/UIMireldaPortrait.h"

#include "engine/ui/Image.h"

namespace Orvel {

void UIMireldaPortrait::DescribeFields(Engine::Fields& fields) {
    fields.Required("Image", m_Image);
    fields.Required("Pointing", m_Pointing);
    fields.Required("Cheering", m_Cheering);
    fields.Required("Thinking", m_Thinking);
    fields.Required("Waving", m_Waving);
    fields.Optional("StartPose", m_StartPose);
}

void UIMireldaPortrait::OnCreate() {
    SetPose(m_StartPose);
}

const Engine::SpriteName& UIMireldaPortrait::SpriteOf(EMireldaPose pose) const {
    switch (pose) {
    case EMireldaPose::Cheering:
        return m_Cheering;
    case EMireldaPose::Thinking:
        return m_Thinking;
    case EMireldaPose::Waving:
        return m_Waving;
    // Pointing leaves the switch for the shared return, so a value outside the enum also yields a
    // sprite.
    case EMireldaPose::Pointing:
        break;
    }
    return m_Pointing;
}

void UIMireldaPortrait::SetPose(EMireldaPose pose) {
    // Recorded even when the image is gone, so Pose() gives the last request.
    m_Pose = pose;
    if (Engine::Image* image = m_Image.Get()) {
        image->SetSprite(SpriteOf(pose).value);
    }
}

} // namespace Orvel
