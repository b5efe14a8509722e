#pragma once

#include <string>

class GameSession;

// The game running in a browser page, for the page's hooks (web/WebExports.cpp):
// the page calls these when it is hidden or shown again. All of them are safe
// to call before the game has started (they then do nothing).
namespace webapp {

// The running session; null until the save has been read in from the device.
GameSession* Session();
// Saves now and copies the save to the device's storage.
void SaveNow();
// The page is hidden: stop the frames and the sound, save and copy to storage.
void Pause();
// The page is shown again: frames and sound go on, and the real time that passed
// is applied at once (HP and energy), as after a start.
void Resume();
// The page has put a sound it fetched after the start (the music) into the asset folder.
void SoundArrived(const std::string& path);

}  // namespace webapp
