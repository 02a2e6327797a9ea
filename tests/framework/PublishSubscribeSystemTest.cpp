/*
 * Checks the event bus, which calls the handlers subscribed under a name, and the Listen class,
 * which subscribes on behalf of a View and remembers its own subscriptions. Handlers write into a
 * journal, so order and repetition of calls are visible. The first cases use the bus directly, the
 * next a Listen without a View, and the last runs two composed Views through hiding and showing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/BaseActivity.h"
#include "framework/BaseListen.h"
#include "framework/PublishSubscribeSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "tests/framework/FrameworkTest.h"

namespace {

using Journal = std::vector<std::string>;

/// A Listen driven by the test: it subscribes whatever the test gives it.
class ScriptedListen : public BaseListen {
 public:
  void GetView() override {}
  void AddListen() override {}
};

class PublishSubscribeSystemTest : public frameworktest::FrameworkTest {
 protected:
  PublishSubscribeSystem& Bus() { return PublishSubscribeSystem::Instance(); }
  MyAction<> Note(std::string name) {
    // Each call gives a new handler, even for the same name. Handlers are compared by identity, so
    // a test keeps the returned one if it wants to remove it later.
    return [this, name] { journal_.push_back(name); };
  }

  Journal journal_;
};

TEST_F(PublishSubscribeSystemTest, InstanceLivesOnItsOwnObjectAndIsRemadeAfterDestruction) {
  PublishSubscribeSystem& first = Bus();
  EXPECT_EQ(&Bus(), &first);
  EXPECT_EQ(first.GetGameObject().Name(), "PublishSubscribeSystem");
  Scene().Destroy(first.GetGameObject());
  Frames(1);
  EXPECT_FALSE(Bus().GetGameObject().IsDestroyed());
}

TEST_F(PublishSubscribeSystemTest, HandlersRunInSubscriptionOrderPerName) {
  MyAction<> a = Note("a"), b = Note("b"), other = Note("other");
  // The receipt pairs the name with the handler, which is what `RemoveLitener` needs to undo the
  // subscription.
  ReceiptInfo receipt = Bus().Subscribe("Money", a);
  EXPECT_EQ(receipt.name_, "Money");
  EXPECT_EQ(receipt.delegate_, AnyAction(a));
  Bus().Subscribe("Money", b);
  Bus().Subscribe("Money", a);  // Twice subscribed, twice called.
  Bus().Subscribe("TotalCoins", other);
  Bus().Publish("Money");
  EXPECT_EQ(journal_, (Journal{"a", "b", "a"}));
}

TEST_F(PublishSubscribeSystemTest, RemovingTakesTheLastSubscriptionOfThatHandler) {
  MyAction<> a = Note("a"), b = Note("b");
  Bus().Subscribe("Money", a);
  Bus().Subscribe("Money", b);
  Bus().Subscribe("Money", a);
  // The list a, b, a loses its last entry and becomes a, b; removing the first would have left b,
  // a.
  Bus().RemoveLitener("Money", a);
  Bus().Publish("Money");
  EXPECT_EQ(journal_, (Journal{"a", "b"}));
  // A copy of the handler is the same handler; a handler that does the same is not.
  MyAction<> copy = b;
  // Removes nothing, since this is a new handler that merely behaves like `a`. The next line
  // removes `b` through its copy.
  Bus().RemoveLitener("Money", Note("a"));
  Bus().RemoveLitener("Money", copy);
  journal_.clear();
  Bus().Publish("Money");
  EXPECT_EQ(journal_, Journal{"a"});
}

TEST_F(PublishSubscribeSystemTest, AnEmptiedNameIsForgottenAtItsNextPublication) {
  MyAction<> a = Note("a");
  Bus().Subscribe("Resurrection", a);
  Bus().RemoveLitener("Resurrection", a);
  Bus().RemoveLitener("Resurrection", a);  // The name is still known, only empty.
  EXPECT_TRUE(Infos().empty());
  // Publishing to the empty name drops it, so the removal below meets an unknown name and logs a
  // line, which the second removal above did not.
  Bus().Publish("Resurrection");
  EXPECT_TRUE(journal_.empty());
  Bus().RemoveLitener("Resurrection", a);
  EXPECT_EQ(Infos(), Journal{"MyAction<0>不存在"});
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PublishSubscribeSystemTest, PublishingUnknownNamesIsNoError) {
  Bus().Publish("GravityInduction");
  Bus().RemoveLitener("", Note("a"));
  EXPECT_TRUE(Errors().empty());
  // The one line comes from the removal; publishing an unknown name logs nothing.
  EXPECT_EQ(Infos(), Journal{"MyAction<0>不存在"});
}

TEST_F(PublishSubscribeSystemTest, OneIntArgumentReachesTheHandler) {
  std::vector<int> received;
  Bus().Subscribe("SkinChanging", MyAction<int>([&](int id) { received.push_back(id); }));
  Bus().Publish("SkinChanging", {std::int32_t{7}});
  EXPECT_EQ(received, std::vector<int>{7});
}

TEST_F(PublishSubscribeSystemTest, SeveralArgumentsArriveInOrder) {
  std::string received;
  Bus().Subscribe("Mixed", MyAction<int, std::string, float>([&](int n, std::string s, float f) {
                    received = std::to_string(n) + s + std::to_string(f);
                  }));
  // The string is built explicitly because a literal would be stored as a `const char*`, which is
  // not the handler's argument type.
  Bus().Publish("Mixed", {2, std::string("x"), 0.5f});
  EXPECT_EQ(received, "2x0.500000");
}

TEST_F(PublishSubscribeSystemTest, ArgumentsThatDoNotMatchReachNoHandler) {
  int calls = 0;
  Bus().Subscribe("MapChanging", MyAction<int>([&](int) { ++calls; }));
  // No argument, a string, a `long` and one argument too many. Types must match exactly, so 7L is
  // not converted to `int`.
  const std::vector<std::vector<std::any>> wrong = {{}, {std::string("7")}, {7L}, {7, 8}};
  for (const auto& arguments : wrong) Bus().Publish("MapChanging", arguments);
  EXPECT_EQ(calls, 0);
  // Each mismatch is logged and not thrown, so the publisher carries on.
  EXPECT_EQ(Errors().size(), wrong.size());
  // A handler of another argument list would make every later publication fail: it is refused.
  Bus().Subscribe("MapChanging", Note("plain"));
  Bus().Publish("MapChanging", {3});
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(PublishSubscribeSystemTest, AFailingHandlerStopsTheDeliveryAndReachesThePublisher) {
  Bus().Subscribe("Money", Note("before"));
  Bus().Subscribe("Money", MyAction<>([] { throw std::runtime_error("handler failed"); }));
  Bus().Subscribe("Money", Note("after"));
  // The bus does not catch the exception, so handlers later in the list miss the event and the
  // publisher has to deal with the failure.
  EXPECT_THROW(Bus().Publish("Money"), std::runtime_error);
  EXPECT_EQ(journal_, Journal{"before"});
}

TEST_F(PublishSubscribeSystemTest, HandlersMayPublishAndSubscribeWhileTheyRun) {
  MyAction<> inner = Note("inner");
  Bus().Subscribe("TotalCoins", inner);
  Bus().Subscribe("Money", MyAction<>([this, inner] {
                    journal_.push_back("outer");
                    Bus().Publish("TotalCoins");  // Delivered at once, depth first.
                    // Joins the list only for later publications, so "late" is missing from the
                    // journal below.
                    Bus().Subscribe("Money", Note("late"));
                    Bus().RemoveLitener("TotalCoins", inner);
                  }));
  Bus().Subscribe("Money", Note("second"));
  Bus().Publish("Money");
  // The publication goes to the handlers it started with.
  EXPECT_EQ(journal_, (Journal{"outer", "inner", "second"}));
}

TEST_F(PublishSubscribeSystemTest, ListenSubscribesEachNameOnce) {
  ScriptedListen listen;
  MyAction<> money = Note("money");
  listen.AddReceiptInfoList("Money", money);
  listen.AddReceiptInfoList("Money", Note("again"));
  listen.AddReceiptInfoList("TotalCoins", MyAction<>());
  // An empty handler is refused whatever its argument types are.
  listen.AddReceiptInfoList<int>("SkinChanging", MyAction<int>(nullptr));
  EXPECT_EQ(Errors(), (Journal{"消息已经存在Money", "处理方式为空", "处理方式为空"}));
  // Refused additions leave no key behind, and the first handler for "Money" stays in place.
  EXPECT_EQ(listen.key, Journal{"Money"});
  Bus().Publish("Money");
  EXPECT_EQ(journal_, Journal{"money"});
}

TEST_F(PublishSubscribeSystemTest, ListenRemovesExactlyItsOwnNames) {
  ScriptedListen first, second;
  first.AddReceiptInfoList("Money", Note("first money"));
  std::vector<int> skins;
  first.AddReceiptInfoList<int>("SkinChanging",
                                MyAction<int>([&](int id) { skins.push_back(id); }));
  // Shares the name "Money" with `first`, so removal by name alone would also silence this one.
  second.AddReceiptInfoList("Money", Note("second money"));

  first.RemoveListen();
  EXPECT_TRUE(first.key.empty());
  EXPECT_TRUE(first.ReceiptInfoDict.empty());
  Bus().Publish("Money");
  Bus().Publish("SkinChanging", {4});
  EXPECT_EQ(journal_, Journal{"second money"});
  EXPECT_TRUE(skins.empty());
  EXPECT_TRUE(Errors().empty());

  first.RemoveListen();  // Nothing left: nothing to do, nothing logged.
  // Removing a single name that is not held is reported as an error, whereas clearing an empty
  // Listen is silent.
  first.RemoveReceiptInfoList("Money");
  EXPECT_EQ(Errors(), Journal{"正在删除列表事件无事件: Money"});
  EXPECT_TRUE(Infos().empty());
}

// Two Views listening to one name, as the menu and a page do.
class PurseEntity : public engine::Behaviour {};

class PurseView : public BaseActivity {};

class PurseListen : public BaseListen {
 public:
  // Static because the registry creates the Listens, so the test has no instance to hand its
  // journal to.
  static inline Journal* journal = nullptr;
  void GetView() override {}
  void AddListen() override { AddReceiptInfoList("Money", money_); }

 private:
  MyAction<> money_ = [this] { journal->push_back(view->G->Name()); };
};

TEST_F(PublishSubscribeSystemTest, AReenabledViewHearsAfterTheOthers) {
  engine::ComponentRegistry::Register<PurseEntity>("PurseEntity");
  ViewRegistry::RegisterView<PurseView>("PurseView", "BaseActivity");
  ViewRegistry::RegisterListen<PurseListen>("PurseListen");
  PurseListen::journal = &journal_;
  auto purse = [this](const std::string& name) {
    return MakeTemplate(frameworktest::Node(name, {"PurseEntity"}));
  };
  engine::GameObject* first = BaseActivity::_Instantiate(purse("First"), nullptr);
  BaseActivity::_Instantiate(purse("Second"), nullptr);
  Bus().Publish("Money");
  EXPECT_EQ(journal_, (Journal{"First(Clone)", "Second(Clone)"}));

  BaseActivity::_SetActive(false, first);
  journal_.clear();
  Bus().Publish("Money");
  EXPECT_EQ(journal_, Journal{"Second(Clone)"});  // Hidden Views hear nothing.

  // Showing the View subscribes it anew at the end of the list, so the order becomes Second,
  // First.
  BaseActivity::_SetActive(true, first);
  journal_.clear();
  Bus().Publish("Money");
  EXPECT_EQ(journal_, (Journal{"Second(Clone)", "First(Clone)"}));
  // Hiding had removed the subscription; otherwise subscribing again would have logged that the
  // name already exists.
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
