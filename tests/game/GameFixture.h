/*
 * Builds a complete symbol library as JSON in memory, runs it in a Runtime and drives the game
 * through its pointer and clock. SetUp loads the library, registers the classes and clears the
 * static Gamevar state; play() then creates the runtime and goes to the game page, so it must come
 * before any helper that touches the screen. Taps and drops let no time pass, so timed effects
 * need an advance afterwards. The store on `disk` outlives the runtime, which lets a second play()
 * continue from saved progress.
 */
#pragma once
// The real game classes on a small library: a root with the game page and score screen, a game
// screen with the real frame labels, the inventory column, and a few targets at known places.
// The root is a test host (TestHost): the game screen plays without the application around it.
// ShellGameFixture puts the application's root there instead, for what goes on past the game
// screen (the score screen).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AppRoot.h"
#include "common/SharedMemoryStore.h"
#include "common/TestHost.h"
#include "app/GameClasses.h"
#include "app/Services.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "state/Gamevar.h"

namespace tobtest {

using nlohmann::json;
using tob::game::Gamevar;

// One placed symbol, present from frame `from` to frame `to`, both included: 2, 2 means frame 2
// alone.
inline json at(const std::string& name, const std::string& symbol, double x, double y, int from, int to) {
  return json{{"name", name}, {"symbol", symbol}, {"x", x}, {"y", y}, {"from", from}, {"to", to}};
}

// `rootClass`: the class of the root, the test host or the application's AppRoot.
inline json gameLibrary(const std::string& rootClass) {
  // The item's origin lies at 30, 30, the middle of its 60 by 60 picture, so an item placed at x
  // 44 is centred in a slot 88 wide. The other pictures have no origin of their own here.
  json art = {{"slot", {{"file", "slot.svg"}, {"w", 88}, {"h", 68}}},
              {"item", {{"file", "item.svg"}, {"w", 60}, {"h", 60}, {"ox", 30}, {"oy", 30}}},
              {"block", {{"file", "block.svg"}, {"w", 100}, {"h", 100}}},
              {"small", {{"file", "small.svg"}, {"w", 50}, {"h", 50}}}};
  json symbols;
  // The symbol keeps the name AppRoot whichever class it is given. The game screen exists from
  // "gamepage" (24) to frame 30 and the score display on "cong" (31) alone, so the two are never
  // on the stage together.
  symbols["AppRoot"] = {{"class", rootClass},
                        {"frames", 31},
                        {"labels", {{"start", 9}, {"inst", 16}, {"gamepage", 24}, {"cong", 31}}},
                        {"layers", json::array({json{{"items", json::array({at("gameMc", "GameScreen", 0, 0, 24, 30),
                                                                             at("scoremc", "ScoreDisplay", 400, 400, 31, 31)})}}})}};
  json digits = json::array();
  for (int k = 1; k <= 5; ++k) digits.push_back(at("L" + std::to_string(k), "Digit", k * 40.0, 0, 1, 1));
  symbols["ScoreDisplay"] = {{"layers", json::array({json{{"items", digits}}})}};
  symbols["Digit"] = {{"frames", 10}};
  symbols["ItemArt"] = {{"layers", json::array({json{{"items", json::array({json{{"art", "item"}}})}}})}};
  symbols["Block"] = {{"layers", json::array({json{{"items", json::array({json{{"art", "block"}}})}}})}};
  symbols["Small"] = {{"layers", json::array({json{{"items", json::array({json{{"art", "small"}}})}}})}};
  symbols["Button"] = {{"class", "Button"}, {"layers", json::array({json{{"items", json::array({json{{"art", "small"}}})}}})}};
  // The menu over the paused game, with four of its rows.
  json rows = json::array();
  for (const char* row : {"resumebtn", "shapebtn", "fullbtn", "titlebtn"}) rows.push_back(at(row, "Button", 300, 0, 1, 1));
  symbols["GameMenu"] = {{"class", "GameMenu"}, {"layers", json::array({json{{"items", rows}}})}};

  json inv = json::array();
  // Box k stands at 70 * (k - 1), so slots 68 high leave a gap of 2, and the tests can check rows
  // as multiples of 70.
  for (int k = 1; k <= 48; ++k) inv.push_back(at("box" + std::to_string(k), "Slot", 0, 70.0 * (k - 1), 1, 1));
  // All the items start at the middle of the first box's row. Items 3 and 4 get symbols of their
  // own because they wear an eye.
  for (int n = 1; n <= 52; ++n) inv.push_back(at("i" + std::to_string(n), n == 3 ? "BagClue3" : n == 4 ? "BagLook4" : "ItemArt", 44, 35, 1, 1));
  // Item 3 holds a clue: in the bag it wears an eye until it has been looked at.
  symbols["BagClue3"] = {{"class", "ClueLook"}, {"params", {{"flag", "Clue1_Saw"}}},
                         {"layers", json::array({json{{"items", json::array({json{{"art", "item"}},
                                                                             at("look", "Small", 10, -30, 1, 1)})}}})}};
  // Item 4 opens a view that holds no clue flag: its eye goes once its view has been shown.
  symbols["BagLook4"] = {{"class", "ClueLook"},
                         {"layers", json::array({json{{"items", json::array({json{{"art", "item"}},
                                                                             at("look", "Small", 10, -30, 1, 1)})}}})}};
  symbols["Slot"] = {{"layers", json::array({json{{"items", json::array({json{{"art", "slot"}}})}}})}};
  symbols["Inventory"] = {{"layers", json::array({json{{"items", inv}}})}};

  json flight = json::array();
  // Frame n holds item n and nothing else, so the frame number alone picks the picture that flies.
  for (int n = 1; n <= 52; ++n) flight.push_back(at("i" + std::to_string(n), "ItemArt", 0, 0, n, n));
  symbols["ItemFlight"] = {{"class", "tweenMc"}, {"frames", 52}, {"layers", json::array({json{{"items", flight}}})}};

  // The 50 by 50 picture is shifted by -25 both ways, so a pick-up is centred on the place it is
  // given. Which item it stands for comes from the params of each placement.
  symbols["Pickup"] = {{"class", "PickupItem"},
                       {"layers", json::array({json{{"items", json::array({at("obj", "Small", -25, -25, 1, 1)})}}})}};

  // A target shows its block on all its frames, with the extras behind it in the list. The block
  // is thus items[0] and the first extra items[1], an order that the params set for Boxes below
  // depend on.
  auto target = [&](const std::string& cls, int frames, json extra) {
    json items = json::array({json{{"art", "block"}, {"to", frames}}});
    for (auto& e : extra) items.push_back(e);
    return json{{"class", cls}, {"frames", frames}, {"layers", json::array({json{{"items", items}}})}};
  };
  // The star is on frame 15 alone, so it can be picked up only once the crate has played to its
  // end.
  symbols["Boxes"] = target("ReactionClip", 15, json::array({at("p35", "Pickup", 50, 50, 15, 15)}));
  symbols["Stars"] = target("ReactionClip", 15, json::array({at("pg3", "Button", 20, 20, 15, 15)}));
  symbols["Coats"] = target("ReactionClip", 20, json::array());
  symbols["Carrots"] = target("ReactionClip", 19, json::array({at("obj43", "Small", 25, 25, 1, 19)}));
  symbols["Gate"] = target("MainGate", 206, json::array());
  // Slots are 50 wide and 60 apart, so an item 60 wide let go between two of them touches both:
  // with slots at 0 to 50 and 60 to 110, an item centred at 55 covers 25 to 85, 25 units of each.
  auto slots = [&](std::vector<int> ks, int frames) {
    json e = json::array();
    double x = 0;
    for (int k : ks) {
      e.push_back(at("obj" + std::to_string(k), "Small", x, 0, 1, frames));
      x += 60;
    }
    return e;
  };
  symbols["Hearts"] = target("PlacementGroup", 25, slots({15, 16, 17, 18}, 25));
  symbols["Buggs"] = target("PlacementGroup", 20, slots({26, 27, 28}, 20));
  symbols["Chillys"] = target("PlacementGroup", 20, slots({33, 34}, 20));
  symbols["Masks"] = target("PlacementGroup", 24, slots({36, 37, 38, 39}, 24));
  symbols["Tortoise"] = target("PlacementGroup", 30, slots({19, 20, 21}, 30));

  // The frame numbers are those of the labels further down: 2 is pg1, 9 is pg2 and 14 is pg7. A
  // change to the labels must be made here as well.
  json scene = json::array({
      at("boxes", "Boxes", 100, 100, 2, 2), at("stars", "Stars", 300, 100, 2, 2), at("p7", "Pickup", 500, 300, 2, 2),
      at("buggs", "Buggs", 100, 300, 9, 9), at("masskss", "Masks", 100, 100, 10, 10),
      at("tortorise", "Tortoise", 100, 100, 12, 12), at("chillys", "Chillys", 100, 100, 13, 13),
      at("hearts", "Hearts", 100, 300, 14, 14), at("coats", "Coats", 400, 300, 14, 14),
      at("carrots", "Carrots", 100, 100, 14, 14), at("maingates", "Gate", 400, 50, 14, 14),
      at("downbtn", "Button", 300, 420, 3, 8), at("zoom1", "Button", 20, 420, 2, 2), at("pg2", "Button", 80, 420, 2, 2),
  });
  // One pick-up for each item on frame 15, in a grid ten wide: item 23 lands at x 30 + 3 * 60 =
  // 210, y 30 + 2 * 60 = 150. The trailing x keeps these names apart from p7 and p35.
  for (int n = 1; n <= 52; ++n) {
    json p = at("p" + std::to_string(n) + "x", "Pickup", 30.0 + (n % 10) * 60, 30.0 + (n / 10) * 60, 15, 15);
    p["params"] = {{"item", n}};
    scene.push_back(p);
  }
  // Index 2 is p7 in the list above; an entry put in front of it would take the item number
  // instead.
  scene[2]["params"] = {{"item", 7}};
  for (auto& s : scene)
    if (s["name"] == "p35") s["params"] = {{"item", 35}};
  // items[1] is the star p35, since target() puts the block first.
  symbols["Boxes"]["layers"][0]["items"][1]["params"] = {{"item", 35}};
  // Puzzles, triggers and the inspection window.
  symbols["Dial"] = {{"frames", 10}, {"layers", json::array({json{{"items", json::array({json{{"art", "small"}}})}}})}};
  symbols["Hotspot"] = {{"class", "PuzzleHotspot"}, {"frames", 20},
                        {"layers", json::array({json{{"items", json::array({at("hits", "Small", 0, 0, 1, 1)})}}})}};
  // A lock's sign: one frame per first needed flag, its marks dark on frame 1 and lit on frame 2.
  symbols["Mark"] = {{"frames", 2}, {"layers", json::array({json{{"items", json::array({json{{"art", "small"}}})}}})}};
  // The name m1 is used twice on separate frames: a single mark on frames 3 and 4, and the first
  // of four on frame 2. No frame holds both.
  json marks = json::array({at("m1", "Mark", 0, 0, 3, 4)});
  for (int k = 1; k <= 4; ++k) marks.push_back(at("m" + std::to_string(k), "Mark", 60.0 * k, 0, 2, 2));
  symbols["Sign"] = {{"class", "ConditionSign"}, {"frames", 4}, {"labels", {{"clickNum3_Corrected", 2}, {"win13click", 3}, {"win11click", 4}}},
                     {"layers", json::array({json{{"items", marks}}})}};
  // Frame 1 is empty, frame 2 holds the dials and the sign, and frame 3 keeps just the exit
  // button.
  json dials = json::array({at("exitbtn", "Small", 700, 0, 2, 3), at("sign", "Sign", 100, 40, 2, 2)});
  for (int k = 1; k <= 4; ++k) dials.push_back(at("dd" + std::to_string(k), "Dial", 100.0 * k, 200, 2, 2));
  symbols["Dials4"] = {{"class", "DialPuzzle"}, {"frames", 3}, {"layers", json::array({json{{"items", dials}}})}};
  // Holes count from 1, and startHole[k] is the hole in which piece k + 1 begins. A hole is placed
  // by its corner and a piece by its middle, hence the 25 added for a hole of 50. With {2, 1, 3,
  // 4} in row4, piece 1 starts at 200 + 25, 100 + 25.
  auto swapLayout = [&](const std::string& flag, std::vector<tob::Point> holes, std::vector<int> startHole) {
    json items = json::array();
    for (std::size_t k = 0; k < holes.size(); ++k)
      items.push_back(at("h" + std::to_string(k + 1), "Small", holes[k].x, holes[k].y, 1, 1));
    for (std::size_t k = 0; k < startHole.size(); ++k) {
      tob::Point h = holes[std::size_t(startHole[k] - 1)];
      items.push_back(at("m" + std::to_string(k + 1), "Piece", h.x + 25, h.y + 25, 1, 1));
    }
    return json{{"class", "SwapPuzzle"}, {"params", {{"flag", flag}}}, {"layers", json::array({json{{"items", items}}})}};
  };
  // At scale 0.8 the picture is 40 wide, and the shift of -20 centres it on the piece's own
  // origin.
  symbols["PieceArt"] = {{"layers", json::array({json{{"items", json::array({json{{"art", "small"}, {"x", -20}, {"y", -20}, {"scale", 0.8}}})}}})}};
  symbols["Piece"] = symbols["PieceArt"];
  std::vector<tob::Point> row4 = {{100, 100}, {200, 100}, {300, 100}, {400, 100}};
  symbols["Swap12"] = swapLayout("clickNum12_Corrected", row4, {2, 1, 3, 4});
  // The gap puzzle: six holes round a centre hole 7; piece 1 starts in the centre.
  std::vector<tob::Point> ring = {{100, 100}, {200, 100}, {300, 100}, {300, 300}, {200, 300}, {100, 300}, {200, 200}};
  // With piece 1 in hole 7 and the others on the holes of their own number, hole 1 is the one left
  // empty at the start.
  symbols["Gap15"] = swapLayout("win15clicks_unused", ring, {7, 2, 3, 4, 5, 6});
  symbols["Gap15"]["params"]["flag"] = "win15click";
  // The spice box: ten holes in two rows of five, six jars; jar k belongs on hole 1, 3, 5, 6, 8, 10.
  std::vector<tob::Point> spice;
  // Five holes to a row: index 7, which is hole 8, lies at 100 + 100 * 2 = 300 across and 100 +
  // 200 * 1 = 300 down.
  for (int k = 0; k < 10; ++k) spice.push_back({100.0 + 100 * (k % 5), 100.0 + 200 * (k / 5)});
  // Jars 2 to 5 already stand on their holes; jar 1 is on 2 instead of 1 and jar 6 on 9 instead of
  // 10, so each needs one step to a free neighbour.
  symbols["Slide13"] = swapLayout("win13click", spice, {2, 3, 5, 6, 8, 9});
  // The lambda is called at once with Swap12, so `panel` is a finished symbol and not a function.
  // Frame 1 holds nothing, which is the closed panel; frame 2 brings the exit button and the
  // puzzle.
  json panel = [&](const std::string& puzzle) {
    return json{{"class", "ZoomPanel"}, {"frames", 2},
                {"layers", json::array({json{{"items", json::array({at("exitbtn", "Small", 700, 0, 2, 2),
                                                                      at("puzzle", puzzle, 0, 0, 2, 2)})}}})}};
  }("Swap12");
  symbols["Panel12"] = panel;
  symbols["Panel15"] = panel;
  // Each panel is a copy of its own, so changing the puzzle here leaves Panel12 alone. items[0] is
  // the exit button and items[1] the puzzle.
  symbols["Panel15"]["layers"][0]["items"][1]["symbol"] = "Gap15";
  symbols["Panel13"] = panel;
  symbols["Panel13"]["layers"][0]["items"][1]["symbol"] = "Slide13";
  symbols["Panel13"]["layers"][0]["items"].push_back(at("sign", "Sign", 100, 400, 2, 2));
  symbols["Stone"] = {{"frames", 2}, {"layers", json::array({json{{"items", json::array({json{{"art", "small"}}})}}})}};
  // Both small parts and the sign are on frame 1 alone, while the six stones stay through all 15
  // frames.
  json sequence = json::array({at("mc1", "Small", 0, 0, 1, 1), at("mc2", "Small", 100, 0, 1, 1), at("sign", "Sign", 200, 0, 1, 1)});
  for (int k = 1; k <= 6; ++k) sequence.push_back(at("b" + std::to_string(k), "Stone", 20.0 * k, 120, 1, 15));
  symbols["Sequence"] = {{"class", "SequencePuzzle"}, {"frames", 15}, {"layers", json::array({json{{"items", sequence}}})}};
  symbols["DrumPair"] = {{"layers", json::array({json{{"items", json::array({at("seq", "Sequence", 0, 0, 1, 1)})}}})}};
  auto trigger = [&](const std::string& flag, int frames) {
    return json{{"class", "TriggerClip"}, {"frames", frames}, {"params", {{"flag", flag}}},
                {"layers", json::array({json{{"items", json::array({at("m", "Small", 0, 0, 1, 1)})}}})}};
  };
  symbols["Lantern"] = trigger("t56", 12);
  symbols["Curtain"] = trigger("win6click", 16);
  json papers = json::array();
  for (int k = 6; k <= 9; ++k) papers.push_back(at("obj" + std::to_string(k), "Small", 60.0 * (k - 6), 0, 1, 1));
  symbols["Papers"] = {{"class", "PapersBoard"}, {"layers", json::array({json{{"items", papers}}})}};
  // Nothing stands on frame 1. From frame 2 a block scaled to 600 by 600 fills the window, with
  // the close button just past its right edge; the papers belong to frame 7 only.
  symbols["Iner"] = {{"class", "InspectionWindow"}, {"frames", 13}, {"labels", {{"end", 13}}},
                     {"layers", json::array({json{{"items", json::array({json{{"art", "block"}, {"scale", 6}, {"from", 2}, {"to", 13}},
                                                                         at("closeBtn", "Small", 600, 0, 2, 13),
                                                                         at("papers", "Papers", 100, 200, 7, 7)})}}})}};
  for (json extra : {at("pz1", "Hotspot", 500, 400, 2, 2), at("pz10", "Panel12", 0, 0, 2, 2),
                     at("pz2", "Hotspot", 560, 400, 2, 2), at("pz20", "Dials4", 0, 0, 2, 2),
                     at("lantern", "Lantern", 600, 100, 9, 9), at("curtain", "Curtain", 600, 200, 9, 9),
                     at("drumpair", "DrumPair", 300, 300, 11, 11), at("pz2", "Hotspot", 500, 400, 5, 5),
                     at("pz20", "Panel15", 0, 0, 5, 5), at("pz2", "Hotspot", 500, 400, 13, 13),
                     at("pz20", "Panel13", 0, 0, 13, 13), at("credits", "Button", 600, 420, 15, 15)})
    scene.push_back(extra);
  // The name pz2 serves three hotspots on frames 2, 5 and 13, so the name alone can't choose the
  // flag and `from` is compared as well. This must run after the loop above has added them.
  for (auto& s : scene) {
    if (s["name"] == "pz1") s["params"] = {{"flag", "clickNum12_Corrected"}};
    if (s["name"] == "pz2" && s["from"] == 2) s["params"] = {{"flag", "clickNum3_Corrected"}};
    if (s["name"] == "pz2" && s["from"] == 5) s["params"] = {{"flag", "win15click"}};
    if (s["name"] == "pz2" && s["from"] == 13) s["params"] = {{"flag", "win13click"}};
    if (s["name"] == "pz20" && s["from"] == 2) s["params"] = {{"flag", "clickNum3_Corrected"}};
  }
  json labels = {{"pg1", 2}, {"zoom1", 3}, {"zoom2", 4}, {"zoom3", 5}, {"zoom4", 6}, {"zoom5", 7},
                 {"zoom6", 8}, {"pg2", 9},   {"pg3", 10},  {"pg4", 11},  {"pg5", 12},  {"pg6", 13},
                 {"pg7", 14},  {"main", 15}};
  // The window and the inventory span all 15 frames, so they stay in place while the scene changes
  // from page to page. The column starts at 706, 100, which puts an item in the first slot at 750,
  // 135.
  symbols["GameScreen"] = {
      {"class", "GameScreen"},
      {"frames", 15},
      {"labels", labels},
      {"layers", json::array({json{{"items", scene}}, json{{"items", json::array({at("iner", "Iner", 0, 0, 1, 15)})}},
                              json{{"items", json::array({at("inventary", "Inventory", 706, 100, 1, 15)})}}})}};
  return json{{"art", art}, {"symbols", symbols}};
}

// Each test gets a new fixture with an empty disk, library and registry, but Gamevar and Services
// are shared by the whole process and have to be set again every time.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    log.setSink([](const std::string&) {});
    lib.addDocument(gameLibrary(rootClass).dump(), "game-test.json");
    tob::game::registerGameClasses(classes);
    classes.add<TestHost>("TestHost");
    Gamevar::resets();
    Gamevar::timeCount = 0;
    // The lambda keeps its own share of the disk rather than a pointer to the fixture, since the
    // services still hold it after this test's fixture is gone.
    auto data = disk;
    tob::game::Services::get().openStore = [data] { return std::make_unique<SharedMemoryStore>(data); };
  }
  // Runs before the fixture's members are destroyed, so whatever stageIns holds is let go while
  // the runtime is still there.
  void TearDown() override { Gamevar::stageIns.reset(); }


  // Starts the game page, with play started (the 10 ms start has run), its progress going to
  // the store on `disk`.
  tob::game::GameScreen& play() {
    // A second call builds the new runtime and then destroys the old one, so references to its
    // screen or clips must be fetched again. Neither the disk nor Gamevar is cleared here.
    rt = std::make_unique<tob::Runtime>(lib, classes, sounds, log);
    rt->start();
    if (TestHost* h = testHost())
      h->open(std::make_unique<SharedMemoryStore>(disk));
    else
      root().gotoAndStop("start");  // the application opens the store on its title screen
    // The game screen is created on this frame, and the 20 ms carry it past its 10 ms start. The
    // store has to be open by then.
    root().gotoAndStop("gamepage");
    rt->advance(20);
    return screen();
  }
  tob::Clip& root() { return *rt->root(); }
  tob::game::GameHost& host() { return *tob::game::GameHost::of(root()); }
  // Null when the root is the application's own, which is how play() chooses between the two ways
  // to open the store.
  TestHost* testHost() { return dynamic_cast<TestHost*>(rt->root()); }
  // Usable only with ShellGameFixture: under the test host the cast gives null.
  tob::game::AppRoot& shell() { return *dynamic_cast<tob::game::AppRoot*>(rt->root()); }
  // Looked up afresh on each call, and there to be found only while the root is on the frames that
  // hold gameMc.
  tob::game::GameScreen& screen() { return *dynamic_cast<tob::game::GameScreen*>(host().gameMc()); }
  tob::DisplayObject& item(int n) { return *screen().inventory().item(n); }
  tob::DisplayObject& box(const std::string& b) { return *screen().inventory().box(b); }
  tob::Point centre(tob::DisplayObject& o) {
    tob::Rect b = o.bounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  // The move comes first so that the pointer is already over the target when it presses. The clock
  // stands still, so two taps in a row fall in the same tick.
  void tap(tob::Point p) {
    rt->pointer().move(p);
    rt->pointer().press(p);
    rt->pointer().release(p);
  }
  void tap(tob::DisplayObject& o) { tap(centre(o)); }
  // Drags inventory item n and lets go with its centre over `to`.
  void drop(int n, tob::Point to) {
    // Pressing at the item's own centre makes that centre follow the pointer, so it ends on `to`.
    // The centre is read before the press, while the item is still in its slot.
    tob::Point from = centre(item(n));
    rt->pointer().move(from);
    rt->pointer().press(from);
    rt->pointer().move(to);
    rt->pointer().release(to);
  }
  void drop(int n, tob::DisplayObject& on) { drop(n, centre(on)); }
  // Collects item n as a pick-up would, with the pointer at the middle of the scene.
  void collect(int n) {
    // The flag is set before the click, as after a real pick-up, and the full second lets the
    // flight land and the bag note its places (at 750 ms when the column has to move).
    rt->pointer().move({300, 240});
    Gamevar::t(n) = true;
    screen().clickFunction(n);
    rt->advance(1000);
  }
  void settle() { rt->advance(1000); }

  // Read once in SetUp, so a derived fixture has to change it in its constructor.
  std::string rootClass = "TestHost";
  std::shared_ptr<tob::MemoryStore> disk = std::make_shared<tob::MemoryStore>();
  tob::Library lib;
  tob::ClassRegistry classes;
  tob::NullSoundPlayer sounds;
  tob::TraceLog log;
  // Declared last and so destroyed first, before the library, classes, sounds and log it was built
  // on.
  std::unique_ptr<tob::Runtime> rt;
};

// The same game page on the application's root: its title screen opens the store, its score
// screen follows the gate.
class ShellGameFixture : public GameFixture {
 protected:
  // Set in the body because a base class's member can't go in the initialiser list; the test
  // framework calls SetUp only after construction, so it is in time.
  ShellGameFixture() { rootClass = "AppRoot"; }
};

}  // namespace tobtest
