/*
 * Checks the widgets that carry the facade's two ready flags into the scene: one switches an
 * object on and off, one sets whether a button can be pressed, and one writes the flags as text.
 * Each test changes the flags through Set, which also runs the frame in which the widgets pick
 * them up, and then reads the scene. The last test loads widgets from a template and checks the
 * fields it filled.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "services/ads/AdReadyWidgets.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/TuoZhan.h"
#include "tests/support/TestRuntime.h"

namespace {

/// The four states of the two ready flags.
struct Flags {
  const char* name;
  bool interstitial;
  bool video;
};
// The order matters: the text test picks entries 1 and 2 by index because exactly one flag is set
// in each, so swapped texts would show.
constexpr Flags kFlagStates[] = {{"none ready", false, false},
                                 {"interstitial ready", true, false},
                                 {"video ready", false, true},
                                 {"both ready", true, true}};

/// A facade with no client: the tests set its ready flags as the client's events would.
class AdReadyWidgetsTest : public testsupport::RuntimeTest {
 protected:
  AdReadyWidgetsTest() {
    engine::RegisterUiComponents();
    RegisterAdsTypes();
    RegisterAdReadyWidgets();
  }

  // The widgets do not react to the assignment itself but in the frame that follows, so a check is
  // valid only after this returns.
  void Set(const Flags& flags) {
    facade_.interstitial_bool = flags.interstitial;
    facade_.rewardBasedVideo_bool = flags.video;
    Frames(1);
  }

  TuoZhan& facade_ = TuoZhan::Instance();
};

TEST_F(AdReadyWidgetsTest, AdsShowsItsObjectExactlyWhileAVideoIsReady) {
  engine::GameObject& offer = Scene().CreateObject("VideoOffer");
  // The widget sits on an object of its own, so switching the offer off does not switch off the
  // widget that must turn it on again.
  Scene().CreateObject("Widget").AddComponent<Ads>().g = engine::HandleOf(offer);
  for (const Flags& flags : kFlagStates) {
    SCOPED_TRACE(flags.name);
    Set(flags);
    EXPECT_EQ(offer.ActiveSelf(), flags.video);
  }
}

TEST_F(AdReadyWidgetsTest, AnNiuShiJianFollowsTheFlagsOfItsMode) {
  struct Mode {
    int i;
    // A plain function pointer is enough, since none of the lambdas below captures anything.
    bool (*expected)(const Flags&);
  };
  const Mode modes[] = {
      {0, [](const Flags& f) { return f.interstitial; }},
      {1, [](const Flags& f) { return f.video; }},
      {2, [](const Flags& f) { return f.interstitial || f.video; }},
      // Any other mode leaves the button as the screen set it.
      {3, [](const Flags&) { return false; }},
      {-1, [](const Flags&) { return false; }},
  };
  for (const Mode& mode : modes) {
    engine::GameObject& object = Scene().CreateObject("Button");
    object.AddComponent<engine::RectTransform>();
    auto& button = object.AddComponent<engine::Button>();
    // Starting from false means that modes 0 to 2 have to enable the button themselves, while
    // modes 3 and -1 must still read false in all four states.
    button.SetInteractable(false);
    auto& widget = object.AddComponent<AnNiuShiJian>();
    widget.tuoZhan = engine::HandleOf(facade_);
    widget.i = mode.i;
    // Over the four states, mode 0 expects false, true, false, true; mode 1 false, false, true,
    // true; and mode 2 false, true, true, true. Mode 0 therefore also proves that a button is
    // disabled again when its flag falls.
    for (const Flags& flags : kFlagStates) {
      SCOPED_TRACE(std::string("mode ") + std::to_string(mode.i) + ", " + flags.name);
      Set(flags);
      EXPECT_EQ(button.Interactable(), mode.expected(flags));
    }
    // Removes the button before the next mode, so that a single widget of this kind is at work at
    // a time.
    Scene().Destroy(object);
  }
}

TEST_F(AdReadyWidgetsTest, XianShiWritesBothFlagsIntoItsTexts) {
  engine::GameObject& panel = Scene().CreateObject("Panel");
  // The widget is given the facade but neither of the texts. It finds them under its own panel,
  // where both exist before it is added, and the first one takes the interstitial line.
  engine::Text& first = Scene().CreateObject("Text", &panel).AddComponent<engine::Text>();
  engine::Text& second = Scene().CreateObject("Text (1)", &panel).AddComponent<engine::Text>();
  panel.AddComponent<XianShi>().tuoZhan = engine::HandleOf(facade_);
  Set(kFlagStates[1]);
  EXPECT_EQ(first.GetText(), "interstitial_bool = True");
  EXPECT_EQ(second.GetText(), "rewardBasedVideo_bool = False");
  Set(kFlagStates[2]);
  EXPECT_EQ(first.GetText(), "interstitial_bool = False");
  EXPECT_EQ(second.GetText(), "rewardBasedVideo_bool = True");
}

TEST_F(AdReadyWidgetsTest, TemplatesFillTheWidgetsFields) {
  WriteResource("Prefabs/Test/Offer.prefab.json", R"({
    "name": "Offer",
    "components": [ { "type": "Ads", "g": "#Video" },
                    { "type": "AnNiuShiJian", "i": 2 } ],
    "children": [ { "name": "Video" } ]
  })");
  auto offer = Runtime().GetResources().LoadTemplate("Prefabs/Test/Offer");
  ASSERT_NE(offer, nullptr);
  engine::GameObject& copy = Scene().Instantiate(*offer);
  // "#Video" must resolve to the child of this copy, although the JSON lists the components ahead
  // of the children.
  EXPECT_EQ(copy.GetComponent<Ads>()->g.Get(), copy.FindChild("Video"));
  EXPECT_EQ(copy.GetComponent<AnNiuShiJian>()->i, 2);
}

}  // namespace
