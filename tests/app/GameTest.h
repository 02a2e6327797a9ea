#pragma once

#include <string>
#include <vector>

#include "framework/BaseActivity.h"
#include "framework/ui/BaseActivityUI.h"
#include "platform/scene/Component.h"
#include "tests/support/TestRuntime.h"

namespace apptest {

/// Every hook a recording View heard, as "<View>.<hook>", in order; shared by all of them.
std::vector<std::string>& Hooks();

/// A page View that writes its hooks to Hooks().
class RecordingPage : public BaseActivityUI {
 protected:
  void OnCreated() override { Record("OnCreated"); }
  void OnEnabled() override { Record("OnEnabled"); }
  void OnStarted() override { Record("OnStarted"); }
  void OnDisabled() override { Record("OnDisabled"); }
  void OnDestroyed() override { Record("OnDestroyed"); }

 private:
  void Record(const char* hook) { Hooks().push_back(View + "." + hook); }
};

// Three pages of the tests, on the "Prefabs/UI/<name>" templates the fixture writes.
class PageAView : public RecordingPage {};
class PageBView : public RecordingPage {};
class PageCView : public RecordingPage {};
class PageAEntity : public engine::Behaviour {};
class PageBEntity : public engine::Behaviour {};
class PageCEntity : public engine::Behaviour {};

/// A fresh headless runtime with every game type registered, the test pages, and none of the
/// game's process-wide state left from an earlier case. Network time asks a closed loopback port.
class GameTest : public testsupport::RuntimeTest {
 protected:
  GameTest();
  ~GameTest() override;

  /// Writes the four configuration tables, small but complete, encrypted as the build makes them.
  void WriteTables();
  /// Copies a template of the game's content ("Prefabs/System/UI") into the scratch content.
  void CopyGameTemplate(const std::string& path);
  /// A page template "Prefabs/UI/<name>" filling its layer, with the Entity "<name>Entity".
  void WritePageTemplate(const std::string& name);
  /// The game's UI root template without the menu's display scene, as a level carries it: the
  /// page manager's own objects only. The display scene's animations restart scheduler loops
  /// every few seconds, which would shift the frame counts of tests about other pages.
  void WriteUiRootWithoutDisplayScene();
  /// The UI root with its four layer containers (WriteUiRootWithoutDisplayScene), under a fresh
  /// object.
  engine::GameObject& MakeUiRoot();

  /// Error lines of the game, less the network time's: its exchange with the silent loopback
  /// server fails on a worker thread whenever that thread gets round to it.
  std::vector<std::string> Errors() const;

 private:
  static void ResetGameState();
};

}  // namespace apptest
