/*
 * Turns a ShaderSource into a linked GLSL ES program whose attribute slots, transform location and
 * texture units are already settled, and holds the built-in sources. Build compiles both stages,
 * links them and releases the stage objects whatever the outcome, and a program name of 0 stands
 * for failure. Location then finds further uniforms on demand and remembers them, until Destroy
 * returns the struct to its empty state.
 */
#include "platform/gpu/GlesProgram.h"

#include <GLES3/gl3.h>

#include "platform/log/Log.h"

namespace Platform {

namespace GlesSources {

// v_Position carries the position before u_Transform, so a custom fragment stage can work in the
// coordinates of the draw.
const char* const VERTEX = R"(#version 300 es
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_TexCoord;
layout(location = 2) in vec4 a_Colour;
uniform mat3 u_Transform;
out vec2 v_TexCoord;
out vec4 v_Colour;
out vec2 v_Position;
void main() {
    v_TexCoord = a_TexCoord;
    v_Colour = a_Colour;
    v_Position = a_Position;
    gl_Position = vec4((u_Transform * vec3(a_Position, 1.0)).xy, 0.0, 1.0);
}
)";

const char* const SPRITE_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_Texture;
out vec4 o_Colour;
void main() {
    o_Colour = texture(u_Texture, v_TexCoord) * v_Colour;
}
)";

// A stencil is all or nothing: the shape is where the sprite is at least half opaque.
const char* const MASK_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_Texture;
out vec4 o_Colour;
void main() {
    o_Colour = texture(u_Texture, v_TexCoord) * v_Colour;
    if (o_Colour.a < 0.5) {
        discard;
    }
}
)";

} // namespace GlesSources

namespace GlesProgramDetail {

constexpr GLsizei MAX_LOG = 2048;

GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string message(MAX_LOG, '\0');
        GLsizei length = 0;
        glGetShaderInfoLog(shader, MAX_LOG, &length, message.data());
        // The reported length leaves out the terminating null, so this cuts the buffer to the text
        // itself.
        message.resize(static_cast<std::size_t>(length));
        Log::Error("Cannot compile a {} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace GlesProgramDetail

GlesProgram GlesProgram::Build(const ShaderSource& source) {
    using namespace GlesProgramDetail;
    // An empty vertex source selects the shared stage, so a caller may supply a fragment alone.
    const GLuint vertex = Compile(GL_VERTEX_SHADER, source.vertex.empty() ? GlesSources::VERTEX : source.vertex);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, source.fragment);
    GlesProgram program;
    if (vertex != 0 && fragment != 0) {
        program.name = glCreateProgram();
        glAttachShader(program.name, vertex);
        glAttachShader(program.name, fragment);
        // Attribute bindings take effect at link time, so they come first. They give a custom
        // vertex stage without layout qualifiers the slots 0 to 2 that GlesGpu::Init feeds.
        glBindAttribLocation(program.name, 0, "a_Position");
        glBindAttribLocation(program.name, 1, "a_TexCoord");
        glBindAttribLocation(program.name, 2, "a_Colour");
        glLinkProgram(program.name);
        GLint ok = GL_FALSE;
        glGetProgramiv(program.name, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            std::string message(MAX_LOG, '\0');
            GLsizei length = 0;
            glGetProgramInfoLog(program.name, MAX_LOG, &length, message.data());
            message.resize(static_cast<std::size_t>(length));
            Log::Error("Cannot link a shader program: {}", message);
            glDeleteProgram(program.name);
            program.name = 0;
        }
    }
    // GL ignores the name 0, so a stage that failed to compile needs no check here.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (program.name != 0) {
        program.transform = glGetUniformLocation(program.name, "u_Transform");
        // glUniform1i writes to the program in use, so this one is made current, and it stays
        // current after Build. A sampler the shader lacks gives location -1, which GL ignores.
        glUseProgram(program.name);
        glUniform1i(glGetUniformLocation(program.name, "u_Texture"), 0);
        glUniform1i(glGetUniformLocation(program.name, "u_Texture2"), 1);
    }
    return program;
}

int GlesProgram::Location(std::string_view uniform) {
    const std::string key(uniform);
    const auto found = uniforms.find(key);
    if (found != uniforms.end()) {
        return found->second;
    }
    const GLint location = glGetUniformLocation(name, key.c_str());
    if (location < 0) {
        Log::Warning("The shader has no uniform {} in use", key);
    }
    // A missing uniform is stored as -1 too, so its warning appears once and not at every call.
    uniforms.emplace(key, location);
    return location;
}

void GlesProgram::Destroy() {
    if (name != 0) {
        glDeleteProgram(name);
    }
    *this = {};
}

} // namespace Platform
