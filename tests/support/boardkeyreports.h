#pragma once
// What a relayed board program tells about its keys on a side channel: the
// file (a FIFO of the board relay's) named by the environment variable
// kVariable, one byte a report. Before the program waits for a key with none
// left on its input it says where it waits (kAtPrompt, kInInput, or
// kRunning: a program that runs waits for a key, as INKEY() on the board's
// console build does); after each key it took from its input, kTook. The
// board's console build tells through the preloaded keywatch library, the
// tests' stand-in itself.

namespace BoardKeyReports {

inline constexpr const char* kVariable = "HALVICK_BOARD_KEY_REPORTS";
inline constexpr char kAtPrompt = 'P';
inline constexpr char kInInput = 'I';
inline constexpr char kRunning = 'R';
inline constexpr char kTook = 'T';

} // namespace BoardKeyReports
