// The gallery: one PNG per chart type and style of the Kelvra library, so that they
// can all be looked at together. The kelvra_gallery program and `kvr gallery` run it.
#pragma once

#include <string>

namespace kelvra::gallery {

struct Outcome {
    int written = 0;    // pictures written
    int total = 0;      // pictures the gallery has
    std::string error;  // empty when every picture was written, else one line naming
                        // the file or picture and the reason
};

// Writes DIR/NAME.png for every picture (numbers in names with two digits, so they
// sort) and DIR/index.html, a contact sheet of them all, making the folder if it is
// missing. Stops at the first failure: a file that cannot be written, or a call the
// library refuses (the gallery is wrong).
Outcome WriteGallery(const std::string& dir);

}  // namespace kelvra::gallery
