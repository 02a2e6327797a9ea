/*
 * Owns the SDL window with its OpenGL context and connects them to the runtime. Create opens both,
 * settles the swap interval and gives Screen its first size. Each BeginFrame then empties SDL's
 * event queue through Handle, which deals with quit, window and background events itself and
 * passes the rest to SdlInputDevices. AppLifecycle turns minimise, focus and background changes
 * into pause notifications.
 */
#include "platform/window/Window.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

// The whole text must be one number above zero. from_chars stops at the first character that does
// not fit, so "1080p" fails the end check; a value too large for int, an empty text or a leading
// "+" sets the error.
std::optional<int> PositiveNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

// SDL reads these attributes while it creates the window and the context, so this must run before
// SDL_CreateWindow.
void SetContextAttributes() {
#ifdef ROLLAWAY_GLES
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
  // Splits at the first x: "1920x1080" gives 1920 and 1080, while "1920x1080x2" leaves "1080x2"
  // for the height, which PositiveNumber refuses.
  auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto width = PositiveNumber(text.substr(0, x));
  auto height = PositiveNumber(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return glm::ivec2(*width, *height);
}

std::shared_ptr<Window> Window::Create(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER |
                        SDL_INIT_SENSOR) != 0) {
    Log::Error(std::string("cannot start the video system: ") + SDL_GetError());
    return nullptr;
  }
  SetContextAttributes();
  // High-DPI support lets the drawable have more pixels than the window has points, which is why
  // positions go through PointScale.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // This kind of fullscreen keeps the desktop's resolution instead of switching the display mode.
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.size.x, options.size.y, flags);
  if (!window) {
    Log::Error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::Error(std::string("cannot create the OpenGL context: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  auto created = std::shared_ptr<Window>(new Window(window, context, options));
  // Some drivers (Xvfb's) refuse a swap interval; the game then paces itself (FramePacer).
  if (options.vsync) {
    created->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    if (!created->vsync_) Log::Info(std::string("vsync unavailable: ") + SDL_GetError());
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  // Sets the size now, so that code running before the first BeginFrame already finds the real
  // one.
  glm::ivec2 size = created->DrawableSize();
  Screen::Current().SetSize(size.x, size.y);
  return created;
}

// Needs a current Runtime, because devices_ takes its Input service during construction. The pause
// callback looks the runtime up again each time.
Window::Window(SDL_Window* window, void* context, const WindowOptions& options)
    : window_(window),
      context_(context),
      fullscreen_(options.fullscreen),
      windowedSize_(options.size),
      lifecycle_([](bool paused) { Runtime::Get().NotifyApplicationPause(paused); }),
      devices_(Runtime::Get().Service<Input>()) {}

Window::~Window() {
  // The context is deleted while the window it was made for still exists.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void Window::BeginFrame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // Read after the events, so a resize among them counts for this same frame.
  glm::ivec2 size = DrawableSize();
  Screen::Current().SetSize(size.x, size.y);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Runtime::Get().RequestQuit();
      return;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      return;
    // Phones: the system moves the game away and back.
    case SDL_APP_WILLENTERBACKGROUND:
      lifecycle_.SetInBackground(true);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      lifecycle_.SetInBackground(false);
      return;
    case SDL_KEYDOWN:
      // Toggling does not end the handling: F11 still goes on to the devices and the key handler
      // like other keys.
      if (!event.key.repeat && event.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen_);
      break;
    default:
      break;
  }
  devices_.Handle(event, PointScale(), glm::vec2(DrawableSize()));
  if (event.type == SDL_KEYDOWN && !event.key.repeat && keyDownHandler_) {
    std::string name = SdlInputDevices::KeyName(event.key);
    // std::tolower is undefined for negative values, so the char is made unsigned first. "Space"
    // reaches the handler as "space".
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    keyDownHandler_(name);
  }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      Runtime::Get().RequestQuit();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      lifecycle_.SetMinimised(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back maximised, so this event clears the flag as well.
    case SDL_WINDOWEVENT_MAXIMIZED:
      lifecycle_.SetMinimised(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The key-up events of keys held now go to another window.
      Runtime::Get().Service<Input>().ReleaseAllKeys();
      lifecycle_.SetFocused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      lifecycle_.SetFocused(true);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A fullscreen window has the screen's size; the size to come back to is the last one the
      // player gave the window.
      if (fullscreen_) break;
      // The event carries the size in window points, the same unit that Create passes to
      // SDL_CreateWindow.
      windowedSize_ = {event.window.data1, event.window.data2};
      if (stateHandler_) stateHandler_(windowedSize_, fullscreen_);
      break;
    default:
      break;
  }
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

glm::vec2 Window::PointScale() const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  // Without this check a window with no area would cause a division by zero. Otherwise 1280 points
  // shown on 2560 pixels give a scale of 2.
  if (points.x <= 0 || points.y <= 0) return {1.0f, 1.0f};
  return glm::vec2(DrawableSize()) / glm::vec2(points);
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
}

void Window::SetFullscreen(bool fullscreen) {
  // On failure the flag keeps its old value and the state handler is not called.
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  // The resize events caused by the switch are polled later, when the flag is already set, so
  // going fullscreen does not overwrite windowedSize_.
  fullscreen_ = fullscreen;
  if (stateHandler_) stateHandler_(windowedSize_, fullscreen_);
}

}  // namespace engine
