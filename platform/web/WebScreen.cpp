#include "platform/web/WebScreen.h"

#include <emscripten/emscripten.h>

namespace {

// The page's one screen helper, made at the first call: it holds the wake lock and asks again
// when the page comes back (a listener of its own beside the page's other visibility handlers).
EM_JS(void, tob_screen_init, (), {
  if (Module.tobrisenScreen) return;
  var trace = function(line) { (Module.printErr || console.warn)('screen: ' + line); };
  var reason = function(e) { return String(e && e.name ? e.name + ': ' + e.message : e); };
  var screenHelper = {
    awake: false,  // the game wants the screen kept awake
    lock: null,    // the wake lock the browser gave, until it lets it go
    keepAwake: function() {
      screenHelper.awake = true;
      if (!navigator.wakeLock) { trace('this browser cannot keep the screen awake'); return; }
      if (document.visibilityState !== 'visible' || (screenHelper.lock && !screenHelper.lock.released)) return;
      navigator.wakeLock.request('screen').then(function(lock) {
        screenHelper.lock = lock;
        trace('the screen is kept awake');
      }, function(e) { trace('the screen cannot be kept awake (' + reason(e) + ')'); });
    },
    landscape: function() {
      var o = screen.orientation;
      if (!o || typeof o.lock !== 'function') { trace('this browser cannot fix the orientation'); return; }
      o.lock('landscape').then(function() { trace('the orientation is fixed to landscape'); },
                               function(e) { trace('the orientation stays free (' + reason(e) + ')'); });
    },
    toggleFullscreen: function() {
      var page = document.documentElement;
      if (document.fullscreenElement) {
        document.exitFullscreen().catch(function(e) { trace('full screen cannot be left (' + reason(e) + ')'); });
      } else if (page.requestFullscreen) {
        page.requestFullscreen({navigationUI: 'hide'}).catch(function(e) { trace('full screen was refused (' + reason(e) + ')'); });
      } else {
        trace('this browser has no full screen');
      }
    }
  };
  Module.tobrisenScreen = screenHelper;
  document.addEventListener('visibilitychange', function() {
    if (screenHelper.awake && document.visibilityState === 'visible') screenHelper.keepAwake();
  });
  document.addEventListener('fullscreenchange', function() {
    if (document.fullscreenElement) screenHelper.landscape();
  });
});

EM_JS(void, tob_screen_stage_setup, (), {
  Module.tobrisenScreen.keepAwake();
  Module.tobrisenScreen.landscape();
});

EM_JS(void, tob_screen_toggle_fullscreen, (), { Module.tobrisenScreen.toggleFullscreen(); });

}  // namespace

namespace tob {

void WebScreen::stageSetup() {
  tob_screen_init();
  tob_screen_stage_setup();
}

void WebScreen::toggleFullscreen() {
  tob_screen_init();
  tob_screen_toggle_fullscreen();
}

}  // namespace tob
