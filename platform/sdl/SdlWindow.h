#pragma once

#include <SDL.h>
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/display/PointerInput.h"
#include "platform/render/PixelRect.h"

namespace platform {

// A width and height in whole units: window points or output pixels.
struct SdlSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const SdlSize&, const SdlSize&) = default;
};

// The system window the stage is shown in: the video system, the window, its accelerated
// renderer and a streaming texture that holds the last picture at the window's pixel size.
class SdlWindow {
 public:
  // Starts the video system and opens a resizable window of `size` points; fails with the
  // system's reason when no display can be opened.
  static Result<std::unique_ptr<SdlWindow>> open(const std::string& title, SdlSize size);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  std::uint32_t id() const { return SDL_GetWindowID(window_); }
  // The size mouse coordinates are given in.
  SdlSize pointSize() const;
  // The size of the drawable area in real pixels (larger than the point size on high-density
  // screens).
  SdlSize pixelSize() const;
  // The dots per inch of the display the window is on; 96 when the system does not say.
  double displayDpi() const;

  // Uploads the changed rectangles of `picture` (ARGB32, premultiplied, at the pixel size)
  // and shows it. Uploads the whole picture when the texture had to be remade for a new size.
  // Shows nothing new when nothing changed.
  void present(cairo_surface_t* picture, const std::vector<PixelRect>& changed);
  // Shows the last picture again, after the system lost the window's contents.
  void refresh();

  void showCursor(Cursor cursor);
  // Full screen at the desktop's resolution, without a mode change.
  void setFullScreen(bool fullScreen);
  bool isFullScreen() const;

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
  bool ensureTexture(SdlSize size);
  void upload(cairo_surface_t* picture, const PixelRect& area);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  SdlSize textureSize_;
  SDL_Cursor* arrow_;
  SDL_Cursor* hand_;
  Cursor shown_ = Cursor::Arrow;
};

}  // namespace platform
