#pragma once

namespace veridi::metafileprogram {

// How the program and its converter, veridi-metafile, talk:
//   veridi-metafile KIND [PARENT]
// converts the metafile on standard input (KIND "wmf" or "emf") into SVG and draws that into a
// picture, which it writes to standard output (MetafileImage.h); when the metafile is beyond
// the limits of pictures, it writes why instead, as UTF-8 text.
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
    kBeyondLimits = 5, // the images inside it are beyond the limits of picture files
};

} // namespace veridi::metafileprogram
