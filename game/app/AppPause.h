#pragma once
// The app's pause and resume: the window lost or got back its focus, was
// minimised or restored, or a phone app went to the background and came
// back. A level in play asks for its pause screen, and the ad network is
// told both ways, so a promo on screen neither runs on nor pays out while
// nobody can see it.
namespace eng {
class Platform;
}

void ConnectAppPause(eng::Platform& platform);
