/* The calls of kelvra.h from a C program, as a user compiles one: gcc against
 * libkelvra.so, mingw-w64 against kelvra.dll (run under Wine).
 *   - a chart built with the argument calls draws the same picture as with the records;
 *   - the watermark shows;
 *   - KVR_SetCtrlSize and KVR_SetCtrlPos change the chart and redraw it;
 *   - on Windows, a chart made on a device context (KVR_CreateChartOnDCI) draws there the
 *     picture KVR_Draw2File writes, KVR_Paint draws it again, a moved chart draws at its
 *     new place, and a chart control's window follows KVR_SetCtrlSize and KVR_SetCtrlPos.
 * Prints one line per check and exits with the number of failed checks.
 *   calls_c_test FOLDER   (a folder to write pictures into) */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kelvra.h"

#ifdef _WIN32
#include <windows.h>
/* Pictures are BMP files on Windows and PNG elsewhere; picture_size reads both. */
#define PICTURE ".bmp"
#else
#define PICTURE ".png"
#endif

/* The count of failed checks, which main returns as the exit status. */
static int failed = 0;

static void check(int ok, const char* what) {
    printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok) ++failed;
}

/* Gets the size from ftell and reads the whole file into a malloc'd buffer with one spare byte,
   which the caller frees. It returns NULL if the file cannot be opened or a full read fails. The
   size is left untouched when opening fails, so callers start it at 0. */
static char* read_file(const char* path, long* size) {
    FILE* f = fopen(path, "rb");
    char* data;
    if (!f) return NULL;
    fseek(f, 0, SEEK_END);
    *size = ftell(f);
    fseek(f, 0, SEEK_SET);
    data = (char*)malloc((size_t)*size + 1);
    if (data && fread(data, 1, (size_t)*size, f) != (size_t)*size) {
        free(data);
        data = NULL;
    }
    fclose(f);
    return data;
}

static int same_files(const char* a, const char* b) {
    long na = 0, nb = 0;
    char* da = read_file(a, &na);
    char* db = read_file(b, &nb);
    /* An unreadable file never counts as the same, so two missing files do not pass as equal. */
    int same = da && db && na == nb && memcmp(da, db, (size_t)na) == 0;
    free(da);
    free(db);
    return same;
}

/* Width and height of a PNG (IHDR) or BMP (BITMAPINFOHEADER) file. */
static int picture_size(const char* path, long* w, long* h) {
    /* The data must be longer than 26 bytes, so every header byte read below exists. */
    long n = 0;
    unsigned char* d = (unsigned char*)read_file(path, &n);
    int ok = 0;
    /* For a PNG, bytes 16 to 19 and 20 to 23 are the big-endian width and height in IHDR, after
       the 8-byte signature, the chunk length and "IHDR". For a BMP, bytes 18 to 21 and 22 to 25
       are little-endian. */
    if (d && n > 26 && d[0] == 0x89 && d[1] == 'P') {
        *w = ((long)d[16] << 24) | ((long)d[17] << 16) | ((long)d[18] << 8) | d[19];
        *h = ((long)d[20] << 24) | ((long)d[21] << 16) | ((long)d[22] << 8) | d[23];
        ok = 1;
    } else if (d && n > 26 && d[0] == 'B' && d[1] == 'M') {
        *w = (long)(d[18] | (d[19] << 8) | (d[20] << 16) | ((unsigned long)d[21] << 24));
        *h = (long)(d[22] | (d[23] << 8) | (d[24] << 16) | ((unsigned long)d[25] << 24));
        /* A negative BMP height marks rows stored top-down, so only its magnitude is the height. */
        if (*h < 0) *h = -*h;
        ok = 1;
    }
    free(d);
    return ok;
}

/* The 1024-byte buffers in main must hold folder, name and extension together. */
static void path_of(char* out, const char* folder, const char* name) {
    sprintf(out, "%s/%s" PICTURE, folder, name);
}

/* with_records and with_arguments share these arrays, so both charts get identical data. */
static const double values[] = {12, 15, 11, 18, 9};
static const double xs[] = {1, 2, 3, 4, 5};
static const double ys[] = {3, 1, 4, 1, 5};
static const int32_t columns[] = {1, 1, 1, 1, 1};
static const int32_t colors[] = {0, (int32_t)0xFFFF0000, 0};

/* Two regions of every part: bars and lines with their axes, a pie, an XY region. */
static void with_records(int32_t id) {
    /* Every record is zeroed before its fields are set, so the fields left unset are 0, as the
       zeros passed in with_arguments. Parts go to region 1, 2 or 3 by number, so each region must
       be added before its parts. */
    tKVR_REGION r;
    tKVR_CAPTION c;
    tKVR_GRID g;
    tKVR_DATAAXIS d;
    tKVR_LABELAXIS l;
    tKVR_LEGEND lg;
    tKVR_BARSERIES b;
    tKVR_LINESERIES ln;
    tKVR_GRIDLESSSERIES p;
    tKVR_XYSERIES xy;
    memset(&r, 0, sizeof r), r.nLeft = 5, r.nTop = 5, r.nWidth = 290, r.nHeight = -5;
    strcpy(r.sFooter, "footer"), r.nShowBorder = 1;
    KVR_AddRegionI(id, &r);
    memset(&c, 0, sizeof c), c.nTextColor = (int32_t)0xFF000080, c.nFontSize = 12, c.nIsBold = 1;
    strcpy(c.sText, "Sales \"2026\"");
    KVR_AddCaptionI(id, 1, &c);
    memset(&g, 0, sizeof g), g.nAsGradient = 1, g.nBicolor = KVR_BICOLOR_DATAAXIS;
    KVR_AddGridI(id, 1, &g);
    memset(&d, 0, sizeof d), d.nAlignment = KVR_DATAAXISLEFT, d.nMaxValue = 20, d.nTickCount = 5, d.nFontsize = 8;
    strcpy(d.sUnit, " kg"), strcpy(d.sText, "Weight");
    KVR_AddDataAxisI(id, 1, &d);
    /* d is zeroed again before the right axis, so nothing from the left axis carries over. */
    memset(&d, 0, sizeof d), d.nAlignment = KVR_DATAAXISRIGHT, d.nMaxValue = 200, d.nDecimalDigits = 1;
    KVR_AddDataAxisI(id, 1, &d);
    memset(&l, 0, sizeof l), l.nCount = 1, l.nTickCount = 5, l.nAlignment = KVR_LABELAXISBOTTOM, l.nFontsize = 8;
    strcpy(l.sText, "Month");
    KVR_AddLabelAxisI(id, 1, "Jan*Feb*Mar*Apr*May", &l);
    memset(&lg, 0, sizeof lg), lg.nLegendAlign = KVR_LEGEND_BOTTOM, lg.nLegendStyle = KVR_LEGENDRECT;
    KVR_AddLegendI(id, 1, "Bars*Line", &lg);
    memset(&b, 0, sizeof b), b.nType = KVR_BARSINGLE, b.nStyle = KVR_BAR_FLAT_GRADIENT1, b.nColor = (int32_t)0xFF4682B4;
    b.nWhichDataAxis = 1, b.nValueLabelOn = KVR_VLABEL_DEFAULT, b.nPointsPerColumn = 1;
    KVR_AddBarSeriesI(id, 1, values, 5, &b);
    memset(&ln, 0, sizeof ln), ln.nType = KVR_LINE, ln.nStyle = KVR_LINE_FLAT, ln.nLineStyle = KVR_LSTYLE_SPLINE;
    ln.nSeriesSymbol = KVR_SYMBOL_ROUND, ln.nWhichDataAxis = 1, ln.nColor = (int32_t)0xFFFF8C00;
    KVR_AddLineSeriesI(id, 1, values, 5, columns, 5, &ln);

    memset(&r, 0, sizeof r), r.nLeft = 300, r.nTop = 5, r.nWidth = -5, r.nHeight = 200;
    KVR_AddRegionI(id, &r);
    memset(&p, 0, sizeof p), p.nStyle = KVR_PIE_3D, p.nPieAlignment = KVR_FULL, p.nValueLabelOn = KVR_VLABEL_PERCENT;
    /* Only the first 3 values go to the pie, one for each entry of colors. */
    KVR_AddGridlessSeriesI(id, 2, values, 3, colors, 3, &p);

    memset(&r, 0, sizeof r), r.nLeft = 300, r.nTop = 210, r.nWidth = -5, r.nHeight = -5;
    KVR_AddRegionI(id, &r);
    /* The Y axis below reuses d without zeroing it, so it keeps the X axis's zeros and changes
       only alignment, maximum, ticks and labels. */
    memset(&d, 0, sizeof d), d.nAlignment = KVR_XAXISBOTTOM;
    KVR_AddXAxisI(id, 3, &d);
    d.nAlignment = KVR_YAXISLEFT, d.nMaxValue = 6, d.nTickCount = 7;
    strcpy(d.sLabels, "zero*one*two*three*four*five*six");
    KVR_AddYAxisI(id, 3, &d);
    memset(&xy, 0, sizeof xy), xy.nColor = (int32_t)0xFF228B22, xy.nStyle = KVR_XY_LINE, xy.nLineStyle = 1;
    xy.nSeriesSymbol = KVR_SYMBOL_SQUARE, xy.nWhichXAxis = KVR_XAXISBOTTOM, xy.nWhichYAxis = KVR_YAXISLEFT;
    KVR_AddXYSeriesI(id, 3, xs, 5, ys, 5, &xy);
    KVR_COText(id, 1, "Note", 20, 40, 80, 30, KVR_BOX_FLAT, 0, 0, 0, 0, 0, "09BC");
}

static void with_arguments(int32_t id) {
    KVR_AddRegion(id, 5, 5, 290, -5, "footer", 1);
    KVR_AddCaption(id, 1, "Sales \"2026\"", 0, (int32_t)0xFF000080, 12, 1);
    KVR_AddGrid(id, 1, 0, 1, 0, 0, 0, 0, KVR_BICOLOR_DATAAXIS);
    KVR_AddDataAxis(id, 1, KVR_DATAAXISLEFT, 0, 20, 5, 8, 0, 0, 0, 0, " kg", "Weight", "", 0);
    KVR_AddDataAxis(id, 1, KVR_DATAAXISRIGHT, 0, 200, 0, 0, 0, 0, 0, 1, "", "", "", 0);
    KVR_AddLabelAxis(id, 1, "Jan*Feb*Mar*Apr*May", 1, 5, KVR_LABELAXISBOTTOM, 8, 0, 0, 0, 0, "Month");
    KVR_AddLegend(id, 1, "Bars*Line", KVR_LEGEND_BOTTOM, 0, KVR_LEGENDRECT, 0, 0, 0);
    KVR_AddBarSeries(id, 1, values, 5, KVR_BARSINGLE, KVR_BAR_FLAT_GRADIENT1, 0, (int32_t)0xFF4682B4, 0, 1,
                     KVR_VLABEL_DEFAULT, 1, 0);
    KVR_AddLineSeries(id, 1, values, 5, columns, 5, KVR_LINE, KVR_LINE_FLAT, KVR_LSTYLE_SPLINE, 0,
                      (int32_t)0xFFFF8C00, KVR_SYMBOL_ROUND, 1, 0, 0);
    KVR_AddRegion(id, 300, 5, -5, 200, "", 0);
    KVR_AddGridlessSeries(id, 2, values, 3, colors, 3, KVR_PIE_3D, KVR_FULL, 0, 0, KVR_VLABEL_PERCENT, 0, 0);
    KVR_AddRegion(id, 300, 210, -5, -5, "", 0);
    KVR_AddXAxis(id, 3, KVR_XAXISBOTTOM, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "", 0);
    KVR_AddYAxis(id, 3, KVR_YAXISLEFT, 0, 6, 7, 0, 0, 0, 0, 0, "", "", "zero*one*two*three*four*five*six", 0);
    KVR_AddXYSeries(id, 3, xs, 5, ys, 5, (int32_t)0xFF228B22, KVR_XY_LINE, 1, KVR_SYMBOL_SQUARE, KVR_XAXISBOTTOM,
                    KVR_YAXISLEFT, 0);
    KVR_COText(id, 1, "Note", 20, 40, 80, 30, KVR_BOX_FLAT, 0, 0, 0, 0, 0, "09BC");
}

/* The values match the arguments given to KVR_CreateChart for chart 2, so charts 1 and 2 start
   alike. */
static tKVR_CHART chart_record(void) {
    tKVR_CHART t;
    memset(&t, 0, sizeof t);
    t.nLeft = 10, t.nTop = 20, t.nWidth = 600, t.nHeight = 400, t.nCtrlStyle = KVR_CTRLSTYLE3DLIGHT;
    t.nBackColor = (int32_t)0xFFF5F5DC;
    strcpy(t.sFontName, "Tahoma");
    return t;
}

#ifdef _WIN32
/* A memory device context over a 32-bit top-down DIB of the given size. */
typedef struct {
    HDC dc;
    HBITMAP bmp;
    HGDIOBJ old;
    unsigned char* bits;
    int w, h;
} Canvas;

static Canvas canvas_new(int w, int h) {
    Canvas c;
    BITMAPINFO bi;
    memset(&c, 0, sizeof c);
    memset(&bi, 0, sizeof bi);
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    /* A negative biHeight makes the rows top-down, so row y of bits is row y on screen, which is
       what differing assumes. */
    bi.bmiHeader.biWidth = w, bi.bmiHeader.biHeight = -h, bi.bmiHeader.biPlanes = 1, bi.bmiHeader.biBitCount = 32;
    c.dc = CreateCompatibleDC(NULL);
    c.bmp = CreateDIBSection(c.dc, &bi, DIB_RGB_COLORS, (void**)&c.bits, NULL, 0);
    c.old = SelectObject(c.dc, c.bmp);
    c.w = w, c.h = h;
    /* Every byte is set to 0x7F, so a pixel the chart never drew can be recognised afterwards. */
    memset(c.bits, 0x7F, (size_t)w * h * 4);
    return c;
}

/* The old bitmap is selected back before the DIB is deleted, since a bitmap still selected into a
   DC is not deleted. */
static void canvas_free(Canvas* c) {
    SelectObject(c->dc, c->old);
    DeleteObject(c->bmp);
    DeleteDC(c->dc);
}

/* Pixels of the canvas at (x0, y0) that differ from the 24-bit BMP file by more than a
   shade, in a picture of w x h. */
static long differing(const Canvas* c, int x0, int y0, const char* bmp, int w, int h) {
    long n = 0, size = 0, bad = 0;
    unsigned char* d = (unsigned char*)read_file(bmp, &size);
    long offset, stride, bpp;
    int x, y;
    if (!d || size < 54) return -1;
    /* The offset to the pixels is read from bytes 10 to 12, and the bits per pixel from bytes 28
       and 29. The function returns -1 if the file is missing or shorter than a BMP header. */
    offset = (long)(d[10] | (d[11] << 8) | (d[12] << 16));
    bpp = d[28] | (d[29] << 8);
    /* BMP rows are padded to 4 bytes. At 24 bits a 600-pixel row is 1800 bytes, already a multiple
       of 4, while 601 pixels would give 1803 rounded up to 1804. */
    stride = ((w * (bpp / 8)) + 3) & ~3L;
    for (y = 0; y < h; ++y)
        for (x = 0; x < w; ++x) {
            /* BMP rows are stored bottom-up, so row y of the picture is file row h - 1 - y. The
               canvas pixel is offset by (x0, y0). */
            const unsigned char* f = d + offset + (long)(h - 1 - y) * stride + (long)x * (bpp / 8);
            const unsigned char* p = c->bits + ((long)(y + y0) * c->w + (x + x0)) * 4;
            int k;
            /* The first three bytes are blue, green and red in both the file and the DIB. A pixel
               counts as differing when any of them is off by more than 8. */
            for (k = 0; k < 3; ++k)
                if (abs((int)f[k] - (int)p[k]) > 8) {
                    ++bad;
                    break;
                }
            ++n;
        }
    free(d);
    return bad;
}
#endif

int main(int argc, char** argv) {
    /* Pictures go to the current folder when no folder is given. */
    const char* folder = argc > 1 ? argv[1] : ".";
    char a[1024], b[1024], w[1024];
    long pw = 0, ph = 0;
    tKVR_CHART t = chart_record();

    /* The same chart through the records and through the arguments. */
    check(KVR_CreateChartI(0, 1, &t) == KVR_OK, "KVR_CreateChartI off screen");
    /* Three charts are built the same way: 1 from records, 2 from arguments, 3 on no device
       context. Each is drawn before it is written to a file. */
    with_records(1);
    KVR_Draw(1);
    path_of(a, folder, "records");
    check(KVR_Draw2File(1, a, 0, 0, 0) == KVR_OK, "KVR_Draw2File of the record chart");
    check(KVR_CreateChart(0, 2, 10, 20, 600, 400, (int32_t)0xFFF5F5DC, KVR_CTRLSTYLE3DLIGHT, 0, "", "Tahoma", 0, 0) ==
              KVR_OK,
          "KVR_CreateChart off screen");
    with_arguments(2);
    KVR_Draw(2);
    path_of(b, folder, "arguments");
    check(KVR_Draw2File(2, b, 0, 0, 0) == KVR_OK, "KVR_Draw2File of the argument chart");
    /* The files are compared byte for byte, so the two calls must give an identical picture, not
       just a similar one. */
    check(same_files(a, b), "the argument calls draw what the record calls draw");
    check(KVR_CreateChartOnDC(0, 3, 10, 20, 600, 400, (int32_t)0xFFF5F5DC, KVR_CTRLSTYLE3DLIGHT, 0, "", "Tahoma", 0) ==
              KVR_OK,
          "KVR_CreateChartOnDC with no device context: off screen");
    with_arguments(3);
    KVR_Draw(3);
    path_of(b, folder, "ondc");
    KVR_Draw2File(3, b, 0, 0, 0);
    /* File a is the record chart, so chart 3 must match chart 1 as well. */
    check(same_files(a, b), "an off-screen OnDC chart draws the same");

    /* The watermark goes to the chart made last. */
    check(KVR_SetWatermark("DRAFT", (int32_t)0xFFFF0000, 0, KVR_WATERMARK_CENTER, 40) == KVR_OK, "KVR_SetWatermark");
    /* The watermark is set after chart 3 was made, so chart 3 must be drawn again before its file
       shows the change. */
    KVR_Draw(3);
    path_of(w, folder, "watermark");
    KVR_Draw2File(3, w, 0, 0, 0);
    check(!same_files(b, w), "the watermark shows");
    check(KVR_SetWatermark("", 0, 0, 0, 0) == KVR_OK, "an empty watermark");
    KVR_Draw(3);
    KVR_Draw2File(3, w, 0, 0, 0);
    /* With the watermark gone, chart 3's file must again equal b, its picture from before the
       watermark. */
    check(same_files(b, w), "an empty text takes the watermark away");
    check(KVR_SetWatermark("x", 0, 0, 99, 0) == KVR_ERR_BADARG, "an unknown placement is refused");

    /* Size and place, relative to what the chart had. */
    check(KVR_SetCtrlSize(3, 100, 50, 1) == KVR_OK, "KVR_SetCtrlSize");
    /* Relative to 600 x 400, adding 100 x 50 gives the 700 x 450 picture checked below. */
    path_of(w, folder, "larger");
    KVR_Draw2File(3, w, 0, 0, 0);
    check(picture_size(w, &pw, &ph) && pw == 700 && ph == 450, "the chart is 100 x 50 pixels larger");
    /* The width -100000 ends as 0, so the next file export reports an empty chart. */
    check(KVR_SetCtrlSize(3, -100000, 0, 0) == KVR_OK, "a size below 0 counts as 0");
    check(KVR_Draw2File(3, w, 0, 0, 0) == KVR_ERR_EMPTYCHART, "a chart of no width draws nothing");
    check(KVR_SetCtrlPos(3, 5, -5, 1) == KVR_OK, "KVR_SetCtrlPos");
    /* Both unknown-id calls must fail for the check to pass. */
    check(KVR_SetCtrlSize(99, 1, 1, 1) == KVR_ERR_NOCHART && KVR_Paint(99) == KVR_ERR_NOCHART, "unknown charts");
    check(KVR_Paint(1) == KVR_OK, "KVR_Paint of an off-screen chart does nothing wrong");

#ifdef _WIN32
    {
        /* On a device context: KVR_Draw draws there, at the chart's place. */
        Canvas cv = canvas_new(640, 440);
        /* The 640 x 440 canvas holds the 600 x 400 chart at (10, 20) with a margin around it. */
        long bad;
        path_of(b, folder, "dc");
        check(KVR_CreateChartOnDCI(cv.dc, 4, &t) == KVR_OK, "KVR_CreateChartOnDCI on a memory DC");
        with_records(4);
        KVR_Draw(4);
        KVR_Draw2File(4, b, 0, 0, 0);
        /* The canvas at the chart's place is compared against the BMP that KVR_Draw2File wrote
           from the same chart. */
        bad = differing(&cv, 10, 20, b, 600, 400);
        check(bad == 0, "the device context shows the picture KVR_Draw2File writes");
        if (bad) printf("     %ld pixels differ\n", bad);
        /* The canvas is painted grey again, so only KVR_Paint can make it match the picture. */
        memset(cv.bits, 0x7F, (size_t)cv.w * cv.h * 4);
        check(KVR_Paint(4) == KVR_OK && differing(&cv, 10, 20, b, 600, 400) == 0, "KVR_Paint draws it again");
        memset(cv.bits, 0x7F, (size_t)cv.w * cv.h * 4);
        /* The move is relative: (10, 20) plus (20, 10) is (30, 30), where the picture is looked
           for. The corner pixel at (0, 0) must still be grey. */
        KVR_SetCtrlPos(4, 20, 10, 1);
        check(differing(&cv, 30, 30, b, 600, 400) == 0 && cv.bits[0] == 0x7F, "a moved chart draws at its new place");
        canvas_free(&cv);
        KVR_DeleteChart(4);
    }
    {
        /* A chart control: its window follows. */
        HWND parent = CreateWindowExA(0, "STATIC", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700, NULL, NULL,
                                      GetModuleHandleA(NULL), NULL);
        /* The chart's control is found as the dialog item whose id is the chart's id, 5. */
        RECT rc;
        POINT at = {0, 0};
        check(KVR_CreateChartI(parent, 5, &t) == KVR_OK, "KVR_CreateChartI in a window");
        with_records(5);
        KVR_Draw(5);
        /* From 600 x 400 at (10, 20), adding 40 x 30 gives a client area of 640 x 430, and moving
           by (7, 3) puts the control at (17, 23). */
        KVR_SetCtrlSize(5, 40, 30, 1);
        KVR_SetCtrlPos(5, 7, 3, 1);
        GetClientRect(GetDlgItem(parent, 5), &rc);
        MapWindowPoints(GetDlgItem(parent, 5), parent, &at, 1);
        check(rc.right == 640 && rc.bottom == 430, "the control's window takes the new size");
        check(at.x == 17 && at.y == 23, "the control's window moves");
        KVR_DeleteChart(5);
        DestroyWindow(parent);
    }
    /* A null record is refused with KVR_ERR_BADARG. */
    check(KVR_CreateChartOnDCIVB(0, 6, NULL) == KVR_ERR_BADARG, "the VB layout call checks its record");
#else
    /* Elsewhere, a chart on a device context cannot be made, whatever pointer is passed. */
    check(KVR_CreateChartOnDCI((void*)1, 4, &t) == KVR_ERR_NOTSUPPORTED, "no device contexts here");
#endif
    /* Charts 4 and 5 were deleted in their own blocks; charts 1 to 3 are deleted here. */
    KVR_DeleteChart(1), KVR_DeleteChart(2), KVR_DeleteChart(3);
    printf("%d failed\n", failed);
    /* The exit status is the number of failed checks, so 0 means every check passed. */
    return failed;
}
