// The floor of the start-up figures: the least a program on the same libraries does to show a picture. It opens an
// SDL window with an OpenGL ES 3 context, uploads one texture and draws it on one quad, sixty times a second, until
// it is closed or ended.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

// The same size that MeasureHub gives the game's window, so that both frame rates are for equal
// areas.
constexpr int FLOOR_WIDTH = 540;
constexpr int FLOOR_HEIGHT = 960;
constexpr int FLOOR_TEXTURE_SIZE = 256;
// The edge of one square in texels: 256 / 32 makes 8 squares each way.
constexpr int FLOOR_CHECKER = 32;
constexpr int FLOOR_FRAME_RATE = 60;

// A signal handler may do little more than set a flag of this type; the frame loop reads it once a
// frame and then leaves in the normal way.
volatile std::sig_atomic_t g_FloorEnded = 0;

void FloorEnd(int /*signal*/) {
    g_FloorEnded = 1;
}

GLuint FloorShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint FloorProgram() {
    // The #version line must come first in a shader, so it follows the opening bracket directly.
    // Corners at -1 and 1 become texture coordinates 0 and 1, and the factor 0.8 leaves a tenth of
    // the window free on each side.
    const char* vertex = R"(#version 300 es
layout(location = 0) in vec2 a_Position;
out vec2 v_Uv;
void main() {
    v_Uv = a_Position * 0.5 + 0.5;
    gl_Position = vec4(a_Position * 0.8, 0.0, 1.0);
})";
    const char* fragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Texture;
in vec2 v_Uv;
out vec4 o_Colour;
void main() {
    o_Colour = texture(u_Texture, v_Uv);
})";
    // u_Texture is never set: a sampler starts at unit 0, which is where the texture is bound.
    const GLuint program = glCreateProgram();
    glAttachShader(program, FloorShader(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, FloorShader(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    return program;
}

GLuint FloorTexture() {
    std::vector<std::uint32_t> pixels(FLOOR_TEXTURE_SIZE * FLOOR_TEXTURE_SIZE);
    for (int y = 0; y < FLOOR_TEXTURE_SIZE; ++y) {
        for (int x = 0; x < FLOOR_TEXTURE_SIZE; ++x) {
            // At x 40, y 10 the sum is 1 + 0, odd and so dark; at x 40, y 40 it is 1 + 1, even and
            // so light.
            const bool light = ((x / FLOOR_CHECKER) + (y / FLOOR_CHECKER)) % 2 == 0;
            pixels[y * FLOOR_TEXTURE_SIZE + x] = light ? 0xff3fb8e0U : 0xff402a1eU;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, FLOOR_TEXTURE_SIZE, FLOOR_TEXTURE_SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default filter wants mipmaps, and with only level 0 uploaded the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

} // namespace

int main() {
    std::signal(SIGTERM, FloorEnd);
    std::signal(SIGINT, FloorEnd);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("Cannot start the video system: %s", SDL_GetError());
        return 1;
    }
    // These attributes only act on a window and context made after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Orvel floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FLOOR_WIDTH,
                                          FLOOR_HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    // A failed window also leaves the context null, so one test covers both.
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        SDL_Log("Cannot open an OpenGL ES window: %s", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);

    const GLuint program = FloorProgram();
    const GLuint texture = FloorTexture();
    // In strip order: bottom left, bottom right, top left, top right, which makes two triangles.
    constexpr std::array<float, 8> quad = {-1.0F, -1.0F, 1.0F, -1.0F, -1.0F, 1.0F, 1.0F, 1.0F};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STATIC_DRAW);
    // The null pointer means offset 0 in the bound buffer, so the binding has to come first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);

    // Whole microseconds: 1,000,000 / 60 gives 16,666.
    const auto frameLength = std::chrono::microseconds(1'000'000 / FLOOR_FRAME_RATE);
    bool running = true;
    while (running && g_FloorEnded == 0) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            // Once false it stays false, whatever events follow in the queue.
            running = running && event.type != SDL_QUIT;
        }
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        glViewport(0, 0, width, height);
        glClearColor(0.08F, 0.06F, 0.12F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        // Counted from the frame's start, so drawing time is not added to the wait; a frame that
        // overran does not sleep at all.
        std::this_thread::sleep_until(start + frameLength);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
