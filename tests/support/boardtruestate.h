#pragma once
// Where a board stands, as the board itself knows it, whatever its output
// lets the PC guess: waiting at its prompt for a key with none left on its
// input, waiting so in INPUT, or anything else (a line or a command at work,
// a program that runs, keys still to take). Untold: the board cannot say (a
// relayed program that reports nothing of its keys).

enum class BoardTrueState { AtPrompt, InInput, Running, Untold };

// The state's name, for a test's message.
inline const char* BoardTrueStateName(BoardTrueState state)
{
    switch (state) {
    case BoardTrueState::AtPrompt:
        return "at its prompt";
    case BoardTrueState::InInput:
        return "in INPUT";
    case BoardTrueState::Running:
        return "running";
    case BoardTrueState::Untold:
        return "untold";
    }
    return "";
}
