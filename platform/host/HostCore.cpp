#include "platform/host/HostCore.h"

#include "platform/display/Factory.h"
#include "platform/files/CourseRoot.h"

namespace platform {

HostCore::HostCore(const Clock& clock, ApplicationServices& services, const HostSettings& settings)
    : runtime_(clock),
      mixer_(runtime_.tasks(), settings.soundFormat),
      soundDecodes_(runtime_.tasks(), clock, settings.soundFormat),
      videoPlanes_(settings.videoPlanes),
      resolver_(CourseRoot(settings.courseRoot)),
      files_(resolver_, runtime_.tasks()),
      movies_(resolver_, files_, settings.movieAddresses),
      stage_(Factory::make<Stage>()),
      loop_(runtime_, *stage_) {
  runtime_.setServices(&services);
  runtime_.setFiles(&files_);
  runtime_.setMixer(&mixer_);
  runtime_.setSoundDecodes(&soundDecodes_);
  runtime_.addClockDriven(soundDecodes_);
  runtime_.setVideoPlanes(&videoPlanes_);
  runtime_.setClasses(&classes_);
  runtime_.setMovies(&movies_);
}

// The managers' state of the run ends first, while the mixer, the files and the stage it may
// hold on to are still there. The tree then goes quietly, before the runtime its listeners are
// registered with: closing a host runs no course code.
HostCore::~HostCore() {
  runtime_.states().endAll();
  runtime_.removeClockDriven(soundDecodes_);
}

}  // namespace platform
