#include "engine/Ephemeride.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Ausgabe.hpp"
#include "Laufzeitfehler.hpp"
#include "astro/SUNLIB.hpp"
#include "astro/TIMLIB.hpp"
#include "engine/Abstand.hpp"
#include "engine/Arbeiter.hpp"
#include "engine/Bitgleich.hpp"
#include "engine/Fortschritt.hpp"
#include "engine/Fortschrittsprotokoll.hpp"
#include "engine/Hilfen.hpp"
#include "engine/Rechenbereich.hpp"
#include "engine/Testort.hpp"
#include "engine/Topozentrisch.hpp"
#include "engine/ZenaroDef.hpp"

using namespace zenaro;
using zenaro::test::Ausgabe;
using zenaro::test::Bereich;
using zenaro::test::FehlerNummer;
using zenaro::test::Ort;
using zenaro::test::Protokoll;

namespace {

struct TKomet {
    const char* Name;
    Extended Jahr, Monat, Tag;  // perihelion time
    Extended q, e, i, Knoten, Peri;
};

// Elements of the three reference comets (tools/ephemeride_referenz.py).
const TKomet Nahparabolisch{"Nahparabolisch", 2001,  5,      10.25L, 0.62L,
                            0.9992L,          72.5L, 215.3L, 130.7L};
const TKomet Hyperbolisch{"Hyperbolisch", 2001, 8, 15.6L, 1.1L, 1.2L, 120.4L, 30.2L, 300.5L};
const TKomet Kurzperiodisch{"Kurzperiodisch", 2001, 11, 3.4L, 1.05L, 0.55L, 12.1L, 75.4L, 190.2L};
// Periodic comets whole orbits before their perihelion: 96P/Machholz, 12P/Pons-Brooks and
// 321P/SOHO as in data/Bahnelem.dat; and a hyperbola with e = 1.06 two years before its
// perihelion.
const TKomet Machholz{"96P/Machholz", 2023,     1,        31.0872L, 0.116421L,
                      0.961578L,      57.5056L, 93.9566L, 14.7488L};
const TKomet PonsBrooks{"12P/Pons-Brooks", 2024,    4,         20.8249L, 0.781076L,
                        0.95475L,          74.169L, 255.8177L, 198.9678L};
const TKomet SOHO{"321P/SOHO", 2023,     10,        26.5637L, 0.045795L,
                  0.981103L,   20.0919L, 165.0173L, 172.7489L};
const TKomet Hyperbel106{"Hyperbel106", 2003, 3, 15.0L, 0.1L, 1.06L, 35.0L, 120.0L, 60.0L};
// C/2022 E3 (ZTF) of the shipped element list, near the celestial pole in 2023.
const TKomet ZTF{"C/2022 E3", 2023,      1,        12.7863L, 1.112247L,
                 1.000278L,   109.1687L, 302.554L, 145.8149L};

TBahnelement Element(const TKomet& k, Extended H11 = 8.0L, Extended N = 4.0L) {
    TBahnelement e;
    e.Name = k.Name;
    e.Perihel[1] = k.Jahr;
    e.Perihel[2] = k.Monat;
    e.Perihel[3] = k.Tag;
    e.Epoche = e.Perihel;
    e.Exzentrizitaet = k.e;
    e.Perihelabstand = k.q;
    e.GrosseHalbachse = k.e < 1.0L ? k.q / (1.0L - k.e) : 0.0L;
    e.MittlereAnomalie = 0.0L;
    e.Knoten = k.Knoten;
    e.Perihelargument = k.Peri;
    e.Bahnneigung = k.i;
    e.Aequinoktium = 2000.0L;
    e.H11 = H11;
    e.N = N;
    return e;
}

class Ephemeride_ : public ::testing::Test {
protected:
    Protokoll protokoll;

    void SetUp() override {
        SetzeFortschrittsanzeige(&protokoll);
        SetzeNachrichtenverarbeitung(&protokoll);
        Objekte[1] = Element(Kurzperiodisch);
        AnzahlObjekte = 1;
        Orte[1] = Ort(50.0L, -10.0L);
        AnzahlOrte = 1;
        AktObjekt = 1;
        AktOrt = 1;
        AnzahlZeilen = 0;
        AlleObjekteModus = false;
        NachHelligkeitSortieren = false;
        HellParameterBenutzen = false;
        AnzahlHellParameter = 0;
        DeepSkyAnzeigen = false;
        AnzahlNGC = AnzahlIC = AnzahlSterne = 0;
        DaemmerungsHoehe = -18;
        DeepSkyRadius = 2.0L;
        ZonenOffset = 1.0L;
        Bereich(2001, 10, 12, 23.0L, 2001, 10, 12, 23.0L, 1, 0.0L);
        EphemerideVoll = false;
    }

    void TearDown() override {
        SetzeFortschrittsanzeige(nullptr);
        SetzeNachrichtenverarbeitung(nullptr);
    }
};

// Hours of an h.mm time.
Extended Stunden(Extended hmm) {
    const Extended h = std::trunc(hmm);
    return h + (hmm - h) * 100.0L / 60.0L;
}

}  // namespace

TEST(StundenPunktMinuten, RoundsToTheMinuteAndWritesHoursDotMinutes) {
    EXPECT_NEAR(StundenPunktMinuten(14.0L + 7.0L / 60.0L), 14.07L, 1e-15L);
    EXPECT_NEAR(StundenPunktMinuten(0.75L), 0.45L, 1e-15L);
    EXPECT_EQ(StundenPunktMinuten(0.0L), 0.0L);
    // Half a minute rounds up, with the carry into the hour.
    EXPECT_NEAR(StundenPunktMinuten(13.0L + 59.5L / 60.0L), 14.00L, 1e-15L);
    EXPECT_NEAR(StundenPunktMinuten(13.0L + 59.49L / 60.0L), 13.59L, 1e-15L);
    // Within half a minute before midnight: 24.00.
    EXPECT_NEAR(StundenPunktMinuten(23.0L + 59.6L / 60.0L), 24.00L, 1e-15L);
}

// ---------------------------------------------------------------------------
// Whole rows against PyEphem 4.1.4 (python3-ephem), made by
// tools/ephemeride_referenz.py: topocentric astrometric J2000 place, geocentric
// light-time corrected Delta, heliocentric r at the instant, rising and setting at
// +8' without refraction (-2 for a comet always above the horizon) and the
// transit, all in local time of the zone; the
// elongation, the separation from the Moon's geocentric place, the Moon's phase and
// the constellation. The Sun's series of the program and PyEphem's VSOP87 Sun differ
// by about 0.6" in longitude and 1e-6 AU in distance at these instants (compared
// directly), which moves the Earth by up to 3e-6 AU: the geocentric distance Delta
// is held to 5e-6 AU for that reason, r (independent of the Sun) to 1e-6 AU.

namespace {

struct TReferenz {
    const TKomet* Komet;
    Extended Breite, Laenge, Zone;
    std::int32_t Jahr, Monat, Tag;
    Extended Stunde;
    Extended RA, Dek, r, Delta, Aufgang, Untergang, Kulmination;
    Extended Elongation, MondAbstand, Phase;  // Moon: geocentric place, phase in percent
    const char* Sternbild;
    Extended KulmHoehe, TOpt, TOptHoehe;  // best time: Sun at or below -18 degrees
};

constexpr Extended Nord[] = {50.0L, -10.0L, 1.0L};
constexpr Extended Sued[] = {-35.0L, 70.0L, -4.0L};
// Fairbanks in Alaska Standard Time, UT - 9 h, as the zone list names it.
const Extended Fairbanks[] = {64.84L, 147.72L, ZonenVersatz("AKST")};

// clang-format off
const TReferenz Referenzen[] = {
    {&Nahparabolisch, Nord[0], Nord[1], Nord[2], 2001, 4, 20, 21.5L, 23.873378899L, 39.78898120L, 0.746801257L, 1.180953741L, 22.87998L, 21.67954L, 10.23992L, 38.91918L, 45.1578L, 8.17L, "And", 79.8441L, 3.1667L, 20.9173L},
    {&Nahparabolisch, Sued[0], Sued[1], Sued[2], 2001, 6, 5, 4.25L, 3.843584635L, 14.93420728L, 0.831176341L, 1.749416471L, 6.31479L, 16.87064L, 11.58594L, 16.75320L, 172.2782L, 99.37L, "Tau", 40.2502L, -1.0000L, -90.0000L},
    {&Hyperbolisch, Nord[0], Nord[1], Nord[2], 2001, 9, 1, 2.0L, 7.046991966L, -5.20746165L, 1.138788223L, 1.334828854L, 3.12154L, 14.22969L, 8.67170L, 56.07962L, 137.0566L, 96.84L, "Mon", 34.8516L, 3.5833L, 4.5230L},
    {&Hyperbolisch, Sued[0], Sued[1], Sued[2], 2001, 7, 10, 22.75L, 7.751370239L, -12.81757234L, 1.268033266L, 1.951804519L, 6.59236L, 19.75670L, 13.17653L, 35.39654L, 120.5579L, 74.89L, "Pup", 67.8789L, 19.2333L, 6.4086L},
    {&Kurzperiodisch, Nord[0], Nord[1], Nord[2], 2001, 10, 12, 23.0L, 14.648227258L, -13.80721007L, 1.083213210L, 1.940817833L, 8.67729L, 18.40375L, 13.54806L, 22.08393L, 75.8572L, 20.67L, "Lib", 26.3540L, -1.0000L, -90.0000L},
    {&Kurzperiodisch, Sued[0], Sued[1], Sued[2], 2001, 12, 1, 1.5L, 18.272774735L, -27.91771818L, 1.104823947L, 1.917536378L, 6.82813L, 21.71878L, 14.27213L, 24.94759L, 159.1161L, 99.84L, "Sgr", 82.9551L, 21.4000L, 3.3980L},
    {&ZTF, Fairbanks[0], Fairbanks[1], Fairbanks[2], 2023, 2, 1, 22.0L, 6.105239310L, 68.13727581L, 1.161107779L, 0.284540653L, -2.0L, -2.0L, 22.17539L, 121.87667L, 40.6849L, 89.43L, "Cam", 86.7534L, 22.2000L, 86.7534L},
};

// Places only of orbits whole periods from their perihelion (same script): the rows'
// rising, setting and culmination take the J2000 place against the sidereal time of
// the date, so far from 2000 they differ from PyEphem's by the precession. PyEphem
// keeps a, q and e in single precision (a relative 6e-8), which moves its place by up
// to 4e-6 AU here: RA, Dec and Delta are PyEphem's, held to 10" and 1e-5 AU; r comes
// from the script's own solution of Kepler's equation with the exact elements.
struct TOrtReferenz {
    const TKomet* Komet;
    Extended Breite, Laenge, Zone;
    std::int32_t Jahr, Monat, Tag;
    Extended Stunde;
    Extended RA, Dek, r, Delta;
};

constexpr Extended Tropen[] = {-5.0L, 0.0L, 0.0L};

const TOrtReferenz Bahnorte[] = {
    // 96P 5.4 years before its perihelion (2017-09-01 0h UT), and 336 degrees of mean
    // anomaly before it, after its previous perihelion
    {&Machholz, Tropen[0], Tropen[1], Tropen[2], 2017, 9, 1, 0.0L, 13.689579264L, -66.84759267L, 1.336943444L, 1.029793382L},
    {&Machholz, Tropen[0], Tropen[1], Tropen[2], 2018, 3, 1, 3.0L, 19.389870881L, -18.65858989L, 2.430602893L, 2.936129808L},
    // 12P one period (71.7 years) before its perihelion, at its perihelion again
    {&PonsBrooks, Nord[0], Nord[1], Nord[2], 1952, 8, 3, 3.0L, 7.396547228L, 12.55822098L, 0.781217317L, 1.614082217L},
    // 321P nine periods before its perihelion
    {&SOHO, Nord[0], Nord[1], Nord[2], 1990, 1, 1, 1.0L, 12.160424232L, -15.01792726L, 1.355031743L, 0.896441281L},
    // e = 1.06 two years before its perihelion
    {&Hyperbel106, Nord[0], Nord[1], Nord[2], 2001, 3, 15, 22.0L, 1.959866303L, -22.83333449L, 12.811843647L, 13.572767258L},
};
// clang-format on

// The object, location, zone and instant of one reference row, on an empty table.
template <class Referenz>
void ZeileEinstellen(const Referenz& ref) {
    Objekte[1] = Element(*ref.Komet);
    Orte[1] = Ort(ref.Breite, ref.Laenge);
    ZonenOffset = ref.Zone;
    Bereich(ref.Jahr, ref.Monat, ref.Tag, ref.Stunde, ref.Jahr, ref.Monat, ref.Tag, ref.Stunde, 1,
            0.0L);
    AnzahlZeilen = 0;
}

constexpr Extended ZehnBogensekunden = 10.0L / 3600.0L;
constexpr Extended ZweiMinuten = 2.0L / 60.0L;

}  // namespace

TEST_F(Ephemeride_, WholeRowsAgreeWithPyEphem) {
    for (const TReferenz& ref : Referenzen) {
        SCOPED_TRACE(std::string(ref.Komet->Name) + " at " +
                     std::to_string(static_cast<double>(ref.Breite)));
        ZeileEinstellen(ref);
        EphemerideBerechnen();
        ASSERT_EQ(AnzahlZeilen, 1);
        const TEphemeridenZeile& z = Ephemeride[1];
        EXPECT_EQ(z.Jahr, ref.Jahr);
        EXPECT_EQ(z.Monat, ref.Monat);
        EXPECT_EQ(z.Tag, ref.Tag);
        EXPECT_NEAR(Stunden(z.Zeit), ref.Stunde, 1e-9L);
        // Right ascension on the sky: scaled by the cosine of the declination.
        const Extended grad = 3.14159265358979323846264338327950288L / 180.0L;
        EXPECT_NEAR((z.RA - ref.RA) * 15.0L * std::cos(ref.Dek * grad), 0.0L, ZehnBogensekunden);
        EXPECT_NEAR(z.Dek, ref.Dek, ZehnBogensekunden);
        // The row sets its J2000 place against the sidereal time of date, so its times
        // of day run early by the precession in right ascension since 2000 (Meeus,
        // Astronomical Algorithms, 21.1: 3.075 s + 1.336 s sin(alpha) tan(delta) a
        // year): seconds in 2001, 2.4 minutes for the comet near the pole in 2023.
        const Extended praezession =
            std::fabs((ref.Jahr - 2000) * (3.075L + 1.336L * std::sin(ref.RA * 15.0L * grad) *
                                                        std::tan(ref.Dek * grad))) /
            3600.0L;
        const Extended zeiten = ZweiMinuten + praezession;
        EXPECT_NEAR(z.R, ref.r, 1e-6L);
        // Delta: see the note on the Sun above.
        EXPECT_NEAR(z.Delta, ref.Delta, 5e-6L);
        EXPECT_NEAR(z.Aufgang, ref.Aufgang, zeiten);
        EXPECT_NEAR(z.Untergang, ref.Untergang, zeiten);
        EXPECT_NEAR(Stunden(z.Kulmination), ref.Kulmination, zeiten);
        // The row's elongation comes from the triangle of R, the light-time corrected
        // Delta and r at the instant; PyEphem's from the light-time corrected
        // direction. They differ by the comet's radial motion during the light time:
        // 0.013 degrees for the near-parabolic comet at 17 degrees from the Sun.
        EXPECT_NEAR(z.Elongation, ref.Elongation, 0.02L);
        // Nearly opposite the Moon (172.3 degrees) as well.
        EXPECT_NEAR(z.MondAbstand, ref.MondAbstand, 0.05L);
        EXPECT_NEAR(z.Phase, ref.Phase, 1.5L);
        // CONSTFIND writes the abbreviation in capitals.
        std::string sternbild = ref.Sternbild;
        for (char& c : sternbild)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(z.Sternbild, sternbild);
        EXPECT_NEAR(z.KulmHoehe, ref.KulmHoehe, 0.05L);
        if (ref.TOpt < 0.0L) {
            EXPECT_EQ(z.TOpt, -1.0L);
            EXPECT_EQ(z.TOptHoehe, -90.0L);
            EXPECT_EQ(z.TOptMond, std::string("  "));
        } else {
            EXPECT_NEAR(Stunden(z.TOpt), ref.TOpt, zeiten);
            // At the edge of the night the altitude changes by up to 0.25 degrees a minute.
            EXPECT_NEAR(z.TOptHoehe, ref.TOptHoehe, 0.5L);
            EXPECT_NE(z.TOptMond, std::string("  "));
        }
        EXPECT_EQ(z.Distanz, 999.0L);
        EXPECT_EQ(z.ObjektNr, 1);
    }
    for (const TOrtReferenz& ref : Bahnorte) {
        SCOPED_TRACE(std::string(ref.Komet->Name) + " " + std::to_string(ref.Jahr));
        ZeileEinstellen(ref);
        // Every place of the row, those of its events included, without a solver
        // stopping at its limit.
        EXPECT_EQ(Ausgabe(EphemerideBerechnen), "");
        ASSERT_EQ(AnzahlZeilen, 1);
        const TEphemeridenZeile& z = Ephemeride[1];
        EXPECT_NEAR(z.RA * 15.0L, ref.RA * 15.0L, ZehnBogensekunden);
        EXPECT_NEAR(z.Dek, ref.Dek, ZehnBogensekunden);
        EXPECT_NEAR(z.R, ref.r, 1e-7L);
        EXPECT_NEAR(z.Delta, ref.Delta, 1e-5L);
    }
}

TEST_F(Ephemeride_, MeanAnomalyModeAndElementsOfEquinox1950GiveThePlaceOfTheSameOrbit) {
    // The short-period comet with its mean anomaly at the epoch 2001-09-01.0
    // (PyEphem, same script): RA 14.648227404 h, Dek -13.80721133, r 1.083213210,
    // Delta 1.940817714.
    TBahnelement e = Element(Kurzperiodisch);
    e.Perihel[1] = 2001;
    e.Perihel[2] = 9;
    e.Perihel[3] = 1.0L;
    e.MittlereAnomalie = -17.5318664542L;
    Objekte[1] = e;
    EphemerideBerechnen();
    ASSERT_EQ(AnzahlZeilen, 1);
    const TEphemeridenZeile z = Ephemeride[1];
    EXPECT_NEAR(z.RA * 15.0L, 14.648227404L * 15.0L, ZehnBogensekunden);
    EXPECT_NEAR(z.Dek, -13.80721133L, ZehnBogensekunden);
    EXPECT_NEAR(z.R, 1.083213210L, 1e-6L);
    EXPECT_NEAR(z.Delta, 1.940817714L, 1e-6L);
    // The same orbit referred to the equinox 1950: node, argument of perihelion and
    // inclination precessed by the rigorous formulas for the elements (Meeus,
    // Astronomical Algorithms, ch. 24); PyEphem gives both sets one place within 0.4".
    e.Knoten = 74.7316299L;
    e.Perihelargument = 190.1692792L;
    e.Bahnneigung = 12.0989129L;
    e.Aequinoktium = 1950.0L;
    // Also with the mean anomaly written between 0 and 360 degrees, as element lists
    // give it: 342.47 at the epoch, 354 at the row's instant.
    for (const Extended umlauf : {0.0L, 360.0L}) {
        e.MittlereAnomalie = -17.5318664542L + umlauf;
        Objekte[1] = e;
        AnzahlZeilen = 0;
        EphemerideBerechnen();
        EXPECT_NEAR(Ephemeride[1].RA * 15.0L, z.RA * 15.0L, 1.0L / 3600.0L) << umlauf;
        EXPECT_NEAR(Ephemeride[1].Dek, z.Dek, 1.0L / 3600.0L) << umlauf;
    }
}

// ---------------------------------------------------------------------------
// The time loop and the progress window.

TEST_F(Ephemeride_, OneInstantGivesOneRowAndABarWithMaximumZero) {
    EphemerideBerechnen();
    EXPECT_EQ(AnzahlZeilen, 1);
    const std::vector<std::string> erwartet = {"Bereich 0 0 1", "Farbe 16776960", "Position 0",
                                               "Zeigen",        "Schritt",        "Nachrichten",
                                               "Verbergen"};
    EXPECT_EQ(protokoll.Folge(), erwartet);
}

TEST_F(Ephemeride_, TheStopInstantIsIncludedAndAShortRangeGivesOneRow) {
    // Three whole days at a step of one day: the stop instant is the third row.
    Bereich(2001, 10, 12, 20.0L, 2001, 10, 14, 20.0L, 1, 0.0L);
    EphemerideBerechnen();
    ASSERT_EQ(AnzahlZeilen, 3);
    EXPECT_EQ(Ephemeride[3].Tag, 14);
    EXPECT_NEAR(Ephemeride[3].Zeit, 20.0L, 1e-12L);
    EXPECT_EQ(protokoll.Ereignisse.front(), "Bereich 0 2 1");
    EXPECT_EQ(protokoll.Anzahl("Schritt"), 3);
    EXPECT_EQ(protokoll.Anzahl("Nachrichten"), 3);
    EXPECT_EQ(protokoll.Ereignisse.back(), "Verbergen");

    // A stop less than one step after the start: one row. Hours and days add up.
    AnzahlZeilen = 0;
    Bereich(2001, 10, 12, 20.0L, 2001, 10, 13, 19.0L, 1, 0.5L);
    EphemerideBerechnen();
    EXPECT_EQ(AnzahlZeilen, 1);
    AnzahlZeilen = 0;
    Bereich(2001, 10, 12, 20.0L, 2001, 10, 13, 8.0L, 0, 6.0L);
    EphemerideBerechnen();
    ASSERT_EQ(AnzahlZeilen, 3);
    EXPECT_NEAR(Ephemeride[2].Zeit, 2.00L, 1e-12L);
    EXPECT_EQ(Ephemeride[2].Tag, 13);
    EXPECT_EQ(Ephemeride[2].Wochentag, std::string("Sa"));  // 2001-10-13
    EXPECT_EQ(Ephemeride[1].Wochentag, std::string("Fr"));
}

TEST_F(Ephemeride_, AStepTooSmallToMoveTheInstantGivesOneRow) {
    // 1e-30 hours passes the step check of the main window but does not change T.
    Bereich(2001, 10, 12, 20.0L, 2001, 10, 13, 20.0L, 0, 1e-30L);
    EphemerideBerechnen();
    EXPECT_EQ(AnzahlZeilen, 1);
    EXPECT_FALSE(EphemerideVoll);
    EXPECT_EQ(protokoll.Ereignisse.front(), "Bereich 0 2147483647 1");
    EXPECT_EQ(protokoll.Ereignisse.back(), "Verbergen");
}

TEST_F(Ephemeride_, HalfAMinuteBeforeLocalMidnightIsStoredAs2400OfTheSameDay) {
    Bereich(2001, 10, 12, 23.0L + 59.75L / 60.0L, 2001, 10, 12, 23.0L + 59.75L / 60.0L, 1, 0.0L);
    EphemerideBerechnen();
    ASSERT_EQ(AnzahlZeilen, 1);
    EXPECT_NEAR(Ephemeride[1].Zeit, 24.00L, 1e-12L);
    EXPECT_EQ(Ephemeride[1].Tag, 12);
}

TEST_F(Ephemeride_, ARightAscensionCrossingZeroHoursGivesASmallHourlyMotion) {
    // A body on a circular orbit of 2.5 AU in the ecliptic stands in opposition at
    // longitude 0 near the September equinox and moves retrograde through 0 h.
    TBahnelement e = Element(Kurzperiodisch);
    e.Name = "Kreisbahn";
    e.Perihel[1] = 2001;
    e.Perihel[2] = 9;
    e.Perihel[3] = 23.0L;
    e.Exzentrizitaet = 0.0L;
    e.Perihelabstand = 2.5L;
    e.GrosseHalbachse = 2.5L;
    e.Knoten = e.Perihelargument = e.Bahnneigung = 0.0L;
    Objekte[1] = e;
    TBahnDaten bahn;
    BahnVorbereiten(e, bahn);
    // Geocentric crossing by bisection on the right ascension (above 180: before).
    Extended vorher = DATETOMJD(18, 9, 2001, 0.0L), nachher = DATETOMJD(28, 9, 2001, 0.0L);
    auto ra = [&](Extended mjd) {
        Extended a, d, D, r;
        ObjektOrt(bahn, (mjd - 51544.5L) / 36525.0L, mjd, a, d, D, r);
        return a;
    };
    ASSERT_LT(ra(vorher), 180.0L);  // retrograde: small before, near 360 after
    ASSERT_GT(ra(nachher), 180.0L);
    for (int i = 0; i < 40; ++i) {
        const Extended mitte = (vorher + nachher) / 2.0L;
        (ra(mitte) < 180.0L ? vorher : nachher) = mitte;
    }
    // Rows from two hours before to two hours after, hourly, UT zone.
    ZonenOffset = 0.0L;
    std::int32_t t, m, j;
    Extended h;
    MJDTODATE(vorher - 2.0L / 24.0L, t, m, j, h);
    const Extended start = std::floor(h * 60.0L) / 60.0L;
    Bereich(j, m, t, start, j, m, t, start + 3.0L, 0, 1.0L);
    EphemerideBerechnen();
    ASSERT_EQ(AnzahlZeilen, 4);
    bool vor = false, nach = false;
    for (std::int32_t i = 1; i <= AnzahlZeilen; ++i) {
        const TEphemeridenZeile& z = Ephemeride[i];
        vor = vor || z.RA < 0.5L;
        nach = nach || z.RA > 23.5L;
        // About -0.04 minutes of time per hour, never near +-1440.
        EXPECT_LT(z.RAproStunde, 0.0L) << i;
        EXPECT_GT(z.RAproStunde, -0.2L) << i;
        EXPECT_LT(std::fabs(z.DekProStunde), 0.5L) << i;
    }
    EXPECT_TRUE(vor && nach);
}

TEST_F(Ephemeride_, TheHourLaterPassKeepsTheDateAndGivesMotionAndTrend) {
    // Local 23:30: the pass one hour later is corrected at hour 24.5 of the same date.
    Bereich(2001, 10, 12, 23.5L, 2001, 10, 12, 23.5L, 1, 0.0L);
    EphemerideBerechnen();
    ASSERT_EQ(AnzahlZeilen, 1);
    const TEphemeridenZeile& z = Ephemeride[1];

    TBahnDaten bahn;
    BahnVorbereiten(Objekte[1], bahn);
    const Extended MJD = DATETOMJD(12, 10, 2001, 23.5L) - ZonenOffset / 24.0L;
    const Extended T = (MJD - 51544.5L) / 36525.0L;
    std::int32_t tag, monat, jahr;
    Extended h;
    MJDTODATE(T * 36525.0L + 51544.5L + ZonenOffset / 24.0L, tag, monat, jahr, h);
    ASSERT_EQ(tag, 12);
    Extended ra1, dek1, delta1, r1, ra, dek, delta, r;
    ObjektOrt(bahn, T + EineStundeInJahrhunderten, MJD + 1.0L / 24.0L, ra1, dek1, delta1, r1);
    TopozentrischeKorrektur(jahr, monat, tag, h + 1.0L, ZonenOffset, 50.0L, -10.0L, ra1, dek1,
                            delta1, ra1, dek1, delta1);
    ObjektOrt(bahn, T, MJD, ra, dek, delta, r);
    TopozentrischeKorrektur(jahr, monat, tag, h, ZonenOffset, 50.0L, -10.0L, ra, dek, delta, ra,
                            dek, delta);
    EXPECT_EQ(z.RAproStunde, (ra1 - ra) / 15.0L * 60.0L);
    EXPECT_EQ(z.DekProStunde, (dek1 - dek) * 60.0L);
    const Extended m = 8.0L + 5.0L * std::log10(delta) + 2.5L * 4.0L * std::log10(r);
    const Extended m1 = 8.0L + 5.0L * std::log10(delta1) + 2.5L * 4.0L * std::log10(r1);
    EXPECT_EQ(z.Hell, m);
    EXPECT_EQ(z.HellAenderung, m - m1);
}

TEST_F(Ephemeride_, APlaceIsTheSameWhetherTheSunsVectorIsKeptOrTakenAfresh) {
    // Places of several objects at one instant share the Sun's vector; a place after
    // one at another instant takes it afresh. Both give the same bits.
    TBahnDaten a, b;
    BahnVorbereiten(Element(Kurzperiodisch), a);
    BahnVorbereiten(Element(Hyperbolisch), b);
    const Extended MJD = DATETOMJD(12, 10, 2001, 21.25L);
    const Extended T = (MJD - 51544.5L) / 36525.0L;
    Extended x[5], y[5], ra, dek, delta, r, R;
    ObjektOrt(a, T, MJD, ra, dek, delta, r, R);
    ObjektOrt(b, T, MJD, x[0], x[1], x[2], x[3], x[4]);
    ObjektOrt(a, T + 1e-3L, MJD + 36.525L, ra, dek, delta, r, R);
    ObjektOrt(b, T, MJD, y[0], y[1], y[2], y[3], y[4]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(x[i], y[i]) << i;
    Extended L, B, RSonne;
    SUNECLIP(T, L, B, RSonne);
    EXPECT_EQ(y[4], RSonne);
}

TEST_F(Ephemeride_, RowsOfOneDateShareTheEventsOfTheDaySearchedForEachRow) {
    // Hourly from 22:00 on the 12th to 02:00 on the 13th: the rows of each date carry
    // the rising, setting, culmination and best time of a row computed on its own.
    Bereich(2001, 10, 12, 22.0L, 2001, 10, 13, 2.0L, 0, 1.0L);
    EphemerideBerechnen();
    ASSERT_EQ(AnzahlZeilen, 5);
    std::vector<TEphemeridenZeile> reihe;
    for (std::int32_t i = 1; i <= 5; ++i) reihe.push_back(Ephemeride[i]);
    ASSERT_EQ(reihe[1].Tag, 12);
    ASSERT_EQ(reihe[3].Tag, 13);
    ASSERT_EQ(reihe[4].Tag, 13);
    EXPECT_NE(reihe[1].Aufgang, reihe[4].Aufgang);
    const std::pair<std::int32_t, Extended> einzeln[] = {{12, 23.0L}, {13, 1.0L}, {13, 2.0L}};
    const std::size_t zeile[] = {1, 3, 4};
    for (int k = 0; k < 3; ++k) {
        AnzahlZeilen = 0;
        Bereich(2001, 10, einzeln[k].first, einzeln[k].second, 2001, 10, einzeln[k].first,
                einzeln[k].second, 1, 0.0L);
        EphemerideBerechnen();
        const TEphemeridenZeile& e = Ephemeride[1];
        const TEphemeridenZeile& z = reihe[zeile[k]];
        EXPECT_EQ(e.Tag, z.Tag) << k;
        EXPECT_EQ(e.Aufgang, z.Aufgang) << k;
        EXPECT_EQ(e.Untergang, z.Untergang) << k;
        EXPECT_EQ(e.Kulmination, z.Kulmination) << k;
        EXPECT_EQ(e.KulmHoehe, z.KulmHoehe) << k;
        EXPECT_EQ(e.TOpt, z.TOpt) << k;
        EXPECT_EQ(e.TOptHoehe, z.TOptHoehe) << k;
        EXPECT_EQ(e.TOptMond, z.TOptMond) << k;
    }
}

TEST_F(Ephemeride_, APassageIsSearchedOnlyWhenRequested) {
    EphemerideBerechnen();
    const TEphemeridenZeile ohne = Ephemeride[1];
    EXPECT_EQ(ohne.Distanz, 999.0L);
    TDeepSkyObjekt objekt;
    objekt.Nummer = 5897;
    objekt.RA = ohne.RA * 15.0L + 0.1L;
    objekt.Dek = ohne.Dek;
    objekt.Hell = 8.6L;
    NGCKatalog[1] = objekt;
    AnzahlNGC = 1;
    AnzahlZeilen = 0;
    EphemerideBerechnen();
    EXPECT_EQ(Ephemeride[1].Distanz, 999.0L);
    DeepSkyAnzeigen = true;
    AnzahlZeilen = 0;
    EphemerideBerechnen();
    EXPECT_EQ(Ephemeride[1].NaheBei, std::string("NGC 5897 [ 8.6]"));
    EXPECT_NEAR(Ephemeride[1].Distanz, 0.1L * std::cos(ohne.Dek * 0.0174532925199433L), 1e-9L);
    AnzahlNGC = 0;
}

// ---------------------------------------------------------------------------
// Magnitude and brightness sets.

namespace {

THellParameter Satz(const char* name, Extended von, Extended bis, Extended H11, Extended N1,
                    Extended N2, bool erweitert = false, Extended DT = 0.0L) {
    THellParameter s;
    s.Name = name;
    s.Von = von;
    s.Bis = bis;
    s.H11 = H11;
    s.N1 = N1;
    s.N2 = N2;
    s.Erweitert = erweitert;
    s.DT = DT;
    return s;
}

}  // namespace

TEST_F(Ephemeride_, TheStandardMagnitudeAndItsTrend) {
    // 2001-10-12 lies 22 days before the perihelion: r shrinks and the comet
    // brightens, so m(t) - m(t + 1 h) is positive.
    EphemerideBerechnen();
    const TEphemeridenZeile z = Ephemeride[1];
    EXPECT_NEAR(z.Hell, 8.0L + 5.0L * std::log10(z.Delta) + 10.0L * std::log10(z.R), 1e-12L);
    EXPECT_GT(z.HellAenderung, 0.0L);
    EXPECT_LT(z.HellAenderung, 0.01L);
}

TEST_F(Ephemeride_, TheLastApplyingBrightnessSetDecides) {
    EphemerideBerechnen();
    const TEphemeridenZeile standard = Ephemeride[1];
    // Row instant: 2001-10-12 22:00 UT, 21.48 days before the perihelion.
    HellParameterListe[1] = Satz("Kurzperiodisch", -30.0L, 0.0L, 6.0L, 5.0L, 2.0L);
    HellParameterListe[2] = Satz("Kurzperiodisch", -22.0L, -21.0L, 9.0L, 5.0L, 2.0L);
    HellParameterListe[3] = Satz("kurzperiodisch", -30.0L, 0.0L, 1.0L, 5.0L, 2.0L);   // case
    HellParameterListe[4] = Satz("Kurzperiodisch ", -30.0L, 0.0L, 1.0L, 5.0L, 2.0L);  // length
    HellParameterListe[5] = Satz("Kurzperiodisch", -21.0L, 10.0L, 2.0L, 5.0L, 2.0L);  // outside
    AnzahlHellParameter = 5;
    auto rechnen = [] {
        AnzahlZeilen = 0;
        EphemerideBerechnen();
        return Ephemeride[1];
    };
    // The sets are used only when asked for.
    EXPECT_EQ(rechnen().Hell, standard.Hell);
    HellParameterBenutzen = true;
    TEphemeridenZeile z = rechnen();
    EXPECT_NEAR(z.Hell, 9.0L + 5.0L * std::log10(z.Delta) + 5.0L * std::log10(z.R), 1e-12L);
    // Exchanged order: the other set wins.
    std::swap(HellParameterListe[1], HellParameterListe[2]);
    z = rechnen();
    EXPECT_NEAR(z.Hell, 6.0L + 5.0L * std::log10(z.Delta) + 5.0L * std::log10(z.R), 1e-12L);
    AnzahlHellParameter = 0;
}

TEST_F(Ephemeride_, TheValidityRangeIncludesBothEnds) {
    TBahnDaten bahn;
    BahnVorbereiten(Objekte[1], bahn);
    HellParameterBenutzen = true;
    HellParameterListe[1] = Satz("Kurzperiodisch", -10.0L, 5.0L, 3.0L, 5.0L, 2.0L);
    AnzahlHellParameter = 1;
    const Extended satz = 3.0L + 5.0L * std::log10(1.5L) + 5.0L * std::log10(0.9L);
    EXPECT_NEAR(Helligkeit(bahn, bahn.MJDPerihel - 10.0L, 0.0L, 1.5L, 0.9L), satz, 1e-15L);
    EXPECT_NEAR(Helligkeit(bahn, bahn.MJDPerihel + 5.0L, 0.0L, 1.5L, 0.9L), satz, 1e-15L);
    const Extended standard = 8.0L + 5.0L * std::log10(1.5L) + 10.0L * std::log10(0.9L);
    EXPECT_NEAR(Helligkeit(bahn, bahn.MJDPerihel + 5.001L, 0.0L, 1.5L, 0.9L), standard, 1e-15L);
    // The offset of the t + 1 h pass does not move the validity test.
    EXPECT_NEAR(Helligkeit(bahn, bahn.MJDPerihel + 5.0L, 1.0L / 24.0L, 1.5L, 0.9L), satz, 1e-15L);
    AnzahlHellParameter = 0;
}

TEST_F(Ephemeride_, TheExtendedFormulaTakesTheSunDistanceDTDaysLater) {
    // r ten days after the row instant is the R of a row ten days later.
    Bereich(2001, 10, 22, 22.0L, 2001, 10, 22, 22.0L, 1, 0.0L);
    EphemerideBerechnen();
    const Extended rSpaeter = Ephemeride[1].R;
    Bereich(2001, 10, 12, 22.0L, 2001, 10, 12, 23.0L, 0, 1.0L);
    HellParameterBenutzen = true;
    HellParameterListe[1] = Satz("Kurzperiodisch", -100.0L, 100.0L, 7.0L, 5.0L, 4.0L, true, 10.0L);
    AnzahlHellParameter = 1;
    AnzahlZeilen = 0;
    EphemerideBerechnen();
    const TEphemeridenZeile z = Ephemeride[1];
    EXPECT_NEAR(z.Hell, 7.0L + 5.0L * std::log10(z.Delta) + 10.0L * std::log10(rSpaeter), 1e-12L);
    // The trend is m(t) - m(t + 1 h), the magnitude of the row an hour later.
    ASSERT_EQ(AnzahlZeilen, 2);
    EXPECT_NEAR(z.HellAenderung, z.Hell - Ephemeride[2].Hell, 1e-9L);
    // The pass one hour later takes r at MJD + 1 h + DT (the validity test at MJD).
    TBahnDaten bahn;
    BahnVorbereiten(Objekte[1], bahn);
    const Extended MJD = bahn.MJDPerihel - 20.0L;
    const Extended MJDr = MJD + 1.0L / 24.0L + 10.0L;
    Extended ra, dek, delta, r;
    ObjektOrt(bahn, (MJDr - 51544.5L) / 36525.0L, MJDr, ra, dek, delta, r);
    EXPECT_NEAR(Helligkeit(bahn, MJD, 1.0L / 24.0L, 1.5L, 0.9L),
                7.0L + 5.0L * std::log10(1.5L) + 10.0L * std::log10(r), 1e-15L);
    AnzahlHellParameter = 0;
}

// ---------------------------------------------------------------------------
// The all-objects mode.

TEST_F(Ephemeride_, AllObjectsModeSortsByMagnitudeAndKeepsTheWindowOpen) {
    // Objects 1 and 2 share their orbit and magnitude; object 3 is brighter.
    Objekte[1] = Element(Kurzperiodisch, 9.0L);
    TBahnelement zwilling = Element(Kurzperiodisch, 9.0L);
    zwilling.Name = "Zwilling";
    Objekte[2] = zwilling;
    Objekte[3] = Element(Hyperbolisch, 2.0L);
    AnzahlObjekte = 3;
    AlleObjekteModus = true;
    NachHelligkeitSortieren = true;
    for (AktObjekt = 1; AktObjekt <= AnzahlObjekte; ++AktObjekt) EphemerideBerechnen();
    ASSERT_EQ(AnzahlZeilen, 3);
    EXPECT_LT(Ephemeride[1].Hell, Ephemeride[2].Hell);
    EXPECT_EQ(Ephemeride[2].Hell, Ephemeride[3].Hell);
    // The exchange procedure puts the brighter object first and reverses the two
    // equal ones (a stable sort would keep 1 before 2).
    EXPECT_EQ(Ephemeride[1].ObjektNr, 3);
    EXPECT_EQ(Ephemeride[2].ObjektNr, 2);
    EXPECT_EQ(Ephemeride[3].ObjektNr, 1);
    // The window is set up and shown once, stepped per object, hidden after the last.
    const std::vector<std::string> erwartet = {
        "Bereich 0 3 1", "Farbe 16776960", "Position 0", "Zeigen",      "Schritt",  "Nachrichten",
        "Schritt",       "Nachrichten",    "Schritt",    "Nachrichten", "Verbergen"};
    EXPECT_EQ(protokoll.Folge(), erwartet);
}

TEST_F(Ephemeride_, TheExchangeSortOrdersAnyRows) {
    const Extended hell[] = {5.0L, 3.0L, 5.0L, 1.0L, 3.0L, 9.0L, -1.0L};
    AnzahlZeilen = 7;
    for (std::int32_t i = 1; i <= 7; ++i) {
        Ephemeride[i] = TEphemeridenZeile{};
        Ephemeride[i].Hell = hell[i - 1];
        Ephemeride[i].ObjektNr = i;
    }
    NachHelligkeitOrdnen();
    // The procedure applied step by step: the equal magnitudes of rows 2 and 5 come out
    // reversed, those of rows 1 and 3 not.
    const std::int32_t erwartet[] = {7, 4, 5, 2, 1, 3, 6};
    for (std::int32_t i = 1; i <= 7; ++i) EXPECT_EQ(Ephemeride[i].ObjektNr, erwartet[i - 1]) << i;
    AnzahlZeilen = 0;
    EXPECT_NO_THROW(NachHelligkeitOrdnen());
}

// ---------------------------------------------------------------------------
// Limits and elements on which the formulas are undefined.

TEST_F(Ephemeride_, TheTableNeverGrowsPastItsCapacity) {
    AnzahlZeilen = MaxZeilen - 2;
    Bereich(2001, 10, 12, 20.0L, 2001, 10, 12, 23.0L, 0, 0.5L);
    EphemerideBerechnen();
    EXPECT_EQ(AnzahlZeilen, MaxZeilen);
    EXPECT_TRUE(EphemerideVoll);
    EXPECT_EQ(protokoll.Ereignisse.back(), "Verbergen");
    // A new calculation on an emptied table clears the flag.
    AnzahlZeilen = 0;
    Bereich(2001, 10, 12, 20.0L, 2001, 10, 12, 20.0L, 1, 0.0L);
    EphemerideBerechnen();
    EXPECT_FALSE(EphemerideVoll);
}

TEST_F(Ephemeride_, UndefinedElementsEndTheComputationWithAnErrorNamingTheObject) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    struct {
        const char* was;
        void (*aendern)(TBahnelement&);
    } faelle[] = {
        {"mean anomaly, e >= 1",
         [](TBahnelement& e) {
             e.MittlereAnomalie = 10.0L;
             e.Exzentrizitaet = 1.0L;
         }},
        {"mean anomaly, a <= 0",
         [](TBahnelement& e) {
             e.MittlereAnomalie = -10.0L;
             e.GrosseHalbachse = 0.0L;
         }},
        {"q = 0", [](TBahnelement& e) { e.Perihelabstand = 0.0L; }},
        {"e < 0", [](TBahnelement& e) { e.Exzentrizitaet = -0.1L; }},
        {"NaN", [](TBahnelement& e) { e.Knoten = std::numeric_limits<Extended>::quiet_NaN(); }},
        {"infinite", [](TBahnelement& e) { e.H11 = std::numeric_limits<Extended>::infinity(); }},
        {"date", [](TBahnelement& e) { e.Perihel[1] = 1e30L; }},
    };
    (void)nan;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TBahnelement e = Element(Kurzperiodisch);
        e.Name = "Kaputt";
        fall.aendern(e);
        Objekte[1] = e;
        AnzahlZeilen = 0;
        protokoll.Ereignisse.clear();
        try {
            EphemerideBerechnen();
            ADD_FAILURE() << "no error";
        } catch (const ELaufzeitfehler& f) {
            EXPECT_TRUE(f.Nummer() == FehlerUngueltigeGleitkommaoperation ||
                        f.Nummer() == FehlerBereichsueberschreitung)
                << f.Nummer();
            EXPECT_NE(std::string(f.what()).find("\"Kaputt\""), std::string::npos) << f.what();
        }
        EXPECT_EQ(AnzahlZeilen, 0);
        ASSERT_FALSE(protokoll.Ereignisse.empty());
        EXPECT_EQ(protokoll.Ereignisse.back(), "Verbergen");
    }
}

TEST_F(Ephemeride_, ALocationThatIsNoNumberEndsWithAnErrorNamingIt) {
    Orte[1].Breite = std::numeric_limits<Extended>::quiet_NaN();
    try {
        EphemerideBerechnen();
        ADD_FAILURE() << "no error";
    } catch (const ELaufzeitfehler& f) {
        EXPECT_EQ(f.Nummer(), FehlerUngueltigeGleitkommaoperation);
        EXPECT_NE(std::string(f.what()).find("\"Testort\""), std::string::npos) << f.what();
    }
    EXPECT_EQ(AnzahlZeilen, 0);
    EXPECT_EQ(protokoll.Ereignisse.back(), "Verbergen");
    // A current object outside the table is a range-check error, not a stray read.
    Orte[1].Breite = 50.0L;
    AktObjekt = 0;
    EXPECT_EQ(FehlerNummer([] { EphemerideBerechnen(); }), FehlerBereichsueberschreitung);
    EXPECT_EQ(protokoll.Ereignisse.back(), "Verbergen");
}

TEST_F(Ephemeride_, AMeanAnomalyOfExactlyZeroSelectsThePerihelionTime) {
    // With M0 = 0 the semi-major axis is not read: a wrong one changes nothing.
    EphemerideBerechnen();
    const TEphemeridenZeile richtig = Ephemeride[1];
    TBahnelement e = Element(Kurzperiodisch);
    e.GrosseHalbachse = 99.0L;
    Objekte[1] = e;
    AnzahlZeilen = 0;
    EphemerideBerechnen();
    EXPECT_EQ(Ephemeride[1].RA, richtig.RA);
    // Any other value selects the mean anomaly, also a negative one.
    e.MittlereAnomalie = -10.0L;
    Objekte[1] = e;
    AnzahlZeilen = 0;
    EphemerideBerechnen();
    EXPECT_GT(std::fabs(Ephemeride[1].RA - richtig.RA), 0.1L);
}

TEST_F(Ephemeride_, ABrokenBrightnessSetEndsWithAnErrorInsteadOfAWrongMagnitude) {
    HellParameterBenutzen = true;
    HellParameterListe[1] = Satz("Kurzperiodisch", -100.0L, 100.0L,
                                 std::numeric_limits<Extended>::quiet_NaN(), 5.0L, 2.0L);
    AnzahlHellParameter = 1;
    EXPECT_EQ(FehlerNummer([] { EphemerideBerechnen(); }), FehlerUngueltigeGleitkommaoperation);
    AnzahlHellParameter = 0;
}

TEST(NachHelligkeitOrdnen, GivesTheOrderOfTheExchangeProcedureAsWrittenWithManyTies) {
    // The procedure as written, on whole rows.
    auto woertlich = [](std::vector<TEphemeridenZeile>& z) {
        const std::size_t n = z.size();
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j + 1 < n; ++j)
                if (z[j].Hell > z[i].Hell) std::swap(z[i], z[j]);
    };
    auto gleich = [](const std::vector<TEphemeridenZeile>& erwartet) {
        if (static_cast<std::int32_t>(erwartet.size()) != AnzahlZeilen) return false;
        for (std::int32_t i = 1; i <= AnzahlZeilen; ++i)
            if (Ephemeride[i].ObjektNr != erwartet[i - 1].ObjektNr) return false;
        return true;
    };
    // Few distinct magnitudes (both zeros among them), now and then a NaN, which the
    // procedure never exchanges with anything.
    const Extended werte[] = {-0.0L, 0.0L, 1.0L, 2.5L, 2.5L, 3.0L, -4.0L, 7.0L};
    std::mt19937 zufall(11);
    std::uniform_int_distribution<int> wuerfel(0, 99);
    for (int fall = 0; fall < 300; ++fall) {
        SCOPED_TRACE(fall);
        const int n = wuerfel(zufall) % 41;
        const bool mitNaN = fall % 10 == 9;
        std::vector<TEphemeridenZeile> zeilen(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            zeilen[i].ObjektNr = i + 1;
            zeilen[i].Hell =
                mitNaN && wuerfel(zufall) < 10 ? std::nanl("") : werte[wuerfel(zufall) % 8];
        }
        // One sort of all rows.
        AnzahlZeilen = n;
        for (int i = 0; i < n; ++i) Ephemeride[i + 1] = zeilen[i];
        NachHelligkeitOrdnen();
        std::vector<TEphemeridenZeile> erwartet = zeilen;
        woertlich(erwartet);
        ASSERT_TRUE(gleich(erwartet));
        // The all-objects mode: one row appended and all sorted, again and again.
        AnzahlZeilen = 0;
        erwartet.clear();
        for (int i = 0; i < n; ++i) {
            Ephemeride[++AnzahlZeilen] = zeilen[i];
            NachHelligkeitOrdnen();
            erwartet.push_back(zeilen[i]);
            woertlich(erwartet);
            ASSERT_TRUE(gleich(erwartet)) << i;
        }
    }
    AnzahlZeilen = 0;
}

// ---------------------------------------------------------------------------
// Rows computed on several threads: the same table as on one, in order, to the
// last bit, and the same progress window, errors and full table.

namespace {

// What a computation leaves behind.
struct TLauf {
    std::vector<TEphemeridenZeile> Zeilen;  // the rows appended
    std::vector<std::string> Sternbilder;   // of the star catalogue, written by passages
    std::vector<std::string> Fortschritt;
    bool Voll = false;
    std::int32_t Fehler = 0;
    std::string Fehlertext;
};

class EphemerideThreads : public Ephemeride_ {
protected:
    void TearDown() override {
        SetzeArbeiterzahl(0);
        AnzahlNGC = AnzahlIC = AnzahlSterne = 0;
        AnzahlHellParameter = 0;
        Ephemeride_::TearDown();
    }

    // Runs `rechnung` on `arbeiter` threads from a table of `vorher` rows and the star
    // catalogue as the test set it up.
    TLauf Lauf(std::int32_t arbeiter, const std::function<void()>& rechnung,
               std::int32_t vorher = 0) {
        SetzeArbeiterzahl(arbeiter);
        for (std::int32_t i = 1; i <= AnzahlSterne; ++i) Sternkatalog[i].Sternbild = "";
        protokoll.Ereignisse.clear();
        AnzahlZeilen = vorher;
        EphemerideVoll = false;
        TLauf lauf;
        try {
            rechnung();
        } catch (const ELaufzeitfehler& f) {
            lauf.Fehler = f.Nummer();
            lauf.Fehlertext = f.what();
        }
        for (std::int32_t i = vorher + 1; i <= AnzahlZeilen; ++i)
            lauf.Zeilen.push_back(Ephemeride[i]);
        for (std::int32_t i = 1; i <= AnzahlSterne; ++i)
            lauf.Sternbilder.push_back(Sternkatalog[i].Sternbild.Text());
        lauf.Fortschritt = protokoll.Folge();
        lauf.Voll = EphemerideVoll;
        return lauf;
    }

    // One thread and eight give the same; returns the one-thread run.
    TLauf Vergleichen(const std::function<void()>& rechnung, std::int32_t vorher = 0) {
        const TLauf einer = Lauf(1, rechnung, vorher);
        const TLauf acht = Lauf(8, rechnung, vorher);
        EXPECT_EQ(acht.Zeilen.size(), einer.Zeilen.size());
        for (std::size_t i = 0; i < std::min(einer.Zeilen.size(), acht.Zeilen.size()); ++i)
            EXPECT_TRUE(test::GleicheZeilen(acht.Zeilen[i], einer.Zeilen[i])) << "row " << i + 1;
        EXPECT_EQ(acht.Sternbilder, einer.Sternbilder);
        EXPECT_EQ(acht.Fortschritt, einer.Fortschritt);
        EXPECT_EQ(acht.Voll, einer.Voll);
        EXPECT_EQ(acht.Fehler, einer.Fehler);
        EXPECT_EQ(acht.Fehlertext, einer.Fehlertext);
        return einer;
    }

    // Catalogue entries along the rows' places within the passage radius: NGC and IC
    // objects and stars without a constellation, which the rows that take them fill in.
    static void KatalogLaengsDerBahn(const std::vector<TEphemeridenZeile>& zeilen) {
        AnzahlNGC = AnzahlIC = AnzahlSterne = 0;
        for (std::size_t k = 0; k < zeilen.size(); ++k) {
            const Extended ra = zeilen[k].RA * 15.0L, dek = zeilen[k].Dek;
            if (k % 2 == 0) {
                TDeepSkyObjekt& o = NGCKatalog[++AnzahlNGC];
                o = TDeepSkyObjekt{};
                o.Nummer = static_cast<std::int16_t>(100 + k);
                o.RA = ra + 0.5L;
                o.Dek = dek;
                o.Hell = 9.5L;
            }
            if (k % 3 == 0) {
                TDeepSkyObjekt& o = ICKatalog[++AnzahlIC];
                o = TDeepSkyObjekt{};
                o.Nummer = static_cast<std::int16_t>(200 + k);
                o.RA = ra;
                o.Dek = dek + 0.7L;
                o.Hell = 99.0L;
            }
            TStern& s = Sternkatalog[++AnzahlSterne];
            s = TStern{};
            s.Flamsteed = static_cast<std::uint16_t>(k + 1);
            s.RA = ra - 0.3L;
            s.Dek = dek - 0.2L;
            s.Hell = 5.5L;
        }
    }

    // Daily rows at 23:00 over 12 days, with passages along the path.
    void TaeglichMitDurchgaengen() {
        Bereich(2001, 9, 20, 23.0L, 2001, 10, 1, 23.0L, 1, 0.0L);
        const TLauf ohne = Lauf(8, EphemerideBerechnen);
        ASSERT_EQ(ohne.Zeilen.size(), 12u);
        KatalogLaengsDerBahn(ohne.Zeilen);
        DeepSkyAnzeigen = true;
    }

    // Objects of the three reference orbits with several magnitudes, equal ones among
    // them (twins under other names), for the all-objects mode.
    static void VieleObjekte(std::int32_t anzahl) {
        const TKomet* bahnen[] = {&Kurzperiodisch, &Hyperbolisch, &Nahparabolisch};
        for (std::int32_t i = 1; i <= anzahl; ++i) {
            TBahnelement e = Element(*bahnen[i % 3], 4.0L + static_cast<Extended>(i % 4));
            e.Name = "Objekt " + std::to_string(i);
            Objekte[i] = e;
        }
        AnzahlObjekte = anzahl;
        AlleObjekteModus = true;
        NachHelligkeitSortieren = true;
    }
};

}  // namespace

TEST_F(EphemerideThreads, ARangeGivesTheRowsOfOneThreadInOrder) {
    TaeglichMitDurchgaengen();
    const TLauf lauf = Vergleichen(EphemerideBerechnen);
    ASSERT_EQ(lauf.Zeilen.size(), 12u);
    std::int32_t mitDurchgang = 0;
    for (const TEphemeridenZeile& z : lauf.Zeilen) mitDurchgang += z.Distanz != 999.0L;
    EXPECT_EQ(mitDurchgang, 12);
    EXPECT_EQ(std::count(lauf.Fortschritt.begin(), lauf.Fortschritt.end(), "Schritt"), 12);
    EXPECT_EQ(lauf.Fortschritt.back(), "Verbergen");

    // Hourly rows over three dates: the rows of each date share its events.
    DeepSkyAnzeigen = false;
    Bereich(2001, 10, 12, 20.0L, 2001, 10, 14, 4.0L, 0, 1.5L);
    EXPECT_EQ(Vergleichen(EphemerideBerechnen).Zeilen.size(), 22u);
}

TEST_F(EphemerideThreads, AnErrorInARowLeavesTheRowsBeforeItAsOnOneThread) {
    // A damaged brightness set that applies from the sixth row on.
    TaeglichMitDurchgaengen();
    TBahnDaten bahn;
    BahnVorbereiten(Objekte[1], bahn);
    const Extended sechsteZeile = DATETOMJD(25, 9, 2001, 22.0L);
    HellParameterBenutzen = true;
    HellParameterListe[1] = Satz("Kurzperiodisch", sechsteZeile - bahn.MJDPerihel - 0.1L, 100.0L,
                                 std::numeric_limits<Extended>::quiet_NaN(), 5.0L, 2.0L);
    AnzahlHellParameter = 1;
    const TLauf lauf = Vergleichen(EphemerideBerechnen);
    EXPECT_EQ(lauf.Zeilen.size(), 5u);
    EXPECT_EQ(lauf.Fehler, FehlerUngueltigeGleitkommaoperation);
    EXPECT_EQ(std::count(lauf.Fortschritt.begin(), lauf.Fortschritt.end(), "Schritt"), 5);
    EXPECT_EQ(lauf.Fortschritt.back(), "Verbergen");
}

TEST_F(EphemerideThreads, TheTableFillsUpAsOnOneThread) {
    TaeglichMitDurchgaengen();
    const TLauf lauf = Vergleichen(EphemerideBerechnen, MaxZeilen - 5);
    EXPECT_EQ(lauf.Zeilen.size(), 5u);
    EXPECT_TRUE(lauf.Voll);
}

TEST_F(EphemerideThreads, AllObjectsGiveTheRowsAndOrderOfOneCallPerObject) {
    // 16 objects with ties in magnitude, passages along the first object's path.
    TaeglichMitDurchgaengen();
    VieleObjekte(16);
    Bereich(2001, 9, 20, 23.0L, 2001, 9, 20, 23.0L, 1, 0.0L);
    const TLauf alle = Vergleichen(EphemerideAllerObjekte);
    ASSERT_EQ(alle.Zeilen.size(), 16u);
    EXPECT_EQ(AktObjekt, 16);
    // The calls one by one, as the road made them before, each sorting the rows.
    auto einzeln = [this] {
        return Lauf(1, [] {
            for (AktObjekt = 1; AktObjekt <= AnzahlObjekte; ++AktObjekt) EphemerideBerechnen();
        });
    };
    auto wieEinzeln = [](const TLauf& lauf, const TLauf& erwartet) {
        ASSERT_EQ(lauf.Zeilen.size(), erwartet.Zeilen.size());
        for (std::size_t i = 0; i < lauf.Zeilen.size(); ++i)
            EXPECT_TRUE(test::GleicheZeilen(lauf.Zeilen[i], erwartet.Zeilen[i])) << i;
        EXPECT_EQ(lauf.Fortschritt, erwartet.Fortschritt);
        EXPECT_EQ(lauf.Sternbilder, erwartet.Sternbilder);
        EXPECT_EQ(lauf.Fehlertext, erwartet.Fehlertext);
    };
    wieEinzeln(alle, einzeln());
    bool gleicheHelligkeit = false;
    for (std::size_t i = 1; i < 16; ++i) {
        EXPECT_LE(alle.Zeilen[i - 1].Hell, alle.Zeilen[i].Hell);
        gleicheHelligkeit = gleicheHelligkeit || alle.Zeilen[i - 1].Hell == alle.Zeilen[i].Hell;
    }
    EXPECT_TRUE(gleicheHelligkeit);

    // The first object that fails ends the mode: the rows of those before it, sorted.
    Objekte[7].Exzentrizitaet = -0.5L;
    const TLauf fehler = Vergleichen(EphemerideAllerObjekte);
    wieEinzeln(fehler, einzeln());
    EXPECT_EQ(fehler.Zeilen.size(), 6u);
    EXPECT_EQ(fehler.Fehler, FehlerUngueltigeGleitkommaoperation);
    EXPECT_NE(fehler.Fehlertext.find("\"Objekt 7\""), std::string::npos);
    EXPECT_EQ(fehler.Fortschritt.back(), "Verbergen");
    EXPECT_EQ(AktObjekt, 7);
}
