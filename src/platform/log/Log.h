#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// The one log of the program, at three levels. It writes to standard error; tests capture it.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

template <class... Args> void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args> void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args> void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

using Sink = std::function<void(Level, std::string_view)>;

/// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
Sink SetSink(Sink sink);

/// Lowest level written to standard error (the sink, when set, receives every line).
void SetMinimumLevel(Level level);

/// Collects every line written while it lives, for tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::string& Text() const { return m_Text; }
    bool Contains(std::string_view part) const { return m_Text.find(part) != std::string::npos; }
    int Count(Level level) const;
    void Clear();

private:
    std::string m_Text;
    int m_Counts[3] = {0, 0, 0};
    Sink m_Previous;
};

} // namespace Log
