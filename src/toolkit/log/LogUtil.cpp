/*
 * Passes messages on to the platform log when the switch of their level is on. The switches belong
 * to the component held by the shared handle, so a logger created anew starts with every level
 * enabled.
 */
#include "toolkit/log/LogUtil.h"

#include "engine/core/Runtime.h"
#include "platform/log/Log.h"
#include "toolkit/core/Statics.h"

namespace Orvel {
namespace LogUtilState {

constexpr const char* OBJECT_NAME = "Log Utility";

Engine::Handle<LogUtil>& Singleton() {
    static Engine::Handle<LogUtil> singleton;
    return singleton;
}

void Reset() {
    Singleton().Reset();
}

std::string WithContext(std::string_view msg, const Engine::Object& context) {
    return std::string(msg) + " (" + context.Path() + ")";
}

} // namespace LogUtilState

// Null when no logger is registered and no runtime exists to create one, so callers must check the
// result. A new logger goes into the handle at once, and later calls return it.
LogUtil* LogUtil::Get() {
    if (LogUtil* live = LogUtilState::Singleton().Get()) {
        return live;
    }
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    LogUtil& created = runtime->CreateObject(LogUtilState::OBJECT_NAME).AddComponent<LogUtil>();
    LogUtilState::Singleton() = &created;
    ZarnTools::RegisterStaticReset(&LogUtilState::Reset);
    return &created;
}

void LogUtil::Log(std::string_view msg) const {
    if (BasicLogEnabled) {
        ::Log::Info(msg);
    }
}
void LogUtil::LogWarning(std::string_view msg) const {
    if (WarningLogEnabled) {
        ::Log::Warning(msg);
    }
}
void LogUtil::LogError(std::string_view msg) const {
    if (ErrorLogEnabled) {
        ::Log::Error(msg);
    }
}
void LogUtil::Log(std::string_view msg, const Engine::Object& context) const {
    // The switch is tested first, so the object's path is not built for a message that will be
    // dropped. For an object at path "A/B", "msg" becomes "msg (A/B)".
    if (BasicLogEnabled) {
        ::Log::Info(LogUtilState::WithContext(msg, context));
    }
}
void LogUtil::LogWarning(std::string_view msg, const Engine::Object& context) const {
    if (WarningLogEnabled) {
        ::Log::Warning(LogUtilState::WithContext(msg, context));
    }
}
void LogUtil::LogError(std::string_view msg, const Engine::Object& context) const {
    if (ErrorLogEnabled) {
        ::Log::Error(LogUtilState::WithContext(msg, context));
    }
}

} // namespace Orvel
