#pragma once

// The entry point of the pictures' module: what main does for the command line, on a
// QGuiApplication, with a sink that draws the battles into the --plot file. Same signature as
// the windows' entry point (windows_front_end.h).
inline constexpr char kVelmoranPicturesMain[] = "VelmoranPicturesMain";
