#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/host/HostCore.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/time/Clock.h"

namespace platform {

struct SdlHostOptions {
  std::filesystem::path courseRoot = std::filesystem::current_path();
  // In points; the stage is fitted into whatever size the window has.
  SdlSize windowSize{1024, 768};
  DeviceSettings device{};
  // The real clock when none is given; tests step a virtual one and turn the loop themselves.
  const Clock* clock = nullptr;
};

// Runs the program in a window on the real clock: the stage drawn at the window's pixel size,
// mouse and touch from the system, and a loop that sleeps until the next frame, the next due
// timer or input, whichever comes first.
class SdlHost {
 public:
  // Opens the window; fails with the system's reason when no display can be opened.
  static Result<std::unique_ptr<SdlHost>> open(const SdlHostOptions& options);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  Runtime& runtime() { return core_.runtime(); }
  Stage& stage() { return core_.stage(); }
  const std::shared_ptr<Stage>& stageObject() const { return core_.stageObject(); }
  SdlServices& services() { return services_; }
  FileReader& files() { return core_.files(); }
  Mixer& mixer() { return core_.mixer(); }
  FrameLoop& loop() { return core_.loop(); }
  Renderer& renderer() { return renderer_; }
  SdlWindow& window() { return *window_; }

  // Runs until the program is asked to quit.
  void run();
  // Takes every event the system has waiting and runs one turn of the loop, without waiting.
  // Returns true when the turn ran anything.
  bool runOnce();

 private:
  SdlHost(std::unique_ptr<SdlWindow> window, const SdlHostOptions& options);
  void handle(const SDL_Event& event);
  void waitForNextWake();
  // The renderer draws at the window's real pixel size.
  void fitOutputToWindow();
  void present();

  std::unique_ptr<SdlWindow> window_;
  SystemClock systemClock_;
  const Clock& clock_;
  SdlServices services_;
  HostCore core_;
  std::unique_ptr<AudioOutput> sound_;
  Renderer renderer_;
  SdlInput input_;
};

}  // namespace platform
