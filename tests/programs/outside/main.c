/* Draws a small bar chart into the file named on the command line. */
#include <stdio.h>

#include "kelvra.h"

int main(int argc, char** argv) {
    static const double values[] = {3, 5, 4};
    int32_t rc;
    /* Without a file name on the command line nothing is drawn, and exit status 2 marks that case
       apart from a library failure, which exits with 1. */
    if (argc < 2) return 2;
    rc = KVR_CreateChart(NULL, 1, 0, 0, 300, 200, 0, KVR_CTRLSTYLEFLAT, 0, "", "", 0, 0);
    /* Each call runs only while rc is non-negative, so the first negative code skips every later
       step and goes straight to the error report. */
    if (rc >= 0) rc = KVR_AddRegion(1, 5, 5, -5, -5, "", 0);
    if (rc >= 0) rc = KVR_AddBarSeries(1, 1, values, 3, KVR_BARSINGLE, KVR_BAR_FLAT, 0, 0, 0, 1, 0, 1, 0);
    if (rc >= 0) rc = KVR_Draw(1);
    if (rc >= 0) rc = KVR_Draw2File(1, argv[1], 0, 0, 0);
    if (rc < 0) {
        fprintf(stderr, "%s\n", KVR_ErrorText(rc));
        return 1;
    }
    printf("Kelvra %.2f\n", KVR_GETVERSION());
    return 0;
}
