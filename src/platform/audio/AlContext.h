#pragma once

#include <memory>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/LoopbackFormat.h"

namespace Platform {

/// One OpenAL device with its context: a sound card's output, or a loopback one that mixes into memory on demand.
class AlContext {
public:
    /// Opens the named output (the default when empty); nothing, with the reason in `whyNot`, when there is none.
    static std::unique_ptr<AlContext> OpenOutput(const std::string& deviceName, std::string& whyNot);
    /// Opens a device that needs no sound card and renders only when asked.
    static std::unique_ptr<AlContext> OpenLoopback(const LoopbackFormat& format, std::string& whyNot);

    /// Lets only the two openers construct, while still going through make_unique.
    class Key {
        friend class AlContext;
        Key() = default;
    };
    AlContext(Key, ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render);
    AlContext(const AlContext&) = delete;
    AlContext& operator=(const AlContext&) = delete;
    ~AlContext();

    /// Several devices may live at once (in tests), so each entry point makes its own context current.
    void MakeCurrent() const;
    bool HasExtension(const char* name) const;
    /// Mixes the next frames of a loopback device into `out`, in its format.
    void Render(void* out, int frames) const;
    bool IsLoopback() const { return m_Render != nullptr; }

private:
    static std::unique_ptr<AlContext> CreateContext(ALCdevice* device, const ALCint* attributes,
                                                    LPALCRENDERSAMPLESSOFT render, std::string& whyNot);

    ALCdevice* m_Device;
    ALCcontext* m_Context;
    LPALCRENDERSAMPLESSOFT m_Render;
};

} // namespace Platform
