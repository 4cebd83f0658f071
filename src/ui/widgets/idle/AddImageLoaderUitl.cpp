/*
 * Walks the images under its object, inactive ones included, and hands each one's sprite over to
 * an ImageLoader. An existing loader is reused, so running it again adds no second one.
 */
#include "ui/widgets/idle/AddImageLoaderUitl.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "platform/log/Log.h"
#include "ui/widgets/ImageLoader.h"

namespace Orvel {

void AddImageLoaderUitl::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Atlas", m_Atlas);
}

int AddImageLoaderUitl::AddImageLoaderAndReplaceImagesReferences() {
    std::vector<Engine::Image*> images;
    GetObject().GetComponentsInChildren(images, true);
    Log::Info("Found : " + std::to_string(images.size()) + " images under hierarchy");
    for (Engine::Image* image : images) {
        const std::string fullName = image->SpriteNameValue();
        if (fullName.empty()) {
            continue;
        }
        // The loader wants the sprite's own name; the image holds it with its folder in front.
        const std::size_t slash = fullName.rfind('/');
        // "ui/icons/coin" becomes "coin", and a name without a slash is used whole.
        const std::string spriteName = slash == std::string::npos ? fullName : fullName.substr(slash + 1);
        Engine::Object& object = image->GetObject();
        ImageLoader* loader = object.GetComponent<ImageLoader>();
        if (loader == nullptr) {
            loader = &object.AddComponent<ImageLoader>();
        }
        loader->SetAtlas(m_Atlas);
        // Must come before the loader's call, which leaves the image as it is when the atlas lacks
        // the name; the image then ends up without a sprite.
        image->SetSprite({});
        loader->SetImageSprite(spriteName);
    }
    // Counts the images skipped for having no sprite too.
    return static_cast<int>(images.size());
}

} // namespace Orvel
