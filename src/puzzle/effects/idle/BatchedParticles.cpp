/*
 * Lets scattered emitters share particle systems. An emitter's StartEmission goes through the
 * manager, which looks up the system for its kind and adds the emitter to that system's list. The
 * system's update then builds up a particle debt in the emitter's timer and pays it in whole
 * particles, asking the emitter for the settings of each. The manager must exist, and the kind's
 * system must be entered with AddEntry, before emission starts.
 */
#include "puzzle/effects/idle/BatchedParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "platform/log/Log.h"

namespace Halvorn {

void BatchedParticleSystem::OnCreate() {
    if (auto* system = GetObject().GetComponent<Engine::ParticleSystem>()) {
        _particleSystem = Engine::Handle<Engine::ParticleSystem>(*system);
    }
}

// An emitter is listed once however often it starts; a duplicate would be updated twice a frame
// and so emit faster.
void BatchedParticleSystem::RegisterEmitter(Orvel::BatchedParticleEmitter& emitter) {
    const Engine::Handle<Orvel::BatchedParticleEmitter> handle(emitter);
    if (std::find(_emitters.begin(), _emitters.end(), handle) == _emitters.end()) {
        _emitters.push_back(handle);
    }
}

void BatchedParticleSystem::DeregisterEmitter(Orvel::BatchedParticleEmitter& emitter) {
    std::erase(_emitters, Engine::Handle<Orvel::BatchedParticleEmitter>(emitter));
}

void BatchedParticleSystem::OnUpdate() {
    Engine::ParticleSystem* system = _particleSystem.Get();
    if (system == nullptr) {
        return;
    }
    const float delta = GetRuntime().GetTime().DeltaTime();
    // The list must not change during this walk, so an override of GetEmitParams must not start or
    // stop an emitter.
    for (const auto& handle : _emitters) {
        Orvel::BatchedParticleEmitter* emitter = handle.Get();
        if (emitter == nullptr) {
            continue;
        }
        // A frame either adds to the debt or pays it. At rate 10 and 0.25 s a frame, the first
        // frame brings the timer to 2.5, the second emits 2 and leaves 0.5, and the third brings
        // it to 3.
        const float whole = std::floor(emitter->EmissionTimer);
        if (whole < 1) {
            emitter->EmissionTimer += emitter->EmissionRate() * delta;
            continue;
        }
        // Settings are asked for again for each particle, so that a random start size can differ
        // within one burst.
        for (int i = 0; i < static_cast<int>(whole); ++i) {
            system->Emit(emitter->GetEmitParams(*system), 1);
        }
        emitter->EmissionTimer -= whole;
    }
}

} // namespace Halvorn

namespace Orvel {

void ParticleSystemEmittersManager::OnCreate() {
    instance = Engine::Handle<ParticleSystemEmittersManager>(*this);
    GetObject().DontDestroyOnLoad();
}

void ParticleSystemEmittersManager::AddEntry(BatchedSystemType type, Halvorn::BatchedParticleSystem& system) {
    particleSystemData.push_back({type, Engine::Handle<Halvorn::BatchedParticleSystem>(system)});
}

Halvorn::BatchedParticleSystem* ParticleSystemEmittersManager::Find(BatchedSystemType type) const {
    for (const ParticleSystemEntry& entry : particleSystemData) {
        if (entry.batchedSystemType == type) {
            return entry.batchedParticleSystem.Get();
        }
    }
    return nullptr;
}

// A kind without an entry, or whose system is gone, is passed over silently.
void ParticleSystemEmittersManager::RegisterParticleEmitter(BatchedSystemType type, BatchedParticleEmitter& emitter) {
    if (Halvorn::BatchedParticleSystem* system = Find(type)) {
        system->RegisterEmitter(emitter);
    }
}

void ParticleSystemEmittersManager::DeregisterParticleEmitter(BatchedSystemType type, BatchedParticleEmitter& emitter) {
    if (Halvorn::BatchedParticleSystem* system = Find(type)) {
        system->DeregisterEmitter(emitter);
    }
}

void BatchedParticleEmitter::DescribeFields(Engine::Fields& fields) {
    fields.Optional("EmissionRate", _emissionRate);
    fields.Optional("UseTransformAsEmitterPosition", _useTransformAsEmitterPosition);
    fields.Optional("ApplyEmitterShape", _applyEmitterShape);
}

void BatchedParticleEmitter::StartEmission() {
    ParticleSystemEmittersManager* manager = ParticleSystemEmittersManager::Get();
    if (GetObject().IsDestroying() || manager == nullptr) {
        const Engine::Object* parent = GetObject().Parent();
        Log::Error("Incorrect setup for {}", parent != nullptr ? parent->Name() : GetObject().Name());
        return;
    }
    manager->RegisterParticleEmitter(batchedSystemType, *this);
}

void BatchedParticleEmitter::StopEmission() {
    ParticleSystemEmittersManager* manager = ParticleSystemEmittersManager::Get();
    if (GetObject().IsDestroying() || manager == nullptr) {
        const Engine::Object* parent = GetObject().Parent();
        Log::Error("Incorrect setup for {}", parent != nullptr ? parent->Name() : GetObject().Name());
        return;
    }
    manager->DeregisterParticleEmitter(batchedSystemType, *this);
}

// The z is dropped. For a system that does not simulate in world space, the point is brought into
// its own object's space: with that object at (100, 0), unturned and unscaled, (130, 5) becomes
// (30, 5).
Engine::Vec2 BatchedParticleEmitter::ConvertWorldPointToSimulationSpace(Engine::Vec3 worldPos,
                                                                        const Engine::ParticleSystem& targetSystem) {
    const Engine::Vec2 point{worldPos.x, worldPos.y};
    if (targetSystem.Settings().space == Engine::SimulationSpace::World) {
        return point;
    }
    return targetSystem.GetObject().WorldToLocal().Apply(point);
}

// Overrides are applied in order and later ones win, so an enabled three-axis value beats its
// plain counterpart. Whatever is not enabled stays as EmitParams starts out.
Engine::EmitParams BatchedParticleEmitter::GetEmitParams(const Engine::ParticleSystem& targetSystem) {
    Engine::EmitParams params;
    if (_useTransformAsEmitterPosition) {
        params.position = ConvertWorldPointToSimulationSpace(GetObject().WorldPosition(), targetSystem);
    }
    params.applyShapeToPosition = _applyEmitterShape;
    // The board is flat: of the three-axis values only the turn about z and the plane's components count.
    if (_angularVelocity.enabled) {
        params.angularVelocity = _angularVelocity.value;
    }
    if (_angularVelocity3D.enabled) {
        params.angularVelocity = _angularVelocity3D.value.z;
    }
    if (_rotation.enabled) {
        params.rotation = _rotation.value;
    }
    if (_rotation3D.enabled) {
        params.rotation = _rotation3D.value.z;
    }
    if (_startColor.enabled) {
        params.startColor = _startColor.value;
    }
    if (_startLifetime.enabled) {
        params.startLifetime = _startLifetime.value;
    }
    if (_startSize.enabled) {
        params.startSize = _startSize.value;
    }
    if (_startSizeRange.enabled) {
        params.startSize = GetRuntime().GetRandom().Range(_startSizeRange.value.x, _startSizeRange.value.y);
    }
    // Last of the three sizes, so it wins: with a start size of 2, a range of 1 to 3 and an x of
    // 4, the particle gets 4.
    if (_startSize3D.enabled) {
        params.startSize = _startSize3D.value.x;
    }
    if (_velocity.enabled) {
        params.velocity = Engine::Vec2{_velocity.value.x, _velocity.value.y};
    }
    return params;
}

} // namespace Orvel
