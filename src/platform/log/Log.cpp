/*
 * Passes each line to the installed sink or, when there is none, to standard error. The sink, the
 * minimum level and the mutex that guards them are function-local statics, built on first use, so
 * logging also works during static initialisation.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>

namespace Log {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

Level& MinimumLevel() {
    static Level level = Level::Info;
    return level;
}

const char* LevelName(Level level) {
    switch (level) {
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    return "";
}

} // namespace

void Write(Level level, std::string_view message) {
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        // The sink runs with the mutex held, and the mutex is not recursive: a sink must not log
        // or call SetSink itself.
        CurrentSink()(level, message);
        return;
    }
    if (static_cast<int>(level) < static_cast<int>(MinimumLevel())) {
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Sink SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void SetMinimumLevel(Level level) {
    std::lock_guard lock(SinkMutex());
    MinimumLevel() = level;
}

Capture::Capture() {
    // The sink holds this object's address, so captures must end in the reverse order of their
    // creation, each putting back the one it replaced.
    m_Previous = SetSink([this](Level level, std::string_view message) {
        m_Text.append(LevelName(level)).append(": ").append(message).append("\n");
        ++m_Counts[static_cast<int>(level)];
    });
}

Capture::~Capture() {
    SetSink(std::move(m_Previous));
}

int Capture::Count(Level level) const {
    return m_Counts[static_cast<int>(level)];
}

void Capture::Clear() {
    m_Text.clear();
    m_Counts[0] = m_Counts[1] = m_Counts[2] = 0;
}

} // namespace Log
