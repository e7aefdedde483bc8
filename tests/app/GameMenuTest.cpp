// The game's menu: it pauses the game screen, keeps the player's settings apart from progress,
// and leads back to the title with the progress kept.
#include "ShellFixture.h"
#include "ServiceFakes.h"
#include "app/StoreNotice.h"
#include "game/GameMenu.h"
#include "engine/TextObject.h"
#include "game/GameScreen.h"

using tob::game::Gamevar;
using tob::game::GameScreen;

namespace {

class GameMenuTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    auto data = settingsDisk;
    tob::game::Services::get().openSettings = [data] { return std::make_unique<tobtest::SharedMemoryStore>(data); };
    tob::game::Services::get().ads = ads;
  }
  void TearDown() override {
    auto keep = tob::game::Services::defaults();
    tob::game::Services::get().openSettings = keep.openSettings;
    tob::game::Services::get().ads = keep.ads;
    ShellFixture::TearDown();
  }

  // A new game, playing on the game page.
  GameScreen& play() {
    launch();
    toTitle();
    tapChild(*root().child("Playgame1"));
    root().gotoAndStop("gamepage");
    rt->advance(100);
    auto* screen = dynamic_cast<GameScreen*>(root().gameMc());
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  tob::DisplayObject* menu() { return root().child(tob::game::GameMenu::kName); }
  tob::DisplayObject& row(const char* name) { return *menu()->child(name); }

  std::shared_ptr<tob::MemoryStore> settingsDisk = std::make_shared<tob::MemoryStore>();
  std::shared_ptr<tobtest::FakeAdService> ads = std::make_shared<tobtest::FakeAdService>();
};

TEST_F(GameMenuTest, TheMenuButtonPausesThePlayClockAndTheGameUntilResumed) {
  GameScreen& screen = play();
  rt->advance(3000);
  ASSERT_EQ(Gamevar::timeCount, 3);
  tapChild(*screen.child("menubtn"));
  ASSERT_NE(menu(), nullptr);
  EXPECT_TRUE(screen.paused());
  rt->advance(60000);
  EXPECT_EQ(Gamevar::timeCount, 3);
  // Nothing of the game wakes it; only the save notice looks at the store once a second.
  int wakes = 0;
  for (auto end = rt->now() + 10000; rt->nextDue() && *rt->nextDue() < end; ++wakes)
    rt->advance(std::max<std::int64_t>(1, *rt->nextDue() - rt->now()));
  EXPECT_LE(wakes, 10000 / tob::game::StoreNotice::kCheckMs + 1);
  EXPECT_EQ(Gamevar::timeCount, 3);
  // A tap where the map button lies reaches only the menu's dim.
  tob::Point map{40, 440};
  rt->pointer().move(map);
  rt->pointer().press(map);
  rt->pointer().release(map);
  EXPECT_EQ(screen.currentLabel(), "pg1");
  tapChild(row("resumebtn"));
  EXPECT_EQ(menu(), nullptr);
  EXPECT_FALSE(screen.paused());
  rt->advance(1000);
  EXPECT_EQ(Gamevar::timeCount, 4);
}

TEST_F(GameMenuTest, TheBackKeyOpensAndClosesTheMenuOnlyOnTheGamePage) {
  launch();
  toTitle();
  EXPECT_FALSE(rt->keys().press(tob::Key::Back)) << "no menu on the title: the host may use the key";
  GameScreen& screen = play();
  EXPECT_TRUE(rt->keys().press(tob::Key::Back));
  EXPECT_TRUE(screen.paused());
  EXPECT_TRUE(rt->keys().press(tob::Key::Back));
  EXPECT_FALSE(screen.paused());
  root().away();
  EXPECT_TRUE(screen.paused()) << "a game left behind waits on its menu";
}

TEST_F(GameMenuTest, TheSoundSwitchIsASettingThatSurvivesANewGameAndALaunch) {
  play();
  rt->keys().press(tob::Key::Back);
  tapChild(row("soundbtn"));
  EXPECT_FALSE(Gamevar::effctsound);
  EXPECT_EQ(std::get<bool>(*settingsDisk->read("effctsound")), false);
  EXPECT_TRUE(disk->read("saved").has_value());
  EXPECT_FALSE(disk->read("effctsound").has_value()) << "settings never go into the progress store";
  Gamevar::effctsound = true;  // a new process starts with the registry's default
  play();                      // a new launch, and a new game that clears the progress
  EXPECT_FALSE(Gamevar::effctsound);
  rt->keys().press(tob::Key::Back);
  tapChild(row("soundbtn"));
  EXPECT_TRUE(Gamevar::effctsound);
}

TEST_F(GameMenuTest, TheFullScreenScheduleWaitsWhileTheGameIsPaused) {
  play();  // the game page opened 100 ms ago
  rt->keys().press(tob::Key::Back);
  rt->advance(300000);
  EXPECT_TRUE(ads->loads.empty());
  rt->keys().press(tob::Key::Back);
  rt->advance(4899);
  EXPECT_TRUE(ads->loads.empty());
  rt->advance(1);
  EXPECT_EQ(ads->loads.size(), 1u);
}

// Where there is a screen to fill the menu offers it and stays open; elsewhere the row is not
// there and the others close up around the gap.
TEST_F(GameMenuTest, TheFullScreenRowShowsWhereThereIsAScreenToFill) {
  auto& toggle = tob::game::Services::get().toggleFullscreen;
  toggle = nullptr;
  play();
  rt->keys().press(tob::Key::Back);
  EXPECT_FALSE(row("fullbtn").visible);
  const double titleWithout = row("titlebtn").y, resumeWithout = row("resumebtn").y;
  rt->keys().press(tob::Key::Back);

  int toggles = 0;
  toggle = [&toggles] { ++toggles; };
  rt->keys().press(tob::Key::Back);
  ASSERT_TRUE(row("fullbtn").visible);
  tapChild(row("fullbtn"));
  EXPECT_EQ(toggles, 1);
  EXPECT_NE(menu(), nullptr) << "the menu stays open over the changed picture";
  EXPECT_GT(row("titlebtn").y, titleWithout);
  EXPECT_LT(row("resumebtn").y, resumeWithout);
  EXPECT_LT(row("shapebtn").y, row("fullbtn").y);
  EXPECT_LT(row("fullbtn").y, row("titlebtn").y);
  toggle = nullptr;
}

TEST_F(GameMenuTest, TheTitleButtonKeepsTheProgressForContinue) {
  play();
  tob::game::AppRoot::record(root(), "t5", true);
  rt->keys().press(tob::Key::Back);
  tapChild(row("titlebtn"));
  EXPECT_EQ(root().currentLabel(), "start");
  EXPECT_EQ(menu(), nullptr);
  ASSERT_TRUE(root().child("continuebtn")->visible);
  tapChild(*root().child("continuebtn"));
  EXPECT_EQ(root().currentLabel(), "inst");
  EXPECT_TRUE(Gamevar::t(5));
  root().gotoAndStop("gamepage");
  rt->advance(100);
  EXPECT_NE(root().gameMc(), nullptr);
  EXPECT_EQ(ads->banners, 2);
  rt->advance(6000);
  EXPECT_EQ(ads->loads.size(), 1u) << "the schedule started on the first visit goes on; it does not start twice";
}

TEST_F(GameMenuTest, TheWheelScrollsTheBagOneSlotANotch) {
  GameScreen& screen = play();
  for (int n = 1; n <= 8; ++n) {
    screen.clickFunction(n);
    rt->advance(1500);
  }
  auto& bag = screen.inventory();
  auto firstY = [&] { return bag.box(bag.boxArray().front())->y; };
  double top = firstY();
  rt->pointer().move({350, 240});
  // The bag shows its last items: two notches away from the player bring two earlier slots back.
  rt->pointer().wheel(2);
  rt->advance(1000);
  double slot = (firstY() - top) / 2;
  EXPECT_GT(slot, 20);
  rt->pointer().wheel(-1);  // one towards the player: one slot of later items
  rt->advance(1000);
  EXPECT_NEAR(firstY(), top + slot, 1e-6);
  rt->keys().press(tob::Key::Back);  // over the menu the wheel does nothing
  rt->pointer().wheel(-1);
  rt->advance(1000);
  EXPECT_NEAR(firstY(), top + slot, 1e-6);
}

TEST_F(GameMenuTest, ATapSkipsTheIntroFromTheSecondLaunchOn) {
  launch();
  rt->advance(1000);
  tapChild(rt->stage());
  EXPECT_EQ(root().currentFrame(), 2) << "the first launch shows the intro whole";
  toTitle();
  launch();
  rt->advance(1000);
  tapChild(rt->stage());
  EXPECT_EQ(root().currentLabel(), "start");
}

}  // namespace

// The hint card speaks the player's language: a language chosen in the menu while the card is
// open re-words it at once, its place filled in the new language, and so do the steps lit later
// and the next card.
TEST_F(GameMenuTest, TheHintCardFollowsTheLanguageChosenWhileItIsOpen) {
  GameScreen& screen = play();
  tapChild(*screen.child("hintbtn"));
  auto* card = screen.child("hintcard");
  ASSERT_TRUE(card && card->visible);
  auto words = [&](const char* name) {
    auto* t = dynamic_cast<tob::TextObject*>(card->child(name));
    return t ? t->text() : std::string("(no text ") + name + ")";
  };
  EXPECT_EQ(words("goal"), "Pick up the paper");
  EXPECT_EQ(words("step1"), "Look in the village square.");
  ASSERT_TRUE(rt->keys().press(tob::Key::Back));  // the menu opens over the card
  tapChild(row("langbtn"));
  EXPECT_EQ(rt->language(), "de");
  auto* caption = dynamic_cast<tob::TextObject*>(row("langbtn").child("caption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "Sprache: Deutsch") << "the language row names the language in its own words";
  tapChild(row("resumebtn"));
  EXPECT_TRUE(card->visible);
  EXPECT_EQ(words("title"), "Tipp");
  EXPECT_EQ(words("goal"), "Heb das Blatt auf");
  EXPECT_EQ(words("step1"), "Sieh auf dem Dorfplatz nach.");
  EXPECT_EQ(words("step2"), "") << "a step not lit yet stays empty";
  tapChild(*card->child("hintmore"));
  EXPECT_EQ(words("step2"), "Ein Blatt liegt auf dem Pflaster.");
  tapChild(*card->child("hintclose"));
  ASSERT_TRUE(rt->keys().press(tob::Key::Back));
  tapChild(row("langbtn"));
  tapChild(row("resumebtn"));
  EXPECT_EQ(rt->language(), "fr");
  tapChild(*screen.child("hintbtn"));
  EXPECT_EQ(words("goal"), "Ramassez le papier");
  EXPECT_EQ(words("step1"), "Regardez sur la place du village.");
  EXPECT_EQ(words("step2"), "");
}
