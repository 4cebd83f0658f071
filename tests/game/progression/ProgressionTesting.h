#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/values/DateTime.h"
#include "platform/clock/VirtualClock.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "progression/records/StoredDocument.h"
#include "toolkit/core/Statics.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel::ProgressionTesting {

/// A store in memory behind the save facade and a virtual clock in UTC, both gone with the test.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        ZarnTools::SaveManager::Get().SetStore(&store);
        clock.SetUtcOffset(0);
    }
    ~StoreTest() override {
        ZarnTools::SaveManager::Get().SetStore(nullptr);
        ZarnTools::ResetStatics();
    }

    void At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        clock.Set(Engine::DateTime::FromParts(year, month, day, hour, minute, second).UnixMicroseconds());
    }
    void AdvanceHours(double hours) { clock.Advance(Engine::TimeSpan::FromHours(hours).Ticks() / 10); }
    void SetZoneHours(double hours) { clock.SetUtcOffset(static_cast<std::int64_t>(hours * 3600)); }
    Engine::DateTime Now() const { return Engine::DateTime::FromUnixMicroseconds(clock.UtcNowMicros()); }

    std::string Stored(std::string_view key) const { return store.GetString(key).value_or("<absent>"); }
    std::string SetAside(std::string_view key) const { return Stored(StoredDocument::SideKey(key)); }

    Platform::MemoryPreferenceStore store;
    Platform::VirtualClock clock;
};

/// Damaged texts that every stored document must survive.
struct DamagedText {
    const char* name;
    std::string text;
};

/// An array nested deeper than any reader should follow by recursion.
inline std::string DeeplyNested(int depth = 100000) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

} // namespace Orvel::ProgressionTesting
