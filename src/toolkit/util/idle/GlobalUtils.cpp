#include "toolkit/util/idle/GlobalUtils.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Orvel::GlobalUtils {
namespace GlobalUtilsRandom {

/// The runtime's random source, so a run repeats; a source of its own where no runtime runs.
Engine::Random& Source() {
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) {
        return runtime->GetRandom();
    }
    static Engine::Random fallback;
    return fallback;
}

constexpr float HALF = 0.5f;

} // namespace GlobalUtilsRandom

int RandomSign() {
    return GlobalUtilsRandom::Source().Value() < GlobalUtilsRandom::HALF ? 1 : -1;
}

void ShuffleList(std::vector<int>& list) {
    Engine::Random& random = GlobalUtilsRandom::Source();
    for (std::size_t i = list.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i)));
        std::swap(list[i - 1], list[j]);
    }
}

long long GetFibonacciNElement(int element) {
    if (element <= 0) {
        return 0;
    }
    if (element <= 2) {
        return 1;
    }
    return GetFibonacciNElement(element - 1) + GetFibonacciNElement(element - 2);
}

} // namespace Orvel::GlobalUtils
