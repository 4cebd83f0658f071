// Loaded into a program that the benchmark starts, ahead of its libraries: it counts the frames that the program
// presents and the draw calls it makes, and tells the benchmark through the pipe named by ORVEL_PROBE_FD. It writes
// "first NS" at the first presented frame, and "count PRESENTS DRAWS NS" whenever it receives SIGUSR1 (NS being the
// monotonic clock in nanoseconds). The program itself is not changed.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

std::atomic<std::uint64_t> g_ProbePresents{0};
std::atomic<std::uint64_t> g_ProbeDraws{0};
int g_ProbeFd = -1;

std::uint64_t ProbeNowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000ULL + static_cast<std::uint64_t>(now.tv_nsec);
}

/// Appends a number in decimal; formatting by hand keeps the signal handler safe.
char* ProbeAppend(char* at, std::uint64_t value) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) {
        *at++ = digits[--count];
    }
    return at;
}

char* ProbeAppend(char* at, const char* text) {
    while (*text != '\0') {
        *at++ = *text++;
    }
    return at;
}

void ProbeWrite(const char* begin, const char* end) {
    if (g_ProbeFd >= 0) {
        [[maybe_unused]] const ssize_t written = write(g_ProbeFd, begin, static_cast<std::size_t>(end - begin));
    }
}

void ProbeReport(int /*signal*/) {
    char line[96];
    char* at = ProbeAppend(line, "count ");
    at = ProbeAppend(at, g_ProbePresents.load());
    at = ProbeAppend(at, " ");
    at = ProbeAppend(at, g_ProbeDraws.load());
    at = ProbeAppend(at, " ");
    at = ProbeAppend(at, ProbeNowNs());
    at = ProbeAppend(at, "\n");
    ProbeWrite(line, at);
}

__attribute__((constructor)) void ProbeStart() {
    if (const char* fd = std::getenv("ORVEL_PROBE_FD")) {
        g_ProbeFd = std::atoi(fd);
        struct sigaction action {};
        action.sa_handler = ProbeReport;
        action.sa_flags = SA_RESTART;
        sigaction(SIGUSR1, &action, nullptr);
    }
}

template <typename Function> Function ProbeNext(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto next = ProbeNext<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    next(window);
    if (g_ProbePresents.fetch_add(1) == 0) {
        char line[48];
        char* at = ProbeAppend(line, "first ");
        at = ProbeAppend(at, ProbeNowNs());
        at = ProbeAppend(at, "\n");
        ProbeWrite(line, at);
    }
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto next = ProbeNext<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    g_ProbeDraws.fetch_add(1);
    next(mode, count, type, indices);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static const auto next = ProbeNext<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    g_ProbeDraws.fetch_add(1);
    next(mode, first, count);
}

} // extern "C"
