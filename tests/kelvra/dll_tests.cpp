// kelvra.dll as other programs see it: loaded at run time, every function
// found under its plain name, a chart drawn to PNG through GDI+ and to the vector
// formats (EMF and EMF+ as the generated programs offer them, SVG).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>

#include "kelvra.h"

namespace {

// Turns the build-time KELVRA_DLL path into one LoadLibraryA can open under Wine: a leading '/'
// gains the "Z:" drive, then every '/' becomes '\'. For example "/build/kelvra.dll" becomes
// "Z:\build\kelvra.dll"; an empty path stays empty, which the check on p[0] needs.
std::string DllPath() {
    std::string p = KELVRA_DLL;
    if (!p.empty() && p[0] == '/') p = "Z:" + p;  // a Unix path seen from Wine
    for (char& c : p)
        if (c == '/') c = '\\';
    return p;
}

}  // namespace

TEST(KelvraDll, ExportsEveryFunctionUnderItsPlainName) {
    HMODULE dll = LoadLibraryA(DllPath().c_str());
    ASSERT_NE(dll, nullptr) << DllPath();
    const char* names[] = {
        "KVR_CreateChartI", "KVR_RESET", "KVR_Draw", "KVR_DeleteChart", "KVR_SETCTRLBGCOLOR", "KVR_SETCTRLSTYLE",
        "KVR_SETCTRLFONT", "KVR_SETTOOLTIPWIDTH", "KVR_AddRegionI", "KVR_AddCaptionI", "KVR_AddGridI",
        "KVR_AddDataAxisI", "KVR_AddXAxisI", "KVR_AddYAxisI", "KVR_AddLabelAxisI", "KVR_AddLegendI",
        "KVR_AddBarSeriesI", "KVR_AddLineSeriesI", "KVR_AddGridlessSeriesI", "KVR_AddXYSeriesI",
        "KVR_AddVolumeBarSeries", "KVR_AddHighLowSeries", "KVR_SetSeriesDataFile", "KVR_COBox", "KVR_COCircle",
        "KVR_COLine", "KVR_COText", "KVR_COImage", "KVR_COPolygon", "KVR_COSymbol", "KVR_SetHelpingGrid",
        "KVR_SPLIT2DOUBLE", "KVR_SPLIT2LONG", "KVR_FreeDoubleArray", "KVR_FreeLongArray", "KVR_Draw2File",
        "KVR_Draw2Printer", "KVR_WRITEKVRFILE", "KVR_GETVERSION", "KVR_CreateChartFromFile", "KVR_GETINFO",
        "KVR_ErrorText",
    };
    // Each name is looked up exactly as written, so an export under a decorated name would not be
    // found.
    for (const char* name : names) EXPECT_NE(GetProcAddress(dll, name), nullptr) << name;

    using Create = int32_t(KVR_CALL*)(void*, int32_t, const tKVR_CHART*);
    using AddRegion = int32_t(KVR_CALL*)(int32_t, const tKVR_REGION*);
    using AddBars = int32_t(KVR_CALL*)(int32_t, int32_t, const double*, int32_t, const tKVR_BARSERIES*);
    using ToFile = int32_t(KVR_CALL*)(int32_t, const char*, int32_t, int32_t, int32_t);
    // The casts through void* turn each FARPROC into a typed pointer; these signatures and
    // KVR_CALL must match the exports, or the calls below go wrong.
    auto create = reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(dll, "KVR_CreateChartI")));
    auto addRegion = reinterpret_cast<AddRegion>(reinterpret_cast<void*>(GetProcAddress(dll, "KVR_AddRegionI")));
    auto addBars = reinterpret_cast<AddBars>(reinterpret_cast<void*>(GetProcAddress(dll, "KVR_AddBarSeriesI")));
    auto toFile = reinterpret_cast<ToFile>(reinterpret_cast<void*>(GetProcAddress(dll, "KVR_Draw2File")));
    tKVR_CHART c{};
    c.nWidth = 320, c.nHeight = 240;
    // A null parent is accepted here: this chart is only drawn to files.
    ASSERT_EQ(create(nullptr, 5101, &c), KVR_OK);
    tKVR_REGION r{};
    r.nLeft = 5, r.nTop = 5, r.nWidth = -5, r.nHeight = -5;
    ASSERT_EQ(addRegion(5101, &r), 1);
    tKVR_BARSERIES b{};
    b.nType = 1, b.nStyle = 6, b.nWhichDataAxis = 1, b.nPointsPerColumn = 1;
    double v[] = {3, 5, 4};
    ASSERT_EQ(addBars(5101, 1, v, 3, &b), 1);
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    std::string file = std::string(dir) + "kelvra_dll_test.png";
    // The output format follows the file's extension, as the loop below also relies on.
    ASSERT_EQ(toFile(5101, file.c_str(), 0, 0, 0), KVR_OK);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 24u);
    // A PNG file starts with the byte 0x89 and then "PNG", so the three letters sit at offsets 1
    // to 3.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The IHDR chunk holds width and height as 4-byte big-endian numbers at offsets 16 and 20;
    // reading only their low two bytes is enough for 320 and 240.
    EXPECT_EQ(uint8_t(bytes[18]) << 8 | uint8_t(bytes[19]), 320);
    EXPECT_EQ(uint8_t(bytes[22]) << 8 | uint8_t(bytes[23]), 240);
    DeleteFileA(file.c_str());
    // Each with its own header: an enhanced metafile's record 1 with " EMF", an XML document.
    struct Vector {
        const char* ext;
        size_t at;
        std::string magic;
    };
    // An enhanced metafile's header carries its " EMF" signature at offset 40; EMF+ is written
    // inside an EMF, so it has the same header, and SVG opens with an XML declaration.
    for (const Vector& v : {Vector{"emf", 40, " EMF"}, Vector{"emf+", 40, " EMF"}, Vector{"svg", 0, "<?xml"}}) {
        const std::string name = std::string(dir) + "kelvra_dll_test." + v.ext;
        ASSERT_EQ(toFile(5101, name.c_str(), 0, 0, 0), KVR_OK) << v.ext;
        std::ifstream vin(name, std::ios::binary);
        const std::string vector((std::istreambuf_iterator<char>(vin)), {});
        // Closed first, so the open handle does not stand in the way of DeleteFileA.
        vin.close();
        EXPECT_GT(vector.size(), 200u) << v.ext;
        EXPECT_EQ(vector.substr(v.at, v.magic.size()), v.magic) << v.ext;
        DeleteFileA(name.c_str());
    }
    FreeLibrary(dll);
}
