// The program's fixed settings. Nothing here is read from a file or the
// environment: the tool keeps no configuration.
#pragma once

namespace vantrel {

// The maker's web site: opened by Help > Visit Website and by the About box's link,
// whose caption it also is.
inline constexpr const char* WebsiteAddress = "https://tervalo.example/vantrel";

// Both files stand beside the program's own executable.
inline constexpr const char* ReadmeFileName = "readme.txt";
inline constexpr const char* HelpFileName = "Vantrel.hlp";

// Help topics by context number.
inline constexpr int HelpContents = 1002;
inline constexpr int HelpAngleA = 101;
inline constexpr int HelpDepthA1 = 102;
inline constexpr int HelpDepthA2 = 103;
inline constexpr int HelpHeightB = 104;

inline constexpr const char* VersionText = "1.5.1";
// How the About box writes the version.
inline constexpr const char* AboutVersionText = "Vers. 1.51";

}  // namespace vantrel

// The unqualified name the windows use.
using vantrel::WebsiteAddress;
