// The separation of two places written out step by step, every sine and cosine
// taken for the pair, to compare the searches that keep them from place to place.
#pragma once

#include <cmath>

#include "astro/MATLIB.hpp"

namespace zenaro::test {

// The arc cosine below 0.95 in size; above it the haversine of the two places (the
// right-ascension difference taken the short way round), for nearly opposite places
// 180 minus the haversine of the first place and the point opposite the second.
inline Extended AbstandAusgeschrieben(Extended a1, Extended d1, Extended a2, Extended d2) {
    const Extended x = SINDEG(d1) * SINDEG(d2) + COSDEG(d1) * COSDEG(d2) * COSDEG(a1 - a2);
    if (x > -0.95L && x < 0.95L) return ARCCOSDEG(x);
    auto bogen = [&](Extended dAlpha, Extended dDelta) {
        const Extended a = SINDEG(std::remainder(dAlpha, 360.0L) / 2.0L);
        const Extended d = SINDEG(dDelta / 2.0L);
        return 2.0L * std::asin(std::sqrt(d * d + COSDEG(d1) * COSDEG(d2) * a * a)) / RAD;
    };
    if (x <= -0.95L) return 180.0L - bogen(a1 - a2 - 180.0L, d1 + d2);
    return bogen(a1 - a2, d1 - d2);
}

}  // namespace zenaro::test
