// CREATEFLATBUTTON: one flat toolbar button in a toolbar window of its own. Exported
// under its plain name so that add-ons written against the designer can call it.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "flat_button_win.h"

extern "C" __declspec(dllexport) int32_t __stdcall CREATEFLATBUTTON(HWND hParent, int32_t nCtrlId,
                                                                     int32_t nCommandId, int32_t nImage,
                                                                     const char* /*pTipText*/, int32_t nX, int32_t nY,
                                                                     int32_t nWidth, int32_t nHeight,
                                                                     int32_t nOwnBitmap) {
    // Position and size are in the parent's dialog units, as everything on the designer's
    // windows; a parent that is no dialog gets them as pixels.
    RECT r{nX, nY, nX + nWidth, nY + nHeight};
    if (!MapDialogRect(hParent, &r)) r = RECT{nX, nY, nX + nWidth, nY + nHeight};

    HWND bar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr,
                               WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER |
                                   CCS_NOPARENTALIGN | CCS_NORESIZE,
                               r.left, r.top, r.right - r.left, r.bottom - r.top, hParent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(nCtrlId)), GetModuleHandleA(nullptr),
                               nullptr);
    if (!bar) return 1;

    SendMessageA(bar, TB_SETBITMAPSIZE, 0, MAKELPARAM(nHeight, nHeight));
    TBADDBITMAP bitmap{};
    int image = nImage;
    if (nOwnBitmap) {
        bitmap.hInst = GetModuleHandleA(nullptr);
        bitmap.nID = static_cast<UINT_PTR>(nImage);
        image = 0;
    } else {
        bitmap.hInst = HINST_COMMCTRL;
        bitmap.nID = IDB_STD_SMALL_COLOR;
    }
    const LRESULT first = SendMessageA(bar, TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&bitmap));

    // 20 bytes on 32 bits.
    SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON button{};
    button.iBitmap = static_cast<int>(first >= 0 ? first : 0) + image;
    button.idCommand = nCommandId;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON;
    SendMessageA(bar, TB_ADDBUTTONS, 1, reinterpret_cast<LPARAM>(&button));
    SendMessageA(bar, WM_SIZE, 0, 0);
    return 1;
}
