#pragma once
// The application's start-up work between the splash and the first window:
// the shared values, the preferences and the tables read by every window.

namespace AppModule {

// Sets the line ends (gRTR to LF), creates the one preferences object gPref
// with its defaults and reads the preferences file into it (writing the file
// first when there is none yet), gives the three Help link items their
// captions from the link titles, and builds the IchigonQuest word lists.
// Runs once per run; later calls change nothing.
void Init();

} // namespace AppModule
