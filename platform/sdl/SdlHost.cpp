#include "platform/sdl/SdlHost.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Factory.h"

namespace platform {

namespace {
// The loop wakes at least this often, even when nothing is due.
constexpr double kLongestWaitMs = 1000;
}  // namespace

std::unique_ptr<SdlHost> SdlHost::open(const SdlHostOptions& options, std::string& error) {
  auto window = SdlWindow::open("Tiravo", options.windowSize, error);
  if (!window)
    return nullptr;
  return std::unique_ptr<SdlHost>(new SdlHost(std::move(window), options));
}

SdlHost::SdlHost(std::unique_ptr<SdlWindow> window, const SdlHostOptions& options)
    : window_(std::move(window)),
      clock_(options.clock ? *options.clock : systemClock_),
      runtime_(clock_),
      services_(*window_, options.device),
      resolver_(CourseRoot(options.courseRoot)),
      files_(resolver_, runtime_.tasks()),
      stage_(Factory::make<Stage>()),
      loop_(runtime_, *stage_),
      renderer_(*stage_),
      input_(renderer_) {
  runtime_.setServices(&services_);
  runtime_.setFiles(&files_);
  fitOutputToWindow();
  loop_.setRenderHook([this] { present(); });
}

// The tree goes quietly, before the runtime its listeners are registered with, and the window
// last: closing the host runs no course code.
SdlHost::~SdlHost() = default;

void SdlHost::run() {
  while (!services_.quitRequested()) {
    runOnce();
    if (!services_.quitRequested() && !loop_.hasWorkNow())
      waitForNextWake();
  }
}

bool SdlHost::runOnce() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    handle(event);
  const bool ran = loop_.runTurn();
  window_->showCursor(stage_->pointer().cursor());
  return ran;
}

void SdlHost::waitForNextWake() {
  // Whole milliseconds, rounded up: waking early would find nothing due and wait again.
  const double waitMs = std::ceil(loop_.nextWakeMs() - clock_.nowMs());
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp(waitMs, 0.0, kLongestWaitMs))))
    handle(event);
}

void SdlHost::handle(const SDL_Event& event) {
  if (auto input = input_.translate(event, window_->pointSize())) {
    loop_.input().push(*input);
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
  runGuarded(runtime_.errorSink(), [&] { services_.handleSystemEvent(event); });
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
