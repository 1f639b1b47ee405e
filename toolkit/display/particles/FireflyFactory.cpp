/*
 * Makes one particle per call and draws from the random source only for colour 0, so a fixed
 * colour leaves the sequence of draws untouched.
 */
#include "toolkit/display/particles/FireflyFactory.h"

#include "platform/display/Factory.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/particles/FireflyParticle.h"

namespace toolkit {

std::shared_ptr<Particle> FireflyFactory::getParticle() {
  const std::uint32_t color =
      color_ != 0
          ? color_
          : static_cast<std::uint32_t>(platform::Runtime::current().random().next() * 0xFFFFFF);
  return platform::Factory::make<FireflyParticle>(radius_, color, blur_);
}

}  // namespace toolkit
