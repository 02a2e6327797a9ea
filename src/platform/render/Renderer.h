#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/EdgeFilter.h"
#include "platform/render/GpuCache.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiRenderer.h"
#include "platform/runtime/Runtime.h"

namespace engine {

class Texture;
class Window;

/// Draws each frame into the window: the 3D scene from its main camera (through the edge filter
/// while anti-aliasing is on and the GL allows it), then the UI over it, then shows it. Only
/// windowed runs have one; headless runs draw nothing.
class Renderer : public FrameSystem {
 public:
  /// Receives a copy of a drawn frame (RGBA, rows from the top).
  using Capture = std::function<void(const Texture&)>;

  /// Nothing (with error lines) when the shaders do not build on this GL.
  static std::shared_ptr<Renderer> Create(std::shared_ptr<Window> window);

  // See FrameSystem::Draw
  void Draw() override;

  /// Writes the next drawn frame to `file` as a PNG (the F12 key and the automation's
  /// `screenshot FILE`); an error line when it cannot be written.
  void RequestScreenshot(std::filesystem::path file);
  /// Hands the next drawn frame to `capture`.
  void RequestCapture(Capture capture);
  /// Anti-aliased 3D edges; on unless switched off.
  void SetAntiAliasing(bool on) { antiAliasing_ = on; }
  bool AntiAliasing() const { return antiAliasing_; }
  /// A fresh screenshot file in `folder`: "screenshot-<n>.png" with the first unused n.
  static std::filesystem::path NextScreenshotFile(const std::filesystem::path& folder);

 private:
  Renderer(std::shared_ptr<Window> window, std::unique_ptr<GpuCache> cache, SceneRenderer scene,
           std::unique_ptr<UiRenderer> ui, std::optional<EdgeFilter> edgeFilter);
  Texture ReadFrame() const;

  std::shared_ptr<Window> window_;
  std::unique_ptr<GpuCache> cache_;
  SceneRenderer scene_;
  std::unique_ptr<UiRenderer> ui_;
  /// Nothing when its shader does not build on this GL: the scene is then drawn as it is.
  std::optional<EdgeFilter> edgeFilter_;
  bool antiAliasing_ = true;
  std::vector<Capture> captures_;
};

/// Writes `image` as a PNG; false (with an error line) when the file cannot be written.
bool WritePng(const Texture& image, const std::filesystem::path& file);

}  // namespace engine
