/*
 * Holds the process-wide table of service pointers and two helpers that fall back when the engine
 * or toolkit is not there.
 */
#include "services/core/ServiceLinks.h"

#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "platform/clock/Clock.h"
#include "toolkit/core/Statics.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel {

ServiceLinks& ServiceLinks::Get() {
    static ServiceLinks links;
    // The static initialiser registers the reset once, on the first call. The reset assigns an
    // empty value to the same object, so references already taken stay valid and see cleared
    // links.
    static const bool registered = (ZarnTools::RegisterStaticReset([] { ServiceLinks::Get() = ServiceLinks{}; }), true);
    (void)registered;
    return links;
}

const Platform::Clock& ServicesClock() {
    static const Platform::SystemClock machine;
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    // A runtime without a clock also falls through to the machine's.
    if (runtime != nullptr && runtime->GetClock() != nullptr) {
        return *runtime->GetClock();
    }
    return machine;
}

std::optional<std::string> ReadServiceResource(std::string_view name) {
    const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
    if (services == nullptr || services->Paths == nullptr) {
        return std::nullopt;
    }
    return services->Paths->ReadText(std::string(name) + ".json");
}

} // namespace Orvel
