// Start-up figure of the designer: the time from starting KVRDesigner.exe until its main
// window shows the first preview and waits for input, for a chart given on the command
// line. Run by hand under a warm Wine:  startup_timer <KVRDesigner.exe> [chart.kvr] [runs]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "designer_driver.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_timer <KVRDesigner.exe> [chart.kvr] [runs]\n");
        return 2;
    }
    const std::string exe = kvrtest::ToWindowsPath(argv[1]);
    const std::string chart = argc > 2 ? kvrtest::ToWindowsPath(argv[2]) : "";
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    std::vector<double> ms;
    for (int i = 0; i <= runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        kvrtest::Designer d(exe, chart.empty() ? "" : "\"" + chart + "\"");
        if (!d.Main()) {
            std::fprintf(stderr, "the designer did not show its window\n");
            return 1;
        }
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        d.Close();
        if (i > 0) ms.push_back(took);  // the first run warms Wine up
    }
    std::sort(ms.begin(), ms.end());
    std::printf("start-up to the first painted preview: median %.0f ms, best %.0f ms, worst %.0f ms (%d runs)\n",
                ms[ms.size() / 2], ms.front(), ms.back(), runs);
    return 0;
}
