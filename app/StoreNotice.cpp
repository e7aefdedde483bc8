#include "StoreNotice.h"

#include "engine/ArtObject.h"
#include "engine/Runtime.h"

namespace tob::game {

namespace {
// The shell's own lettering: cream on a dark brown shadow, centred at the foot of the stage.
TextStyle lettering(unsigned color) {
  TextStyle s;
  s.size = 16;
  s.color = color;
  s.align = TextStyle::Align::Center;
  return s;
}
}  // namespace

StoreNotice::StoreNotice()
    : shadow_(std::make_shared<TextObject>("", lettering(0x4a2410))),
      text_(std::make_shared<TextObject>("", lettering(0xfff3d6))) {
  setName("storeNotice");
  mouseEnabled = mouseChildren = false;
  visible = false;
  x = kX;
  y = kY;
  shadow_->x = 1;
  shadow_->y = 2;
  addChild(shadow_);
  addChild(text_);
}

void StoreNotice::watch(KeyValueStore* store) {
  // A dark, half-clear band behind the line (the screens' own dimming, drawn small), so that it
  // reads on any scene.
  if (Runtime* rt = runtime(); rt && !band_) {
    if (const ArtDef* dim = rt->library().art("dim")) {
      band_ = std::make_shared<ArtObject>(*dim);
      band_->scaleY = kBandH / dim->h;
      band_->y = -5;
      addChild(band_);
      moveToTop(shadow_.get());
      moveToTop(text_.get());
    }
  }
  store_ = store;
  behindChecks_ = 0;
  check();
  if (Runtime* rt = runtime())
    rt->timers().every(kCheckMs, std::static_pointer_cast<DisplayObject>(shared_from_this()), [this] { check(); },
                          true);
}

void StoreNotice::check() {
  if (!store_) return;
  store_->retry();
  switch (store_->health()) {
    case StoreHealth::InUse:
      show(kInUseKey);
      break;
    case StoreHealth::Behind:
      if (++behindChecks_ > kPatienceChecks) show(kBehindKey);
      break;
    case StoreHealth::Saving:
      behindChecks_ = 0;
      visible = false;
      break;
  }
}

void StoreNotice::show(const std::string& key) {
  Runtime* rt = runtime();
  const std::string line = rt ? rt->text(key) : key;
  shadow_->setText(line);
  text_->setText(line);
  if (band_) {  // a margin of 20 pixels each side of the line
    auto* art = static_cast<ArtObject*>(band_.get());
    double w = text_->size().x + 40;
    band_->scaleX = w / art->art().w;
    band_->x = -w / 2;
  }
  visible = true;
}

}  // namespace tob::game
