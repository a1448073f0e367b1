/*
 * Simulates and draws the particles of an emitter node. Play and Emit call Begin on the emitters
 * that FindAll gives, which makes a burst due. Update then moves the living particles, removes the
 * expired ones, lets RunEmission spawn new ones and finally reports the end of playing. Draw
 * changes nothing in the simulation. The settings are immutable and shared between an emitter and
 * its clones.
 */
#include "platform/particles/Particles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Random.h"

namespace tavinore {
namespace {

constexpr int kMaxParticles = 1000;  // For each emitter.

float Pick(ParticleSettings::Range range) {
  return Random::Cosmetic().Range(range.min, range.max);
}

// A hidden emitter stands still, and would never be done.
bool IsPlayingBelow(const Node& node) {
  return std::ranges::any_of(node.OwnedChildren(), [](const auto& child) {
    const auto* emitter = dynamic_cast<const Particles*>(child.get());
    return child->IsActive() && (emitter ? emitter->IsPlaying() : IsPlayingBelow(*child));
  });
}

// Both fades are fractions of a lifetime, as is lived. With a fadeOut of 0.4 a particle starts
// fading at 0.6 and is at half opacity at 0.8.
float Opacity(const ParticleSettings& settings, float lived) {
  const float rising = settings.fadeIn > 0 ? lived / settings.fadeIn : 1;
  const float falling = settings.fadeOut > 0 ? (1 - lived) / settings.fadeOut : 1;
  return std::min({rising, falling, 1.0f});
}

}  // namespace

// The loop flag is read from _settings, since the parameter has been moved from by then. This
// relies on _settings being declared before _looping.
Particles::Particles(ParticleSettings settings)
    : _settings(std::make_shared<const ParticleSettings>(std::move(settings))), _looping(_settings->loop) {
  if (_settings->startsByItself) Begin();
}

void Particles::Play() {
  for (const Ref<Particles>& emitter : FindAll<Particles>()) emitter->Clear();
  Emit();
}

void Particles::Emit() {
  for (const Ref<Particles>& emitter : FindAll<Particles>()) emitter->Begin();
}

bool Particles::IsPlaying() const {
  return _emitting || !_particles.empty() || IsPlayingBelow(*this);
}

void Particles::OnStopped(std::function<void()> callback) {
  _onStopped.Set(std::move(callback));
}

void Particles::Restart() {
  Clear();
  if (_settings->startsByItself) Begin();
}

// Resets _wasPlaying as well, so that dropping the particles does not look to Update like an end
// and run the callback.
void Particles::Clear() {
  _particles.clear();
  _emitting = _wasPlaying = false;
  _burstsDue = 0;
}

// Two calls before the next Update owe two bursts while the emitter is shown, but one while it is
// hidden.
void Particles::Begin() {
  _emitting = _wasPlaying = true;
  // A hidden emitter must not save up bursts for the moment it is shown.
  _burstsDue = IsActiveInHierarchy() ? _burstsDue + 1 : 1;
  _time = _owed = 0;
}

void Particles::Update(float seconds) {
  if (!_particles.empty()) {
    // Exponential decay makes the effect of drag on speed independent of the frame rate: two half
    // steps multiply to the same factor as a whole one.
    const float keptSpeed = std::exp(-_settings->drag * seconds);
    for (Particle& particle : _particles) {
      particle.age += seconds;
      particle.velocity = (particle.velocity + _settings->gravity * seconds) * keptSpeed;
      particle.position += particle.velocity * seconds;
      particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  }
  if (_emitting) RunEmission(seconds);
  const bool playing = IsPlaying();
  // The new state is stored before the callback runs, and nothing follows it, so the callback may
  // start the emitter again.
  if (std::exchange(_wasPlaying, playing) && !playing) _onStopped.Call("end of particles");
}

void Particles::RunEmission(float seconds) {
  const ParticleSettings& settings = *_settings;
  for (; _burstsDue > 0; --_burstsDue) Spawn(settings.burst);
  // Without looping, only the time left counts: at 0.95 of a duration of 1, a frame of 0.1 earns
  // 0.05 seconds' worth. The fraction is carried over, so 2.5 owed spawns 2 and keeps 0.5.
  _owed += settings.rate * (_looping ? seconds : std::clamp(settings.duration - _time, 0.0f, seconds));
  const float whole = std::floor(_owed);
  _owed -= whole;
  Spawn(static_cast<int>(whole));

  _time += seconds;
  if (!_looping) {
    // With no rate, the burst is all there is, and emission ends in the same update.
    _emitting = settings.rate > 0 && _time < settings.duration;
  } else if (settings.duration > 0 && _time >= settings.duration) {
    // Keeps the overshoot, so that the cycles do not drift. The burst of the new cycle is spawned
    // in the next update.
    _time = std::fmod(_time, settings.duration);
    ++_burstsDue;
  }
}

void Particles::Spawn(int count) {
  const ParticleSettings& settings = *_settings;
  // What exceeds the limit is dropped, not postponed: with 990 alive, a burst of 50 adds 10.
  for (count = std::min(count, kMaxParticles - static_cast<int>(_particles.size())); count > 0; --count) {
    const Rect area = LocalRect();
    const float angle = Radians(Pick(settings.angle));
    const int colors = static_cast<int>(settings.colors.size());
    _particles.push_back({
        .position = {Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * Pick(settings.speed),
        .rotation = Pick(settings.startRotation),
        .spin = Pick(settings.spin),
        .width = Pick(settings.startSize),
        .life = Pick(settings.life),
        .color = colors > 0 ? settings.colors[Random::Cosmetic().Int(0, colors - 1)] : Color{},
    });
  }
}

void Particles::Draw(Painter& painter, const DrawState& state) {
  const ParticleSettings& settings = *_settings;
  const Sprite* sprite = settings.sprite;
  const Vec2 shape{1, sprite && sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1};
  for (const Particle& particle : _particles) {
    // A particle with no lifetime is spawned after the expired ones are removed, so it can get
    // here and would divide by zero.
    if (particle.life <= 0) continue;
    const float lived = particle.age / particle.life;
    const Color color = particle.color.WithAlpha(particle.color.a * state.alpha * Opacity(settings, lived));
    const Vec2 size = shape * particle.width * std::lerp(1.0f, settings.endScale, lived);
    const Transform toScreen = state.toScreen * Transform::From(particle.position, particle.rotation, size);
    const auto corner = [&](float u, float v) {
      // A unit square around the particle's position, with v running against the local y axis:
      // corner (0, 0) lies at (-0.5, 0.5).
      return Vertex{toScreen.Apply({u - 0.5f, 0.5f - v}), {u, v}, color};
    };
    painter.DrawQuad(sprite, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, Material::Default,
                     settings.blend);
  }
}

std::unique_ptr<Node> Particles::CloneSelf() const {
  return std::make_unique<Particles>(*this);
}

}  // namespace tavinore
