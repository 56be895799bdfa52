#pragma once
// The syntax colouring's token types, the user's colour pairs and the
// colouring rules of the three firmwares, for callers that use them together
// (the preferences set the pairs and rebuild the rules).

#include "editor/syntaxcolorpairs.h"
#include "editor/syntaxrules.h"
#include "editor/syntaxtypes.h"
