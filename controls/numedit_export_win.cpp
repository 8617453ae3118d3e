// NUMEDITSETVALUE under its plain name (the 32-bit program is linked with --kill-at).
#include "numedit_export.h"

#include "numeric_edit.h"

extern "C" __declspec(dllexport) int32_t __stdcall NUMEDITSETVALUE(HWND hParent, int32_t nCtrlId, double nValue) {
    return kvr::SetNumEditValue(hParent, nCtrlId, nValue) ? 1 : 0;
}
