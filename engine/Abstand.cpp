#include "engine/Abstand.hpp"

#include <cmath>

#include "astro/MATLIB.hpp"

namespace zenaro {

namespace {

// The arc in degrees whose haversine (sin^2 of half the arc) is h.
Extended BogenAusHaversine(Extended h) { return 2.0L * std::asin(std::sqrt(h)) / RAD; }

}  // namespace

Extended Winkelabstand(Extended alpha1, Extended delta1, Extended alpha2, Extended delta2) {
    return Winkelabstand(alpha1, delta1, alpha2, delta2, SINDEG(delta2), COSDEG(delta2));
}

Extended Winkelabstand(Extended alpha1, Extended delta1, Extended alpha2, Extended delta2,
                       Extended sinDelta2, Extended cosDelta2) {
    return Winkelabstand(alpha1, delta1, alpha2, delta2, SINDEG(delta1), COSDEG(delta1), sinDelta2,
                         cosDelta2);
}

Extended Winkelabstand(Extended alpha1, Extended delta1, Extended alpha2, Extended delta2,
                       Extended sinDelta1, Extended cosDelta1, Extended sinDelta2,
                       Extended cosDelta2) {
    const Extended dAlpha = alpha1 - alpha2;
    const Extended x = sinDelta1 * sinDelta2 + cosDelta1 * cosDelta2 * COSDEG(dAlpha);
    if (x > -AbstandFormelGrenze && x < AbstandFormelGrenze) return ARCCOSDEG(x);
    // Close or nearly opposite places (and places that are no number). The
    // right-ascension difference is taken the short way round first, so that half of
    // it is a small angle whose sine keeps its digits.
    if (x <= -AbstandFormelGrenze) {
        // The point opposite the second place, (alpha2 + 180, -delta2), lies close to
        // the first.
        const Extended a = SINDEG(std::remainder(dAlpha - 180.0L, 360.0L) / 2.0L);
        const Extended d = SINDEG((delta1 + delta2) / 2.0L);
        return 180.0L - BogenAusHaversine(d * d + cosDelta1 * cosDelta2 * a * a);
    }
    const Extended a = SINDEG(std::remainder(dAlpha, 360.0L) / 2.0L);
    const Extended d = SINDEG((delta1 - delta2) / 2.0L);
    return BogenAusHaversine(d * d + cosDelta1 * cosDelta2 * a * a);
}

TRektaszensionsSchranke::TRektaszensionsSchranke(Extended radius)
    : aktiv_(radius >= 0.0L && radius <= 90.0L) {
    if (!aktiv_) return;
    const Extended s = SINDEG(radius / 2.0L);
    grenze_ = s * s * (1.0L + 1e-9L) + 1e-30L;
}

bool TRektaszensionsSchranke::Ausserhalb(Extended cos1, Extended cos2, Extended alpha1,
                                         Extended alpha2) const {
    if (!aktiv_) return false;
    const Extended y = std::fabs(std::remainder(alpha1 - alpha2, 360.0L)) * (RAD / 2.0L);
    const Extended sinUnten = y - y * y * y / 6.0L;
    return cos1 * cos2 * sinUnten * sinUnten > grenze_;
}

}  // namespace zenaro
