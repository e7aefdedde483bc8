/*
 * Turns the library's sounds into decoded chunks up front, so that playing is a map lookup and a
 * channel start. With no device the map stays empty and `play` returns early; `subsystem_` and
 * `open_` record how far the start got, for the destructor to undo.
 */
#include "platform/SdlSoundPlayer.h"

#include "engine/RegularFile.h"

namespace tob {

SdlSoundPlayer::SdlSoundPlayer(const Library& library, TraceLog& log) : library_(library), log_(log) {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_ || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
    log_.trace(std::string("no audio device (") + (subsystem_ ? Mix_GetError() : SDL_GetError()) +
               "); the game runs without sound");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  for (const auto& [name, file] : library.sounds()) {
    std::string path = library.path(file), error;
    // Read as a regular file first: a FIFO in a sound's place would hold up the start.
    auto bytes = RegularFile::read(path, kMaxSoundBytes, error);
    // The RWops reads `bytes` in place, so the buffer must outlive the load; the 1 below makes the
    // mixer free the RWops.
    SDL_RWops* rw = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    if (Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr)
      chunks_[name] = c;
    else
      log_.trace("sound '" + name + "': " + path + " " + (bytes ? std::string("cannot be loaded (") + Mix_GetError() + ")" : error));
  }
}

SdlSoundPlayer::~SdlSoundPlayer() {
  if (open_) {
    Mix_HaltChannel(-1);
    // Chunks are freed while the mixer is still open; the subsystem goes last.
    for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::play(const std::string& name) {
  auto it = chunks_.find(name);
  if (it == chunks_.end()) {
    // A listed sound without a chunk stays quiet here: the constructor has already traced why.
    if (!library_.sounds().count(name) && unknown_.insert(name).second)
      log_.trace("no sound '" + name + "' in the library");
    return;
  }
  Mix_PlayChannel(-1, it->second, 0);  // with every channel busy, the sound is left out
}

void SdlSoundPlayer::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

int SdlSoundPlayer::channelsPlaying() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace tob
