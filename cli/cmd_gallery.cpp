// kvr gallery DIR: the Kelvra library's gallery of every chart type and style.
#include <string>

#include "cli.h"
#include "gallery.h"

namespace kvr::cli {

namespace {

int RunGallery(const Command& self, Args args) {
    ParsedArgs parsed;
    if (auto done = ParseArgs(self, args, {}, parsed)) return *done;
    if (auto done = RequireOne(self, parsed, "a folder")) return *done;
    const std::string& dir = parsed.positional[0];
    const kelvra::gallery::Outcome out = kelvra::gallery::WriteGallery(dir);
    if (!out.error.empty()) return Fail(self, out.error);
    return WriteStdout(self, std::to_string(out.written) + " pictures in " + dir + "\n") ? kExitOk : kExitFailed;
}

}  // namespace

const Command kGalleryCommand = {
    "gallery",
    "DIR",
    "Write one PNG per chart type and style of the Kelvra library",
    "The pictures go into the folder DIR, which is made if it is missing, named after\n"
    "what they show (bar_style_06_3d.png, legend_pos_12.png, ...; numbers have two\n"
    "digits, so the names sort), with index.html showing them all in a browser. The\n"
    "first file that cannot be written stops the gallery.\n",
    RunGallery,
};

}  // namespace kvr::cli
