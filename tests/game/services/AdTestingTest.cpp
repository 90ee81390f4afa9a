// The developer's ad testing panel over the house network with scripted
// fill: each button's text, what it asks of the network, and the outcome
// that replaces the text when it comes.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/AdTestingScene.h"
#include "game/services/ads/AdTesting.h"
#include "tests/game/services/AdsWorld.h"

namespace {

using Kind = MSDK::Ads::HouseAdNetwork::Kind;
using Fill = MSDK::Ads::HouseAdNetwork::Fill;

// The base AdsWorld is built first, so the engine, the facade and the network exist before the
// panel's scene is built on that engine.
struct PanelWorld : AdsWorld {
  MSDK::Example::AdTesting* panel = nullptr;

  PanelWorld() {
    BuildAdTestingScene(engine);
    panel = engine.findObjectOfType<MSDK::Example::AdTesting>();
  }
  // Finds the button by its path below the panel and invokes its click handler directly, so
  // neither layout nor focus matters. A missing button fails the test, but the assertion leaves
  // only this helper and the test body runs on.
  void press(const std::string& button) {
    eng::GameObject* b = panel->gameObject().find("Panel/" + button);
    ASSERT_NE(b, nullptr) << button;
    b->getComponent<eng::Button>()->onClick.invoke();
  }
  // A missing label gives a readable mismatch rather than a null access.
  std::string text() const { return panel->text ? panel->text->text : "(no label)"; }
};

TEST(AdTesting, TheBannerButtonsSayWhatTheyDoAndShowOrHideIt) {
  PanelWorld w;
  w.started();
  w.seconds(0.6f);
  w.press("ShowBanner");
  EXPECT_EQ(w.text(), "Show Banner");
  // The text changes within the click, while the banner itself has to load first and shows only
  // after the half second of latency.
  w.seconds(0.6f);
  EXPECT_TRUE(w.network->BannerVisible());
  w.press("HideBanner");
  EXPECT_EQ(w.text(), "Hide Banner");
  EXPECT_FALSE(w.network->BannerVisible());
}

TEST(AdTesting, AnInterstitialSaysBeginThenSuccessWhenClosed) {
  PanelWorld w;
  w.started();
  w.seconds(0.6f);
  ASSERT_TRUE(w.ads->IsInterstitialAdReady());
  w.press("ShowInter");
  EXPECT_EQ(w.text(), "Begin Inter");
  ASSERT_EQ(w.network->Showing(), Kind::Interstitial);
  // Close is ignored until the close button shows, so the wait runs just past that delay.
  w.seconds(MSDK::Ads::HouseAdNetwork::kInterstitialCloseDelay + 0.1f);
  w.network->Close();
  w.seconds(0.1f);
  EXPECT_EQ(w.text(), "Success Inter");
}

TEST(AdTesting, WithoutAnInterstitialTheTextStaysAtBegin) {
  PanelWorld w;
  w.network->Script(Kind::Interstitial, {Fill::NoFill});
  w.started();
  w.seconds(0.6f);
  w.press("ShowInter");
  w.seconds(1);
  EXPECT_EQ(w.text(), "Begin Inter");
  // The button leaves its text alone here because neither outcome action runs when no interstitial
  // is loaded.
  EXPECT_FALSE(w.network->Showing());
}

struct RewardCase {
  const char* name;
  bool watched;
  const char* outcome;
};

// GoogleTest finds this overload by its name and prints the case's name instead of the struct's
// raw bytes.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class AdTestingReward : public ::testing::TestWithParam<RewardCase> {};

TEST_P(AdTestingReward, SaysBeginThenTheOutcome) {
  PanelWorld w;
  w.started();
  w.seconds(0.6f);
  ASSERT_TRUE(w.ads->IsRewardedAdReady());
  w.press("ShowReward");
  EXPECT_EQ(w.text(), "Begin Reward");
  ASSERT_EQ(w.network->Showing(), Kind::Rewarded);
  // A watched video runs 0.1 s past its full length, and a skipped one is closed after 2 s, before
  // the reward is earned.
  w.seconds(GetParam().watched ? MSDK::Ads::HouseAdNetwork::kRewardedLength + 0.1f : 2.f);
  w.network->Close();
  w.seconds(0.1f);
  EXPECT_EQ(w.text(), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Table, AdTestingReward,
                         ::testing::Values(RewardCase{"Watched", true, "Success Reward"},
                                           RewardCase{"Skipped", false, "Failed Reward"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
