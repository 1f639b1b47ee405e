#include "platform/sdl/SdlWindow.h"

#include <cassert>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// Unless the user names a video driver, SDL is offered only those that reach a screen: it
// would otherwise fall back to drivers that show nothing, and the window would be seen by no
// one. Wayland is left out when no Wayland session is set up, where its library complains on
// the terminal.
void offerOnlyDisplayDrivers() {
  const bool waylandSession = std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR");
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || name == "evdev" ||
        (name == "wayland" && !waylandSession))
      continue;
    drivers.append(drivers.empty() ? "" : ",").append(name);
  }
  // Naming nothing would let SDL choose again; this one exists nowhere.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.empty() ? "none" : drivers.c_str(),
                          SDL_HINT_DEFAULT);
}

}  // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::open(const std::string& title, SdlSize size) {
  offerOnlyDisplayDrivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Failure{SDL_GetError()};
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // No vertical sync: presenting must never hold up the timers that fall due between frames.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    Failure failure{SDL_GetError()};
    if (window)
      SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return failure;
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
  SDL_SetCursor(arrow_);
}

SdlWindow::~SdlWindow() {
  SDL_FreeCursor(hand_);
  SDL_FreeCursor(arrow_);
  if (texture_)
    SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  // Only the video part: the sound output keeps its own share of the library. The last part
  // to close releases what the library holds for the whole process.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
    SDL_Quit();
}

SdlSize SdlWindow::pointSize() const {
  SdlSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

SdlSize SdlWindow::pixelSize() const {
  SdlSize size;
  if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0)
    return pointSize();
  return size;
}

double SdlWindow::displayDpi() const {
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0)
    return 96;
  return dpi;
}

bool SdlWindow::ensureTexture(SdlSize size) {
  if (texture_ && textureSize_ == size)
    return false;
  if (texture_)
    SDL_DestroyTexture(texture_);
  // Cairo's ARGB32 is a native-endian 32-bit word, which is what this format names.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               size.width, size.height);
  textureSize_ = texture_ ? size : SdlSize{};
  if (texture_)
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

void SdlWindow::upload(cairo_surface_t* picture, const PixelRect& area) {
  assert(area.x >= 0 && area.y >= 0 && area.right() <= textureSize_.width &&
         area.bottom() <= textureSize_.height && "a changed rectangle lies outside the picture");
  const int stride = cairo_image_surface_get_stride(picture);
  const unsigned char* first = cairo_image_surface_get_data(picture) + area.y * stride + area.x * 4;
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  SDL_UpdateTexture(texture_, &rect, first, stride);
}

void SdlWindow::present(cairo_surface_t* picture, const std::vector<PixelRect>& changed) {
  const SdlSize size{cairo_image_surface_get_width(picture),
                     cairo_image_surface_get_height(picture)};
  if (size.width <= 0 || size.height <= 0)
    return;
  cairo_surface_flush(picture);
  const bool remade = ensureTexture(size);
  if (!texture_)
    return;
  if (remade) {
    // A new texture holds nothing yet.
    upload(picture, {0, 0, size.width, size.height});
  } else if (changed.empty()) {
    return;
  } else {
    for (const auto& area : changed) {
      if (!area.isEmpty())
        upload(picture, area);
    }
  }
  refresh();
}

void SdlWindow::refresh() {
  if (!texture_)
    return;
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::showCursor(Cursor cursor) {
  if (cursor == shown_)
    return;
  shown_ = cursor;
  SDL_SetCursor(cursor == Cursor::Hand ? hand_ : arrow_);
}

void SdlWindow::setFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::isFullScreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace platform
