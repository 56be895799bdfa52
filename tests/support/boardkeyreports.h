#pragma once
// What a relayed board program tells about its keys on a side channel: the
// file (a FIFO of the board relay's) named by the environment variable
// kVariable, one byte a report. Before the program waits for a key with none
// left on its input it says where it waits (kAtPrompt, kInInput, or
// kRunning: a program that runs waits for a key, as INKEY() on the board's
// console build does); after each key it took from its input, kTook, or
// where it took it: kTookAtPrompt, kTookInInput or kTookRunning (INKEY()). The
// board's console build tells through the preloaded keywatch library, with
// where it took each key; the tests' stand-in itself, with kTook (it reads
// keys ahead into a buffer of its own). A program told kAcksVariable, a FIFO,
// waits after each report of where it took a key for one byte there: the
// reader takes what the program printed before that key first.

namespace BoardKeyReports {

inline constexpr const char* kVariable = "HALVICK_BOARD_KEY_REPORTS";
inline constexpr const char* kAcksVariable = "HALVICK_BOARD_KEY_ACKS";
inline constexpr char kAtPrompt = 'P';
inline constexpr char kInInput = 'I';
inline constexpr char kRunning = 'R';
inline constexpr char kTook = 'T';
inline constexpr char kTookAtPrompt = 'p';
inline constexpr char kTookInInput = 'i';
inline constexpr char kTookRunning = 't';

} // namespace BoardKeyReports
