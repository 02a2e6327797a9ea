/*
 * Checks how JSON templates are loaded and copied into a scene: nesting with overrides, references
 * between objects, folders, transforms and faulty input. Tests write resources, load them by path
 * without the ".prefab.json" ending, instantiate the result and look at the objects. A fault
 * inside a component costs only that piece, while a broken file yields no template. The fixture's
 * log tells the cases apart, so tests count its errors as well as checking the copy.
 */
#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// Offers one field for each kind of value to be converted: text, reference, colour, rotation and
// whole number. The defaults matter, since a field whose value is refused is expected to keep
// them.
class Tagged : public engine::Behaviour {
 public:
  std::string label;
  engine::Handle<GameObject> link;
  glm::vec4 colour{0.0f};
  // The constructor takes w first, so this is the identity rotation.
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  int count = 0;
};

// Transform subtypes, as RectTransform is one.
class Panel : public engine::Transform {
 public:
  float width = 0.0f;
};
// A second transform subtype, needed to have a template ask for two different ones on the same
// object.
class Dial : public engine::Transform {};

class TemplateTest : public testsupport::RuntimeTest {
 protected:
  TemplateTest() {
    engine::ComponentRegistry::Register<Tagged>("Tagged")
        .Field("label", &Tagged::label)
        .Field("link", &Tagged::link)
        .Field("colour", &Tagged::colour)
        .Field("turn", &Tagged::turn)
        .Field("count", &Tagged::count);
    engine::ComponentRegistry::Register<Panel>("Panel").Field("width", &Panel::width);
    engine::ComponentRegistry::Register<Dial>("Dial");
  }
  std::shared_ptr<const engine::Template> Load(const std::string& path) {
    return Runtime().GetResources().LoadTemplate(path);
  }
};

TEST_F(TemplateTest, NestedTemplateTakesItsNameAndOverrides) {
  WriteResource("Prefabs/Shared/Badge.prefab.json", R"({
    "name": "Badge", "components": [ { "type": "Tagged", "label": "plain", "colour": "#ff000080" } ],
    "children": [ { "name": "Icon", "components": [ { "type": "Tagged", "label": "icon" } ] } ] })");
  // In "set", a bare key such as "Tagged" or "tag" concerns the root of the nested template, and a
  // key with a path and colon, such as "Icon:active", concerns an object below it.
  WriteResource("Prefabs/Card.prefab.json", R"({
    "name": "Card", "children": [
      { "template": "Prefabs/Shared/Badge", "name": "Gold",
        "set": { "Tagged": { "label": "gold" }, "Icon:Tagged": { "label": "star" },
                 "Icon:active": false, "tag": "Prize" } },
      { "template": "Prefabs/Shared/Badge" } ] })");
  auto card = Load("Prefabs/Card");
  ASSERT_TRUE(card);
  GameObject& copy = card->Instantiate(Scene(), nullptr);
  GameObject* gold = copy.FindChild("Gold");
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->Tag(), "Prize");
  EXPECT_EQ(gold->GetComponent<Tagged>()->label, "gold");
  // The override gives only a label, so the colour still comes from the nested template; its last
  // two digits, hex 80, are 128 of 255.
  EXPECT_EQ(gold->GetComponent<Tagged>()->colour, glm::vec4(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
  EXPECT_EQ(gold->FindChild("Icon")->GetComponent<Tagged>()->label, "star");
  EXPECT_FALSE(gold->FindChild("Icon")->ActiveSelf());
  // The second placement gives no name and keeps "Badge". Its plain label and active icon show
  // that the overrides for "Gold" did not alter the shared template.
  GameObject* plain = copy.FindChild("Badge");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->GetComponent<Tagged>()->label, "plain");
  EXPECT_TRUE(plain->FindChild("Icon")->ActiveSelf());
}

TEST_F(TemplateTest, NestedTemplateReferencesNameObjectsOfTheirOwnTemplate) {
  // The piece points at its own child; placed twice, each copy must keep its own target.
  WriteResource("Prefabs/Shared/Piece.prefab.json", R"({
    "name": "Piece", "components": [ { "type": "Tagged", "link": "#Knob" } ],
    "children": [ { "name": "Knob" } ] })");
  // "#Left/Knob" starts from the board's root, while "#Knob" in the piece starts from the root of
  // each placed piece.
  WriteResource("Prefabs/Board.prefab.json", R"({
    "name": "Board", "components": [ { "type": "Tagged", "link": "#Left/Knob" } ],
    "children": [ { "template": "Prefabs/Shared/Piece", "name": "Left" },
                  { "template": "Prefabs/Shared/Piece", "name": "Right" } ] })");
  auto board = Load("Prefabs/Board");
  ASSERT_TRUE(board);
  GameObject& copy = board->Instantiate(Scene(), nullptr);
  GameObject* left = copy.FindChild("Left");
  GameObject* right = copy.FindChild("Right");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(copy.GetComponent<Tagged>()->link.Get(), left->FindChild("Knob"));
  EXPECT_EQ(left->GetComponent<Tagged>()->link.Get(), left->FindChild("Knob"));
  EXPECT_EQ(right->GetComponent<Tagged>()->link.Get(), right->FindChild("Knob"));
  EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());
}

TEST_F(TemplateTest, FolderLoadsInFileNameOrder) {
  // Written out of order, so that the order of creation cannot pass for sorting.
  for (const char* name : {"b", "a", "c10", "c2"})
    WriteResource(std::string("Prefabs/Level/") + name + ".prefab.json",
                  std::string(R"({"name": "T)") + name + "\"}");
  // Files without the template ending must be passed over silently.
  WriteResource("Prefabs/Level/notes.txt", "not a template");
  std::vector<std::string> names;
  for (const auto& loaded : Runtime().GetResources().LoadTemplates("Prefabs/Level"))
    names.push_back(loaded->Name());
  // Names are compared as text, not as numbers: "c10" comes before "c2" because '1' sorts before
  // '2'.
  EXPECT_EQ(names, (std::vector<std::string>{"Ta", "Tb", "Tc10", "Tc2"}));
  EXPECT_TRUE(Runtime().GetResources().LoadTemplates("Prefabs/Missing").empty());
}

TEST_F(TemplateTest, BadInputIsReportedAndTheRestLoads) {
  // `loads` tells whether a template comes back despite the error. `keptLabel` is the label
  // expected on the copy: "kept" shows that good values beside the bad one survive, and the empty
  // default fits cases that set no valid label.
  struct Case {
    const char* name;
    const char* json;
    const char* expectedError;
    bool loads;
    const char* keptLabel = "";
  };
  // The cases store a pointer into this string, so it has to outlive them.
  const std::string deepValue = R"({"name": "X", "components": [{"type": "Tagged", "label": )" +
                                std::string(5000, '[') + std::string(5000, ']') + "}]}";
  const Case cases[] = {
      {"not JSON", "{\n  \"name\": \"X\",\n  oops\n}", "invalid JSON at line 3, column 3", false},
      {"unknown type",
       R"({"name": "X", "components": [{"type": "NoSuchThing"}, {"type": "Tagged", "label": "kept"}]})",
       "unknown component type \"NoSuchThing\"", true, "kept"},
      {"dangling reference",
       R"({"name": "X", "components": [{"type": "Tagged", "label": "kept", "link": "#Nope/Deeper"}]})",
       "reference \"#Nope/Deeper\" names no object", true, "kept"},
      {"wrong value type", R"({"name": "X", "components": [{"type": "Tagged", "label": 5}]})",
       "expected a string", true},
      {"wrong node type", R"({"name": "X", "active": "yes"})", "type must be boolean", false},
      {"unknown field", R"({"name": "X", "components": [{"type": "Tagged", "lable": "x"}]})",
       "has no field \"lable\"", true},
      {"number beyond double",
       R"({"name": "X", "components": [{"type": "Tagged", "count": 1e309}]})", "number overflow",
       false},
      {"rotation with a text",
       R"({"name": "X", "components": [{"type": "Tagged", "label": "kept", "turn": [0, "x", 0]}]})",
       "expected three Euler angles or a quaternion, found an array", true, "kept"},
      {"whole number out of range",
       R"({"name": "X", "components": [{"type": "Tagged", "label": "kept", "count": 1e300}]})",
       "expected a number in range, found 1e+300", true, "kept"},
      {"float out of range",
       R"({"name": "X", "components": [{"type": "Tagged", "colour": [1, 1, 1e39, 1]}]})",
       "expected 4 numbers", true},
      {"deep value", deepValue.c_str(), "nested deeper than", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Exactly one error is expected per case, so those of the previous case must go.
    log_.Clear();
    // The case's name becomes part of the path, which lets the last check see that the error says
    // which template is at fault.
    std::string path = std::string("Prefabs/Bad/") + c.name;
    WriteResource(path + ".prefab.json", c.json);
    auto loaded = Load(path);
    ASSERT_EQ(bool(loaded), c.loads);
    if (loaded) {
      GameObject& copy = loaded->Instantiate(Scene(), nullptr);
      auto* tagged = copy.GetComponent<Tagged>();
      ASSERT_TRUE(tagged);
      // Holds in two ways: most cases set no link, and the dangling one must leave it null, not
      // half bound.
      EXPECT_FALSE(tagged->link);
      EXPECT_EQ(tagged->label, c.keptLabel);
    }
    auto errors = log_.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.expectedError), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.name), std::string::npos) << "names the template: " << errors[0];
  }
}

TEST_F(TemplateTest, MissingTemplateIsNullWithoutError) {
  // A missing file is an ordinary answer here, unlike a file that cannot be read as a template.
  EXPECT_FALSE(Load("Prefabs/Nothing"));
  EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());
}

TEST_F(TemplateTest, CopiesAreIndependentAndInactiveRootStaysInactive) {
  WriteResource(
      "Prefabs/Off.prefab.json",
      R"({"name": "Off", "active": false, "components": [{"type": "Tagged", "label": "a"}]})");
  auto source = Load("Prefabs/Off");
  GameObject& first = source->Instantiate(Scene(), nullptr);
  // Both copies come from the same loaded template, the second placed under the first.
  GameObject& second = source->Instantiate(Scene(), &first);
  first.GetComponent<Tagged>()->label = "changed";
  EXPECT_EQ(second.GetComponent<Tagged>()->label, "a");
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_EQ(second.Parent(), &first);
  EXPECT_NE(first.InstanceId(), second.InstanceId());
}

TEST_F(TemplateTest, TransformEntriesFillTheObjectsOneTransform) {
  // A subtype entry after a Transform entry replaces the plain transform: the fields read before
  // must land on the replacement, and a second entry of the subtype fills that same one.
  WriteResource("Prefabs/Card.prefab.json", R"({"name": "Card", "components": [
    {"type": "Transform", "localPosition": [1, 2, 3]}, {"type": "Panel", "width": 5},
    {"type": "Panel", "width": 7}, {"type": "Transform", "localScale": [2, 2, 2]},
    {"type": "Dial"}]})");
  auto card = Load("Prefabs/Card");
  ASSERT_TRUE(card);
  GameObject& copy = card->Instantiate(Scene(), nullptr);
  // The cast succeeds only if the object's own transform is the Panel, not a plain Transform with
  // a Panel beside it.
  auto* panel = dynamic_cast<Panel*>(&copy.GetTransform());
  ASSERT_TRUE(panel);
  // Entries apply in order, so the later 7 replaces 5.
  EXPECT_EQ(panel->width, 7.0f);
  EXPECT_EQ(panel->LocalPosition(), glm::vec3(1, 2, 3));
  // The plain Transform entry after the Panel ones fills the existing panel and does not turn it
  // back.
  EXPECT_EQ(panel->LocalScale(), glm::vec3(2, 2, 2));
  auto errors = log_.Texts(LogLevel::Error);
  // Only Dial is refused, because the object already has a different subtype.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("second transform type"), std::string::npos) << errors[0];
}

TEST_F(TemplateTest, ChildrenNestedTooDeepAreLeftOutAndTheRestLoads) {
  // Builds 100 objects inside one another with an empty one at the centre, well past the limit.
  std::string json;
  for (int i = 0; i < 100; ++i) json += R"({"name": "N", "children": [)";
  json += "{}";
  for (int i = 0; i < 100; ++i) json += "]}";
  WriteResource("Prefabs/Deep.prefab.json", json);
  auto deep = Load("Prefabs/Deep");
  ASSERT_TRUE(deep);
  GameObject& copy = deep->Instantiate(Scene(), nullptr);
  int depth = 0;
  // The root is not counted, so 64 means that many levels below it.
  for (GameObject* object = &copy; object->FindChild("N"); object = object->FindChild("N")) ++depth;
  EXPECT_EQ(depth, 64);
  auto errors = log_.Texts(LogLevel::Error);
  // Each level has a single child, so cutting the chain once drops everything beneath and is
  // reported once.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("nested deeper than 64"), std::string::npos) << errors[0];
}

}  // namespace
