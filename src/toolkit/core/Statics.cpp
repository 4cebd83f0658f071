#include "toolkit/core/Statics.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <vector>

namespace ZarnTools {
namespace StaticsState {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace StaticsState

void RegisterStaticReset(void (*reset)()) {
    std::lock_guard lock(StaticsState::Mutex());
    auto& resets = StaticsState::Resets();
    for (auto* known : resets) {
        if (known == reset) {
            return;
        }
    }
    resets.push_back(reset);
}

void ResetStatics() {
    std::vector<void (*)()> resets;
    {
        std::lock_guard lock(StaticsState::Mutex());
        resets = StaticsState::Resets();
    }
    for (auto* reset : resets) {
        reset();
    }
}

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace ZarnTools
