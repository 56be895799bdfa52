#pragma once
// The font of every window's captions, chosen so that the windows' fixed
// geometry holds them: set once on the application at start-up, before any
// window exists, so the program and its tests measure with the same font.

#include <QFont>

namespace InterfaceFont {

// The interface font's size, in pixels: the size the windows' geometry was
// drawn for, and the size of every caption that gives none of its own.
inline constexpr int kPixelSize = 12;

QFont Font();

// Makes Font() the application's font.
void Apply();

} // namespace InterfaceFont
