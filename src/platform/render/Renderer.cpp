/*
 * Owns what a window's picture needs on the GPU and turns the runtime's current scene into a shown
 * frame. Create builds the shared cache first, then the scene and UI passes on top of it, and
 * gives up if either pass fails. Draw runs scene, edge filter and UI in that order, serves queued
 * captures from the finished picture, presents it and then lets the cache collect. Screenshots are
 * captures whose callback writes a PNG.
 */
#include "platform/render/Renderer.h"

#include <stb/stb_image_write.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/ui/Texture.h"
#include "platform/window/Window.h"

namespace engine {

std::shared_ptr<Renderer> Renderer::Create(std::shared_ptr<Window> window) {
  auto text = [](GLenum name) {
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    return std::string(value ? value : "?");
  };
  // Which driver draws is the first question about any picture fault.
  Log::Info("graphics: " + text(GL_VERSION) + ", " + text(GL_RENDERER));
  // The scene pass keeps a plain pointer to the cache. Holding the cache on the heap keeps that
  // address valid when ownership moves into the Renderer, and cache_ is declared before scene_ and
  // ui_ so that it is destroyed after them.
  auto cache = std::make_unique<GpuCache>();
  auto scene = SceneRenderer::Create(*cache);
  auto ui = UiRenderer::Create(*cache);
  if (!scene || !ui) return nullptr;
  return std::shared_ptr<Renderer>(new Renderer(
      std::move(window), std::move(cache), std::move(*scene), std::move(ui), EdgeFilter::Create()));
}

Renderer::Renderer(std::shared_ptr<Window> window, std::unique_ptr<GpuCache> cache,
                   SceneRenderer scene, std::unique_ptr<UiRenderer> ui,
                   std::optional<EdgeFilter> edgeFilter)
    : window_(std::move(window)),
      cache_(std::move(cache)),
      scene_(std::move(scene)),
      ui_(std::move(ui)),
      edgeFilter_(std::move(edgeFilter)) {}

void Renderer::Draw() {
  glm::ivec2 size = window_->DrawableSize();
  Runtime& runtime = Runtime::Get();
  const Scene& scene = runtime.GetScene();
  bool filtered = antiAliasing_ && edgeFilter_ && edgeFilter_->Bind(size);
  scene_.Draw(scene, size, float(runtime.GetClock().RealTime()));
  if (filtered) edgeFilter_->Resolve();
  ui_->Draw(scene, size);
  // Pixels are read before Present, since a swap can leave the back buffer undefined. The queue is
  // emptied before the callbacks run, so a callback that requests another capture gets the next
  // frame and does not disturb this loop.
  if (!captures_.empty()) {
    Texture frame = ReadFrame();
    auto captures = std::move(captures_);
    captures_.clear();
    for (auto& capture : captures) capture(frame);
  }
  window_->Present();
  cache_->Collect();
}

Texture Renderer::ReadFrame() const {
  glm::ivec2 size = window_->DrawableSize();
  std::vector<std::uint8_t> pixels(std::size_t(size.x) * std::size_t(size.y) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL reads from the bottom row up; pictures list rows from the top.
  std::vector<std::uint8_t> rows(pixels.size());
  // In a picture 600 rows high, GL's row 0 lands in row 599 and its row 599 in row 0.
  std::size_t stride = std::size_t(size.x) * 4;
  for (int y = 0; y < size.y; ++y)
    std::copy_n(pixels.begin() + std::ptrdiff_t(std::size_t(y) * stride), stride,
                rows.begin() + std::ptrdiff_t(std::size_t(size.y - 1 - y) * stride));
  // The window's alpha channel is not the picture's: screenshots are opaque.
  for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  return Texture(size.x, size.y, std::move(rows));
}

void Renderer::RequestScreenshot(std::filesystem::path file) {
  RequestCapture([file = std::move(file)](const Texture& frame) {
    if (WritePng(frame, file)) Log::Info("screenshot " + file.string());
  });
}

void Renderer::RequestCapture(Capture capture) {
  captures_.push_back(std::move(capture));
}

std::filesystem::path Renderer::NextScreenshotFile(const std::filesystem::path& folder) {
  for (int n = 1;; ++n) {
    auto file = folder / ("screenshot-" + std::to_string(n) + ".png");
    if (!std::filesystem::exists(file)) return file;
  }
}

bool WritePng(const Texture& image, const std::filesystem::path& file) {
  // This error is not looked at: if the folder cannot be made, the write below fails and is
  // logged.
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (stbi_write_png(file.string().c_str(), image.Width(), image.Height(), 4, image.Pixels().data(),
                     image.Width() * 4))
    return true;
  Log::Error("cannot write screenshot " + file.string());
  return false;
}

}  // namespace engine
