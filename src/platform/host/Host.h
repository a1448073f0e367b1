#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The main loop, as the game sees it.
namespace tavinore::Host {

// Called once a frame with its length in seconds: after input, before tasks resume and tweens move.
void SetFrameCallback(std::function<void(float seconds)> callback);
void SetTargetFrameRate(int framesPerSecond);
// Off: only the first finger is followed. On: a new finger takes over from the last.
void SetMultiTouchEnabled(bool enabled);
// The back key (Escape) went down in this frame, and no system screen took it.
bool BackPressed();

// Ends the run after this frame.
void Quit();
// The game cannot go on: shows the player the message and ends the run with a failure.
void Fail(std::string message);
// Tells the player something outside the game's own screens, such as that a damaged save was set aside.
void Notify(std::string message);
// Where the save was set aside, if this run found it damaged.
std::optional<std::filesystem::path> DamagedSave();

}  // namespace tavinore::Host
