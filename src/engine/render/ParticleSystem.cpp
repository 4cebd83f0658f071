/*
 * Emits, moves and draws particles held in one vector, m_Particles. Each update runs Simulate,
 * which ages and moves the living, removes the expired and then emits what the burst and the rate
 * call for; Emit can also be called directly. EmitOne rolls a particle from the settings and lets
 * EmitParams override single values. Particles live either in the object's space, where Draw
 * transforms them, or in world space, where EmitOne has already done so.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace ParticleSystemDetail {
/// A particle lives at least this long, so that its age over its lifetime stays a number.
constexpr float MIN_LIFETIME = 1e-3f;
} // namespace ParticleSystemDetail

void ParticleSystem::DescribeFields(Fields& fields) {
    Drawable::DescribeFields(fields);
    fields.Optional("Sprite", m_Sprite.Name());
    fields.Optional("Duration", m_Settings.duration);
    fields.Optional("Loop", m_Settings.loop);
    fields.Optional("PlayOnAwake", m_Settings.playOnAwake);
    fields.Optional("MaxParticles", m_Settings.maxParticles);
    fields.Optional("Rate", m_Settings.rate);
    fields.Optional("BurstCount", m_Settings.burstCount);
    fields.Optional("BurstTime", m_Settings.burstTime);
    fields.Optional("StartLifetime", m_Settings.startLifetime);
    fields.Optional("StartSpeed", m_Settings.startSpeed);
    fields.Optional("StartSize", m_Settings.startSize);
    fields.Optional("StartRotation", m_Settings.startRotation);
    fields.Optional("AngularVelocity", m_Settings.angularVelocity);
    fields.Optional("StartColor", m_Settings.startColor);
    fields.Optional("StartColorAlt", m_Settings.startColorAlt);
    fields.Optional("Gravity", m_Settings.gravity);
    fields.Optional("SizeOverLife", m_Settings.sizeOverLife);
    fields.Optional("ColorAtBirth", m_Settings.colorAtBirth);
    fields.Optional("ColorAtDeath", m_Settings.colorAtDeath);
    fields.Optional("Shape", m_Settings.shape);
    fields.Optional("ShapeRadius", m_Settings.shapeRadius);
    fields.Optional("ShapeSize", m_Settings.shapeSize);
    fields.Optional("Direction", m_Settings.direction);
    fields.Optional("Spread", m_Settings.spread);
    fields.Optional("Space", m_Settings.space);
    fields.Optional("Blend", m_Settings.blend);
}

void ParticleSystem::OnCreate() {
    // A negative maximum is raised to 0, since cast to size_t it would ask for an enormous buffer.
    m_Particles.reserve(static_cast<std::size_t>(std::max(0, m_Settings.maxParticles)));
    if (m_Settings.playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnUpdate() {
    Simulate(GetRuntime().GetTime().DeltaTime());
}

// Restarts the cycle, burst included, but leaves living particles alone.
void ParticleSystem::Play() {
    m_Emitting = true;
    m_CycleTime = 0;
    m_RateCarry = 0;
    m_BurstDone = false;
}

// Ends emission only: Simulate goes on moving and expiring the particles already out.
void ParticleSystem::Stop() {
    m_Emitting = false;
}

// Leaves emission as it is, so a playing system fills up again.
void ParticleSystem::Clear() {
    m_Particles.clear();
}

void ParticleSystem::Emit(int count) {
    Emit(EmitParams{}, count);
}

// Stops silently at the maximum: with 98 of 100 alive, a count of 5 adds 2. A count of zero or
// less adds none.
void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < m_Settings.maxParticles; ++i) {
        EmitOne(params);
    }
}

// Random values are rolled even for what `params` overrides, so how many are drawn depends on the
// shape and not on the overrides.
void ParticleSystem::EmitOne(const EmitParams& params) {
    Random& random = GetRuntime().GetRandom();
    Particle p;
    p.lifetime = std::max(ParticleSystemDetail::MIN_LIFETIME,
                          random.Range(m_Settings.startLifetime.x, m_Settings.startLifetime.y));
    const float speed = random.Range(m_Settings.startSpeed.x, m_Settings.startSpeed.y);
    p.size = random.Range(m_Settings.startSize.x, m_Settings.startSize.y);
    p.rotation = random.Range(m_Settings.startRotation.x, m_Settings.startRotation.y);
    p.angularVelocity = random.Range(m_Settings.angularVelocity.x, m_Settings.angularVelocity.y);
    // One roll mixes all channels, so colours lie on the line between the two settings.
    p.color = Lerp(m_Settings.startColor, m_Settings.startColorAlt, random.Value());
    switch (m_Settings.shape) {
    case EmissionShape::Point:
        break;
    case EmissionShape::Circle: {
        // The square root spreads points evenly over the disc rather than bunching them at its centre.
        const float angle = random.Range(0.0f, 2 * PI);
        const float distance = m_Settings.shapeRadius * std::sqrt(random.Value());
        p.position = {std::cos(angle) * distance, std::sin(angle) * distance};
        break;
    }
    case EmissionShape::Rectangle:
        p.position = {random.Range(-0.5f, 0.5f) * m_Settings.shapeSize.x,
                      random.Range(-0.5f, 0.5f) * m_Settings.shapeSize.y};
        break;
    }
    // Spread is the full angle, centred on the direction: 90 with a spread of 30 gives headings
    // from 75 to 105 degrees.
    const float heading = (m_Settings.direction + random.Range(-0.5f, 0.5f) * m_Settings.spread) * DEG_TO_RAD;
    Vec2 along{std::cos(heading), std::sin(heading)};
    if (m_Settings.space == SimulationSpace::World) {
        const Affine2& toWorld = GetObject().LocalToWorld();
        // A given position replaces the object's place; the shape's offset still turns with the object.
        p.position = params.position ? toWorld.ApplyVector(p.position) : toWorld.Apply(p.position);
        const Vec2 turned = toWorld.ApplyVector(along);
        // Normalising keeps the object's scale out of the speed. A scale that flattens the
        // direction to nothing leaves it unturned rather than dividing by zero.
        const float length = turned.Length();
        along = length > 0 ? turned / length : along;
    }
    p.velocity = along * speed;
    if (params.position) {
        // The given position is used untransformed, so it must already be in the simulation space;
        // a given velocity below is taken the same way.
        p.position = params.applyShapeToPosition ? *params.position + p.position : *params.position;
    }
    p.angularVelocity = params.angularVelocity.value_or(p.angularVelocity);
    p.rotation = params.rotation.value_or(p.rotation);
    // Clamped again because an override may be zero or negative, and Draw divides by the lifetime.
    p.lifetime = std::max(ParticleSystemDetail::MIN_LIFETIME, params.startLifetime.value_or(p.lifetime));
    p.size = params.startSize.value_or(p.size);
    p.velocity = params.velocity.value_or(p.velocity);
    p.color = params.startColor.value_or(p.color);
    m_Particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) {
        return;
    }
    for (Particle& p : m_Particles) {
        p.age += seconds;
        // Velocity changes before position, so this step's gravity already acts on this step's
        // movement.
        p.velocity += m_Settings.gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
    }
    // Expired particles go before new ones are emitted, which frees their places under the
    // maximum. New ones start at age 0 and first move in the next step.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_Emitting) {
        return;
    }
    const float cycleEnd = m_CycleTime + seconds;
    if (!m_BurstDone && cycleEnd >= m_Settings.burstTime) {
        Emit(m_Settings.burstCount);
        m_BurstDone = true;
    }
    // The rate stops at the duration, even when the step runs past it.
    const float emitUntil = std::min(cycleEnd, m_Settings.duration);
    m_RateCarry += m_Settings.rate * std::max(0.0f, emitUntil - m_CycleTime);
    // Only whole particles are emitted and the fraction is carried over. At a rate of 10 and steps
    // of 0.25 s, the first step has 2.5 due, emits 2 and carries 0.5; the second reaches 3 and
    // emits 3. Without the carry, low rates at short steps would emit nothing.
    const int due = static_cast<int>(m_RateCarry);
    m_RateCarry -= static_cast<float>(due);
    Emit(due);
    m_CycleTime = cycleEnd;
    if (m_CycleTime >= m_Settings.duration) {
        // A duration of 0 cannot loop, as fmod by zero gives no number; such a system emits its
        // due burst and stops.
        if (m_Settings.loop && m_Settings.duration > 0) {
            // Keeps the overshoot, so loops do not drift: with a duration of 2, a time of 2.25
            // becomes 0.25.
            m_CycleTime = std::fmod(m_CycleTime, m_Settings.duration);
            m_BurstDone = false;
        } else {
            m_Emitting = false;
        }
    }
}

void ParticleSystem::Draw(DrawList& list, const DrawContext& /*context*/) {
    if (m_Particles.empty()) {
        return;
    }
    // Without a sprite, particles are drawn as squares with a default texture reference and the
    // full UV range.
    const Sprite* sprite = m_Sprite.Get(GetRuntime());
    const TextureRef texture = sprite != nullptr ? sprite->texture : TextureRef{};
    const Rect uv = sprite != nullptr ? sprite->uv : Rect{0, 0, 1, 1};
    // Size is the width, and the height follows the sprite: a 64 by 32 sprite at size 10 is drawn
    // 10 by 5.
    const float aspect = sprite != nullptr && sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1;
    const bool local = m_Settings.space == SimulationSpace::Local;
    const Affine2& toWorld = GetObject().LocalToWorld();
    for (const Particle& p : m_Particles) {
        const float life = Clamp01(p.age / p.lifetime);
        const float size = p.size * Lerp(m_Settings.sizeOverLife.x, m_Settings.sizeOverLife.y, life);
        const Color color = p.color * Lerp(m_Settings.colorAtBirth, m_Settings.colorAtDeath, life);
        const float turn = p.rotation * DEG_TO_RAD;
        // Half extents along the particle's own turned axes, so that it rotates about its centre.
        const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * (size / 2);
        const Vec2 up = Vec2{-std::sin(turn), std::cos(turn)} * (size * aspect / 2);
        Vec2 corners[4] = {p.position - across - up, p.position + across - up, p.position + across + up,
                           p.position - across + up};
        // Transforming the corners rather than the centre lets the object's rotation and scale act
        // on the quad too. World particles are already in place, and applying the transform would
        // move them twice.
        if (local) {
            for (Vec2& corner : corners) {
                corner = toWorld.Apply(corner);
            }
        }
        list.AddQuad(texture, corners, uv, color.ToPremultipliedRgba8(), m_Settings.blend);
    }
}

} // namespace Engine
