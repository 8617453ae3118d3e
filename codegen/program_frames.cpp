#include "program_frames.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "frame_texts.h"
#include "source_text.h"
#include "text_rules.h"

namespace kvr {

namespace {

constexpr std::string_view kIncludeFile = "\\kelvra.inc";

// Pixels times 4 (or 8) per base unit, rounded to whole units, halves to even; sizes
// far beyond any screen are held to the 32-bit range.
int ToDialogUnits(int64_t pixels, double units, double baseUnit) {
    const double scaled = baseUnit > 0 ? std::nearbyint(static_cast<double>(pixels) * units / baseUnit)
                                       : static_cast<double>(pixels);
    return static_cast<int>(std::clamp(scaled, -2147483648.0, 2147483647.0));
}

// Windows paths ignore case, so "C:\PB\KELVRA.INC" names the include file too.
bool EndsWithNoCase(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

// The replacement of a placeholder number other than the body's; false for a number
// without a rule.
bool Replacement(int number, const ChartDocument& doc, const SourceContext& ctx, std::string& with) {
    const ControlProps& c = doc.control;
    switch (number) {
        case 100:
            with = IncludeFilePath(ctx) + "\"";
            return true;
        case 101:
            with = Fmt(PixelsToDialogUnitsX(int64_t{c.nWidth} + 30, ctx)) + ", " + Fmt(PixelsToDialogUnitsY(int64_t{c.nHeight} + 60, ctx));
            return true;
        case 107:
            with = "    nW = " + Fmt(PixelsToDialogUnitsX(c.nWidth, ctx)) + " : nH = " +
                   Fmt(PixelsToDialogUnitsY(c.nHeight, ctx)) + "\r\n    ";
            return true;
        default:
            return false;
    }
}

// Appends the block with every occurrence of the placeholder replaced.
void AppendReplaced(std::string& out, std::string_view block, std::string_view placeholder, std::string_view with) {
    for (std::size_t at = block.find(placeholder); at != std::string_view::npos; at = block.find(placeholder)) {
        out.append(block.substr(0, at)).append(with);
        block.remove_prefix(at + placeholder.size());
    }
    out.append(block);
}

}  // namespace

int PixelsToDialogUnitsX(int64_t pixels, const SourceContext& ctx) { return ToDialogUnits(pixels, 4, ctx.nBaseUnitX); }
int PixelsToDialogUnitsY(int64_t pixels, const SourceContext& ctx) { return ToDialogUnits(pixels, 8, ctx.nBaseUnitY); }

std::string IncludeFilePath(const SourceContext& ctx) {
    std::string path = CleanText(ctx.sIncPath);
    if (path.empty()) return ctx.sAppPath + std::string(kIncludeFile);
    if (EndsWithNoCase(path, kIncludeFile)) path.resize(path.size() - kIncludeFile.size());
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path + std::string(kIncludeFile);
}

std::string BuildCompleteProgram(std::string_view body, int code, const ChartDocument& doc, const SourceContext& ctx) {
    const std::span<const std::string_view> blocks = FrameBlocks(code);
    std::string program;
    if (blocks.empty()) return program;
    program.reserve(body.size() + 16384);
    for (std::string_view block : blocks) {
        const std::size_t mark = block.find('?');
        if (mark == std::string_view::npos || mark + 4 > block.size()) {
            program.append(block);
            continue;
        }
        const std::string_view placeholder = block.substr(mark, 4);
        int number = -1;
        if (std::all_of(placeholder.begin() + 1, placeholder.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            number = (placeholder[1] - '0') * 100 + (placeholder[2] - '0') * 10 + (placeholder[3] - '0');
        std::string with;
        if (number == 102)
            AppendReplaced(program, block, placeholder, body);
        else if (Replacement(number, doc, ctx, with))
            AppendReplaced(program, block, placeholder, with);
        else
            program.append(block);  // a number without a rule leaves the block as it is
    }
    return program;
}

}  // namespace kvr
