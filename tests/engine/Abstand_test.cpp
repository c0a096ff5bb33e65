#include "engine/Abstand.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "astro/MATLIB.hpp"
#include "astro/Winkelabstand.hpp"

using namespace zenaro;

TEST(Abstand, FarPlacesAreMeasuredByTheArcCosine) {
    EXPECT_NEAR(Winkelabstand(10.0L, 0.0L, 30.0L, 0.0L), 20.0L, 1e-12L);
    EXPECT_NEAR(Winkelabstand(100.0L, 0.0L, 10.0L, 0.0L), 90.0L, 1e-12L);
    EXPECT_NEAR(Winkelabstand(0.0L, 90.0L, 123.0L, -30.0L), 120.0L, 1e-12L);
    // Symmetric in the two places.
    EXPECT_EQ(Winkelabstand(12.0L, 34.0L, 56.0L, -7.0L), Winkelabstand(56.0L, -7.0L, 12.0L, 34.0L));
    // Given sine and cosine of the second declination the result is the same.
    for (const Extended d : {-7.0L, 20.0L, 60.0L})
        EXPECT_EQ(Winkelabstand(12.0L, 34.0L, 56.0L, d, SINDEG(d), COSDEG(d)),
                  Winkelabstand(12.0L, 34.0L, 56.0L, d));
}

TEST(Abstand, TheArcCosineHandsOverAtCosine095WithoutAStep) {
    // cos 18.19 degrees lies just above 0.95, cos 18.20 degrees just below: on both
    // sides the great-circle arc (reference: the atan2 form of tests/astro).
    ASSERT_GE(COSDEG(18.19L), 0.95L);
    ASSERT_LT(COSDEG(18.20L), 0.95L);
    EXPECT_NEAR(Winkelabstand(18.19L, 0.0L, 0.0L, 0.0L), 18.19L, 1e-13L);
    EXPECT_EQ(Winkelabstand(18.20L, 0.0L, 0.0L, 0.0L), ARCCOSDEG(COSDEG(18.20L)));
    EXPECT_NEAR(Winkelabstand(161.81L, 0.0L, 0.0L, 0.0L), 161.81L, 1e-12L);
    // Ten degrees apart away from the equator, where a flat formula is off in the
    // third decimal: the arc.
    EXPECT_NEAR(Winkelabstand(40.0L, 50.0L, 52.0L, 55.0L),
                test::Winkelabstand(40.0L, 50.0L, 52.0L, 55.0L), 1e-13L);
}

TEST(Abstand, PlacesOnBothSidesOfZeroHoursAreMeasuredAcrossIt) {
    // On the equator: 359.5 and 0.5 degrees are 1 degree apart.
    EXPECT_NEAR(Winkelabstand(359.5L, 0.0L, 0.5L, 0.0L), 1.0L, 1e-15L);
    EXPECT_NEAR(Winkelabstand(0.5L, 0.0L, 359.5L, 0.0L), 1.0L, 1e-15L);
    // At declination 60 about 0.5 degrees, not about 179.5 (the arc from the atan2
    // form of tests/astro).
    EXPECT_NEAR(Winkelabstand(359.5L, 60.0L, 0.5L, 60.0L),
                test::Winkelabstand(359.5L, 60.0L, 0.5L, 60.0L), 1e-15L);
    EXPECT_NEAR(Winkelabstand(359.9L, -45.0L, 0.1L, -44.9L),
                test::Winkelabstand(359.9L, -45.0L, 0.1L, -44.9L), 1e-15L);
}

TEST(Abstand, CloseAndNearlyOppositePlacesGiveTheGreatCircleArc) {
    // Places up to 18.2 and from 150 to 180 degrees away in every direction from
    // places of the Moon's range of declination (one just before 0 h) and from places
    // near the poles, where a flat formula is off by degrees: the separation agrees
    // with the great circle (the atan2 form of tests/astro) in both orders.
    struct Ort {
        Extended alpha, delta;
    };
    for (const Ort von :
         {Ort{0.0L, 0.0L}, Ort{100.0L, 28.5L}, Ort{250.0L, -28.5L}, Ort{359.9L, 15.0L},
          Ort{10.0L, 89.5L}, Ort{200.0L, -89.9L}, Ort{300.0L, 84.0L}}) {
        Extended schlimmste = 0.0L;
        std::string wo;
        for (int zehntel = 1; zehntel <= 1800; zehntel += zehntel < 182 ? 3 : 7) {
            if (zehntel > 182 && zehntel < 1500) continue;
            const Extended s = zehntel / 10.0L;
            for (int richtung = 0; richtung < 360; richtung += 15) {
                Extended alpha, delta;
                test::OrtInRichtung(von.alpha, von.delta, s, richtung, alpha, delta);
                const Extended wahr = test::Winkelabstand(von.alpha, von.delta, alpha, delta);
                for (const Extended d : {Winkelabstand(von.alpha, von.delta, alpha, delta),
                                         Winkelabstand(alpha, delta, von.alpha, von.delta)}) {
                    if (!(std::fabs(d - wahr) <= schlimmste)) {
                        schlimmste = std::fabs(d - wahr);
                        wo = std::to_string(static_cast<double>(alpha)) + " " +
                             std::to_string(static_cast<double>(delta)) + ": " +
                             std::to_string(static_cast<double>(d)) + " for " +
                             std::to_string(static_cast<double>(wahr));
                    }
                }
            }
        }
        EXPECT_LT(schlimmste, 1e-12L) << "from " << static_cast<double>(von.alpha) << " "
                                      << static_cast<double>(von.delta) << " to " << wo;
    }
    // Two places at +89.5 on opposite sides of the pole are 1 degree apart; exactly
    // opposite places 180 degrees; near the poles too the arc runs over the pole.
    EXPECT_NEAR(Winkelabstand(0.0L, 89.5L, 180.0L, 89.5L), 1.0L, 1e-12L);
    EXPECT_NEAR(Winkelabstand(45.0L, -89.5L, 315.0L, -89.5L),
                test::Winkelabstand(45.0L, -89.5L, 315.0L, -89.5L), 1e-12L);
    EXPECT_NEAR(Winkelabstand(10.0L, 20.0L, 190.0L, -20.0L), 180.0L, 1e-15L);
    EXPECT_NEAR(Winkelabstand(0.0L, 1.0L, 180.0L, -0.5L), 179.5L, 1e-15L);
    EXPECT_NEAR(Winkelabstand(10.0L, 80.0L, 190.0L, -85.0L), 175.0L, 1e-15L);
    // Random pairs of places within 18 degrees of each other, half of them within 10
    // degrees of a pole, with their right ascensions anywhere in a turn either way.
    std::mt19937 zufall(89);
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    Extended schlimmste = 0.0L;
    for (int i = 0; i < 20000; ++i) {
        const Extended sinDelta = 2.0L * static_cast<Extended>(eins(zufall)) - 1.0L;
        Extended delta = std::asin(sinDelta) / (RAD);
        if (i % 2 == 1)
            delta = std::copysign(80.0L + 10.0L * static_cast<Extended>(eins(zufall)), delta);
        const Extended alpha = 1080.0L * static_cast<Extended>(eins(zufall)) - 360.0L;
        Extended alpha2, delta2;
        test::OrtInRichtung(alpha, delta, 18.0L * static_cast<Extended>(eins(zufall)),
                            360.0L * static_cast<Extended>(eins(zufall)), alpha2, delta2);
        const Extended d = Winkelabstand(alpha, delta, alpha2, delta2);
        schlimmste =
            std::fmax(schlimmste, std::fabs(d - test::Winkelabstand(alpha, delta, alpha2, delta2)));
    }
    EXPECT_LT(schlimmste, 1e-12L);
}

TEST(Abstand, APlaceThatIsNoNumberGivesNoDistance) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    EXPECT_TRUE(std::isnan(Winkelabstand(nan, 0.0L, 1.0L, 0.0L)));
    EXPECT_TRUE(std::isnan(Winkelabstand(1.0L, nan, 1.0L, 0.0L)));
    EXPECT_TRUE(std::isnan(Winkelabstand(inf, 0.0L, 1.0L, 0.0L)));
    EXPECT_FALSE(Winkelabstand(nan, 0.0L, 1.0L, 0.0L) <= 20.0L);
}

TEST(Abstand, TheBoundPassesOverOnlyPlacesBeyondTheRadius) {
    // Random pairs from well within to a little beyond the radius, half of them near a
    // pole: a pair passed over is farther apart than the radius (the atan2 form of
    // tests/astro), whether judged by both coordinates or by the limit of the right
    // ascension, and most pairs 1 % beyond the radius are passed over.
    std::mt19937 zufall(1804);
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    for (const Extended radius : {0.0L, 0.5L, 2.0L, 10.0L, 18.0L, 20.0L, 90.0L}) {
        const TAbstandsSchranke schranke(radius);
        EXPECT_TRUE(schranke.Aktiv());
        int jenseits = 0, uebergangen = 0;
        for (int i = 0; i < 20000; ++i) {
            Extended delta = std::asin(2.0L * static_cast<Extended>(eins(zufall)) - 1.0L) / RAD;
            if (i % 2 == 1)
                delta = std::copysign(80.0L + 10.0L * static_cast<Extended>(eins(zufall)), delta);
            const Extended alpha = 1080.0L * static_cast<Extended>(eins(zufall)) - 360.0L;
            Extended alpha2, delta2;
            const Extended s = std::fmin(
                radius * (0.9L + 0.3L * static_cast<Extended>(eins(zufall))) + 1e-9L * (i % 3),
                180.0L);
            test::OrtInRichtung(alpha, delta, s, 360.0L * static_cast<Extended>(eins(zufall)),
                                alpha2, delta2);
            const Extended wahr = test::Winkelabstand(alpha, delta, alpha2, delta2);
            const Extended c = COSDEG(delta), c2 = COSDEG(delta2);
            const bool aussen = schranke.Ausserhalb(alpha, delta, c, alpha2, delta2, c2);
            const bool ra = KurzeDifferenz(alpha - alpha2) > schranke.RektaszensionsGrenze(c, c2);
            if (aussen || ra) {
                ASSERT_GT(wahr, radius)
                    << static_cast<double>(alpha) << " " << static_cast<double>(delta) << " "
                    << static_cast<double>(alpha2) << " " << static_cast<double>(delta2);
            }
            const bool weit = wahr > radius * 1.01L + 1e-6L;
            jenseits += weit;
            uebergangen += weit && aussen;
        }
        EXPECT_GE(uebergangen, jenseits * 0.95) << radius;
    }
    // On both sides of a pole nothing is passed over by right ascension; beyond a
    // radius of 90 degrees, below 0 or not a number the bound is not used.
    const TAbstandsSchranke zwei(2.0L);
    EXPECT_FALSE(zwei.Ausserhalb(0.0L, 89.5L, COSDEG(89.5L), 180.0L, 89.5L, COSDEG(89.5L)));
    EXPECT_EQ(zwei.RektaszensionsGrenze(COSDEG(89.5L), COSDEG(89.5L)),
              std::numeric_limits<Extended>::infinity());
    EXPECT_TRUE(zwei.Ausserhalb(359.0L, 0.0L, 1.0L, 2.1L, 0.0L, 1.0L));
    EXPECT_FALSE(zwei.Ausserhalb(359.0L, 0.0L, 1.0L, 0.9L, 0.0L, 1.0L));
    EXPECT_TRUE(zwei.Ausserhalb(10.0L, 30.0L, COSDEG(30.0L), 10.0L, 32.1L, COSDEG(32.1L)));
    for (const Extended radius : {90.5L, -1.0L, std::numeric_limits<Extended>::quiet_NaN()}) {
        const TAbstandsSchranke aus(radius);
        EXPECT_FALSE(aus.Aktiv());
        EXPECT_FALSE(aus.Ausserhalb(0.0L, 0.0L, 1.0L, 180.0L, 0.0L, 1.0L));
        EXPECT_EQ(aus.RektaszensionsGrenze(1.0L, 1.0L), std::numeric_limits<Extended>::infinity());
    }
}
