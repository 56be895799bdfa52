#pragma once
// Registers every window of the program in the window directory, and the
// about window as the start-up splash, once, at start-up: the program and the
// start-up benchmark open the same set.

namespace WindowSet {
void RegisterAll();
}
