// The angular separation of two places of the sky, as the Moon separation of the
// ephemeris, the passage search and the conjunction search measure it.
#pragma once

#include <cmath>

#include "astro/Laufzeit.hpp"

namespace zenaro {

// |d| for a difference d of two angles in degrees, taken the short way round: in
// [0, 180] (NaN stays NaN). Differences of places within a turn either way of 0..360
// take a subtraction at most, which is exact.
inline Extended KurzeDifferenz(Extended d) {
    d = std::fabs(d);
    if (!(d > 180.0L)) return d;
    if (d < 540.0L) return std::fabs(d - 360.0L);
    return std::fabs(std::remainder(d, 360.0L));
}

// Switch between the formulas: below this cosine in size the arc cosine is exact
// enough; at and above it (places closer than about 18 degrees, or nearly opposite)
// the arc cosine loses digits and the haversine takes over.
inline constexpr Extended AbstandFormelGrenze = 0.95L;

// Separation in degrees of the places (alpha1, delta1) and (alpha2, delta2), all in
// degrees: the great-circle arc. x = sin delta1 sin delta2 + cos delta1 cos delta2
// cos(alpha1 - alpha2); for |x| < 0.95 the arc cosine of x; for x >= 0.95 the
// haversine 2 arcsin sqrt(sin^2((delta1 - delta2)/2) + cos delta1 cos delta2
// sin^2((alpha1 - alpha2)/2)), which keeps the digits of small arcs, near the poles
// as on the equator and across 0 h alike; for x <= -0.95 (nearly opposite places)
// 180 minus the haversine between the first place and the point opposite the second.
// A place that is not a number gives NaN, which no radius test accepts.
Extended Winkelabstand(Extended alpha1, Extended delta1, Extended alpha2, Extended delta2);

// The same with SINDEG(delta2) and COSDEG(delta2) given, for a scan that measures
// many places from one place, or with the sines and cosines of both declinations
// given, for a search among places whose sines and cosines are taken once per
// place instead of once per pair (the result is the same to the last bit).
Extended Winkelabstand(Extended alpha1, Extended delta1, Extended alpha2, Extended delta2,
                       Extended sinDelta2, Extended cosDelta2);
Extended Winkelabstand(Extended alpha1, Extended delta1, Extended alpha2, Extended delta2,
                       Extended sinDelta1, Extended cosDelta1, Extended sinDelta2,
                       Extended cosDelta2);

// Whether (alpha, delta) is a place on the sky as a catalogue gives it: a declination
// from -90 to +90 degrees and a right ascension within a turn either way of 0..360.
// Between two such places Winkelabstand gives a number from 0 to 180; a place off the
// sky (from a damaged file: a declination of 300 or -1e2467, a right ascension of 1e30)
// may give anything, less than 0 and -infinity included, or NaN.
inline bool AmHimmel(Extended alpha, Extended delta) {
    return std::fabs(delta) <= 90.0L && alpha >= -360.0L && alpha <= 720.0L;
}

// Whether two places are certainly further apart than the radius, judged from their
// declinations alone, so that a search may pass over them unmeasured: both
// declinations on the sphere (|delta| <= 90), a radius of at most 90 degrees, and
// declinations more than the radius plus one degree apart. The arc between two
// places is never shorter than their difference in declination, and Winkelabstand
// measures the arc within far less than a degree (the arc cosine, and the haversine
// for close and for nearly opposite places). So a place passed over would have been
// rejected by the radius.
inline bool SicherAusserhalb(Extended delta1, Extended delta2, Extended radius) {
    return radius <= 90.0L && std::fabs(delta1) <= 90.0L && std::fabs(delta2) <= 90.0L &&
           std::fabs(delta1 - delta2) > radius + 1.0L;
}

// Whether two places on the sphere are certainly further apart than a radius of 0
// to 90 degrees, judged without a sine: for the arc d between them sin^2(d/2) =
// sin^2(d delta/2) + cos delta1 cos delta2 sin^2(d alpha/2), with d alpha the
// right-ascension difference taken the short way round, and sin y >= y - y^3/6 for
// the half differences y (in radians, at most pi/2, where the bound is still
// positive). A lower bound of sin^2(d/2) above sin^2(radius/2) means an arc longer
// than the radius; Winkelabstand measures arcs to far better than the allowance of
// 1e-9 relative kept here. Near a pole the cosines are small and right ascension
// alone passes no place over.
class TAbstandsSchranke {
public:
    explicit TAbstandsSchranke(Extended radius);

    // Whether the bound is used at all (a radius of 0 to 90 degrees).
    bool Aktiv() const { return aktiv_; }

    // Whether the places (alpha1, delta1) and (alpha2, delta2) (degrees), with the
    // cosines cos1 and cos2 of their declinations, are certainly further apart than
    // the radius; false whenever the bound is not used.
    bool Ausserhalb(Extended alpha1, Extended delta1, Extended cos1, Extended alpha2,
                    Extended delta2, Extended cos2) const {
        return Ausserhalb(KurzeDifferenz(alpha1 - alpha2), delta1, cos1, delta2, cos2);
    }

    // The same for a scan that has the right-ascension difference dAlpha taken the
    // short way round (KurzeDifferenz) already.
    bool Ausserhalb(Extended dAlpha, Extended delta1, Extended cos1, Extended delta2,
                    Extended cos2) const {
        if (!aktiv_) return false;
        const Extended a = SinusUnten(dAlpha);
        const Extended d = SinusUnten(std::fabs(delta1 - delta2));
        return d * d + cos1 * cos2 * a * a > grenze_;
    }

    // The right ascension alone as one limit for many places: the difference
    // (degrees, the short way round) beyond which places whose declination cosines
    // are at least cos1 and cos2 are certainly further apart than the radius, by the
    // sine itself (sin(|d alpha|/2) grows up to |d alpha| = 180). Infinity where no
    // difference suffices (near a pole) or the bound is not used.
    Extended RektaszensionsGrenze(Extended cos1, Extended cos2) const;

private:
    // Half a degree in radians.
    static constexpr Extended HalbesGrad = 0.00872664625997164788461845384244306L;

    // A lower bound of the sine of half the angle w (degrees, 0 to 180).
    static Extended SinusUnten(Extended w) {
        const Extended y = w * HalbesGrad;
        return y - y * y * y * (1.0L / 6.0L);
    }

    bool aktiv_ = false;
    Extended grenze_ = 0.0L;  // sin^2(radius/2) with the allowance
};

}  // namespace zenaro
