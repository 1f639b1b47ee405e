/*
 * Draws a gradient-filled circle into a transparent pixel block in the constructor and makes that
 * block the particle's picture.
 */
#include "toolkit/display/particles/FireflyParticle.h"

#include "platform/display/Factory.h"
#include "platform/display/PixelBlock.h"
#include "platform/display/Shape.h"
#include "platform/render/Renderer.h"

namespace toolkit {

namespace {

std::shared_ptr<platform::PixelBlock> drawDot(double r, std::uint32_t color, int blur) {
  auto scratch = platform::Factory::make<platform::Shape>();
  auto& graphics = scratch->graphics();
  // Both stops have the same colour; only the alpha falls, from 1 to 0. With blur 51 the fade
  // starts at 51 / 255 = 0.2 of the radius.
  graphics.beginRadialGradientFill({color, color}, {1, 0}, {static_cast<double>(blur), 255},
                                   platform::Graphics::gradientBox(2 * r, 2 * r, 0, -r, -r));
  graphics.drawCircle(0, 0, r);
  graphics.endFill();
  auto pixels = std::make_shared<platform::PixelBlock>(2 * r, 2 * r, true, 0x00000000);
  // The circle is centred on (0, 0), so without this shift only its lower right quarter would land
  // in the block.
  platform::Renderer::drawInto(*pixels, *scratch, platform::Matrix::translation(r, r), true);
  return pixels;
}

}  // namespace

FireflyParticle::FireflyParticle(double radius, std::uint32_t color, int blur)
    : radius_(radius), color_(color), blur_(blur) {
  setPixels(drawDot(radius, color, blur));
}

const platform::ClassInfo& FireflyParticle::staticClassInfo() {
  static const platform::ClassInfo info("toolkit.display.particles.FireflyParticle",
                                        &Particle::staticClassInfo());
  return info;
}

}  // namespace toolkit
