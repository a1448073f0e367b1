#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Node.h"

namespace tavinore {

// How an emitter behaves; docs/views.md explains the fields.
struct ParticleSettings {
  struct Range {
    float min = 0;
    float max = 0;
  };

  const Sprite* sprite = nullptr;
  Blend blend = Blend::Normal;
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  bool startsByItself = true;
  Range life{1, 1};
  Range speed;
  Range angle{0, 360};
  Range spin;
  Range startSize;
  Range startRotation;
  float endScale = 1;
  Vec2 gravity;
  float drag = 0;
  std::vector<Color> colors;
  float fadeIn = 0;
  float fadeOut = 0.4f;
};

// An emitter (docs/views.md). Its particles live in its own space.
class Particles : public Node {
 public:
  explicit Particles(ParticleSettings settings = {});

  // Starts this emitter and those below it from the beginning.
  void Play();
  // Like Play, but the particles already in the air fly on.
  void Emit();
  void SetLooping(bool looping) { _looping = looping; }
  // Emitting, or with particles still alive; also true while an emitter below it is.
  bool IsPlaying() const;
  // Called when IsPlaying turns false by itself.
  void OnStopped(std::function<void()> callback);

  // Drops its particles, and plays if it starts by itself.
  void Restart() override;
  void Update(float seconds) override;
  void Draw(Painter& painter, const DrawState& state) override;

 protected:
  std::unique_ptr<Node> CloneSelf() const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0;
    float spin = 0;
    float width = 0;
    float age = 0;
    float life = 0;
    Color color;
  };

  void Clear();
  void Begin();
  void RunEmission(float seconds);
  void Spawn(int count);

  std::shared_ptr<const ParticleSettings> _settings;
  std::vector<Particle> _particles;
  bool _looping = false;
  bool _emitting = false;
  bool _wasPlaying = false;
  int _burstsDue = 0;
  float _time = 0;
  float _owed = 0;  // The part of a particle that the rate has earned so far.
  Callback<> _onStopped;
};

}  // namespace tavinore
