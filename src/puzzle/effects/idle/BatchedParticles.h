#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

/// Many emitters feeding one shared particle system, so that they cost one draw. Scene events may start and stop
/// the emitters; nothing in play does.
namespace Orvel {

enum class BatchedSystemType { NONE = 0, FIRE_BREATH = 1, SMALL_FLAMES = 2, SMOKE = 3, DESTROYABLE_POISON = 4 };

class BatchedParticleEmitter;

} // namespace Orvel

namespace Halvorn {

/// Emits, every frame, the whole particles that its registered emitters have accumulated.
class BatchedParticleSystem : public Engine::Component {
public:
    void RegisterEmitter(Orvel::BatchedParticleEmitter& emitter);
    void DeregisterEmitter(Orvel::BatchedParticleEmitter& emitter);
    std::size_t EmitterCount() const { return _emitters.size(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<Engine::Handle<Orvel::BatchedParticleEmitter>> _emitters;
    Engine::Handle<Engine::ParticleSystem> _particleSystem;
};

} // namespace Halvorn

namespace Orvel {

/// Finds the shared system of a kind for the emitters; it lives for the whole run.
class ParticleSystemEmittersManager : public Engine::Component {
public:
    struct ParticleSystemEntry {
        BatchedSystemType batchedSystemType = BatchedSystemType::NONE;
        Engine::Handle<Halvorn::BatchedParticleSystem> batchedParticleSystem;
    };

    static ParticleSystemEmittersManager* Get() { return instance.Get(); }

    void RegisterParticleEmitter(BatchedSystemType type, BatchedParticleEmitter& emitter);
    void DeregisterParticleEmitter(BatchedSystemType type, BatchedParticleEmitter& emitter);
    void AddEntry(BatchedSystemType type, Halvorn::BatchedParticleSystem& system);

protected:
    void OnCreate() override;

private:
    Halvorn::BatchedParticleSystem* Find(BatchedSystemType type) const;

    static inline Engine::Handle<ParticleSystemEmittersManager> instance;
    std::vector<ParticleSystemEntry> particleSystemData;
};

/// A value that overrides the shared system's own when its flag is set.
template <class T> struct EmitOverride {
    bool enabled = false;
    T value{};
};

/// A place that emits into a shared particle system at its own rate, with its own overrides.
class BatchedParticleEmitter : public Engine::Component {
public:
    BatchedSystemType batchedSystemType = BatchedSystemType::NONE;
    bool _useTransformAsEmitterPosition = true;
    bool _applyEmitterShape = true;
    EmitOverride<float> _angularVelocity;
    EmitOverride<float> _rotation;
    EmitOverride<float> _startLifetime;
    EmitOverride<float> _startSize;
    EmitOverride<Engine::Vec3> _angularVelocity3D;
    EmitOverride<Engine::Vec3> _rotation3D;
    EmitOverride<Engine::Vec3> _startSize3D;
    EmitOverride<Engine::Vec3> _velocity;
    EmitOverride<Engine::Color> _startColor;
    EmitOverride<Engine::Vec2> _startSizeRange;
    /// Particles owed but not yet emitted.
    float EmissionTimer = 0;

    void DescribeFields(Engine::Fields& fields) override;

    float EmissionRate() const { return _emissionRate; }
    void StartEmission();
    void StopEmission();
    virtual Engine::EmitParams GetEmitParams(const Engine::ParticleSystem& targetSystem);
    static Engine::Vec2 ConvertWorldPointToSimulationSpace(Engine::Vec3 worldPos,
                                                           const Engine::ParticleSystem& targetSystem);

private:
    float _emissionRate = 10;
};

} // namespace Orvel
