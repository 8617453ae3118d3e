// Value scales of the data axes.
#pragma once

namespace kelvra {

struct Scale {
    double min = 0, max = 1;
    int ticks = 2;  // including both ends
    double Step() const { return ticks > 1 ? (max - min) / (ticks - 1) : max - min; }
    double Tick(int i) const { return i == ticks - 1 ? max : min + Step() * i; }
};

// A scale of round numbers around lo..hi with about targetTicks ticks.
Scale NiceScale(double lo, double hi, int targetTicks);
// A scale of round numbers around lo..hi with exactly `ticks` ticks, so that
// a second axis shares the grid lines of the first.
Scale NiceScaleExact(double lo, double hi, int ticks);
// Decimal digits that tell the ticks of a scale apart.
int DecimalsFor(const Scale& s);
// Tick count of an axis record: 0 and negatives give 11, at most 101.
int ClampTicks(int ticks);

}  // namespace kelvra
