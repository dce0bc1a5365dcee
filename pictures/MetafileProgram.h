#pragma once

namespace veridi::metafileprogram {

// How the program and its converter, veridi-metafile, talk:
//   veridi-metafile KIND [PARENT]
// converts the metafile on standard input (KIND "wmf" or "emf") into SVG on standard output.
// Given the process id of the program that starts it, it ends at once when its parent is
// another process: the program has gone before the converter got going.
inline constexpr char kName[] = "veridi-metafile";

// Its exit statuses.
enum Status : int {
    kConverted = 0,
    kNotConverted = 1,
    kWrongArguments = 2,
    kFontsMissing = 3, // libwmf found none of its fonts: no WMF can be drawn
    kParentGone = 4,
};

} // namespace veridi::metafileprogram
