#pragma once
// The syntax colouring's token types, the user's colour pairs and the
// colouring rules of the three firmwares, for callers that use them together
// (the preferences set the pairs and rebuild the rules).

#include "syntax/syntaxcolorpairs.h"
#include "syntax/syntaxrules.h"
#include "syntax/syntaxtypes.h"
