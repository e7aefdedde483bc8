#pragma once
// The inventory column (`inventary`): 48 slot frames `box1`..`box48`, item clips `i1`..`i52`,
// four slots shown at once. It has no code of its own in the art; the game screen owns this
// object and calls it for collecting, removing, scrolling and restoring.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clip.h"

namespace tob::game {

class GameScreen;

class InventoryPanel {
 public:
  explicit InventoryPanel(GameScreen& screen) : screen_(screen) {}

  // The first arrangement, from the game screen's first frame.
  void firstArrangement();
  // Play start: item clips hidden and pressable, drag listeners, held items restored.
  void hideinventary();
  void sharedinvfn(int n);
  void panarrange();
  void clickFunction(int n);            // collect item n
  void objremfn(const std::string& name);  // remove "iN" and clear its held flag
  void panarrangerev1();
  void pancolarr1();
  void inupfn();
  void indownfn();
  void invmovfn();
  void lovfn();
  void lovfn1();
  void OncompleteFunction1(int n, const std::shared_ptr<Clip>& flight);
  void OncompleteFunction(int n, const std::shared_ptr<Clip>& flight);

  const std::vector<std::string>& collectArr() const { return collectArr_; }
  const std::vector<std::string>& boxArray() const { return boxArray_; }
  const std::vector<std::string>& temboxArr() const { return temboxArr_; }
  // Home position of item clip n (panel coordinates).
  Point home(int n) const;
  double basex() const { return basex_; }
  double basey() const { return basey_; }
  double baseh() const { return baseh_; }
  double basew() const { return basew_; }
  DisplayObject* panel() const;
  DisplayObject* item(int n) const;
  DisplayObject* box(const std::string& name) const;
  int inventaryitemcount = 52;

 private:
  void recordHomes();
  double itemRowTop(std::size_t k) const;     // top-aligned row y of item k
  double itemRowBottom(std::size_t k) const;  // bottom-aligned row y of item k
  double itemRow(std::size_t k) const;        // top-aligned while 4 or fewer are held
  void takeSpareIfNeeded();
  void tweenTo(DisplayObject* o, std::optional<double> x, std::optional<double> y);
  // Sends a box or an item clip to a place in the column, over 0.2 s or at once, and notes the
  // place (an unset coordinate keeps the one it was going to).
  void moveTo(DisplayObject* o, std::optional<double> x, std::optional<double> y, bool tween);
  // Where the column last sent `o`, or where it stands if the column never moved it.
  Point placeOf(const DisplayObject& o) const;
  void setHome(int n, Point p);
  void boxesTopForm(bool tween);

  GameScreen& screen_;
  std::vector<std::string> boxArray_, temboxArr_, collectArr_;
  std::vector<double> posXarray_, posYarray_;  // index 0 is unused, so indexes equal item numbers
  std::map<std::string, Point> places_;        // by instance name: where the column sent each box and item
  double basex_ = 0, basey_ = 0, basew_ = 0, baseh_ = 0, paddin_ = 2;
  int limit_ = 4;
};

}  // namespace tob::game
