#include "engine/Abstand.hpp"

#include <cmath>
#include <limits>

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
        const Extended a = SINDEG(KurzeDifferenz(dAlpha - 180.0L) / 2.0L);
        const Extended d = SINDEG((delta1 + delta2) / 2.0L);
        return 180.0L - BogenAusHaversine(d * d + cosDelta1 * cosDelta2 * a * a);
    }
    const Extended a = SINDEG(KurzeDifferenz(dAlpha) / 2.0L);
    const Extended d = SINDEG((delta1 - delta2) / 2.0L);
    return BogenAusHaversine(d * d + cosDelta1 * cosDelta2 * a * a);
}

TAbstandsSchranke::TAbstandsSchranke(Extended radius) : aktiv_(radius >= 0.0L && radius <= 90.0L) {
    if (!aktiv_) return;
    const Extended s = SINDEG(radius / 2.0L);
    grenze_ = s * s * (1.0L + 1e-9L) + 1e-30L;
}

Extended TAbstandsSchranke::RektaszensionsGrenze(Extended cos1, Extended cos2) const {
    const Extended produkt = cos1 * cos2;
    if (!aktiv_ || !(produkt > grenze_)) return std::numeric_limits<Extended>::infinity();
    // sin(|d alpha|/2) above sqrt(grenze_/produkt); the allowance covers the rounding
    // of the arc sine.
    const Extended halb = std::asin(std::sqrt(grenze_ / produkt));
    return 2.0L * halb / RAD * (1.0L + 1e-12L) + 1e-12L;
}

}  // namespace zenaro
