/*
 * Fills the given registry with pairs of a class name and a C++ clip type, which is how a symbol
 * in the library gets its behaviour. The strings belong to the art: a C++ class can be renamed
 * freely, but a changed string no longer matches the symbols that carry it. The function keeps no
 * state of its own, and it has to run before clips of these classes are created from the library.
 */
#include "GameClasses.h"

#include "AppRoot.h"
#include "ContinueDialog.h"
#include "DeveloperPageButton.h"
#include "FullScreenButton.h"
#include "InstructionOverlay.h"
#include "IntroClip.h"
#include "MoreGamesPanel.h"
#include "WalkthroughButton.h"
#include "game/ClueLook.h"
#include "game/FlightClip.h"
#include "game/GameMenu.h"
#include "game/GameScreen.h"
#include "game/HintButton.h"
#include "game/HintCard.h"
#include "game/InspectionWindow.h"
#include "puzzles/ConditionSign.h"
#include "puzzles/DialPuzzle.h"
#include "puzzles/PuzzleHotspot.h"
#include "puzzles/SequencePuzzle.h"
#include "puzzles/SwapPuzzle.h"
#include "puzzles/ZoomPanel.h"
#include "scene/TriggerClip.h"
#include "scene/InvisibleHitArea.h"
#include "scene/MainGate.h"
#include "scene/PickupItem.h"
#include "scene/PlacementGroup.h"
#include "scene/ReactionClip.h"
#include "scene/VariantClip.h"

namespace tob::game {

void registerGameClasses(ClassRegistry& classes) {
  classes.add<AppRoot>("AppRoot");
  classes.add<IntroClip>("IntroClip");
  classes.add<ContinueDialog>("Imgs");
  classes.add<InstructionOverlay>("InstructionOverlay");
  classes.add<DeveloperPageButton>("DeveloperPageButton");
  classes.add<WalkthroughButton>("WalkthroughButton");
  classes.add<FullScreenButton>("FullScreenButton");
  classes.add<MoreGamesPanel>("MoreGamesPanel");
  classes.add<GameScreen>("GameScreen");
  classes.add<GameMenu>("GameMenu");
  // As with Imgs above, the registered name differs from the C++ name; the string is the one to
  // search for in the art.
  classes.add<FlightClip>("tweenMc");
  classes.add<ClueLook>("ClueLook");
  classes.add<PickupItem>("PickupItem");
  classes.add<ReactionClip>("ReactionClip");
  classes.add<MainGate>("MainGate");
  classes.add<PlacementGroup>("PlacementGroup");
  // A second name for the same type: symbols of either class get PlacementGroup's behaviour, so a
  // change to that type affects both.
  classes.add<PlacementGroup>("PapersBoard");
  classes.add<InvisibleHitArea>("InvisibleHitArea");
  classes.add<VariantClip>("VariantClip");
  classes.add<TriggerClip>("TriggerClip");
  classes.add<InspectionWindow>("InspectionWindow");
  classes.add<PuzzleHotspot>("PuzzleHotspot");
  classes.add<ZoomPanel>("ZoomPanel");
  classes.add<DialPuzzle>("DialPuzzle");
  classes.add<SwapPuzzle>("SwapPuzzle");
  classes.add<SequencePuzzle>("SequencePuzzle");
  classes.add<ConditionSign>("ConditionSign");
  classes.add<HintButton>("HintButton");
  classes.add<HintCard>("HintCard");
}

}  // namespace tob::game
