/*
 * Builds a lens from two siblings in the host container: an enlarged view holding a snapshot
 * bitmap, and a circle that masks the view. Set-up leaves the view hidden, so a caller has to
 * enable it. A null area marks that no set-up exists, and the other methods test it before
 * touching the parts.
 */
#include "toolkit/utils/Magnifier.h"

#include "platform/display/Factory.h"
#include "platform/display/PixelBlock.h"
#include "platform/display/Shape.h"
#include "platform/render/Renderer.h"

namespace toolkit {

using platform::Factory;

void Magnifier::setupArea(const platform::DisplayObject& drawable, platform::Container& container,
                          double zoom, double radius) {
  if (area)
    destroy();
  // Held weakly, so the lens does not keep its host alive; destroy() copes with a host that has
  // gone.
  this->container = std::static_pointer_cast<platform::Container>(container.shared_from_this());
  drawableScale = drawable.scaleX();
  drawablePosition = {drawable.x(), drawable.y()};

  auto snapshot = std::make_shared<platform::PixelBlock>(drawable.width(), drawable.height(),
                                                         /*transparent=*/false, 0xFFFFFFFF);
  platform::Renderer::drawInto(*snapshot, drawable, {}, /*smoothing=*/true);
  bitmap = Factory::make<platform::Bitmap>(std::move(snapshot), /*smoothing=*/true);
  area = Factory::make<platform::Container>();
  area->addChild(bitmap);
  area->setScaleX(zoom);
  area->setScaleY(zoom);
  area->setInputEnabled(false);
  area->setChildrenInputEnabled(false);

  auto circle = Factory::make<platform::Shape>();
  circle->graphics().beginFill(0x000000);
  circle->graphics().drawCircle(0, 0, radius);
  circle->graphics().endFill();
  mask = Factory::make<platform::Container>();
  mask->addChild(std::move(circle));
  area->setMask(mask);

  container.addChild(area);
  container.addChild(mask);
  setEnabled(false);
}

void Magnifier::updatePosition(double x, double y) {
  if (!area)
    return;
  mask->setX(x);
  mask->setY(y);
  area->setX(x + drawablePosition.x * drawableScale);
  area->setY(y + drawablePosition.y * drawableScale);
  // The bitmap slides against the lens so that the point stays at its centre. For an unscaled
  // picture at the origin, zoom 2 and x = 50, the view is at 50 and the bitmap at -50: picture
  // column 50 shows at 50, column 60 at 70.
  bitmap->setX(-x / drawableScale);
  bitmap->setY(-y / drawableScale);
}

void Magnifier::setEnabled(bool enabled) {
  if (area)
    area->setVisible(enabled);
}

void Magnifier::destroy() {
  if (!area)
    return;
  if (auto held = container.lock()) {
    for (const auto& part : {mask, area}) {
      // Other code may have removed or moved a part already, so each one's parent is checked
      // first.
      if (part->parent() == held.get())
        held->removeChild(*part);
    }
  }
  area->removeChild(*bitmap);
  area.reset();
  bitmap.reset();
  mask.reset();
  container.reset();
}

}  // namespace toolkit
