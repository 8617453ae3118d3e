#include "preview_win.h"

#include <string>

#include "library_sink.h"
#include "preview_builder.h"

namespace kvr {

namespace {

// The chart control sits 5 pixels right of the tab control and 20 below its top.
class BesideTheTabs final : public PreviewLayout {
public:
    BesideTheTabs(HWND main, HWND tab) : main_(main), tab_(tab) {}
    void* ParentWindow() const override { return main_; }
    ChartOrigin Origin() const override {
        RECT r{};
        GetWindowRect(tab_, &r);
        MapWindowPoints(nullptr, main_, reinterpret_cast<POINT*>(&r), 2);
        return OriginBesideTabs(r.top, r.right);
    }

private:
    HWND main_;
    HWND tab_;
};

// Until the library brings its chart control window, the preview is the library's
// own export of the chart, shown as a picture at the control's place. Once a window
// 5101 exists it paints itself and this picture is not made any more.
struct PreviewPicture {
    HBITMAP bitmap = nullptr;
    ChartOrigin origin;
};
PreviewPicture g_picture;

void DropPicture() {
    if (g_picture.bitmap) DeleteObject(g_picture.bitmap);
    g_picture.bitmap = nullptr;
}

std::string PicturePath() {
    char folder[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathA(sizeof folder, folder);
    std::string path = (n > 0 && n < sizeof folder) ? std::string(folder, n) : std::string(".\\");
    if (path.back() != '\\') path += '\\';
    return path + "kvrdesigner_preview_" + std::to_string(GetCurrentProcessId()) + ".bmp";
}

void MakePicture(HWND main, const ChartOrigin& origin) {
    DropPicture();
    if (GetDlgItem(main, kChartCtrlId)) return;  // the control paints itself
    const std::string path = PicturePath();
    if (KVR_Draw2File(kChartCtrlId, path.c_str(), 0, 0, 0) == KVR_OK) {
        g_picture.bitmap = static_cast<HBITMAP>(
            LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        g_picture.origin = origin;
    }
    DeleteFileA(path.c_str());
}

}  // namespace

void BuildMainPreview(HWND mainWindow, HWND tabControl, ChartDocument& doc, bool bCreate) {
    static LibrarySink sink;
    BesideTheTabs layout(mainWindow, tabControl);
    PreviewContext ctx{doc, sink, layout};
    BuildPreview(ctx, bCreate);
    MakePicture(mainWindow, layout.Origin());
    InvalidateRect(mainWindow, nullptr, TRUE);
}

bool PaintPreviewPicture(HWND mainWindow) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(mainWindow, &ps);
    if (g_picture.bitmap) {
        BITMAP info{};
        GetObjectA(g_picture.bitmap, sizeof info, &info);
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, g_picture.bitmap);
        BitBlt(dc, g_picture.origin.left, g_picture.origin.top, info.bmWidth, info.bmHeight, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
    }
    EndPaint(mainWindow, &ps);
    return true;
}

void ReleasePreview() { DropPicture(); }

}  // namespace kvr
