#pragma once

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "toolkit/core/Statics.h"
#include "toolkit/save/SaveManager.h"
#include "toolkit/support/TestPreferenceStore.h"

namespace ToolkitTests {

constexpr float FRAME = 1.0f / 60;

/// A fresh engine and preference store per test, with every once-per-process state reset around it.
class ToolkitFixture : public ::testing::Test {
protected:
    ToolkitFixture() {
        ZarnTools::ResetStatics();
        runtime = std::make_unique<Engine::Runtime>();
        ZarnTools::SaveManager::Get().SetStore(&store);
    }
    ~ToolkitFixture() override {
        runtime.reset();
        ZarnTools::ResetStatics();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Step(FRAME);
        }
    }

    TestPreferenceStore store;
    std::unique_ptr<Engine::Runtime> runtime;
};

} // namespace ToolkitTests
