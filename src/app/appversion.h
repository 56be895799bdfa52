#pragma once
// The program's version data, set on the application object at start-up and
// shown by the about window.

#include <QString>

namespace AppVersion {

inline constexpr int kMajor = 1;
inline constexpr int kMinor = 1;
inline constexpr int kRevision = 0;
// The non-release (build) number.
inline constexpr int kBuild = 1702;

// "1.1.0d1": major, minor and revision, then "d1" for the development stage.
QString ShortVersion();
// "ver ", the short version, then the maker's notice.
QString LongVersion();

} // namespace AppVersion
