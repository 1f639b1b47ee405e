/*
 * Gives a particle its class info and its way out, in which tweens, pixels and parent are let go
 * in turn.
 */
#include "toolkit/display/particles/Particle.h"

#include "platform/display/Container.h"
#include "platform/runtime/Runtime.h"

namespace toolkit {

const platform::ClassInfo& Particle::staticClassInfo() {
  static const platform::ClassInfo info("toolkit.display.particles.Particle",
                                        &platform::Bitmap::staticClassInfo());
  return info;
}

void Particle::destroy() {
  // The parent may hold the last other reference, so this one keeps the object alive until the
  // method returns.
  auto keepAlive = shared_from_this();
  platform::Runtime::current().tweens().killTweensOf(this);
  if (pixels())
    pixels()->release();
  if (parent())
    parent()->removeChild(*this);
}

}  // namespace toolkit
