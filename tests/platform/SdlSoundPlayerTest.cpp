// Sound effects on SDL_mixer with the dummy audio driver, and a game without any audio device.
#include "PlatformFixture.h"
#include "platform/SdlSoundPlayer.h"

using namespace tob;

namespace {

using SdlSoundPlayerTest = tobtest::PlatformFixture;

// The broken file is logged before any play() call, and its name is then treated like an unknown
// one.
TEST_F(SdlSoundPlayerTest, PlaysKnownSoundsTogetherAndIgnoresUnknownOnes) {
  SdlSoundPlayer sounds(library(), log_);
  ASSERT_TRUE(sounds.audioOpen());
  EXPECT_TRUE(sounds.has("beep"));
  EXPECT_FALSE(sounds.has("broken"));
  EXPECT_EQ(linesWith("broken.wav"), 1);

  // Playing a name again takes a second channel instead of restarting the first, so the count is
  // 2.
  sounds.play("beep");
  sounds.play("beep");
  EXPECT_EQ(sounds.channelsPlaying(), 2);
  // Neither an unknown name nor a failed sound takes a channel, and repeating "nosuch" adds no
  // second log line.
  sounds.play("nosuch");
  sounds.play("nosuch");
  sounds.play("broken");
  EXPECT_EQ(sounds.channelsPlaying(), 2);
  EXPECT_EQ(linesWith("nosuch"), 1);
  for (int i = 0; i < 2 * SdlSoundPlayer::kChannels; ++i) sounds.play("beep");  // more than there are channels
  EXPECT_EQ(sounds.channelsPlaying(), SdlSoundPlayer::kChannels);
  sounds.stopAll();
  EXPECT_EQ(sounds.channelsPlaying(), 0);
}

TEST_F(SdlSoundPlayerTest, WithoutAnAudioDeviceTheGameRunsSilently) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv() may invalidate the pointer that getenv() returned.
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  {
    // The driver name must be set before construction, and the scope destroys the player before
    // the variable is put back.
    SdlSoundPlayer sounds(library(), log_);
    EXPECT_FALSE(sounds.audioOpen());
    EXPECT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(linesWith("without sound"), 1);
    sounds.play("beep");
    sounds.stopAll();
    EXPECT_EQ(sounds.channelsPlaying(), 0);
    EXPECT_EQ(log_.lines().size(), 1u);
  }
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
