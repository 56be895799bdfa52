#pragma once
// Where the build put what the tests and benchmarks read: the generated board
// fonts and pictures, the fixtures, the helper programs. Compiled into one
// small generated source, so that no other object carries a path of this
// checkout and a clean clone elsewhere reuses them from the compiler cache.

#include <QString>

namespace BuildPaths {

QString Fonts();        // the generated board fonts
QString Resources();    // the generated image set
QString Fixtures();     // tests/fixtures
QString Bin2Poke();     // the bin2poke script's folder
QString EmuStandIn();   // the emulator application's stand-in program
QString KeyWatch();     // the library a relayed board program is run with (keywatch.cpp)
QString CurlHolder();   // a program holding a running curl
QString DownloadHolder(); // a program holding a download folder
QString FakeEsptool();  // the esptool stand-in script
QString Program();      // the program itself
QString WebHost();      // the web helper program
QString NetworkModule(); // the network module the program loads on first use
QString BuildDir();     // the build folder, which cmake --install installs from
QString CMake();        // the cmake program that configured it

} // namespace BuildPaths
