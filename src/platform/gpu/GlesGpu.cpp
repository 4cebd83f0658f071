/*
 * Draws indexed triangles through OpenGL ES 3. The target, clip, view and mask in force live in
 * m_State; the push, pop and mask methods change it first and then call ApplyTarget, ApplyClip or
 * ApplyMask to bring GL in line. BeginFrame comes before a frame's other calls, since it resets
 * that state and clears the stencil that masks count in. The screen is flipped vertically and
 * render targets are not, a choice that ApplyClip and PixelsToClip must make alike.
 */
#include "platform/gpu/GlesGpu.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "platform/log/Log.h"

namespace Platform {

namespace GlesDrawDetail {

constexpr GLuint ALL_STENCIL_BITS = 0xFF;
constexpr float CHANNEL_MAX = 255.0f;

/// Column-major, as the shader's mat3 takes it.
std::array<float, 9> ToMatrix(const Affine2D& m) {
    return {m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
}

void ApplyBlend(BlendMode mode) {
    switch (mode) {
    case BlendMode::PremultipliedAlpha:
        glEnable(GL_BLEND);
        // The colours already carry their alpha, so the source is taken whole: half-transparent
        // white is 0.5 in each channel and adds 0.5 to half of what lies below.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds to the colour but keeps the target's alpha, so a glow does not make a transparent
        // target more opaque.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case BlendMode::Replace:
        glDisable(GL_BLEND);
        break;
    }
}

} // namespace GlesDrawDetail

void GlesGpu::BeginFrame(const ScreenMapping& screen) {
    m_Stats = {};
    const PixelSize size{screen.drawableWidth, screen.drawableHeight};
    m_State.Reset({}, size, screen.LogicalToDrawableTransform(), screen.Letterbox());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.width, size.height);
    // A clear obeys the scissor and the write masks, so whatever the last frame left in them is
    // undone first.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(GlesDrawDetail::ALL_STENCIL_BITS);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Comes after the clear because it turns the scissor back on, which would keep the black out
    // of the area around the clip.
    ApplyTarget();
}

void GlesGpu::PushTarget(RenderTargetHandle target) {
    const auto found = m_Targets.find(target.id);
    if (found == m_Targets.end()) {
        Log::Error("PushTarget of a render target that does not exist");
        return;
    }
    m_State.PushTarget(target, found->second.size);
    ApplyTarget();
}

void GlesGpu::PopTarget() {
    if (m_State.PopTarget()) {
        ApplyTarget();
    }
}

void GlesGpu::ApplyTarget() {
    const TargetState& top = m_State.Top();
    glBindFramebuffer(GL_FRAMEBUFFER, top.target.id);
    glViewport(0, 0, top.size.width, top.size.height);
    // GL holds one scissor and one stencil test for the whole context, not one for each
    // framebuffer, so both are set again whenever the target changes.
    ApplyClip();
    ApplyMask();
}

void GlesGpu::ApplyClip() {
    const TargetState& top = m_State.Top();
    const PixelRect& clip = top.Clip();
    // GL measures the scissor from the lower edge, the clip from the upper one. On a screen 720
    // high, a clip at y 100 with height 200 starts at 720 - 100 - 200 = 420. Render targets keep
    // their top row at GL's row 0 and need no flip.
    const int bottom = top.target ? clip.y : top.size.height - clip.y - clip.height;
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, bottom, clip.width, clip.height);
}

void GlesGpu::ApplyMask() {
    using GlesDrawDetail::ALL_STENCIL_BITS;
    const TargetState& top = m_State.Top();
    glStencilMask(ALL_STENCIL_BITS);
    if (top.writingMask) {
        // Mask shapes raise the stencil by one only where the enclosing mask holds.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, top.maskLevel, ALL_STENCIL_BITS);
        // Shapes of one mask may overlap: a pixel raised from 0 to 1 no longer equals level 0, so
        // a second shape does not raise it again.
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (top.maskLevel == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Inside the innermost mask the stencil stands at its level; just outside it, inside the enclosing ones, one below.
    glStencilFunc(GL_EQUAL, top.outsideMask ? top.maskLevel - 1 : top.maskLevel, ALL_STENCIL_BITS);
    // Ordinary drawing tests the stencil but must leave it as the mask shapes wrote it.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlesGpu::SetOutsideMask(bool outside) {
    if (m_State.SetOutsideMask(outside)) {
        ApplyMask();
    }
}

Affine2D GlesGpu::PixelsToClip() const {
    const TargetState& top = m_State.Top();
    // A target of zero size would otherwise divide by zero.
    const float w = static_cast<float>(std::max(1, top.size.width));
    const float h = static_cast<float>(std::max(1, top.size.height));
    if (top.target) {
        return {2 / w, 0, 0, 2 / h, -1, -1};
    }
    // On a screen 800 wide, x of 0, 400 and 800 become -1, 0 and 1; y runs from 1 at the top to -1
    // at the bottom.
    return {2 / w, 0, 0, -2 / h, -1, 1};
}

void GlesGpu::Clear(Rgba8 premultiplied) {
    using GlesDrawDetail::CHANNEL_MAX;
    const TargetState& top = m_State.Top();
    // Colour writes are off while a mask is being written, and a clear would then change nothing;
    // ApplyMask below puts them back. The clip still limits the area cleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(premultiplied.r / CHANNEL_MAX, premultiplied.g / CHANNEL_MAX, premultiplied.b / CHANNEL_MAX,
                 premultiplied.a / CHANNEL_MAX);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    // With a mask in force the stencil has to survive, as later draws are tested against it.
    if (top.maskLevel == 0 && !top.writingMask) {
        glClearStencil(0);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(bits);
    ApplyMask();
}

void GlesGpu::Draw(const DrawCommand& command) {
    if (command.vertices.empty() || command.indices.empty()) {
        return;
    }
    // The largest index stands for them all: with 4 vertices, 3 passes and 4 is refused before GL
    // can read past the buffer.
    if (*std::max_element(command.indices.begin(), command.indices.end()) >= command.vertices.size()) {
        Log::Error("A draw of {} vertices indexes past them", command.vertices.size());
        return;
    }
    // The command's own shader, if it has one, replaces this choice even while a mask is being
    // written.
    const GlesProgram* program = m_State.Top().writingMask ? &m_Mask : &m_Sprite;
    if (command.shader) {
        const auto found = m_Shaders.find(command.shader.id);
        if (found == m_Shaders.end()) {
            Log::Error("A draw with a shader that does not exist");
            return;
        }
        program = &found->second;
    }
    GlesDrawDetail::ApplyBlend(command.blend);
    // The right-hand factor applies first: the view leads to target pixels, then those to clip
    // space.
    Submit(*program, PixelsToClip() * m_State.Top().view, command);
}

void GlesGpu::Submit(const GlesProgram& program, const Affine2D& transform, const DrawCommand& command) {
    glUseProgram(program.name);
    const std::array<float, 9> matrix = GlesDrawDetail::ToMatrix(transform);
    glUniformMatrix3fv(program.transform, 1, GL_FALSE, matrix.data());
    // Unit 1 goes first, so that unit 0 is left active afterwards.
    BindTexture(1, command.secondTexture);
    BindTexture(0, command.texture);
    // The index buffer's binding belongs to the vertex array, so this must precede the index
    // upload below, which binds no buffer itself.
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(command.vertices.size_bytes()), command.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(command.indices.size_bytes()), command.indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++m_Stats.drawCalls;
    m_Stats.vertices += static_cast<int>(command.vertices.size());
}

void GlesGpu::BindTexture(unsigned unit, TextureHandle texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool known = texture && m_Textures.contains(texture.id);
    if (texture && !known) {
        Log::Error("A draw with a texture that does not exist");
    }
    // Both an empty and an unknown handle fall back to the white texture, but only the unknown one
    // is logged.
    glBindTexture(GL_TEXTURE_2D, known ? texture.id : m_White.id);
}

void GlesGpu::PushScissor(const RectF& area) {
    m_State.PushClip(area);
    ApplyClip();
}

void GlesGpu::PopScissor() {
    if (m_State.PopClip()) {
        ApplyClip();
    }
}

void GlesGpu::BeginMask() {
    if (m_State.BeginMask()) {
        ApplyMask();
    }
}

void GlesGpu::EndMask() {
    if (m_State.EndMask()) {
        ApplyMask();
    }
}

void GlesGpu::PopMask() {
    using GlesDrawDetail::ALL_STENCIL_BITS;
    if (!m_State.PopMask()) {
        return;
    }
    // Everything inside the popped mask (and any deeper) falls back to the enclosing level, wherever it was drawn.
    const int level = m_State.Top().maskLevel;
    const PixelSize size = m_State.Top().size;
    // The stencil has to be put right across the whole target, beyond the current clip too.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    // GL_LESS passes where the level is below the stored value. Back at level 1, pixels holding 2
    // or 3 are set to 1, while those at 0 or 1 stay.
    glStencilFunc(GL_LESS, level, ALL_STENCIL_BITS);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    const std::array<Vertex, 4> corners{Vertex{0, 0}, Vertex{w, 0}, Vertex{w, h}, Vertex{0, h}};
    const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    DrawCommand quad{corners, indices};
    quad.blend = BlendMode::Replace;
    GlesDrawDetail::ApplyBlend(quad.blend);
    // The corners are already in pixels, so the view is left out. The quad counts in the frame's
    // statistics like any other draw.
    Submit(m_Sprite, PixelsToClip(), quad);
    // These two restore the scissor, colour writes and stencil test changed above.
    ApplyClip();
    ApplyMask();
}

} // namespace Platform
