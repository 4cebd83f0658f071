#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace Engine {
class Object;
}

namespace Orvel {

/// A logger with one switch per level, through which the audio manager logs.
class LogUtil final : public Engine::Component {
public:
    bool BasicLogEnabled = true;
    bool WarningLogEnabled = true;
    bool ErrorLogEnabled = true;

    /// The logger; when there is none, a new object "Log Utility" in the active scene carries it.
    static LogUtil* Get();

    void Log(std::string_view msg) const;
    void LogWarning(std::string_view msg) const;
    void LogError(std::string_view msg) const;
    /// The same, naming an object the message is about.
    void Log(std::string_view msg, const Engine::Object& context) const;
    void LogWarning(std::string_view msg, const Engine::Object& context) const;
    void LogError(std::string_view msg, const Engine::Object& context) const;
};

} // namespace Orvel
