#pragma once

// The frames of each screen as a player meets it, at 1280x720 and 1920x1080, each beside the bare scene's
// (`ScreenFrame/SCREEN/SIZE`).
void RegisterScreenFrames();
