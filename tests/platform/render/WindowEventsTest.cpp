/*
 * Feeds made-up SDL events into the queue and checks what the engine makes of them: pause
 * notifications, key and pointer state, scroll calls and the request to quit. Events are pushed
 * first and take effect when Frames runs, so expectations come after it. SDL counts y from the top
 * of the window and the engine from the bottom, which is why expected heights are written as
 * kSize.y minus the pushed value. The last test runs the whole windowed application on an X server
 * of its own.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "WindowedTest.h"
#include "platform/input/Input.h"
#include "platform/render/WindowedApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace {

using WindowEventsTest = testsupport::WindowedTest;

/// Records the application pause notifications it receives.
class PauseRecorder : public engine::Behaviour {
 public:
  std::vector<bool> pauses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// SDL copies the event into its queue, so a local one will do. Fields not set here stay zero.
void PushWindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = Uint8(id);
  SDL_PushEvent(&event);
}

// Takes x and y as SDL does, from the upper left corner; type tells a press from a release.
void PushMouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

TEST_F(WindowEventsTest, LosingFocusPausesTheApplicationAndRegainingItResumes) {
  auto& recorder = Scene().CreateObject("Recorder").AddComponent<PauseRecorder>();
  Frames(1);
  // Minimizing a window reports two events for one change. The application must be paused once,
  // and likewise resumed once, so the expected list has two entries and not four.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Frames(1);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frames(1);
  EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));
}

TEST_F(WindowEventsTest, KeysReachInputAndTheMouseIsPointerZeroFromTheLowerLeft) {
  auto& input = Runtime().Service<engine::Input>();
  Frames(2);  // The window system's own first events (the cursor entering) come and go.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_LEFT;
  SDL_PushEvent(&key);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 40);
  Frames(1);
  EXPECT_TRUE(input.IsKeyDown("left"));
  // A failed assertion ends the test here, before at(0) would throw for a missing pointer.
  ASSERT_TRUE(input.Pointers().contains(0));
  glm::vec2 position = input.Pointers().at(0);
  EXPECT_FLOAT_EQ(position.x, 100.0f);
  // 40 pixels from the top of a 360 pixel window is 320 from the bottom.
  EXPECT_FLOAT_EQ(position.y, float(kSize.y - 40));
  PushMouseButton(SDL_MOUSEBUTTONUP, 100, 40);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // Key-ups would go to another window.
  Frames(1);
  EXPECT_TRUE(input.Pointers().empty());
  // No key-up was pushed, so losing the focus is what releases the key.
  EXPECT_FALSE(input.IsKeyDown("left"));
}

/// Records the wheel turns that reach it and where the mouse was.
class WheelRecorder : public engine::Behaviour, public engine::IScrollHandler {
 public:
  // Both lists grow by one entry per call, so equal indices belong to the same turn.
  std::vector<glm::vec2> turns;
  std::vector<glm::vec2> positions;
  void OnScroll(engine::PointerEventData& eventData) override {
    turns.push_back(eventData.scrollDelta);
    positions.push_back(eventData.position);
  }
};

TEST_F(WindowEventsTest, TheMouseWheelReachesTheScrollHandlerUnderTheMouse) {
  engine::GameObject& canvas = Scene().CreateObject("Canvas");
  canvas.ReplaceTransform(std::make_shared<engine::RectTransform>());
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::GraphicRaycaster>();
  engine::GameObject& list = Scene().CreateObject("List", &canvas);
  auto rect = std::make_shared<engine::RectTransform>();
  list.ReplaceTransform(rect);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  // The list fills the whole canvas, so the mouse position used below is certain to be over it.
  rect->SetSizeDelta({0.0f, 0.0f});
  list.AddComponent<engine::Image>();
  auto& recorder = list.AddComponent<WheelRecorder>();
  Frames(2);
  struct Wheel {
    Uint32 direction;
    glm::vec2 turn;
  };
  // A flipped wheel (natural scrolling) reports its turns the other way round.
  const Wheel wheels[] = {{SDL_MOUSEWHEEL_NORMAL, {0, -1}}, {SDL_MOUSEWHEEL_FLIPPED, {0, 2}}};
  for (const Wheel& wheel : wheels) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.direction = wheel.direction;
    // The normal wheel sends -1, which arrives unchanged; the flipped one sends -2, which must
    // arrive as 2. Different sizes show which turn is which.
    event.wheel.y = wheel.direction == SDL_MOUSEWHEEL_NORMAL ? -1 : -2;
    event.wheel.preciseY = float(event.wheel.y);
    event.wheel.mouseX = 100;
    event.wheel.mouseY = 40;
    SDL_PushEvent(&event);
  }
  Frames(2);
  EXPECT_EQ(recorder.turns, (std::vector<glm::vec2>{{0, -1}, {0, 2}}));
  // Two entries of (100, 320), one per turn.
  EXPECT_EQ(recorder.positions,
            (std::vector<glm::vec2>(2, glm::vec2(100.0f, float(kSize.y - 40)))));
}

TEST_F(WindowEventsTest, ClosingTheWindowRequestsQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Frames(1);
  EXPECT_TRUE(Runtime().QuitRequested());
}

TEST(WindowedAppTest, RunsRealTimeFramesUntilQuitAndF12WritesAScreenshot) {
  // Declared first and so destroyed last, after the application and the runtime that use its
  // display.
  testsupport::XvfbServer server;
  ASSERT_TRUE(server.Running()) << server.Error();
  testsupport::TempDir userData;
  engine::Runtime runtime({.headless = false, .userDataDir = userData.Path()});
  engine::RegisterUiComponents();
  engine::RegisterRenderComponents();
  engine::WindowOptions options;
  options.size = {320, 180};
  auto app = engine::WindowedApp::Open(runtime, options);
  ASSERT_TRUE(app);
  int frames = 0;
  // The callback counts frames. The key is pushed in the second and the quit requested in the
  // fifth, which leaves frames in between for the screenshot to be written; a count of exactly 5
  // shows that Run stops after the frame that asked for it.
  app->Run(0, [&] {
    if (++frames == 2) {
      SDL_Event f12{};
      f12.type = SDL_KEYDOWN;
      f12.key.keysym.sym = SDLK_F12;
      SDL_PushEvent(&f12);
    }
    if (frames == 5) runtime.RequestQuit();
  });
  EXPECT_EQ(frames, 5);
  EXPECT_TRUE(std::filesystem::exists(userData.Path() / "screenshot-1.png"));
}

}  // namespace
