/*
 * Brings a GlesGpu up on the current context, takes it down again and manages the custom shaders.
 * Create checks the context before Init builds the programs, the white texture and the single
 * vertex layout. Custom programs live in m_Shaders under their GL name, which is also their
 * handle. The destructor frees what the maps and members still hold, so the context has to be
 * current then too.
 */
#include <cstddef>
#include <string_view>

#include <GLES3/gl3.h>

#include "platform/gpu/GlesGpu.h"
#include "platform/log/Log.h"

namespace Platform {

namespace GlesSetupDetail {

constexpr int MAX_UNIFORM_VALUES = 4;
constexpr GLint POSITION_COMPONENTS = 2;
constexpr GLint TEXCOORD_COMPONENTS = 2;
constexpr GLint COLOUR_COMPONENTS = 4;
constexpr std::uint8_t OPAQUE = 255;

bool ContextIsGles3() {
    // GL gives null when no context is current. An ES context reports a string such as "OpenGL ES
    // 3.2", so the prefix admits every 3.x and turns 2.0 away.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version != nullptr && std::string_view(version).starts_with("OpenGL ES 3");
}

} // namespace GlesSetupDetail

std::unique_ptr<GlesGpu> GlesGpu::Create() {
    if (!GlesSetupDetail::ContextIsGles3()) {
        Log::Error("Cannot draw: no OpenGL ES 3 context is current");
        return nullptr;
    }
    // make_unique needs a public constructor, and the private token keeps others from calling it.
    // When Init fails, the destructor frees whatever was made so far, as GL ignores names that are
    // still 0.
    auto gpu = std::make_unique<GlesGpu>(MakeToken{});
    if (!gpu->Init()) {
        return nullptr;
    }
    return gpu;
}

bool GlesGpu::Init() {
    using namespace GlesSetupDetail;
    Log::Info("Drawing with {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    m_Sprite = GlesProgram::Build({"", GlesSources::SPRITE_FRAGMENT});
    m_Mask = GlesProgram::Build({"", GlesSources::MASK_FRAGMENT});
    if (m_Sprite.name == 0 || m_Mask.name == 0) {
        return false;
    }
    m_White = CreateTexture(Image::Filled(1, 1, {OPAQUE, OPAQUE, OPAQUE, OPAQUE}));

    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    // The vertex array records what follows, so it is bound first. Each attribute pointer captures
    // the array buffer bound at that moment, and the index buffer binding is stored as well.
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, POSITION_COMPONENTS, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, TEXCOORD_COMPONENTS, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, COLOUR_COMPONENTS, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // GL keeps errors until asked, so one query covers the setup calls above.
    return glGetError() == GL_NO_ERROR;
}

GlesGpu::~GlesGpu() {
    for (auto& [name, target] : m_Targets) {
        glDeleteRenderbuffers(1, &target.depthStencil);
        glDeleteFramebuffers(1, &name);
    }
    // This also frees m_White and the targets' colour textures, as they are listed here too.
    for (const auto& [name, texture] : m_Textures) {
        glDeleteTextures(1, &name);
    }
    for (auto& [name, program] : m_Shaders) {
        program.Destroy();
    }
    m_Sprite.Destroy();
    m_Mask.Destroy();
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteBuffers(1, &m_IndexBuffer);
    glDeleteVertexArrays(1, &m_VertexArray);
}

ShaderHandle GlesGpu::CreateShader(const ShaderSource& source) {
    GlesProgram program = GlesProgram::Build(source);
    if (program.name == 0) {
        return {};
    }
    // The handle is taken before the program is moved into the map.
    const ShaderHandle handle{program.name};
    m_Shaders.emplace(program.name, std::move(program));
    return handle;
}

void GlesGpu::SetShaderValue(ShaderHandle shader, std::string_view name, std::span<const float> values) {
    const auto found = m_Shaders.find(shader.id);
    if (found == m_Shaders.end() || values.empty() || values.size() > GlesSetupDetail::MAX_UNIFORM_VALUES) {
        Log::Error("SetShaderValue {} with {} values on a shader that does not exist or takes 1 to 4", name,
                   values.size());
        return;
    }
    const GLint location = found->second.Location(name);
    glUseProgram(shader.id);
    // The count picks float, vec2, vec3 or vec4 and has to match the uniform's declared type, or
    // GL rejects the call. The value stays in the program until it is set again, and the program
    // is left in use.
    switch (values.size()) {
    case 1:
        glUniform1fv(location, 1, values.data());
        break;
    case 2:
        glUniform2fv(location, 1, values.data());
        break;
    case 3:
        glUniform3fv(location, 1, values.data());
        break;
    default:
        glUniform4fv(location, 1, values.data());
        break;
    }
}

void GlesGpu::DestroyShader(ShaderHandle shader) {
    const auto found = m_Shaders.find(shader.id);
    if (found == m_Shaders.end()) {
        return;
    }
    found->second.Destroy();
    m_Shaders.erase(found);
}

} // namespace Platform
