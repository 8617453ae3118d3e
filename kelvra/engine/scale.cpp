/*
 * Turns a data range into an axis scale with a round step, and finds how many decimals its tick
 * labels need. Both scale builders first repair the range, then pick a step from 1, 2, 2.5, 5 or
 * 10 times a power of ten. NiceScale lets the tick count follow the rounded range; NiceScaleExact
 * keeps the count fixed and widens the step until the ticks cover the range.
 */
#include "scale.h"

#include <algorithm>
#include <cmath>

namespace kelvra {

namespace {

// The smallest of 1, 2, 2.5, 5, 10 times a power of ten that is >= raw.
double NiceStep(double raw) {
    // A step that is not positive, or is NaN or infinite, falls back to 1.
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // Raw 2.3 skips 2.5 and gives 5, while raw 23 gives 25.
        if (m == 2.5 && p < 10) continue;  // 2.5 would add a decimal digit to whole numbers
        if (m * p >= raw * (1 - 1e-9)) return m * p;
    }
    return 10 * p;
}

double NextNice(double step) {
    double p = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    double m = step / p;
    // Each call climbs one rung: 1 to 2, 2 to 2.5 (only from 10 up), 2.5 to 5, 5 to 10.
    if (m < 1.5) return 2 * p;
    if (m < 2.25 && p >= 10) return 2.5 * p;
    if (m < 3.5) return 5 * p;
    return 10 * p;
}

// Values around zero lose their rounding noise.
double Clean(double v, double step) { return std::fabs(v) < step * 1e-9 ? 0.0 : v; }

void Sanitize(double& lo, double& hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(hi - lo)) lo = 0, hi = 1;
    if (lo > hi) std::swap(lo, hi);
    if (lo == hi) {
        // An empty range is widened by 10% of its value each way, so 5..5 becomes 4.5..5.5; 0..0
        // becomes 0..1.
        double d = lo == 0 ? 1 : std::fabs(lo) * 0.1;
        lo -= lo == 0 ? 0 : d;
        hi += d;
    }
}

}  // namespace

int ClampTicks(int ticks) {
    // A tick count of 0 or below means 11.
    if (ticks <= 0) return 11;
    return std::clamp(ticks, 2, 101);
}

Scale NiceScale(double lo, double hi, int targetTicks) {
    Sanitize(lo, hi);
    int intervals = std::max(1, ClampTicks(targetTicks) - 1);
    // Example: 0..97 with 11 ticks gives 10 intervals and a raw step of 9.7, rounded to 10, so the
    // scale is 0..100 with 11 ticks.
    double step = NiceStep((hi - lo) / intervals);
    Scale s;
    s.min = Clean(std::floor(lo / step + 1e-9) * step, step);
    s.max = Clean(std::ceil(hi / step - 1e-9) * step, step);
    if (s.max <= s.min) s.max = s.min + step;
    double count = std::round((s.max - s.min) / step) + 1;
    s.ticks = std::isfinite(count) ? int(std::clamp(count, 2.0, 1000.0)) : 2;
    return s;
}

Scale NiceScaleExact(double lo, double hi, int ticks) {
    Sanitize(lo, hi);
    ticks = ClampTicks(ticks);
    double step = NiceStep((hi - lo) / (ticks - 1));
    for (int guard = 0; guard < 64; ++guard) {
        double mn = Clean(std::floor(lo / step + 1e-9) * step, step);
        double mx = mn + step * (ticks - 1);
        // If 64 widenings never cover hi, the repaired range is returned as given.
        if (mx >= hi * (1 - 1e-12) - 1e-300) return {mn, Clean(mx, step), ticks};
        step = NextNice(step);
    }
    return {lo, hi, ticks};
}

int DecimalsFor(const Scale& s) {
    double step = std::fabs(s.Step());
    if (!(step > 0) || !std::isfinite(step)) return 0;
    // The fewest digits that show every tick exactly: 2.5 needs one, 0.25 two.
    for (int d = 0; d < 10; ++d) {
        double scaled = step * std::pow(10.0, d);
        // Step 0.25 fails at 0 and 1 digits and passes at 2.
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, scaled)) return d;
    }
    return 10;
}

}  // namespace kelvra
