#include "astro/KEPLIB.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Ausgabe.hpp"
#include "Laufzeitfehler.hpp"
#include "astro/MATLIB.hpp"
#include "astro/PNULIB.hpp"
#include "astro/SPHLIB.hpp"

using namespace zenaro;
using zenaro::test::Ausgabe;
using zenaro::test::FehlerNummer;

namespace {

constexpr Extended kGauss = 0.01720209895L;
constexpr Extended kPi = 3.14159265358979323846264338327950288L;

// Independent solutions of the three anomaly equations by bisection (no Newton steps,
// no series), good to the last bits of an extended real.
template <class G>
Extended Bisektion(G g, Extended lo, Extended hi) {
    for (int i = 0; i < 400 && lo < hi; ++i) {
        const Extended mid = (lo + hi) / 2;
        if (mid <= lo || mid >= hi) break;
        (g(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// E - e sin E = m, m in radians in [0, 2 pi), e < 1.
Extended KeplerE(Extended m, Extended e) {
    return Bisektion([&](Extended E) { return E - e * std::sin(E) - m; }, 0, 2 * kPi);
}
// e sinh H - H = MH, e > 1.
Extended HyperbelH(Extended MH, Extended e) {
    const Extended grenze = std::asinh(std::fabs(MH) / (e - 1) + 1) + 1;
    return Bisektion([&](Extended H) { return e * std::sinh(H) - H - MH; }, -grenze, grenze);
}
// Barker's equation D + D^3/3 = W for a parabola (D = tan of half the true anomaly).
Extended BarkerD(Extended W) {
    const Extended grenze = std::cbrt(3 * std::fabs(W)) + std::fabs(W) + 1;
    return Bisektion([&](Extended D) { return D + D * D * D / 3 - W; }, -grenze, grenze);
}

// Orbit-plane position of the two-body problem from the independent solutions, for the
// time t - T0 in days after the perihelion, perihelion distance q and eccentricity e.
void KeplerOrt(Extended tage, Extended q, Extended e, Extended& x, Extended& y) {
    if (e < 1) {
        const Extended a = q / (1 - e);
        Extended m = std::fmod(kGauss * tage / std::sqrt(a * a * a), 2 * kPi);
        if (m < 0) m += 2 * kPi;
        const Extended E = KeplerE(m, e);
        x = a * (std::cos(E) - e);
        y = a * std::sqrt((1 - e) * (1 + e)) * std::sin(E);
    } else if (e > 1) {
        const Extended a = q / (e - 1);
        const Extended H = HyperbelH(kGauss * tage / std::sqrt(a * a * a), e);
        x = a * (e - std::cosh(H));
        y = a * std::sqrt((e - 1) * (e + 1)) * std::sinh(H);
    } else {
        const Extended D = BarkerD(kGauss * tage / std::sqrt(2 * q * q * q));
        x = q * (1 - D * D);
        y = 2 * q * D;
    }
}

// Energy (vis-viva) and angular momentum of a state: the two invariants of the orbit.
void PruefeInvarianten(Extended x, Extended y, Extended vx, Extended vy, Extended q, Extended e,
                       Extended relTol) {
    const Extended r = std::sqrt(x * x + y * y);
    const Extended v2 = vx * vx + vy * vy;
    const Extended v2soll = kGauss * kGauss * (2 / r - (1 - e) / q);
    EXPECT_NEAR(v2, v2soll, relTol * v2soll) << "vis-viva, r = " << static_cast<double>(r);
    const Extended h = x * vy - y * vx;
    const Extended hsoll = kGauss * std::sqrt(q * (1 + e));
    EXPECT_NEAR(h, hsoll, relTol * hsoll) << "angular momentum";
}

// A state dT centuries after the perihelion: its place within 1e-9 of the distance
// from the independent solution, and the invariants within relTol.
void PruefeZustand(Extended x, Extended y, Extended vx, Extended vy, Extended dT, Extended q,
                   Extended e, Extended relTol) {
    Extended xs, ys;
    KeplerOrt(dT * 36525, q, e, xs, ys);
    const Extended r = std::sqrt(xs * xs + ys * ys);
    EXPECT_NEAR(x, xs, 1e-9L * r) << static_cast<double>(e) << " " << static_cast<double>(dT);
    EXPECT_NEAR(y, ys, 1e-9L * r) << static_cast<double>(e) << " " << static_cast<double>(dT);
    PruefeInvarianten(x, y, vx, vy, q, e, relTol);
}

constexpr Extended Jh(Extended mjd) { return (mjd - 51544.5L) / 36525.0L; }

ROTMATRIX Einheit() {
    ROTMATRIX A{};
    A[0][0] = A[1][1] = A[2][2] = 1;
    return A;
}

}  // namespace

// ---------------------------------------------------------------- ECCANOM

TEST(KEPLIB_ECCANOM, AgreesWithBisectionOverAnomaliesAndEccentricities) {
    for (Extended e : {0.0L, 0.1L, 0.5L, 0.79L, 0.8L, 0.95L, 0.999L}) {
        for (Extended M :
             {-725.0L, -90.0L, 0.001L, 1.0L, 30.0L, 179.9L, 180.0L, 250.0L, 359.99L, 1000.0L}) {
            Extended E = 0;
            const std::string out = Ausgabe([&] { E = ECCANOM(M, e); });
            EXPECT_EQ(out, "") << "M " << static_cast<double>(M) << " e " << static_cast<double>(e);
            // The documented reduction with its two-pi literal, then an independent solution.
            Extended m = 6.283185308L * (M / 360 - std::trunc(M / 360));
            if (m < 0) m += 6.283185308L;
            const Extended soll = KeplerE(m, e) / RAD;
            EXPECT_NEAR(E, soll, 1e-6L)
                << "M " << static_cast<double>(M) << " e " << static_cast<double>(e);
        }
    }
}

TEST(KEPLIB_ECCANOM, DocumentedValues) {
    EXPECT_EQ(ECCANOM(0, 0.0L), 0.0L);
    EXPECT_EQ(ECCANOM(0, 0.5L), 0.0L);
    EXPECT_NEAR(ECCANOM(0, 0.9L), 0.0L, 1e-8L);  // starts at pi, Newton walks back to 0
    EXPECT_NEAR(ECCANOM(-90, 0), 270.0L, 1e-6L);
    EXPECT_NEAR(ECCANOM(400, 0), 40.0L, 1e-6L);
    EXPECT_NEAR(ECCANOM(180, 0.9L), 180.0L, 1e-6L);
}

TEST(KEPLIB_ECCANOM, StopAtFifteenStepsWritesTheMessageAndReturnsTheLastIterate) {
    // e close to 1 and a tiny mean anomaly: Newton from pi needs more than 15 steps.
    Extended E = 0;
    const std::string out = Ausgabe([&] { E = ECCANOM(0.0001L, 0.999999L); });
    EXPECT_EQ(out, " Konvergenzprobleme in ECCANOM\n");
    EXPECT_TRUE(std::isfinite(E));
    EXPECT_GT(E, 0.0L);
    EXPECT_LT(E, 360.0L);
}

TEST(KEPLIB_ECCANOM, TheMessageFollowsTheStepCountNotTheResidual) {
    // Residual of Kepler's equation for an anomaly in degrees (the solver stops below
    // 1e-11; the turn back into radians adds a few units of the last place).
    auto rest = [](Extended E, Extended M, Extended e) {
        const Extended m = 6.283185308L * (M / 360);
        return std::fabs(E * RAD - e * std::sin(E * RAD) - m);
    };
    // Fourteen steps: converged, no message.
    const Extended M14 = 0.00017809005965729734973L;
    Extended E = 0;
    EXPECT_EQ(Ausgabe([&] { E = ECCANOM(M14, 0.9999L); }), "");
    EXPECT_LE(rest(E, M14, 0.9999L), 1.01e-11L);
    // Exactly fifteen steps, the last of them converging: the message all the same, and
    // the converged anomaly is returned.
    EXPECT_EQ(Ausgabe([&] { E = ECCANOM(0.0001L, 0.9999L); }), " Konvergenzprobleme in ECCANOM\n");
    EXPECT_LE(rest(E, 0.0001L, 0.9999L), 1.01e-11L);
    EXPECT_GT(E, 0.0L);
}

TEST(KEPLIB_ECCANOM, AbsurdArgumentsRaiseTheRuntimeError) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(FehlerNummer([&] { ECCANOM(nan, 0.5L); }), FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([&] { ECCANOM(inf, 0.5L); }), FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([&] { ECCANOM(10, nan); }), FehlerUngueltigeGleitkommaoperation);
    // A mean anomaly beyond any 32-bit count of revolutions is still reduced.
    const Extended E = ECCANOM(1e15L + 90, 0);
    EXPECT_TRUE(E >= 0 && E < 360.0000001L);
}

// ---------------------------------------------------------------- HYPANOM

TEST(KEPLIB_HYPANOM, AgreesWithBisectionUpToEccentricityFifty) {
    for (Extended e : {1.01L, 1.2L, 2.0L, 50.0L}) {
        for (Extended MH : {-1e6L, -10.0L, -0.5L, 0.0L, 1e-6L, 0.5L, 10.0L, 1e6L}) {
            Extended H = 0;
            const std::string out = Ausgabe([&] { H = HYPANOM(MH, e); });
            EXPECT_EQ(out, "");
            // The solver stops at |F| <= 1e-10 (1 + |H + MH|), F = e sinh H - H - MH.
            const Extended tol = 2e-10L * (1 + std::fabs(H + MH)) / (e * std::cosh(H) - 1);
            EXPECT_NEAR(H, HyperbelH(MH, e), tol)
                << "MH " << static_cast<double>(MH) << " e " << static_cast<double>(e);
        }
    }
}

TEST(KEPLIB_HYPANOM, StopAtFifteenStepsWritesTheMessage) {
    // e = 1 and a tiny MH: the root at 0 is triple, Newton only creeps toward it.
    Extended H = 1;
    EXPECT_EQ(Ausgabe([&] { H = HYPANOM(1e-8L, 1.0L); }), " Konvergenzprobleme in HYPANOM\n");
    EXPECT_TRUE(std::isfinite(H));
    EXPECT_LT(std::fabs(H), 0.01L);
}

TEST(KEPLIB_HYPANOM, TheMessageFollowsTheStepCountNotTheResidual) {
    // Fourteen steps: converged, no message.
    Extended H = 0;
    EXPECT_EQ(Ausgabe([&] { H = HYPANOM(1e-9L, 1.00001L); }), "");
    EXPECT_NEAR(H, HyperbelH(1e-9L, 1.00001L), 1e-6L);
    // Exactly fifteen steps, the last of them meeting the stop test: the message all the
    // same, and that last iterate is returned.
    const Extended MH = 1.7114104687843490982e-09L;
    EXPECT_EQ(Ausgabe([&] { H = HYPANOM(MH, 1.0L); }), " Konvergenzprobleme in HYPANOM\n");
    EXPECT_LE(std::fabs(std::sinh(H) - H - MH), 1e-10L * (1 + std::fabs(H + MH)));
    EXPECT_GT(H, 0.0L);
}

TEST(KEPLIB_HYPANOM, AbsurdArgumentsRaiseTheRuntimeError) {
    EXPECT_EQ(FehlerNummer([] { HYPANOM(1, 0); }), FehlerDivisionDurchNull);
    EXPECT_EQ(FehlerNummer([] { HYPANOM(1, -0.1L); }), FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([] { HYPANOM(std::numeric_limits<Extended>::quiet_NaN(), 2); }),
              FehlerUngueltigeGleitkommaoperation);
}

// ---------------------------------------------------------------- ELLIPPOS, HYPERPOS

TEST(KEPLIB_ELLIPPOS, PositionVelocityAndInvariantsOfTheEllipse) {
    for (Extended e : {0.0L, 0.3L, 0.8483L, 0.97L}) {
        const Extended a = 2.5L;
        const Extended q = a * (1 - e);
        for (Extended M : {-30.0L, 0.0L, 5.0L, 100.0L, 200.0L, 359.0L}) {
            Extended x, y, vx, vy;
            ELLIPPOS(M, a, e, x, y, vx, vy);
            // The same instant as days after the perihelion.
            const Extended tage = M * kPi / 180 / (kGauss / std::sqrt(a * a * a));
            Extended xs, ys;
            KeplerOrt(tage, q, e, xs, ys);
            EXPECT_NEAR(x, xs, 1e-8L);
            EXPECT_NEAR(y, ys, 1e-8L);
            PruefeInvarianten(x, y, vx, vy, q, e, 1e-12L);
            // The velocity is the time derivative of the position (central difference; not
            // across M = 0, where the two-pi literal of the reduction makes a step).
            if (M == 0) continue;
            const Extended dM = 1e-4L;
            const Extended dt = dM * kPi / 180 / (kGauss / std::sqrt(a * a * a));
            Extended x1, y1, x2, y2, d1, d2;
            ELLIPPOS(M - dM, a, e, x1, y1, d1, d2);
            ELLIPPOS(M + dM, a, e, x2, y2, d1, d2);
            EXPECT_NEAR(vx, (x2 - x1) / (2 * dt), 1e-8L);
            EXPECT_NEAR(vy, (y2 - y1) / (2 * dt), 1e-8L);
        }
    }
}

TEST(KEPLIB_ELLIPPOS, AtThePerihelion) {
    Extended x, y, vx, vy;
    ELLIPPOS(0, 3.0L, 0.6L, x, y, vx, vy);
    EXPECT_NEAR(x, 1.2L, 1e-15L);
    EXPECT_EQ(y, 0.0L);
    EXPECT_EQ(vx, 0.0L);
    EXPECT_GT(vy, 0.0L);
}

TEST(KEPLIB_ELLIPPOS, ImpossibleElementsRaiseTheRuntimeError) {
    Extended x, y, vx, vy;
    // a = 0: k / sqrt(a) divides by zero; a < 0 and e > 1 take the root of a negative.
    EXPECT_EQ(FehlerNummer([&] { ELLIPPOS(10, 0, 0.5L, x, y, vx, vy); }), FehlerDivisionDurchNull);
    EXPECT_EQ(FehlerNummer([&] { ELLIPPOS(10, -1, 0.5L, x, y, vx, vy); }),
              FehlerUngueltigeGleitkommaoperation);
    std::int32_t nummer = 0;
    Ausgabe([&] { nummer = FehlerNummer([&] { ELLIPPOS(10, 1, 1.5L, x, y, vx, vy); }); });
    EXPECT_EQ(nummer, FehlerUngueltigeGleitkommaoperation);
}

TEST(KEPLIB_HYPERPOS, PositionAndInvariantsOfTheHyperbolaUpToEccentricityFifty) {
    for (Extended e : {1.05L, 1.2011L, 3.0L, 50.0L}) {
        const Extended q = 0.2556L;
        const Extended a = q / (e - 1);
        for (Extended dT : {-0.5L, -0.01L, 0.0L, 0.0003L, 0.02L, 1.0L}) {
            Extended x, y, vx, vy;
            HYPERPOS(0.17L, 0.17L + dT, a, e, x, y, vx, vy);
            PruefeZustand(x, y, vx, vy, dT, q, e, 1e-12L);
        }
    }
}

TEST(KEPLIB_HYPERPOS, TheSignOfTheSemiMajorAxisDoesNotMatter) {
    Extended x1, y1, vx1, vy1, x2, y2, vx2, vy2;
    HYPERPOS(0, 0.01L, 1.3L, 1.2L, x1, y1, vx1, vy1);
    HYPERPOS(0, 0.01L, -1.3L, 1.2L, x2, y2, vx2, vy2);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    EXPECT_EQ(vx1, vx2);
    EXPECT_EQ(vy1, vy2);
}

TEST(KEPLIB_HYPERPOS, ImpossibleElementsRaiseTheRuntimeError) {
    Extended x, y, vx, vy;
    EXPECT_EQ(FehlerNummer([&] { HYPERPOS(0, 0.01L, 0, 1.2L, x, y, vx, vy); }),
              FehlerDivisionDurchNull);
    EXPECT_EQ(FehlerNummer([&] { HYPERPOS(0, 0.01L, 1, 0.5L, x, y, vx, vy); }),
              FehlerUngueltigeGleitkommaoperation);
}

// ---------------------------------------------------------------- CSERIES, PARAB

TEST(KEPLIB_CSERIES, ClosedFormsOnBothSidesOfZero) {
    Extended c1, c2, c3;
    CSERIES(0, c1, c2, c3);
    EXPECT_EQ(c1, 1.0L);
    EXPECT_EQ(c2, 0.5L);
    EXPECT_NEAR(c3, 1.0L / 6, 1e-18L);
    for (Extended E2 : {1e-6L, 0.3L, 2.0L, 9.0L, -1e-6L, -0.3L, -2.0L, -9.0L}) {
        CSERIES(E2, c1, c2, c3);
        const Extended s = std::sqrt(std::fabs(E2));
        Extended k1, k2, k3;
        if (E2 > 0) {
            k1 = std::sin(s) / s;
            k2 = (1 - std::cos(s)) / (s * s);
            k3 = (s - std::sin(s)) / (s * s * s);
        } else {
            k1 = std::sinh(s) / s;
            k2 = (std::cosh(s) - 1) / (s * s);
            k3 = (std::sinh(s) - s) / (s * s * s);
        }
        // The series stops at a term below 1e-12; the small-argument closed forms lose
        // digits to cancellation, hence the looser bound there.
        const Extended tol = std::fabs(E2) < 1e-3L ? 1e-6L : 1e-11L;
        EXPECT_NEAR(c1, k1, tol) << static_cast<double>(E2);
        EXPECT_NEAR(c2, k2, tol) << static_cast<double>(E2);
        EXPECT_NEAR(c3, k3, tol) << static_cast<double>(E2);
    }
}

TEST(KEPLIB_CSERIES, OverflowingOrNaNArgumentsEndInsteadOfLoopingForever) {
    Extended c1, c2, c3;
    EXPECT_EQ(FehlerNummer([&] { CSERIES(-1e9L, c1, c2, c3); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([&] { CSERIES(1e4000L, c1, c2, c3); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(
        FehlerNummer([&] { CSERIES(std::numeric_limits<Extended>::quiet_NaN(), c1, c2, c3); }),
        FehlerUngueltigeGleitkommaoperation);
}

TEST(KEPLIB_PARAB, AtThePerihelionOfAParabolaOnePass) {
    Extended x, y, vx, vy;
    const std::string out = Ausgabe([&] { PARAB(0.2L, 0.2L, 0.7L, 1.0L, x, y, vx, vy); });
    EXPECT_EQ(out, "");
    EXPECT_NEAR(x, 0.7L, 1e-18L);
    EXPECT_EQ(y, 0.0L);
    EXPECT_EQ(vx, 0.0L);
    EXPECT_NEAR(vy, kGauss * std::sqrt(2 / 0.7L), 1e-18L);
}

TEST(KEPLIB_PARAB, AgreesWithBarkerAndKeplerNearTheParabola) {
    const Extended q = 0.5L;
    for (Extended e : {1.0L, 0.999999L, 0.99L, 0.95L, 1.000001L, 1.01L, 1.05L}) {
        for (Extended dT : {-0.01L, -0.001L, 0.00001L, 0.001L, 0.01L}) {
            Extended x, y, vx, vy;
            const std::string out = Ausgabe([&] { PARAB(0, dT, q, e, x, y, vx, vy); });
            EXPECT_EQ(out, "");
            PruefeZustand(x, y, vx, vy, dT, q, e, 1e-9L);
        }
    }
}

TEST(KEPLIB_PARAB, StopAfterSixteenPassesWritesTheMessage) {
    // Far from the perihelion of an ellipse with e = 0.95 the passes do not settle.
    Extended x = 0, y = 0, vx = 0, vy = 0;
    EXPECT_EQ(Ausgabe([&] { PARAB(0, 0.1L, 0.5L, 0.95L, x, y, vx, vy); }),
              " Konvergenzprobleme in PARAB\n");
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(vx) && std::isfinite(vy));
}

TEST(KEPLIB_PARAB, TheMessageFollowsThePassCountNotTheChange) {
    // e = 0.95, q = 0.5 some years after the perihelion: fifteen passes settle without a
    // message, sixteen passes (the last one settling) give the message; both times the
    // place is that of Kepler's equation.
    for (const Extended dT : {0.085438591631826670292L, 0.0972370870258658052L}) {
        Extended x, y, vx, vy;
        const std::string out = Ausgabe([&] { PARAB(0, dT, 0.5L, 0.95L, x, y, vx, vy); });
        EXPECT_EQ(out, dT < 0.09L ? "" : " Konvergenzprobleme in PARAB\n");
        Extended xs, ys;
        KeplerOrt(dT * 36525, 0.5L, 0.95L, xs, ys);
        EXPECT_NEAR(x, xs, 1e-8L);
        EXPECT_NEAR(y, ys, 1e-8L);
    }
}

TEST(KEPLIB_PARAB, ImpossibleElementsRaiseTheRuntimeError) {
    Extended x, y, vx, vy;
    EXPECT_EQ(FehlerNummer([&] { PARAB(0, 0.01L, 0, 1, x, y, vx, vy); }), FehlerDivisionDurchNull);
    EXPECT_EQ(FehlerNummer([&] { PARAB(0, 0.01L, -1, 1, x, y, vx, vy); }),
              FehlerUngueltigeGleitkommaoperation);
    // e = 0: the first pass divides 0 by 0.
    EXPECT_EQ(FehlerNummer([&] { PARAB(0, 0.01L, 1, 0, x, y, vx, vy); }),
              FehlerUngueltigeGleitkommaoperation);
}

// ---------------------------------------------------------------- ORBITSTATE, ELLIPSTATE

TEST(KEPLIB_ORBITSTATE, ChoosesTheSolverByEccentricityAndMeanAnomaly) {
    const ROTMATRIX I = Einheit();
    const Extended T0 = 0.25L;
    const Extended q = 0.8L;
    auto zustand = [&](Extended T, Extended e, Extended(&s)[6]) {
        ORBITSTATE(T0, T, q, e, I, s[0], s[1], s[2], s[3], s[4], s[5]);
        EXPECT_EQ(s[2], 0.0L);
        EXPECT_EQ(s[5], 0.0L);
    };
    auto gleich = [](const Extended(&s)[6], Extended x, Extended y, Extended vx, Extended vy) {
        EXPECT_EQ(s[0], x);
        EXPECT_EQ(s[1], y);
        EXPECT_EQ(s[3], vx);
        EXPECT_EQ(s[4], vy);
    };
    // Mean anomaly in degrees as the selection computes it.
    auto mittlere = [&](Extended T, Extended e) {
        const Extended n = std::fabs(1 - e) / q;
        return 57.29577951L * 628.30666414875L * (T - T0) * std::sqrt(n * n * n);
    };
    Extended s[6], x, y, vx, vy;
    // e = 1: always PARAB, also a century away.
    for (Extended dT : {-1.0L, -0.001L, 0.0L, 0.001L, 1.0L}) {
        zustand(T0 + dT, 1.0L, s);
        PARAB(T0, T0 + dT, q, 1.0L, x, y, vx, vy);
        gleich(s, x, y, vx, vy);
    }
    // e = 0.95 and e = 1.06: PARAB while |M| < 5 degrees on either side of T0; before
    // and after that ELLIPPOS or HYPERPOS, also whole periods before T0.
    for (Extended dT : {-0.001L, 0.0001L}) {
        for (Extended e : {0.95L, 1.06L}) {
            EXPECT_LT(std::fabs(mittlere(T0 + dT, e)), 5.0L);
            zustand(T0 + dT, e, s);
            PARAB(T0, T0 + dT, q, e, x, y, vx, vy);
            gleich(s, x, y, vx, vy);
        }
    }
    for (Extended dT : {-1.0L, -0.02L, 0.01L, 0.05L}) {
        const Extended M = mittlere(T0 + dT, 0.95L);
        EXPECT_GE(std::fabs(M), 5.0L);
        zustand(T0 + dT, 0.95L, s);
        ELLIPPOS(M, q / 0.05L, 0.95L, x, y, vx, vy);
        EXPECT_NEAR(s[0], x, 1e-15L);
        EXPECT_NEAR(s[1], y, 1e-15L);
        zustand(T0 + dT, 1.06L, s);
        HYPERPOS(T0, T0 + dT, q / 0.06L, 1.06L, x, y, vx, vy);
        EXPECT_NEAR(s[0], x, 1e-15L * std::fabs(x));
        EXPECT_NEAR(s[1], y, 1e-15L * std::fabs(y));
    }
    // e = 1.2 (|1 - e| = 0.2): HYPERPOS at every time, the perihelion included.
    for (Extended dT : {-0.01L, 0.0L, 0.0001L, 0.01L}) {
        zustand(T0 + dT, 1.2L, s);
        HYPERPOS(T0, T0 + dT, q / 0.2L, 1.2L, x, y, vx, vy);
        EXPECT_NEAR(s[0], x, 1e-15L);
        EXPECT_NEAR(s[1], y, 1e-15L);
        EXPECT_NEAR(s[4], vy, 1e-15L);
    }
    // e = 0.5: ELLIPPOS at every time.
    for (Extended dT : {-0.01L, 0.0L, 0.0001L, 0.01L}) {
        zustand(T0 + dT, 0.5L, s);
        ELLIPPOS(mittlere(T0 + dT, 0.5L), q / 0.5L, 0.5L, x, y, vx, vy);
        EXPECT_NEAR(s[0], x, 1e-15L);
        EXPECT_NEAR(s[1], y, 1e-15L);
    }
}

TEST(KEPLIB_ORBITSTATE, AMeanAnomalyOfExactlyFiveDegreesLeavesTheNearParabolicSolver) {
    // e = 0.9375 and q = 0.0625 give |1 - e| / q = 1 exactly, so M is the product of the
    // two constants and the time; at +-T it is exactly +-5 degrees.
    const ROTMATRIX I = Einheit();
    const Extended e = 0.9375L;
    const Extended q = 0.0625L;
    const Extended T = 0.0001388915120336062671394494L;
    ASSERT_EQ(57.29577951L * (628.30666414875L * T) * 1.0L, 5.0L);
    const Extended T1 = std::nextafter(T, 0.0L);
    ASSERT_LT(57.29577951L * (628.30666414875L * T1) * 1.0L, 5.0L);
    for (const Extended seite : {1.0L, -1.0L}) {
        Extended X, Y, Z, VX, VY, VZ, x, y, vx, vy;
        ORBITSTATE(0, seite * T, q, e, I, X, Y, Z, VX, VY, VZ);
        ELLIPPOS(seite * 5.0L, 1.0L, e, x, y, vx, vy);
        EXPECT_EQ(X, x);
        EXPECT_EQ(Y, y);
        EXPECT_EQ(VX, vx);
        EXPECT_EQ(VY, vy);
        // One step of the time closer to the perihelion |M| is below 5 and PARAB answers.
        ORBITSTATE(0, seite * T1, q, e, I, X, Y, Z, VX, VY, VZ);
        PARAB(0, seite * T1, q, e, x, y, vx, vy);
        EXPECT_EQ(X, x);
        EXPECT_EQ(Y, y);
        EXPECT_EQ(VX, vx);
        EXPECT_EQ(VY, vy);
    }
}

TEST(KEPLIB_ORBITSTATE, RotatesPositionAndVelocityIntoTheEcliptic) {
    ROTMATRIX P;
    ORBITMAT(0, 180, 0, P);  // retrograde in the ecliptic: y turns into -Y
    Extended X, Y, Z, VX, VY, VZ, x, y, vx, vy;
    ORBITSTATE(0, 0.01L, 1.0L, 0.3L, P, X, Y, Z, VX, VY, VZ);
    const Extended M = 57.29577951L * 628.30666414875L * 0.01L * std::sqrt(0.7L * 0.7L * 0.7L);
    ELLIPPOS(M, 1 / 0.7L, 0.3L, x, y, vx, vy);
    EXPECT_NEAR(X, x, 1e-15L);
    EXPECT_NEAR(Y, -y, 1e-15L);
    EXPECT_NEAR(VY, -vy, 1e-15L);
    EXPECT_NEAR(Z, 0.0L, 1e-15L);
}

namespace {

// A heliocentric place from PyEphem 4.1.4 (python3-ephem): the date (MJD, universal
// time), the perihelion date (MJD), Delta T in seconds and the geocentric distance of
// the object (PyEphem's heliocentric place is that of the time the light left the
// object and its dynamical time is UT + Delta T), then heliocentric ecliptic
// longitude and latitude (degrees, equinox of date) and distance (AU).
struct EphemOrt {
    Extended mjd, mjdPerihel, deltaT, delta, lon, lat, r;
};

// The instant PyEphem's heliocentric place belongs to, in Julian centuries.
Extended EphemT(const EphemOrt& o) {
    return Jh(o.mjd + o.deltaT / 86400 - o.delta * 0.0057755183L);
}

// Ecliptic J2000 vector to longitude and latitude of the equinox of the date.
void ZumDatum(const EphemOrt& o, Extended X, Extended Y, Extended Z, Extended& lon, Extended& lat,
              Extended& r) {
    ROTMATRIX A;
    PRECECLMAT(0, Jh(o.mjd), A);
    ROTATEVEC(A, X, Y, Z);
    CARTTOSPH(X, Y, Z, r, lat, lon);
}

void Vergleiche(const EphemOrt& o, Extended X, Extended Y, Extended Z) {
    Extended lon, lat, r;
    ZumDatum(o, X, Y, Z, lon, lat, r);
    Extended dl = std::remainder(lon - o.lon, 360.0L) * std::cos(o.lat * kPi / 180);
    EXPECT_NEAR(dl * 3600, 0.0L, 2.0L) << "longitude, MJD " << static_cast<double>(o.mjd);
    EXPECT_NEAR((lat - o.lat) * 3600, 0.0L, 2.0L) << "latitude, MJD " << static_cast<double>(o.mjd);
    EXPECT_NEAR(r, o.r, 5e-6L * o.r) << "distance, MJD " << static_cast<double>(o.mjd);
}

}  // namespace

TEST(KEPLIB_ORBITSTATE, AgreesWithPyEphemForParabolaHyperbolaAndNearParabolicOrbits) {
    // Elements of equinox J2000; values from PyEphem ParabolicBody, HyperbolicBody and
    // EllipticalBody (M = 0 at the perihelion date).
    struct Fall {
        Extended q, e, knoten, neigung, peri;
        EphemOrt o;
    };
    const Fall faelle[] = {
        // parabola q = 0.295
        {0.295L,
         1.0L,
         61.0L,
         128.9L,
         37.3L,
         {59033.0L, 59033.0L, 70.04925298130816L, 1.1566174030L, 35.7609819469L, 28.1045208873L,
          0.2950000465L}},
        {0.295L,
         1.0L,
         61.0L,
         128.9L,
         37.3L,
         {59071.0L, 59033.0L, 70.10258482915499L, 1.0333927870L, 259.3597407489L, 21.0264026806L,
          1.0286787748L}},
        {0.295L,
         1.0L,
         61.0L,
         128.9L,
         37.3L,
         {58970.0L, 59033.0L, 69.96231851865221L, 1.6160426140L, 151.4321923902L, -51.0988410867L,
          1.5024434328L}},
        // hyperbola q = 0.2556, e = 1.2011
        {0.2556L,
         1.2011L,
         24.60L,
         122.74L,
         241.81L,
         {58005.5L, 58005.5L, 68.85183561643835L, 1.1927052736L, 159.6688677745L, -47.8062152086L,
          0.2556000948L}},
        {0.2556L,
         1.2011L,
         24.60L,
         122.74L,
         241.81L,
         {58051.0L, 58005.5L, 68.89920547945205L, 0.3970058262L, 24.2850910563L, 0.8777295209L,
          1.3607707024L}},
        {0.2556L,
         1.2011L,
         24.60L,
         122.74L,
         241.81L,
         {57723.0L, 58005.5L, 68.55012793742968L, 6.6350603104L, 272.1189439298L, 55.1194148661L,
          6.0624103546L}},
        // near-parabolic ellipse q = 0.5, e = 0.998 (PARAB before and after the perihelion)
        {0.5L,
         0.998L,
         200.0L,
         75.0L,
         30.0L,
         {60628.0L, 60688.0L, 72.85954496511638L, 1.7458368540L, 155.5248827221L, -69.1835734993L,
          1.3591955900L}},
        {0.5L,
         0.998L,
         200.0L,
         75.0L,
         30.0L,
         {60688.0L, 60688.0L, 72.98724051846288L, 1.1420366764L, 208.8422819493L, 28.8556299601L,
          0.5000000000L}},
        {0.5L,
         0.998L,
         200.0L,
         75.0L,
         30.0L,
         {60718.0L, 60688.0L, 73.05181522779755L, 1.5326498747L, 344.6850866533L, 65.3140322779L,
          0.8494088650L}},
        // near-parabolic hyperbola q = 0.5, e = 1.0005
        {0.5L,
         1.0005L,
         200.0L,
         75.0L,
         30.0L,
         {60628.0L, 60688.0L, 72.85954496511638L, 1.7476974726L, 155.6052467278L, -69.1566557238L,
          1.3609015942L}},
        {0.5L,
         1.0005L,
         200.0L,
         75.0L,
         30.0L,
         {60718.0L, 60688.0L, 73.05181522779755L, 1.5332217216L, 344.6822726154L, 65.3155280893L,
          0.8501290679L}},
    };
    for (const Fall& f : faelle) {
        ROTMATRIX P;
        ORBITMAT(f.knoten, f.neigung, f.peri, P);
        Extended X, Y, Z, VX, VY, VZ;
        const std::string out = Ausgabe(
            [&] { ORBITSTATE(Jh(f.o.mjdPerihel), EphemT(f.o), f.q, f.e, P, X, Y, Z, VX, VY, VZ); });
        EXPECT_EQ(out, "");
        Vergleiche(f.o, X, Y, Z);
    }
}

TEST(KEPLIB_ELLIPSTATE, AgreesWithPyEphemFromTheMeanAnomaly) {
    // PyEphem EllipticalBody: a = 2.215, e = 0.8483, M = 10 at MJD 60239, i = 11.78,
    // node 334.57, perihelion argument 186.54, equinox J2000.
    const EphemOrt orte[] = {
        {60239.0L, 60239.0L, 72.06983608779238L, 1.5783308744L, 270.3856878053L, -10.6646744455L,
         0.8493505120L},
        {60370.0L, 60239.0L, 72.3286201291336L, 3.3652505875L, 313.5924809476L, -4.3371820758L,
         2.4558358192L},
    };
    ROTMATRIX P;
    ORBITMAT(334.57L, 11.78L, 186.54L, P);
    const Extended a = 2.215L;
    for (const EphemOrt& o : orte) {
        const Extended tage = (EphemT(o) - Jh(o.mjdPerihel)) * 36525;
        const Extended M = 10 + 0.9856076686L / (a * std::sqrt(a)) * tage;
        Extended X, Y, Z, VX, VY, VZ;
        ELLIPSTATE(M, a, 0.8483L, P, X, Y, Z, VX, VY, VZ);
        Vergleiche(o, X, Y, Z);
        // Speed by vis-viva.
        const Extended r = std::sqrt(X * X + Y * Y + Z * Z);
        EXPECT_NEAR(VX * VX + VY * VY + VZ * VZ, kGauss * kGauss * (2 / r - 1 / a), 1e-15L);
    }
}

TEST(KEPLIB_ORBITSTATE, AbsurdElementsEndOrAnswerButNeverHang) {
    const ROTMATRIX I = Einheit();
    Extended X, Y, Z, VX, VY, VZ;
    // e = 0.999999 on the near-parabolic side of the boundary, up to a millennium away.
    for (Extended dT : {-10.0L, -1.0L, -0.01L, 0.0L, 0.01L, 1.0L, 10.0L}) {
        std::string out =
            Ausgabe([&] { ORBITSTATE(0, dT, 1.0L, 0.999999L, I, X, Y, Z, VX, VY, VZ); });
        EXPECT_EQ(out, "");
        Extended xs, ys;
        KeplerOrt(dT * 36525, 1.0L, 0.999999L, xs, ys);
        EXPECT_NEAR(X, xs, 1e-8L * (1 + std::fabs(xs)));
        EXPECT_NEAR(Y, ys, 1e-8L * (1 + std::fabs(ys)));
    }
    // e = 0.95 and 0.99 (periodic comets) and 1.001, whole orbits before or after the
    // perihelion: the place of Kepler's equation, without a convergence message. The
    // stored degree and two-pi constants (relative 1e-10) shift the mean anomaly by
    // some 1e-6 degrees over 30 revolutions.
    for (Extended e : {0.95L, 0.99L, 1.001L}) {
        for (Extended dT : {-10.0L, -1.0L, -0.3L, 0.3L, 10.0L}) {
            SCOPED_TRACE(std::to_string(static_cast<double>(e)) + " " +
                         std::to_string(static_cast<double>(dT)));
            EXPECT_EQ(Ausgabe([&] { ORBITSTATE(0, dT, 0.5L, e, I, X, Y, Z, VX, VY, VZ); }), "");
            Extended xs, ys;
            KeplerOrt(dT * 36525, 0.5L, e, xs, ys);
            const Extended r = std::sqrt(xs * xs + ys * ys);
            EXPECT_NEAR(X, xs, 1e-8L * r);
            EXPECT_NEAR(Y, ys, 1e-8L * r);
        }
    }
    // A huge perihelion distance: the body barely moves from its perihelion.
    for (Extended e : {0.5L, 1.0L, 1.5L}) {
        ORBITSTATE(0, 0.5L, 1e20L, e, I, X, Y, Z, VX, VY, VZ);
        EXPECT_NEAR(X, 1e20L, 1e8L);
        EXPECT_TRUE(std::isfinite(Y) && std::isfinite(VY));
    }
    // Hyperbola e = 50 a year after the perihelion.
    ORBITSTATE(0, 0.01L, 1.0L, 50.0L, I, X, Y, Z, VX, VY, VZ);
    Extended xs, ys;
    KeplerOrt(365.25L, 1.0L, 50.0L, xs, ys);
    EXPECT_NEAR(X, xs, 1e-9L * std::fabs(xs));
    EXPECT_NEAR(Y, ys, 1e-9L * std::fabs(ys));
    // Zero, negative or infinite elements and NaN times end with the runtime error.
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(FehlerNummer([&] { ORBITSTATE(0, 0.1L, 0, 0.5L, I, X, Y, Z, VX, VY, VZ); }),
              FehlerDivisionDurchNull);
    EXPECT_EQ(FehlerNummer([&] { ORBITSTATE(0, 0.1L, 0, 1.0L, I, X, Y, Z, VX, VY, VZ); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([&] { ORBITSTATE(0, 0.1L, -1, 0.5L, I, X, Y, Z, VX, VY, VZ); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([&] { ORBITSTATE(0, 0.1L, -1, 1.0L, I, X, Y, Z, VX, VY, VZ); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([&] { ORBITSTATE(0, nan, 1, 0.5L, I, X, Y, Z, VX, VY, VZ); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([&] { ORBITSTATE(0, 0.1L, inf, 0.5L, I, X, Y, Z, VX, VY, VZ); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([&] { ORBITSTATE(0, 0.1L, 1e-2000L, 0.5L, I, X, Y, Z, VX, VY, VZ); }),
              FehlerUngueltigeGleitkommaoperation);
    ROTMATRIX kaputt = I;
    kaputt[1][0] = nan;
    EXPECT_EQ(FehlerNummer([&] { ORBITSTATE(0, 0.1L, 1, 0.5L, kaputt, X, Y, Z, VX, VY, VZ); }),
              FehlerUngueltigeGleitkommaoperation);
}

TEST(KEPLIB_ELLIPSTATE, UnsuitableEccentricitiesEndWithTheRuntimeError) {
    const ROTMATRIX I = Einheit();
    Extended X = 7, Y = 7, Z = 7, VX = 7, VY = 7, VZ = 7;
    std::int32_t nummer = 0;
    // Mean-anomaly elements with e >= 1 have no ellipse: the root of 1 - e^2 fails.
    Ausgabe(
        [&] { nummer = FehlerNummer([&] { ELLIPSTATE(20, 2, 1.5L, I, X, Y, Z, VX, VY, VZ); }); });
    EXPECT_EQ(nummer, FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(X, 7.0L);  // nothing half-written
    // e = 1 at the perihelion: Newton creeps toward the triple root and stops at its
    // limit; the state stays finite.
    EXPECT_EQ(Ausgabe([&] { ELLIPSTATE(0, 2, 1.0L, I, X, Y, Z, VX, VY, VZ); }),
              " Konvergenzprobleme in ECCANOM\n");
    for (Extended w : {X, Y, Z, VX, VY, VZ}) EXPECT_TRUE(std::isfinite(w));
}
