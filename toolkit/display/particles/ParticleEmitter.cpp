/*
 * Keeps a particle on two lists, the emitter's children and its own live list: emit adds to both,
 * and destroyParticle and reset drop it from the live list before Particle::destroy takes it off
 * its parent.
 */
#include "toolkit/display/particles/ParticleEmitter.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace toolkit {

ParticleEmitter::ParticleEmitter() {
  setInputEnabled(false);
  setChildrenInputEnabled(false);
}

const platform::ClassInfo& ParticleEmitter::staticClassInfo() {
  static const platform::ClassInfo info("toolkit.display.particles.ParticleEmitter",
                                        &CoreMC::staticClassInfo());
  return info;
}

std::shared_ptr<Particle> ParticleEmitter::emit() {
  assert(factory && "an emitter needs a particle factory before it emits");
  auto particle = factory->getParticle();
  particles.push_back(particle);
  addChild(particle);
  return particle;
}

void ParticleEmitter::destroyParticle(const std::shared_ptr<Particle>& particle) {
  auto live = std::find(particles.begin(), particles.end(), particle);
  if (live == particles.end())
    return;
  particles.erase(live);
  particle->destroy();
}

void ParticleEmitter::reset() {
  // The member is emptied before the first destroy, so the loop runs over a list of its own that
  // later changes to the member cannot disturb.
  for (const auto& particle : std::exchange(particles, {}))
    particle->destroy();
}

}  // namespace toolkit
