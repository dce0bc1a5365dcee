/*
 * Seeds a 64-bit Mersenne Twister from the clock and shapes its output into bounded integers and
 * unit reals.
 */
#include "RandomSource.h"

#include <chrono>

namespace veridi {

RandomSource RandomSource::fromClock() {
    return RandomSource(clockSeed());
}

quint64 RandomSource::clockSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<quint64>(now);
}

quint64 RandomSource::uniformInteger(quint64 n) {
    return std::uniform_int_distribution<quint64>(0, n - 1)(engine_);
}

double RandomSource::uniformReal() {
    // The top 53 bits, scaled by 2^-53, always stay below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace veridi
