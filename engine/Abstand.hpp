// The angular separation of two places of the sky, as the Moon separation of the
// ephemeris, the passage search and the conjunction search measure it.
#pragma once

#include <cmath>

#include "astro/Laufzeit.hpp"

namespace zenaro {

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

// The same judged from the right ascensions and the cosines of the declinations of
// two places on the sphere, for a radius of 0 to 90 degrees. For the arc d between
// them sin^2(d/2) = sin^2(d delta/2) + cos delta1 cos delta2 sin^2(d alpha/2), with
// d alpha the right-ascension difference brought into [-180, 180]; and sin y >= y -
// y^3/6 for y = |d alpha|/2 (in radians, at most pi/2, where the bound is still
// positive). So cos delta1 cos delta2 (y - y^3/6)^2 > sin^2(radius/2) means that the
// arc is longer than the radius, and Winkelabstand measures arcs to far better than
// the allowance of 1e-9 relative kept here. Near a pole the cosines are small and no
// place is passed over by right ascension.
class TRektaszensionsSchranke {
public:
    explicit TRektaszensionsSchranke(Extended radius);

    // Whether the bound is used at all (a radius of 0 to 90 degrees).
    bool Aktiv() const { return aktiv_; }

    // Whether places with the declination cosines cos1 and cos2 and the right
    // ascensions alpha1 and alpha2 (degrees) are certainly further apart than the
    // radius; false whenever the bound is not used.
    bool Ausserhalb(Extended cos1, Extended cos2, Extended alpha1, Extended alpha2) const;

private:
    bool aktiv_ = false;
    Extended grenze_ = 0.0L;  // sin^2(radius/2) with the allowance
};

}  // namespace zenaro
