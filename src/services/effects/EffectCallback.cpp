/*
 * Attach makes the emitter stop by itself and gives it a callback that holds the node and its
 * path; when the emitter stops, the callback pushes the node into that path's pool.
 */
#include "services/effects/EffectCallback.h"

#include "framework/resources/PoolManager.h"
#include "platform/particles/Particles.h"

namespace tavinore {

void EffectCallback::Attach(const Ref<Node>& effect, std::string_view path) {
  const Ref<Particles> emitter = effect->FindFirst<Particles>();
  emitter->SetLooping(false);
  emitter->OnStopped(EffectCallback(effect, path));
}

void EffectCallback::operator()() const {
  PoolManager::Instance().PushObject(path, _effect);
}

}  // namespace tavinore
