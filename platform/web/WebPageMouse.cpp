#include "platform/web/WebPageMouse.h"

#include <emscripten/emscripten.h>

#include "platform/web/WebPageHost.h"

namespace {

// Dispatches a mouse event of `type` on the canvas at the page pixel nearest to the stage point
// (x, y), the canvas showing the stage stretched over its whole box.
EM_JS(void, tob_page_mouse, (const char* type, double x, double y, double stageW, double stageH, int buttons), {
  var canvas = Module.canvas, box = canvas.getBoundingClientRect(), name = UTF8ToString(type);
  canvas.dispatchEvent(new MouseEvent(name, {
    bubbles: name !== 'mouseleave', cancelable: true, view: window, button: 0, buttons: buttons,
    clientX: Math.round(box.left + x * box.width / stageW), clientY: Math.round(box.top + y * box.height / stageH)
  }));
});

}  // namespace

namespace tob {

void WebPageMouse::send(const char* type, Point p) {
  tob_page_mouse(type, p.x, p.y, stageW_, stageH_, down_ ? 1 : 0);
  host_.pumpEvents();
}

void WebPageMouse::move(Point p) { send("mousemove", p); }

void WebPageMouse::press(Point p) {
  move(p);
  down_ = true;
  send("mousedown", p);
}

void WebPageMouse::release(Point p) {
  move(p);
  down_ = false;
  send("mouseup", p);
}

// Just outside the canvas's top left corner, where a mouse that leaves it is.
void WebPageMouse::leave() { send("mouseleave", Point{-1, -1}); }

}  // namespace tob
