// The start-up of the desktop program, in its order: the menu bar with one command per item, the
// opening (the core's start-up with the settings file and the splash picture, then the menu
// captions of the language), the main window as the default window, the event loop. A failure
// that nothing catches on the way ends in the failure report and a non-zero exit status.
#pragma once

namespace varn2a {

class Desktop;

// The menu bar created and its sixteen commands bound to the desktop d.
void installMenuBar(Desktop &d);

// The opening (App.Event_Open): startCore with the settings file of the user's folder and the
// splash window of the language shown at once before the map data load; then the menu captions.
void appOpen(Desktop &d);

// The whole program once the application object exists: start-up, main window, event loop.
// Returns the exit status: 0 for an orderly end, non-zero after a failure no handler caught.
int runApp();

} // namespace varn2a
