/*
 * Provides the fixture that the framework tests build on, together with a helper that writes
 * template objects as JSON. A test nests `Node` calls, turns the result into a template with
 * `MakeTemplate`, runs the framework on it and reads back what was logged.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/FrameworkTypes.h"
#include "platform/scene/Template.h"
#include "tests/support/TestRuntime.h"

namespace frameworktest {

/// A fresh runtime with the framework's process-wide state cleared before and after each test.
class FrameworkTest : public testsupport::RuntimeTest {
 protected:
  FrameworkTest() {
    RegisterFrameworkTypes();
    ResetFrameworkStateForTests();
  }
  // Runs after a derived fixture's members are gone but while the runtime base still exists, so
  // the reset must not call back into a test.
  ~FrameworkTest() override { ResetFrameworkStateForTests(); }

  std::shared_ptr<const engine::Template> MakeTemplate(const nlohmann::json& json) {
    return engine::Template::FromJson(json, "Prefabs/Test", &Runtime().GetResources());
  }
  std::vector<std::string> Errors() const { return log_.Texts(engine::LogLevel::Error); }
  std::vector<std::string> Infos() const { return log_.Texts(engine::LogLevel::Info); }
};

/// An object of a template: `{"name": name, "components": [{"type": type}...], "children": ...}`.
inline nlohmann::json Node(const std::string& name, const std::vector<std::string>& types = {},
                           const std::vector<nlohmann::json>& children = {}, bool active = true) {
  // Made an array explicitly, because a default JSON value is null and an object without
  // components should still carry an empty list.
  nlohmann::json components = nlohmann::json::array();
  for (const std::string& type : types) components.push_back({{"type", type}});
  nlohmann::json node = {{"name", name}, {"active", active}, {"components", components}};
  node["children"] = nlohmann::json::array();
  for (const auto& child : children) node["children"].push_back(child);
  return node;
}

}  // namespace frameworktest
