// The running program as the game sees it.
#pragma once

#include <optional>
#include <string>

#include "platform/core/delegate.h"

namespace platform::Application {

// Where saved data goes. Empty when nothing is to be saved.
const std::string& DataFolder();
// True from the world's boot to its end.
bool IsPlaying();

// Frames a second that the host aims at; 0 or less leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

int SystemMemoryMegabytes();
// Hands a link to the host, which shows it in the player's browser. An empty one is ignored.
void OpenUrl(const std::string& url);
Event<const std::string&>& LinkOpened();

bool IsFocused();
bool IsPaused();
// Raised before the components' hooks of the same meaning.
Event<bool>& FocusChanged();
Event<bool>& PauseChanged();
Event<>& Quitting();

// Asks the host to end the program after this frame.
void Quit(int exitCode = 0);
std::optional<int> RequestedExitCode();

// For the world, the host and tests.
void Begin(std::string dataFolder);
void SetSystemMemoryMegabytes(int megabytes);
void SetFocused(bool focused);
void SetPaused(bool paused);
void RaiseQuit();  // Once, and after focus loss.
void End();

}  // namespace platform::Application
