// The game asks its host, never the application: the store, the screens past the game page, the
// menu's layer and the advertising pause, the picture's shape, full screen and the way back to
// the title.
#include "GameFixture.h"

#include "game/GameMenu.h"

using namespace tobtest;

namespace {

struct StoreCase {
  bool storeOpen;
  bool inStore;
};

class ProgressOnTheHost : public GameFixture, public ::testing::WithParamInterface<StoreCase> {};

}  // namespace

TEST_P(ProgressOnTheHost, APickUpGoesToTheRegistryAndToTheHostsStoreWhereItHasOne) {
  play();
  if (!GetParam().storeOpen) testHost()->open(nullptr);
  tap(*screen().child("p7"));
  EXPECT_TRUE(Gamevar::t(7));
  EXPECT_EQ(disk->read("t7").has_value(), GetParam().inStore);
}

INSTANTIATE_TEST_SUITE_P(Stores, ProgressOnTheHost,
                         ::testing::Values(StoreCase{true, true},     // the store has it at once
                                           StoreCase{false, false}));  // no store: the registry alone

TEST_F(GameFixture, TheGateAsksItsHostForTheScoreScreenOnce) {
  play();
  collect(48);
  screen().gotoAndStop("pg7");
  drop(48, *screen().child("maingates"));
  rt->advance(206 * 34);
  EXPECT_EQ(testHost()->screens, std::vector<std::string>{"cong"});
  EXPECT_EQ(host().gameMc(), nullptr);  // the score screen has no game screen
  EXPECT_EQ(std::get<bool>(*disk->read("h48")), true);
}

TEST_F(GameFixture, TheMenuStandsOverEveryScreenOfTheHostAndHoldsTheAdvertisements) {
  play();
  screen().openMenu();
  tob::DisplayObject* menu = root().child(tob::game::GameMenu::kName);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(root().children().back().get(), menu);  // on top of the game screen
  EXPECT_TRUE(testHost()->adsHeld);
  tap(*menu->child("resumebtn"));
  EXPECT_EQ(root().child(tob::game::GameMenu::kName), nullptr);
  EXPECT_FALSE(screen().paused());
  EXPECT_FALSE(testHost()->adsHeld);
}

TEST_F(GameFixture, TheMenuKeepsTheShapeInTheHostsSettingsAndLeadsBackToTheTitleThroughIt) {
  play();
  screen().openMenu();
  tob::DisplayObject* menu = root().child(tob::game::GameMenu::kName);
  ASSERT_NE(menu, nullptr);
  tap(*menu->child("shapebtn"));
  EXPECT_TRUE(host().settings().keepShape());
  tap(*menu->child("shapebtn"));
  EXPECT_FALSE(host().settings().keepShape());
  EXPECT_EQ(testHost()->shapes, (std::vector<bool>{true, false}));
  tap(*menu->child("titlebtn"));
  EXPECT_EQ(testHost()->backsToTitle, 1);
}

TEST_F(GameFixture, TheFullScreenRowShowsWhereTheHostHasAScreenToFillAndAsksItToFillIt) {
  play();
  screen().openMenu();
  EXPECT_FALSE(root().child(tob::game::GameMenu::kName)->child("fullbtn")->visible);
  screen().closeMenu();
  testHost()->fillable = true;
  screen().openMenu();
  tob::DisplayObject* row = root().child(tob::game::GameMenu::kName)->child("fullbtn");
  ASSERT_TRUE(row->visible);
  tap(*row);
  EXPECT_EQ(testHost()->fullScreenToggles, 1);
}
