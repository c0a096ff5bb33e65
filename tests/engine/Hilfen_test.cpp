/*
 * Tests the engine's helper routines: splitting hours or degrees into a whole part and rounded
 * minutes, reducing angles, Julian Dates, local sidereal time, weekdays, the time-zone table,
 * month lengths, the arcsine in degrees and the conversion to azimuth and altitude. Expected
 * errors are read through FehlerNummer, which runs a lambda and gives the error number it raised,
 * 0 where a call is expected to succeed. Reference values are either fixed Julian Dates or the
 * astro library's own DATETOMJD and LOCSIDTIME, so the helpers are held to agree with that
 * library.
 */
#include "engine/Hilfen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "Laufzeitfehler.hpp"
#include "astro/MATLIB.hpp"
#include "astro/TIMLIB.hpp"

using namespace zenaro;
using zenaro::test::FehlerNummer;

namespace {

// Both outputs of StundenMinuten or GradMinuten, so that one call can be checked as a value.
struct Geteilt {
    std::int32_t ganz;
    Extended minuten;
};

Geteilt SM(Extended x) {
    // -99 in both fields shows whether the routine left an output unwritten.
    Geteilt g{-99, -99.0L};
    StundenMinuten(x, g.ganz, g.minuten);
    return g;
}

Geteilt GM(Extended x) {
    Geteilt g{-99, -99.0L};
    GradMinuten(x, g.ganz, g.minuten);
    return g;
}

// Non-finite inputs, used to check that each routine raises an error instead of returning a
// number.
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended Unendlich = std::numeric_limits<Extended>::infinity();

}  // namespace

TEST(StundenMinuten, RoundsToTheNearestMinuteWithTheCarryInTheWholePart) {
    // 23.9999 h is 23 h 59.994 min; that rounds to 60 minutes, which is carried into the whole
    // part as 24 h 0 min, so the whole part is not kept below 24.
    EXPECT_EQ(SM(23.9999L).ganz, 24);
    EXPECT_EQ(SM(23.9999L).minuten, 0.0L);
    EXPECT_EQ(SM(0.0L).ganz, 0);
    EXPECT_EQ(SM(0.0L).minuten, 0.0L);
    EXPECT_EQ(SM(5.25L).ganz, 5);
    EXPECT_EQ(SM(5.25L).minuten, 15.0L);
    // 1.999 h is 1 h 59.94 min, which rounds up to 60 and carries into 2 h 0 min.
    EXPECT_EQ(SM(1.999L).ganz, 2);
    EXPECT_EQ(SM(1.999L).minuten, 0.0L);
    EXPECT_EQ(SM(1.5L).ganz, 1);
    EXPECT_EQ(SM(1.5L).minuten, 30.0L);
    // A half minute rounds up, just under it rounds down.
    EXPECT_EQ(SM(13.5L / 60.0L).minuten, 14.0L);
    EXPECT_EQ(SM(13.49L / 60.0L).minuten, 13.0L);
    // 2 h plus exactly half a minute gives 1 minute, so a tie rounds up.
    EXPECT_EQ(SM(2.0L + 0.5L / 60.0L).minuten, 1.0L);
    EXPECT_EQ(SM(23.0L + 59.5L / 60.0L).ganz, 24);
    EXPECT_EQ(SM(23.0L + 59.5L / 60.0L).minuten, 0.0L);
    // Degrees beyond a day are split the same way.
    EXPECT_EQ(SM(359.99L).ganz, 359);
    EXPECT_EQ(SM(359.99L).minuten, 59.0L);
}

TEST(StundenMinuten, MinutesAreWholeAndNeverAboveFiftyNine) {
    for (int i = 0; i <= 24 * 3600 * 4; ++i) {
        const Extended x = i / 14400.0L;  // every quarter second of a day
        const Geteilt g = SM(x);
        ASSERT_GE(g.minuten, 0.0L) << x;
        ASSERT_LE(g.minuten, 59.0L) << x;
        // The minutes must be whole numbers, with no fraction left over after the rounding.
        ASSERT_EQ(g.minuten, std::trunc(g.minuten)) << x;
        // Together they are x within half a minute.
        ASSERT_LE(std::fabs(g.ganz + g.minuten / 60.0L - x), 0.5L / 60.0L + 1e-12L) << x;
    }
}

TEST(StundenMinuten, AWholePartBeyondThirtyTwoBitsIsARangeError) {
    // 2147483647 is the largest 32-bit integer and still fits; 3e9 does not. NaN raises the
    // invalid-operation error, while infinity raises the range error.
    EXPECT_EQ(FehlerNummer([] { SM(2147483647.0L); }), 0);
    EXPECT_EQ(FehlerNummer([] { SM(3.0e9L); }), FehlerBereichsueberschreitung);
    EXPECT_EQ(FehlerNummer([] { GM(-3.0e9L); }), FehlerBereichsueberschreitung);
    EXPECT_EQ(FehlerNummer([] { SM(NaN); }), FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([] { SM(Unendlich); }), FehlerBereichsueberschreitung);
}

TEST(GradMinuten, SplitsTheMagnitudeAndNegatesTheWholePart) {
    // The sign goes only on the whole part: -12.5 gives -12 and a positive 30 minutes.
    EXPECT_EQ(GM(-12.5L).ganz, -12);
    EXPECT_EQ(GM(-12.5L).minuten, 30.0L);
    // Between -1 and 0 the whole part is 0 without a sign.
    EXPECT_EQ(GM(-0.25L).ganz, 0);
    EXPECT_EQ(GM(-0.25L).minuten, 15.0L);
    EXPECT_EQ(GM(12.5L).ganz, 12);
    // -0.9999 gives 59.994 minutes, which rounds to 60 and carries, so the whole part becomes -1
    // with 0 minutes.
    EXPECT_EQ(GM(-0.9999L).ganz, -1);
    EXPECT_EQ(GM(-0.9999L).minuten, 0.0L);
    EXPECT_EQ(GM(-44.99L).ganz, -44);
    EXPECT_EQ(GM(-44.99L).minuten, 59.0L);
    // 0.9917 of a degree is 59.502 minutes, which rounds up to 60, so -44.9917 becomes -45 and 0
    // minutes.
    EXPECT_EQ(GM(-44.9917L).ganz, -45);
    EXPECT_EQ(GM(-44.9917L).minuten, 0.0L);
}

TEST(WinkelNormieren, ReducesIntoZeroTo360Inclusive) {
    // The range is closed at both ends: positive multiples of 360 give 360, while -360 and 0 give
    // 0.
    EXPECT_EQ(WinkelNormieren(-30.0L), 330.0L);
    EXPECT_EQ(WinkelNormieren(720.0L), 360.0L);
    // 1000000 = 2777 * 360 + 280, and -1000000 lands on 360 - 280 = 80.
    EXPECT_EQ(WinkelNormieren(1000000.0L), 280.0L);
    EXPECT_EQ(WinkelNormieren(-1000000.0L), 80.0L);
    EXPECT_EQ(WinkelNormieren(360.0L), 360.0L);
    EXPECT_EQ(WinkelNormieren(360000.0L), 360.0L);
    EXPECT_EQ(WinkelNormieren(-360.0L), 0.0L);
    EXPECT_EQ(WinkelNormieren(0.0L), 0.0L);
    EXPECT_EQ(WinkelNormieren(370.5L), 10.5L);
    EXPECT_EQ(WinkelNormieren(-0.25L), 359.75L);
    // 342 * 360 = 123120, so the result is 336.789. It is written as a subtraction so that it
    // compares exactly.
    EXPECT_EQ(WinkelNormieren(123456.789L), 123456.789L - 342.0L * 360.0L);
}

TEST(WinkelNormieren, HugeAnglesEndWithTheExactRemainderAndNonFiniteOnesFail) {
    // 2^80 degrees: one subtraction of 360000 no longer changes the number, yet the
    // reduction ends with 2^80 mod 360 = 256.
    EXPECT_EQ(WinkelNormieren(std::ldexp(1.0L, 80)), 256.0L);
    // The negative of 2^80 gives 360 - 256 = 104.
    EXPECT_EQ(WinkelNormieren(-std::ldexp(1.0L, 80)), 104.0L);
    // For 1e300 only the range is checked, not an exact remainder.
    const Extended r = WinkelNormieren(1.0e300L);
    EXPECT_GE(r, 0.0L);
    EXPECT_LE(r, 360.0L);
    EXPECT_EQ(FehlerNummer([] { WinkelNormieren(Unendlich); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([] { WinkelNormieren(-Unendlich); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([] { WinkelNormieren(NaN); }), FehlerUngueltigeGleitkommaoperation);
}

TEST(JulianischesDatum, TheCalendarOfTheLibraryForEveryDate) {
    // Julian Dates from PyEphem (ephem.julian_date): inside 1900..2100 and beyond,
    // in the Gregorian calendar from 1582-10-15 and in the Julian one before.
    struct Datum {
        std::int32_t jahr, monat, tag;
        Extended stunde, jd;
    };
    // 2000-01-01 12h is 2451545.0. 1582-10-04 (Julian calendar) and 1582-10-15 (Gregorian
    // calendar) are one day apart, at 2299159.5 and 2299160.5.
    for (const Datum& d :
         {Datum{2000, 1, 1, 12.0L, 2451545.0L}, Datum{1900, 3, 1, 0.0L, 2415079.5L},
          Datum{2100, 2, 28, 0.0L, 2488127.5L}, Datum{2026, 12, 9, 18.0L, 2461384.25L},
          Datum{1900, 2, 28, 0.0L, 2415078.5L}, Datum{1899, 12, 31, 0.0L, 2415019.5L},
          Datum{2100, 3, 1, 0.0L, 2488128.5L}, Datum{2150, 6, 15, 0.0L, 2506496.5L},
          Datum{2500, 1, 1, 0.0L, 2634166.5L}, Datum{1850, 6, 15, 0.0L, 2396923.5L},
          Datum{1582, 10, 15, 0.0L, 2299160.5L}, Datum{1582, 10, 4, 0.0L, 2299159.5L},
          Datum{1000, 7, 4, 0.0L, 2086492.5L}})
        EXPECT_EQ(JulianischesDatum(d.jahr, d.monat, d.tag, d.stunde), d.jd)
            << d.jahr << "-" << d.monat << "-" << d.tag;
    // Every date agrees with the calendar of the library, the MJD plus 2400000.5.
    for (std::int32_t jahr = -1000; jahr <= 9999; jahr += 7) {
        for (std::int32_t monat = 1; monat <= 12; ++monat) {
            ASSERT_EQ(JulianischesDatum(jahr, monat, 15, 6.0L) - 2400000.5L,
                      DATETOMJD(15, monat, jahr, 6.0L))
                << jahr << "-" << monat;
        }
    }
}

TEST(JulianischesDatum, YearsBeyondTheDayCountRaiseTheOverflowError) {
    // Years of plus or minus five million still give finite and ordered Julian Dates; only the
    // 32-bit extremes overflow.
    EXPECT_TRUE(std::isfinite(JulianischesDatum(-5000000, 1, 1, 0.0L)));
    EXPECT_TRUE(std::isfinite(JulianischesDatum(5000000, 12, 31, 0.0L)));
    EXPECT_LT(JulianischesDatum(-5000000, 1, 1, 0.0L), JulianischesDatum(5000000, 12, 31, 0.0L));
    EXPECT_EQ(FehlerNummer(
                  [] { JulianischesDatum(std::numeric_limits<std::int32_t>::min(), 1, 1, 0.0L); }),
              FehlerArithmetischerUeberlauf);
    EXPECT_EQ(FehlerNummer([] {
                  JulianischesDatum(std::numeric_limits<std::int32_t>::max(), 12, 31, 0.0L);
              }),
              FehlerArithmetischerUeberlauf);
}

TEST(OrtsSternzeit, FollowsItsLinearSeries) {
    // (2451544.5 - 2445700.5) * 0.0657098242 + 6.656306 + 12 * 1.0027379093 = 402.6973735364
    EXPECT_NEAR(OrtsSternzeit(2000, 1, 1, 12.0L, 0.0L, 0.0L), 18.6973735364L, 1e-12L);
    // Agrees with the library's mean sidereal time within a second of time.
    EXPECT_NEAR(OrtsSternzeit(2000, 1, 1, 12.0L, 0.0L, 0.0L), LOCSIDTIME(51544.5L, 0.0L),
                1.0L / 3600.0L);
    // Local 13h in a zone of +1 is 12h universal time.
    EXPECT_NEAR(OrtsSternzeit(2000, 1, 1, 13.0L, 1.0L, 0.0L), 18.6973735364L, 1e-12L);
    // 15 degrees east (longitude -15) is one hour later, 15 west one hour earlier.
    EXPECT_NEAR(OrtsSternzeit(2000, 1, 1, 12.0L, 0.0L, -15.0L), 19.6973735364L, 1e-12L);
    EXPECT_NEAR(OrtsSternzeit(2000, 1, 1, 12.0L, 0.0L, 15.0L), 17.6973735364L, 1e-12L);
    // Beyond 1900..2100 too, within a second of time, at every hour of a few days.
    for (const std::int32_t jahr : {1850, 2150}) {
        for (const std::int32_t monat : {1, 3, 7, 12}) {
            for (int stunde = 0; stunde < 24; stunde += 5) {
                // The month number also serves as the day. Local hour + 1 in zone +1 is the same
                // universal time that DATETOMJD gets, and remainder with 24 folds a difference
                // near 24 onto one near 0.
                const Extended mjd = DATETOMJD(monat, monat, jahr, stunde);
                const Extended s = OrtsSternzeit(jahr, monat, monat, stunde + 1.0L, 1.0L, 147.72L);
                EXPECT_NEAR(std::remainder(s - LOCSIDTIME(mjd, 147.72L), 24.0L), 0.0L,
                            1.0L / 3600.0L)
                    << jahr << "-" << monat << " " << stunde;
            }
        }
    }
    // Fractional date parts are cut off.
    EXPECT_EQ(OrtsSternzeit(2000.9L, 1.7L, 1.99L, 12.0L, 0.0L, 0.0L),
              OrtsSternzeit(2000, 1, 1, 12.0L, 0.0L, 0.0L));
}

TEST(OrtsSternzeit, AlwaysWithinOneDayAndEndsForAbsurdHours) {
    // Negative hours, hours past a day, and longitudes outside plus or minus 180 all still land in
    // [0, 24).
    for (Extended stunde : {-1000.0L, -24.0L, -0.001L, 0.0L, 23.999L, 48.0L, 1.0e5L}) {
        for (Extended laenge : {-180.0L, 0.0L, 179.9L, 720.0L}) {
            const Extended s = OrtsSternzeit(2026, 12, 9, stunde, 1.0L, laenge);
            EXPECT_GE(s, 0.0L) << stunde << " " << laenge;
            EXPECT_LT(s, 24.0L) << stunde << " " << laenge;
        }
    }
    // For an hour of 1e30 the check is only up to 24 inclusive. An infinite hour or a NaN zone
    // raises the invalid-operation error, and a year of 5e9 raises the range error.
    const Extended s = OrtsSternzeit(2026, 12, 9, 1.0e30L, 0.0L, 0.0L);
    EXPECT_GE(s, 0.0L);
    EXPECT_LE(s, 24.0L);
    EXPECT_EQ(FehlerNummer([] { OrtsSternzeit(2026, 12, 9, Unendlich, 0.0L, 0.0L); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([] { OrtsSternzeit(2026, 12, 9, 0.0L, NaN, 0.0L); }),
              FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([] { OrtsSternzeit(5.0e9L, 1, 1, 0.0L, 0.0L, 0.0L); }),
              FehlerBereichsueberschreitung);
}

TEST(Wochentag, IndexesTheWeekdaysFromSunday) {
    // Index 0 is Sunday and 6 is Saturday; 2000-01-01 was a Saturday.
    EXPECT_EQ(Wochentag(2000, 1, 1), 6);
    EXPECT_EQ(Wochentag(2000, 1, 2), 0);
    EXPECT_EQ(Wochentage[Wochentag(2000, 1, 2)], "So");
    EXPECT_EQ(Wochentage[Wochentag(2026, 12, 9)], "Mi");
    EXPECT_EQ(Wochentage[Wochentag(2026, 1, 5)], "Mo");
    // 2000 is a leap year, so Tuesday the 29th of February is followed by Wednesday the 1st of
    // March.
    EXPECT_EQ(Wochentag(2000, 2, 29), 2);
    EXPECT_EQ(Wochentag(2000, 3, 1), 3);
    // Beyond 1900..2100 (weekdays from Python's datetime) and across the calendar
    // reform: Thursday 1582-10-04 (Julian) was followed by Friday 1582-10-15.
    EXPECT_EQ(Wochentage[Wochentag(2100, 3, 1)], "Mo");
    EXPECT_EQ(Wochentage[Wochentag(1899, 12, 31)], "So");
    EXPECT_EQ(Wochentage[Wochentag(1582, 10, 15)], "Fr");
    EXPECT_EQ(Wochentage[Wochentag(1582, 10, 4)], "Do");
    EXPECT_EQ(Wochentage[Wochentag(2500, 1, 1)], "Fr");
    EXPECT_EQ(Wochentage[Wochentag(9999, 12, 31)], "Fr");
    // Day after day the index runs 0..6 in turn.
    std::int32_t vorher = Wochentag(2025, 12, 31);
    for (std::int32_t tag = 1; tag <= 31; ++tag) {
        const std::int32_t w = Wochentag(2026, 1, tag);
        ASSERT_EQ(w, (vorher + 1) % 7) << tag;
        vorher = w;
    }
}

TEST(Wochentag, DatesBeforeTheDayCountStillGiveAnIndexOfTheWeek) {
    // Years from the start of the Julian day count (-4713) and far before it must still give an
    // index in 0..6.
    for (std::int32_t jahr : {-4713, -5000, -100000, -5000000}) {
        for (std::int32_t tag = 1; tag <= 7; ++tag) {
            const std::int32_t w = Wochentag(jahr, 6, tag);
            ASSERT_GE(w, 0) << jahr;
            ASSERT_LE(w, 6) << jahr;
        }
    }
    // Seven consecutive days give seven different weekdays there as well.
    std::set<std::int32_t> woche;
    for (std::int32_t tag = 1; tag <= 7; ++tag) woche.insert(Wochentag(-5000, 6, tag));
    EXPECT_EQ(woche.size(), 7u);
}

TEST(Zeitzonen, FiftyTwoNamesInTheirFixedOrder) {
    // The indices checked below depend on this fixed count and order.
    ASSERT_EQ(Zeitzonen.size(), 52u);
    EXPECT_EQ(Zeitzonen[0].Name, "ADT");
    EXPECT_EQ(Zeitzonen[1].Name, "AHST");
    EXPECT_EQ(Zeitzonen[22].Name, "GMT");
    EXPECT_EQ(Zeitzonen[28].Name, "MESZ");
    EXPECT_EQ(Zeitzonen[31].Name, "MEZ");
    EXPECT_EQ(Zeitzonen[45].Name, "UTC");
    EXPECT_EQ(Zeitzonen[51].Name, "YST");
    // The order is that of the names, so each is found once.
    for (std::size_t i = 1; i < Zeitzonen.size(); ++i)
        EXPECT_LT(Zeitzonen[i - 1].Name, Zeitzonen[i].Name) << i;
}

TEST(ZonenVersatz, ExactCaseSensitiveNameGivesTheOffset) {
    // Names must match exactly, including case and spaces; an unknown, empty or padded name gives
    // 0.
    EXPECT_EQ(ZonenVersatz("MESZ"), 2.0L);
    EXPECT_EQ(ZonenVersatz("mesz"), 0.0L);
    EXPECT_EQ(ZonenVersatz(""), 0.0L);
    EXPECT_EQ(ZonenVersatz("MESZ "), 0.0L);
    EXPECT_EQ(ZonenVersatz("XYZ"), 0.0L);
    EXPECT_EQ(ZonenVersatz("MEZ"), 1.0L);
    EXPECT_EQ(ZonenVersatz("IST"), 1.0L);
    EXPECT_EQ(ZonenVersatz("MSD"), 4.0L);
    EXPECT_EQ(ZonenVersatz("ADT"), -3.0L);
    EXPECT_EQ(ZonenVersatz("AHST"), -10.0L);
    EXPECT_EQ(ZonenVersatz("CAT"), -10.0L);
    EXPECT_EQ(ZonenVersatz("EADT"), 11.0L);
    EXPECT_EQ(ZonenVersatz("NZDT"), 13.0L);
    EXPECT_EQ(ZonenVersatz("NZST"), 12.0L);
    // Alaska, Western Australia, Middle European Time and Yukon, standard and
    // daylight time, as the abbreviations mean them.
    EXPECT_EQ(ZonenVersatz("AKST"), -9.0L);
    EXPECT_EQ(ZonenVersatz("AKDT"), -8.0L);
    EXPECT_EQ(ZonenVersatz("WAST"), 8.0L);
    EXPECT_EQ(ZonenVersatz("WADT"), 9.0L);
    EXPECT_EQ(ZonenVersatz("MET"), 1.0L);
    EXPECT_EQ(ZonenVersatz("YST"), -9.0L);
    EXPECT_EQ(ZonenVersatz("YDT"), -8.0L);
    // The whole table, read back row by row, and a sum weighted by the index as a
    // check of the rows not named above and of their places.
    Extended summe = 0.0L;
    Extended gewichtet = 0.0L;
    for (std::size_t i = 0; i < Zeitzonen.size(); ++i) {
        const TZeitzone& zone = Zeitzonen[i];
        EXPECT_EQ(ZonenVersatz(std::string(zone.Name)), zone.Versatz) << zone.Name;
        summe += zone.Versatz;
        gewichtet += static_cast<Extended>(i) * zone.Versatz;
    }
    EXPECT_EQ(summe, -22.0L);
    EXPECT_EQ(gewichtet, 63.0L);
}

TEST(ZonenNummer, PositionInTheListByExactName) {
    // Unlike ZonenVersatz, an unknown name here gives -1, so it can be told apart from a real
    // zone.
    EXPECT_EQ(ZonenNummer("ADT"), 0);
    EXPECT_EQ(ZonenNummer("MEST"), 27);
    EXPECT_EQ(ZonenNummer("MESZ"), 28);
    EXPECT_EQ(ZonenNummer("YST"), 51);
    EXPECT_EQ(ZonenNummer("mesz"), -1);
    EXPECT_EQ(ZonenNummer(" MESZ"), -1);
    EXPECT_EQ(ZonenNummer(""), -1);
}

TEST(Monatslaenge, GregorianLeapYears) {
    // Divisible by 4 is a leap year, by 100 is not, and by 400 is again: 2024 and 2000 have 29
    // days, 1900 has 28.
    EXPECT_EQ(Monatslaenge(2, 2024), 29);
    EXPECT_EQ(Monatslaenge(2, 2023), 28);
    EXPECT_EQ(Monatslaenge(2, 1900), 28);
    EXPECT_EQ(Monatslaenge(2, 2000), 29);
    EXPECT_EQ(Monatslaenge(4, 2026), 30);
    EXPECT_EQ(Monatslaenge(12, 2026), 31);
}

TEST(ArcSinGrad, DegreesWithTheExactEndsAndTheSmallArgumentBranch) {
    EXPECT_EQ(ArcSinGrad(1.0L), 90.0L);
    EXPECT_EQ(ArcSinGrad(-1.0L), -90.0L);
    EXPECT_EQ(ArcSinGrad(0.0L), 0.0L);
    // At 5e-8 the result must equal the argument divided by the degree in radians exactly, so that
    // branch is taken there. Beyond plus or minus 1, or NaN, the invalid-operation error is
    // raised.
    EXPECT_EQ(ArcSinGrad(5e-8L), 5e-8L / 0.0174532925199433L);
    EXPECT_NEAR(ArcSinGrad(0.5L), 30.0L, 1e-12L);
    EXPECT_NEAR(ArcSinGrad(-0.5L), -30.0L, 1e-12L);
    EXPECT_NEAR(ArcSinGrad(std::sqrt(0.5L)), 45.0L, 1e-12L);
    EXPECT_EQ(FehlerNummer([] { ArcSinGrad(1.0000001L); }), FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([] { ArcSinGrad(-2.0L); }), FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(FehlerNummer([] { ArcSinGrad(NaN); }), FehlerUngueltigeGleitkommaoperation);
}

TEST(AzimutHoehe, OnTheMeridianSouthOfTheZenith) {
    Extended az = -1.0L, h = -1.0L;
    // Arguments are right ascension, declination, sidereal time and latitude. An equal right
    // ascension and sidereal time give hour angle 0, azimuth 0 (south) and altitude 90 - 50 + 20 =
    // 60.
    AzimutHoehe(5.0L, 20.0L, 5.0L, 50.0L, az, h);
    EXPECT_NEAR(az, 0.0L, 1e-12L);
    EXPECT_NEAR(h, 90.0L - 50.0L + 20.0L, 1e-12L);
    // 90 - 10 - 30 = 50 degrees, for an object south of the zenith at latitude 10.
    AzimutHoehe(23.5L, -30.0L, 23.5L, 10.0L, az, h);
    EXPECT_NEAR(az, 0.0L, 1e-12L);
    EXPECT_NEAR(h, 50.0L, 1e-12L);
}

TEST(AzimutHoehe, WestIsNinetyAndANegativeRightAscensionChangesNothing) {
    Extended az = 0.0L, h = 0.0L;
    // Six hours past the meridian on the equator: due west on the horizon.
    AzimutHoehe(0.0L, 0.0L, 6.0L, 48.0L, az, h);
    // Azimuth counts from south through west: west is 90, east 270 and north 180.
    EXPECT_NEAR(az, 90.0L, 1e-12L);
    EXPECT_NEAR(h, 0.0L, 1e-12L);
    // Six hours before: due east.
    AzimutHoehe(12.0L, 0.0L, 6.0L, 48.0L, az, h);
    EXPECT_NEAR(az, 270.0L, 1e-12L);
    // Below the pole twelve hours from the meridian: north, 90 - lat + dec below.
    AzimutHoehe(0.0L, 60.0L, 12.0L, 50.0L, az, h);
    EXPECT_NEAR(az, 180.0L, 1e-12L);
    EXPECT_NEAR(h, 50.0L + 60.0L - 90.0L, 1e-12L);

    // Given a negative right ascension, the routine leaves both outputs as they were; these values
    // show that.
    az = 123.0L;
    h = 45.0L;
    AzimutHoehe(-1.0L, 20.0L, 5.0L, 50.0L, az, h);
    EXPECT_EQ(az, 123.0L);
    EXPECT_EQ(h, 45.0L);
}

TEST(AzimutHoehe, AnObjectInTheZenithIsNinetyDegreesHigh) {
    // The sum under the arcsine may pass 1 by rounding; that must not end the
    // calculation.
    for (int i = -899; i <= 899; ++i) {
        const Extended breite = i / 10.0L;
        Extended az = 0.0L, h = 0.0L;
        ASSERT_EQ(FehlerNummer([&] { AzimutHoehe(7.25L, breite, 7.25L, breite, az, h); }), 0)
            << breite;
        ASSERT_NEAR(h, 90.0L, 1e-6L) << breite;
    }
}
