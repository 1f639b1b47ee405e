#include "platform/sdl/SdlHost.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/display/Factory.h"

namespace platform {

namespace {

// The sound device, or, when the system has none, a silent output on the real clock, so that
// sounds still end and every chain of sounds goes on.
std::unique_ptr<AudioOutput> openSoundOutput(Mixer& mixer, const Clock& clock) {
  std::string error;
  if (auto device = SdlAudioOutput::open(mixer, error))
    return device;
  std::cerr << "tiravo: no sound device (" << error << "); playing silently.\n";
  return std::make_unique<SilentAudioOutput>(mixer, clock);
}
// The loop wakes at least this often, even when nothing is due.
constexpr double kLongestWaitMs = 1000;
}  // namespace

Result<std::unique_ptr<SdlHost>> SdlHost::open(const SdlHostOptions& options) {
  auto window = SdlWindow::open("Tiravo", options.windowSize);
  if (!window)
    return Failure{window.error()};
  return std::unique_ptr<SdlHost>(new SdlHost(std::move(*window), options));
}

SdlHost::SdlHost(std::unique_ptr<SdlWindow> window, const SdlHostOptions& options)
    : window_(std::move(window)),
      clock_(options.clock ? *options.clock : systemClock_),
      services_(*window_, options.device),
      core_(clock_, services_, {.courseRoot = options.courseRoot}),
      sound_(openSoundOutput(core_.mixer(), clock_)),
      renderer_(core_.stage()),
      input_(renderer_) {
  runtime().addClockDriven(*sound_);
  fitOutputToWindow();
  loop().setRenderHook([this] { present(); });
}

// The tree goes quietly, before the runtime its listeners are registered with, and the window
// last: closing the host runs no course code.
SdlHost::~SdlHost() {
  runtime().removeClockDriven(*sound_);
}

void SdlHost::run() {
  while (!services_.quitRequested()) {
    runOnce();
    if (!services_.quitRequested() && !loop().hasWorkNow())
      waitForNextWake();
  }
}

bool SdlHost::runOnce() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    handle(event);
  const bool ran = loop().runTurn();
  window_->showCursor(stage().pointer().cursor());
  return ran;
}

void SdlHost::waitForNextWake() {
  // Whole milliseconds, rounded up: waking early would find nothing due and wait again.
  const double waitMs = std::ceil(loop().nextWakeMs() - clock_.nowMs());
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp(waitMs, 0.0, kLongestWaitMs))))
    handle(event);
}

void SdlHost::handle(const SDL_Event& event) {
  if (auto input = input_.translate(event, window_->pointSize())) {
    loop().input().push(*input);
    return;
  }
  if (event.type == SDL_WINDOWEVENT) {
    // At once, so that input that follows maps through the new letterbox.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      fitOutputToWindow();
    else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
      window_->refresh();
  }
  // The deactivated notice runs course code.
  runGuarded(runtime().errorSink(), [&] { services_.handleSystemEvent(event); });
}

void SdlHost::fitOutputToWindow() {
  const SdlSize pixels = window_->pixelSize();
  if (pixels.width != renderer_.outputWidth() || pixels.height != renderer_.outputHeight())
    renderer_.setOutputSize(pixels.width, pixels.height);
}

void SdlHost::present() {
  // Moving to a screen of another density changes the pixel size without a size event.
  fitOutputToWindow();
  const auto& changed = renderer_.renderFrame();
  window_->present(renderer_.surface(), changed);
}

}  // namespace platform
