#pragma once
// Until the tool palette is in the program, the first window is an empty
// window titled "Tool", registered as the palette so the start-up opens it
// and the Window menu's Tool item shows it.

namespace PalettePlaceholder {

void Register();

} // namespace PalettePlaceholder
