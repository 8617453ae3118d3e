#include "main_window_win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*prev*/, LPSTR cmdLine, int /*showCmd*/)
{
    return kvr::RunDesigner(instance, cmdLine ? cmdLine : "");
}
