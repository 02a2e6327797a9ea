#pragma once

#include <functional>
#include <string>
#include <vector>

/// What GameController starts, registered by the app: the framework sits below the services,
/// records and pages it starts, so they reach it as steps rather than as includes.
class StartupSteps {
 public:
  /// One call of the start-up sequence; false stops the sequence there (the game cannot run
  /// without what it failed to start).
  using Step = std::function<bool()>;

  /// Appends `step` to the sequence; steps run in the order they were added.
  static void Add(Step step);
  /// The page shown on the BaseRoot layer once the roots exist, by View name.
  static void SetFirstPage(std::string viewName);
  /// What writes the save data when the application goes to the background.
  static void SetSave(std::function<void()> save);

  /// Runs the sequence; false as soon as a step fails.
  [[nodiscard]] static bool Run();
  static const std::string& FirstPage();
  static void Save();

  /// Forgets every registration; for test fixtures only.
  static void ResetForTests();
};
