#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/RenderEnums.h"
#include "engine/render/SpriteReference.h"

namespace Engine {

enum class EmissionShape { Point, Circle, Rectangle };
template <> struct EnumNames<EmissionShape> {
    static constexpr std::array<std::pair<std::string_view, EmissionShape>, 3> Names{{
        {"Point", EmissionShape::Point},
        {"Circle", EmissionShape::Circle},
        {"Rectangle", EmissionShape::Rectangle},
    }};
};

enum class SimulationSpace { Local, World };
template <> struct EnumNames<SimulationSpace> {
    static constexpr std::array<std::pair<std::string_view, SimulationSpace>, 2> Names{{
        {"Local", SimulationSpace::Local},
        {"World", SimulationSpace::World},
    }};
};

/// How a particle system emits and how its particles live; ranges are (least, most) pairs.
struct ParticleSettings {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 200;
    float rate = 10;
    int burstCount = 0;
    /// Seconds into each cycle at which the burst fires.
    float burstTime = 0;
    Vec2 startLifetime{1, 1};
    Vec2 startSpeed{100, 100};
    Vec2 startSize{32, 32};
    Vec2 startRotation{0, 0};
    Vec2 angularVelocity{0, 0};
    /// Each particle takes a colour between these two.
    Color startColor = Color::White();
    Color startColorAlt = Color::White();
    Vec2 gravity{0, 0};
    /// Size multiplier at birth and at death.
    Vec2 sizeOverLife{1, 1};
    /// Colour multiplier at birth and at death.
    Color colorAtBirth = Color::White();
    Color colorAtDeath = Color::White();
    EmissionShape shape = EmissionShape::Point;
    float shapeRadius = 0;
    Vec2 shapeSize{0, 0};
    /// Emission direction and the full angle of the cone around it.
    float direction = 90;
    float spread = 0;
    SimulationSpace space = SimulationSpace::Local;
    BlendMode blend = BlendMode::Premultiplied;
};

/// One live particle; position and velocity are in the system's simulation space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0;
    float angularVelocity = 0;
    float size = 1;
    Color color;
    float age = 0;
    float lifetime = 1;
};

/// What one emission call sets for its particles instead of the system's settings; unset values keep them. The
/// position is in the system's simulation space; without `applyShapeToPosition` particles start exactly there.
struct EmitParams {
    std::optional<Vec2> position;
    bool applyShapeToPosition = true;
    std::optional<float> angularVelocity;
    std::optional<float> rotation;
    std::optional<float> startLifetime;
    std::optional<float> startSize;
    std::optional<Vec2> velocity;
    std::optional<Color> startColor;
};

/// A small 2-D emitter: a steady rate and a burst per cycle, from a point, a circle or a rectangle, moving under
/// gravity, growing and fading over their lives. Ranges are (least, most) pairs, drawn from the runtime's random
/// source so that a run repeats exactly. Angles are degrees counter-clockwise from the right.
class ParticleSystem final : public Drawable {
public:
    void DescribeFields(Fields& fields) override;

    /// Starts a cycle (again): emission restarts, live particles go on.
    void Play();
    /// Stops emitting; live particles run out their lives.
    void Stop();
    /// Removes every live particle.
    void Clear();
    bool IsEmitting() const { return m_Emitting; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return m_Emitting || !m_Particles.empty(); }
    /// Emits particles now, whatever the state.
    void Emit(int count);
    /// Emits particles now with some values given by the caller.
    void Emit(const EmitParams& params, int count);
    /// Advances by a time step (the frame does this with its scaled time).
    void Simulate(float seconds);

    std::span<const Particle> Particles() const { return m_Particles; }

    ParticleSettings& Settings() { return m_Settings; }
    const ParticleSettings& Settings() const { return m_Settings; }

    void SetSprite(std::string_view name) { m_Sprite.Set(name); }
    void SetSprite(const Sprite* sprite) { m_Sprite.Set(sprite); }

    void Draw(DrawList& list, const DrawContext& context) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void EmitOne(const EmitParams& params);

    ParticleSettings m_Settings;
    SpriteReference m_Sprite;
    std::vector<Particle> m_Particles;
    float m_CycleTime = 0;
    float m_RateCarry = 0;
    bool m_Emitting = false;
    bool m_BurstDone = false;
};

} // namespace Engine
