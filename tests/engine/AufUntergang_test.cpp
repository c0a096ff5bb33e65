#include "engine/AufUntergang.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Ausgabe.hpp"
#include "astro/MATLIB.hpp"
#include "astro/SUNLIB.hpp"
#include "astro/TIMLIB.hpp"
#include "engine/Datendateien.hpp"
#include "engine/Ephemeride.hpp"
#include "engine/Hilfen.hpp"
#include "engine/Hoehenschranken.hpp"
#include "engine/Testort.hpp"
#include "engine/Topozentrisch.hpp"
#include "engine/ZenaroDef.hpp"

using namespace zenaro;
using zenaro::test::Ausgabe;
using zenaro::test::Ort;

namespace {

// A distant body on a circular orbit of 30 AU perpendicular to the ecliptic, at its
// perihelion on the given date: with argument of perihelion 90 it stands at the
// north ecliptic pole (declination about +66.5), with 270 at the south pole.
TBahnelement Polkoerper(Extended perihelargument, Extended jahr, Extended monat, Extended tag) {
    TBahnelement e;
    e.Name = "Pol";
    e.Perihel[1] = jahr;
    e.Perihel[2] = monat;
    e.Perihel[3] = tag;
    e.Exzentrizitaet = 0.0L;
    e.Perihelabstand = 30.0L;
    e.GrosseHalbachse = 30.0L;
    e.Bahnneigung = 90.0L;
    e.Knoten = 0.0L;
    e.Perihelargument = perihelargument;
    e.Aequinoktium = 2000.0L;
    e.H11 = 5.0L;
    e.N = 4.0L;
    return e;
}

TEphemeridenZeile Tag(std::int32_t jahr, std::int32_t monat, std::int32_t tag) {
    TEphemeridenZeile z;
    z.Jahr = jahr;
    z.Monat = monat;
    z.Tag = tag;
    return z;
}

class AufUntergang : public ::testing::Test {
protected:
    void SetUp() override {
        ZonenOffset = 1.0L;
        DaemmerungsHoehe = -18;
        // The Moon's grade at the best time is taken at the engine's copy of the
        // location, which the ephemeris sets once per computation.
        AktOrtBreite = 50.0L;
        AktOrtLaenge = -10.0L;
    }
};

// The documented scan of culmination and best time, literally: 1441 minutes from
// local midnight by repeated addition of one minute, each with its local date and
// hour, sidereal time, the Sun's altitude, the object's place, its topocentric
// correction and altitude; strict comparisons. What depends only on the day, the
// zone and the location (date, hour, sidereal time, the Sun's altitude, the Sun's
// vector of the object's place) is taken once per day for many objects.
struct TReferenzMinute {
    Extended m = 0.0L;
    std::int32_t Tag = 0, Monat = 0, Jahr = 0;
    Extended Stunde = 0.0L, Sternzeit = 0.0L, HoeheSonne = -90.0L;
    TSonnenVektor Sonne;
};

std::vector<TReferenzMinute> ReferenzTag(const TEphemeridenZeile& z, const TOrt& ort) {
    std::vector<TReferenzMinute> tag(1441);
    const Extended MJD0 = DATETOMJD(z.Tag, z.Monat, z.Jahr, 0.0L) - ZonenOffset / 24.0L;
    Extended m = MJD0;
    for (TReferenzMinute& minute : tag) {
        minute.m = m;
        MJDTODATE(m + ZonenOffset / 24.0L, minute.Tag, minute.Monat, minute.Jahr, minute.Stunde);
        minute.Sternzeit = OrtsSternzeit(minute.Jahr, minute.Monat, minute.Tag, minute.Stunde,
                                         ZonenOffset, ort.Laenge);
        const Extended T = (m - 51544.5L) / 36525.0L;
        Extended alpha, delta, r, azimut;
        SUNEQUAT(T, alpha, delta, r);
        AzimutHoehe(alpha / 15.0L, delta, minute.Sternzeit, ort.Breite, azimut, minute.HoeheSonne);
        minute.Sonne = SonnenVektorBerechnen(T);
        m += MinutenSchritt;
    }
    return tag;
}

// The object's topocentric place (degrees) and altitude at a minute of the scan.
Extended ReferenzHoehe(const TBahnDaten& bahn, const TOrt& ort, const TReferenzMinute& minute,
                       Extended& alpha, Extended& delta) {
    const Extended T = (minute.m - 51544.5L) / 36525.0L;
    Extended entfernung, r, azimut, hoehe = -90.0L;
    ObjektOrt(bahn, T, minute.m, minute.Sonne, alpha, delta, entfernung, r);
    TopozentrischeKorrektur(minute.Jahr, minute.Monat, minute.Tag, minute.Stunde, ZonenOffset,
                            ort.Breite, ort.Laenge, alpha, delta, entfernung, alpha, delta,
                            entfernung);
    AzimutHoehe(alpha / 15.0L, delta, minute.Sternzeit, ort.Breite, azimut, hoehe);
    return hoehe;
}

void ReferenzScan(TEphemeridenZeile& z, const TBahnDaten& bahn, const TOrt& ort,
                  const std::vector<TReferenzMinute>& tag) {
    Extended kulmHoehe = -90.0L, kulmination = -1.0L, optHoehe = -90.0L, opt = -1.0L;
    z.TOptMond = "  ";
    for (const TReferenzMinute& minute : tag) {
        Extended alpha, delta;
        const Extended hoehe = ReferenzHoehe(bahn, ort, minute, alpha, delta);
        if (hoehe > kulmHoehe && hoehe >= 0.0L) {
            kulmHoehe = hoehe;
            kulmination = minute.Stunde;
        }
        if (minute.HoeheSonne <= DaemmerungsHoehe && hoehe > optHoehe && hoehe >= 0.0L) {
            optHoehe = hoehe;
            opt = minute.Stunde;
            MondStoerung(minute.Jahr, minute.Monat, minute.Tag, minute.Stunde, ZonenOffset,
                         z.TOptMond);
        }
    }
    z.TOpt = opt >= 0.0L ? StundenPunktMinuten(opt) : -1.0L;
    z.TOptHoehe = optHoehe;
    z.Kulmination = kulmination >= 0.0L ? StundenPunktMinuten(kulmination) : -1.0L;
    z.KulmHoehe = kulmHoehe;
}

bool Bitgleich(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// The altitude sine of the rising and setting search, literally.
Extended ReferenzHoehenSinus(Extended MJD0, Extended stunde, const TOrt& ort,
                             const TBahnDaten& bahn) {
    const Extended MJD = MJD0 + stunde / 24.0L;
    const Extended T = (MJD - 51544.5L) / 36525.0L;
    Extended alpha, delta, entfernung, r;
    ObjektOrt(bahn, T, MJD, alpha, delta, entfernung, r);
    const Extended tau = (LOCSIDTIME(MJD, ort.Laenge) - alpha / 15.0L) * 15.0L;
    return SINDEG(ort.Breite) * SINDEG(delta) + COSDEG(ort.Breite) * COSDEG(delta) * COSDEG(tau);
}

// Orbits of every kind around the date: ellipses from circular to e = 0.99,
// near-parabolic and hyperbolic up to e = 1.2 by perihelion time, short-period ones
// by mean anomaly, perihelion distances from 0.05 to 8 AU.
std::vector<TBahnelement> Bahnen(std::int32_t jahr, std::int32_t anzahl, std::uint32_t saat) {
    std::mt19937 zufall(saat);
    auto gleich = [&](double a, double b) {
        return static_cast<Extended>(a + (b - a) * (zufall() / 4294967296.0));
    };
    const Extended es[] = {0.0L,   0.2L, 0.55L,   0.85L, 0.95L, 0.99L,
                           0.999L, 1.0L, 1.0005L, 1.05L, 1.2L};
    std::vector<TBahnelement> bahnen;
    for (std::int32_t i = 0; i < anzahl; ++i) {
        TBahnelement e = Polkoerper(gleich(0.0, 360.0), jahr, 1, 1.0L);
        e.Name = "Bahn " + std::to_string(i);
        e.Perihel[1] = jahr + static_cast<std::int32_t>(gleich(-2.0, 2.0));
        e.Perihel[2] = 1 + static_cast<std::int32_t>(gleich(0.0, 12.0));
        e.Perihel[3] = gleich(1.0, 28.9);
        e.Exzentrizitaet = es[(5 * i + saat) % 11];
        e.Perihelabstand = gleich(0.05, i % 3 == 0 ? 1.5 : 8.0);
        e.Bahnneigung = gleich(0.0, 180.0);
        e.Knoten = gleich(0.0, 360.0);
        e.GrosseHalbachse =
            e.Exzentrizitaet < 1.0L ? e.Perihelabstand / (1.0L - e.Exzentrizitaet) : 0.0L;
        if (i % 5 == 4 && e.Exzentrizitaet < 0.9L) e.MittlereAnomalie = gleich(-180.0, 180.0);
        bahnen.push_back(e);
    }
    return bahnen;
}

// An orbit whose perihelion lies `abstand` AU outside the Earth's place on the
// date, reached at noon: the object passes the Earth at about that distance.
TBahnelement Erdnah(std::int32_t jahr, std::int32_t monat, std::int32_t tag, Extended abstand) {
    const Extended T = (DATETOMJD(tag, monat, jahr, 12.0L) - 51544.5L) / 36525.0L;
    Extended L, B, R;
    SUNECLIP(T, L, B, R);
    TBahnelement e = Polkoerper(0.0L, jahr, monat, tag + 0.5L);
    e.Name = "Erdnah";
    e.Exzentrizitaet = 0.5L;
    e.Perihelabstand = R + abstand;
    e.GrosseHalbachse = e.Perihelabstand / 0.5L;
    e.Bahnneigung = 3.0L;
    e.Knoten = L + 180.0L;
    e.Perihelargument = 0.0L;
    return e;
}

}  // namespace

TEST_F(AufUntergang, AtHighLatitudeABodyAlwaysUpOrNeverUpGetsTheMarkers) {
    TBahnDaten nord, sued;
    BahnVorbereiten(Polkoerper(90.0L, 2001, 12, 1.0L), nord);
    BahnVorbereiten(Polkoerper(270.0L, 2001, 12, 1.0L), sued);
    const TOrt lappland = Ort(70.0L, -25.0L);

    auto z = Tag(2001, 12, 1);
    AufUntergangBerechnen(z, nord, lappland);
    EXPECT_EQ(z.Aufgang, -2.0L);
    EXPECT_EQ(z.Untergang, -2.0L);
    KulminationBerechnen(z, nord, lappland);
    // Highest at the upper transit: about 90 - 70 + 66.5 (the body stands within two
    // degrees of the pole, seen from the Earth at 30 AU).
    EXPECT_NEAR(z.KulmHoehe, 86.5L, 2.5L);
    EXPECT_GE(z.Kulmination, 0.0L);
    // Also in the dark part of the day, but lower than at the culmination.
    EXPECT_GT(z.TOpt, 0.0L);
    EXPECT_GT(z.TOptHoehe, 40.0L);
    EXPECT_LT(z.TOptHoehe, z.KulmHoehe);
    EXPECT_NE(z.TOptMond, std::string("  "));

    z = Tag(2001, 12, 1);
    AufUntergangBerechnen(z, sued, lappland);
    EXPECT_EQ(z.Aufgang, -3.0L);
    EXPECT_EQ(z.Untergang, -3.0L);
    KulminationBerechnen(z, sued, lappland);
    EXPECT_EQ(z.Kulmination, -1.0L);
    EXPECT_EQ(z.KulmHoehe, -90.0L);
    EXPECT_EQ(z.TOpt, -1.0L);
    EXPECT_EQ(z.TOptHoehe, -90.0L);
    EXPECT_EQ(z.TOptMond, std::string("  "));
}

TEST_F(AufUntergang, ABodyPeakingBelowTheRisingHorizonHasACulminationButNoRising) {
    // The latitude is chosen so that the south-pole body culminates 0.07 degrees
    // high: above 0 (a culmination) but below the 8' of the rising horizon.
    TBahnDaten bahn;
    BahnVorbereiten(Polkoerper(270.0L, 2001, 12, 1.0L), bahn);
    const Extended mjd = DATETOMJD(1, 12, 2001, 12.0L);
    Extended ra, dek, delta, r;
    ObjektOrt(bahn, (mjd - 51544.5L) / 36525.0L, mjd, ra, dek, delta, r);
    const TOrt ort = Ort(90.0L + dek - 0.07L, -15.0L);
    auto z = Tag(2001, 12, 1);
    AufUntergangBerechnen(z, bahn, ort);
    EXPECT_EQ(z.Aufgang, -3.0L);
    EXPECT_EQ(z.Untergang, -3.0L);
    KulminationBerechnen(z, bahn, ort);
    EXPECT_GE(z.KulmHoehe, 0.0L);
    EXPECT_LT(z.KulmHoehe, Horizonthoehe);
    EXPECT_GE(z.Kulmination, 0.0L);
}

TEST_F(AufUntergang, WhenTheSunNeverSinksFarEnoughThereIsNoBestTime) {
    // 60 degrees north at midsummer: the Sun stays above -7 degrees all night.
    TBahnDaten bahn;
    BahnVorbereiten(Polkoerper(90.0L, 2001, 6, 21.0L), bahn);
    const TOrt ort = Ort(60.0L, -10.0L);
    auto z = Tag(2001, 6, 21);
    KulminationBerechnen(z, bahn, ort);
    EXPECT_EQ(z.TOpt, -1.0L);
    EXPECT_EQ(z.TOptHoehe, -90.0L);
    EXPECT_EQ(z.TOptMond, std::string("  "));
    EXPECT_GT(z.KulmHoehe, 80.0L);
    EXPECT_GE(z.Kulmination, 0.0L);
    // With the civil twilight as the limit the short night counts.
    DaemmerungsHoehe = -6;
    KulminationBerechnen(z, bahn, ort);
    EXPECT_GT(z.TOpt, 0.0L);
    EXPECT_LT(z.TOpt, 3.0L);  // around local midnight, 1 h zone
    EXPECT_GT(z.TOptHoehe, 0.0L);
    EXPECT_LE(z.TOptHoehe, z.KulmHoehe);
    EXPECT_NE(z.TOptMond, std::string("  "));
}

TEST_F(AufUntergang, RisingAndSettingLieOnTheHorizonWithTheRightSlope) {
    // The short-period comet of the ephemeris tests at 50 degrees north on five days;
    // and at 66 degrees north a distant body that culminates 0.09 degrees above the
    // rising horizon at about 1:00, so that it rises and sets in the first window.
    TBahnelement e = Polkoerper(190.2L, 2001, 11, 3.4L);
    e.Exzentrizitaet = 0.55L;
    e.Perihelabstand = 1.05L;
    e.GrosseHalbachse = 1.05L / 0.45L;
    e.Bahnneigung = 12.1L;
    e.Knoten = 75.4L;
    TBahnDaten komet, streifend;
    BahnVorbereiten(e, komet);
    BahnVorbereiten(Polkoerper(335.0L, 2001, 10, 10.0L), streifend);
    const TOrt mitte = Ort(50.0L, -10.0L), hoch = Ort(66.0L, 6.0L);
    const struct {
        const TBahnDaten& bahn;
        TOrt ort;
        std::int32_t tag;
    } faelle[] = {{komet, mitte, 10}, {komet, mitte, 11}, {komet, mitte, 12},
                  {komet, mitte, 13}, {komet, mitte, 14}, {streifend, hoch, 10}};
    for (const auto& [bahn, ort, tag] : faelle) {
        SCOPED_TRACE(tag);
        auto z = Tag(2001, 10, tag);
        AufUntergangBerechnen(z, bahn, ort);
        ASSERT_GT(z.Aufgang, 0.0L);
        ASSERT_GT(z.Untergang, 0.0L);
        if (&bahn == &streifend) {
            ASSERT_EQ(Trunc(z.Aufgang / 2.0L), Trunc(z.Untergang / 2.0L));
        }
        const Extended mjd0 = DATETOMJD(tag, 10, 2001, 0.0L) - ZonenOffset / 24.0L;
        const Extended s0 = SINDEG(Horizonthoehe);
        auto y = [&](Extended h) {
            return HoehenSinus(mjd0, h, ort.Laenge, COSDEG(ort.Breite), SINDEG(ort.Breite), bahn) -
                   s0;
        };
        // On the horizon within the accuracy of a parabola over two hours (1e-3 is
        // about half a minute here).
        EXPECT_NEAR(y(z.Aufgang), 0.0L, 1e-3L);
        EXPECT_NEAR(y(z.Untergang), 0.0L, 1e-3L);
        // Climbing at the rising, sinking at the setting.
        EXPECT_GT(y(z.Aufgang + 0.1L), y(z.Aufgang - 0.1L));
        EXPECT_LT(y(z.Untergang + 0.1L), y(z.Untergang - 0.1L));
        // The culmination lies between them, where the altitude is highest.
        KulminationBerechnen(z, bahn, ort);
        const Extended k =
            std::trunc(z.Kulmination) + (z.Kulmination - std::trunc(z.Kulmination)) / 0.6L;
        EXPECT_GT(k, z.Aufgang);
        EXPECT_LT(k, z.Untergang);
        EXPECT_NEAR(std::asin(static_cast<double>(y(k) + s0)) / 0.0174532925199433, z.KulmHoehe,
                    0.02);
    }
}

TEST_F(AufUntergang, ADayWithoutRisingKeepsItsSetting) {
    // A body 0.025 AU outside the Earth's orbit at its perihelion, in opposition on
    // 2001-03-21, outruns the Earth: it moves east by several degrees a day, so its
    // rising comes later every day. With the location shifted so that it rises just
    // before midnight on one day, the next rising falls after the next midnight: the
    // day in between has a setting but no rising.
    TBahnelement e = Polkoerper(180.5L, 2001, 3, 21.0L);
    e.Bahnneigung = 0.0L;
    e.Exzentrizitaet = 0.25L;
    e.Perihelabstand = 0.996L + 0.025L;
    e.GrosseHalbachse = e.Perihelabstand / 0.75L;
    TBahnDaten bahn;
    BahnVorbereiten(e, bahn);
    ZonenOffset = 0.0L;
    Extended laenge = 0.0L;
    for (int i = 0; i < 3; ++i) {
        auto z = Tag(2001, 3, 21);
        AufUntergangBerechnen(z, bahn, Ort(20.0L, laenge));
        ASSERT_GT(z.Aufgang, 0.0L);
        laenge += (23.8L - z.Aufgang) * 15.0L;
    }
    auto heute = Tag(2001, 3, 21);
    AufUntergangBerechnen(heute, bahn, Ort(20.0L, laenge));
    ASSERT_NEAR(heute.Aufgang, 23.8L, 0.05L);
    auto morgen = Tag(2001, 3, 22);
    AufUntergangBerechnen(morgen, bahn, Ort(20.0L, laenge));
    EXPECT_EQ(morgen.Aufgang, -1.0L);
    EXPECT_GT(morgen.Untergang, 0.0L);
    auto uebermorgen = Tag(2001, 3, 23);
    AufUntergangBerechnen(uebermorgen, bahn, Ort(20.0L, laenge));
    EXPECT_GT(uebermorgen.Aufgang, 0.0L);
    EXPECT_LT(uebermorgen.Aufgang, 1.5L);
}

TEST_F(AufUntergang, TheScanGivesWhatEveryMinuteGivesToTheBit) {
    // Culmination and best time against the literal scan of every minute: 36
    // comets spread over the shipped list and orbits of every kind, at latitudes from -70 to
    // +80 (polar day and night, circumpolar and never rising objects), twilight
    // altitudes -18 to 0, zones -7 to +10, across centuries (with the days before the
    // calendar reform and before 2100 March 1, where the sidereal time of the next
    // date does not run on); and objects passing the Earth at 0.03 and 0.005 AU.
    DatenVerzeichnis = std::string(ZENARO_SOURCE_DIR) + "/data/";
    ASSERT_TRUE(ObjekteLesen());
    ASSERT_GE(AnzahlObjekte, 36);
    {
        TBahnDaten nah;
        BahnVorbereiten(Erdnah(2023, 1, 20, 0.03L), nah);
        const Extended mjd = DATETOMJD(20, 1, 2023, 0.0L);
        Extended ra, dek, delta, r;
        ObjektOrt(nah, (mjd - 51544.5L) / 36525.0L, mjd, ra, dek, delta, r);
        ASSERT_LT(delta, 0.05L);
    }
    struct TFall {
        std::int32_t Jahr, Monat, Tag;
        Extended Breite, Laenge, Zone;
        std::int32_t Daemmerung;
    };
    const TFall faelle[] = {
        {2022, 9, 14, 50.0L, -8.7L, 2.0L, -18},  {2023, 1, 20, -35.0L, -149.0L, 10.0L, -12},
        {1986, 3, 9, 0.0L, 70.0L, -5.0L, -6},    {2000, 6, 21, 80.0L, -16.0L, 1.0L, 0},
        {2011, 6, 21, 65.0L, -25.0L, 1.0L, -18}, {1957, 12, 21, -70.0L, 60.0L, -7.0L, -18},
        {2041, 12, 1, 70.0L, -25.0L, 3.0L, -6},  {1999, 8, 11, 20.0L, 155.6L, -10.0L, -9},
        {2100, 2, 28, 35.0L, 118.0L, -7.0L, 0},  {1582, 10, 4, -55.0L, 70.0L, -4.0L, -15},
    };
    std::int32_t fall = 0, mitBesterZeit = 0;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(fall);
        ZonenOffset = f.Zone;
        DaemmerungsHoehe = f.Daemmerung;
        const TOrt ort = Ort(f.Breite, f.Laenge);
        AktOrtBreite = ort.Breite;
        AktOrtLaenge = ort.Laenge;
        const TEphemeridenZeile zeile = Tag(f.Jahr, f.Monat, f.Tag);
        const auto tag = ReferenzTag(zeile, ort);
        std::vector<TBahnelement> bahnen = Bahnen(f.Jahr, 6, 1000u + fall);
        // Shipped comets, every 36th part of the list, on the dates of the list.
        if (f.Jahr == 2022 || f.Jahr == 2023)
            for (std::int32_t i = (f.Jahr - 2022) * 18; i < 18 + (f.Jahr - 2022) * 18; ++i)
                bahnen.push_back(Objekte[1 + i * AnzahlObjekte / 36]);
        bahnen.push_back(Erdnah(f.Jahr, f.Monat, f.Tag, fall == 0 ? 0.005L : 0.03L));
        bahnen.push_back(Polkoerper(fall % 2 == 0 ? 90.0L : 270.0L, f.Jahr, f.Monat, f.Tag));
        for (const TBahnelement& element : bahnen) {
            SCOPED_TRACE(element.Name.Text());
            TBahnDaten bahn;
            BahnVorbereiten(element, bahn);
            TEphemeridenZeile soll = zeile, ist = zeile;
            ReferenzScan(soll, bahn, ort, tag);
            KulminationBerechnen(ist, bahn, ort);
            EXPECT_TRUE(Bitgleich(ist.Kulmination, soll.Kulmination));
            EXPECT_TRUE(Bitgleich(ist.KulmHoehe, soll.KulmHoehe));
            EXPECT_TRUE(Bitgleich(ist.TOpt, soll.TOpt));
            EXPECT_TRUE(Bitgleich(ist.TOptHoehe, soll.TOptHoehe));
            EXPECT_EQ(ist.TOptMond, soll.TOptMond);
            mitBesterZeit += soll.TOpt >= 0.0L;
            // The altitudes of the rising and setting search at the whole hours.
            const Extended MJD0 =
                DATETOMJD(zeile.Tag, zeile.Monat, zeile.Jahr, 0.0L) - ZonenOffset / 24.0L;
            for (std::int32_t h = 0; h <= 24; h += 3)
                EXPECT_TRUE(Bitgleich(
                    HoehenSinus(MJD0, h, ort.Laenge, COSDEG(ort.Breite), SINDEG(ort.Breite), bahn),
                    ReferenzHoehenSinus(MJD0, h, ort, bahn)));
        }
        ++fall;
    }
    // The cases hold days with and without a best time.
    EXPECT_GT(mitBesterZeit, 40);
}

TEST_F(AufUntergang, TheBoundsOfTheMinuteScanHoldAtEveryMinute) {
    // Random orbits and objects passing the Earth at 0.02 to 0.05 AU, at random
    // locations and days. With the places of random minutes set, gaps of up to about
    // a thousand minutes between them, and the largest motion of the place from one
    // minute to the next as the rate, every other minute's true altitude h lies
    // within the bounds: none says h is certainly below or above h itself.
    std::mt19937 zufall(17);
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    constexpr double Grad = 0.0174532925199433;
    std::int32_t fehler = 0, geprueft = 0;
    for (std::int32_t fall = 0; fall < 6; ++fall) {
        ZonenOffset = static_cast<Extended>(fall - 4);
        const TOrt ort = Ort(-70.0L + 140.0L * eins(zufall), -180.0L + 360.0L * eins(zufall));
        const TEphemeridenZeile zeile = Tag(1995 + 5 * fall, 1 + fall, 1 + 3 * fall);
        const auto tag = ReferenzTag(zeile, ort);
        std::vector<TBahnelement> bahnen = Bahnen(zeile.Jahr, 2, 2000u + fall);
        bahnen.push_back(Erdnah(zeile.Jahr, zeile.Monat, zeile.Tag, 0.02L + 0.03L * eins(zufall)));
        for (const TBahnelement& element : bahnen) {
            TBahnDaten bahn;
            BahnVorbereiten(element, bahn);
            std::vector<double> ra(TagesMinuten), dek(TagesMinuten), hoehe(TagesMinuten);
            double rate = 0.0;
            for (std::size_t k = 0; k < TagesMinuten; ++k) {
                Extended a, d;
                hoehe[k] = static_cast<double>(ReferenzHoehe(bahn, ort, tag[k], a, d)) * Grad;
                ra[k] = static_cast<double>(a);
                dek[k] = static_cast<double>(d);
                if (k == 0) continue;
                const double x = std::sin((dek[k] - dek[k - 1]) * Grad / 2.0),
                             y = std::sin((ra[k] - ra[k - 1]) * Grad / 2.0);
                rate = std::fmax(
                    rate,
                    2.0 * std::asin(std::sqrt(x * x + std::cos(dek[k] * Grad) *
                                                          std::cos(dek[k - 1] * Grad) * y * y)));
            }
            for (std::int32_t muster = 0; muster < 12; ++muster) {
                THoehenSchranken s;
                s.Beginnen(static_cast<double>(SINDEG(ort.Breite)),
                           static_cast<double>(COSDEG(ort.Breite)),
                           SternzeitDrehungProTag * static_cast<double>(MinutenSchritt), 1,
                           TagesMinuten - 2);
                s.Bewegung(rate, 0.0);
                const double dichte = std::pow(10.0, -1.0 - 2.0 * eins(zufall));
                for (std::int32_t k = 1; k < TagesMinuten - 1; ++k)
                    if (k == 1 || eins(zufall) < dichte)
                        s.Setzen(k, tag[k].Sternzeit, ra[k], dek[k]);
                s.AlleLueckenFuellen();
                // Then, in every other pattern, a few more one by one as the scan adds them.
                for (std::int32_t p = muster; muster % 2 == 1 && p < TagesMinuten - 1; p += 400) {
                    s.Setzen(p, tag[p].Sternzeit, ra[p], dek[p]);
                    s.NachSetzenFuellen(p);
                }
                for (std::int32_t k = 1; k < TagesMinuten - 1; ++k) {
                    if (s.Exakt(k)) continue;
                    const double h = hoehe[k];
                    fehler += s.Hoechstens(k) < std::sin(h) - 1e-8 ||
                              s.SicherUnterGrenze(k, std::sin(h)) ||
                              s.SicherUeberGrenze(k, std::sin(h)) ||
                              (h >= 0.0 && s.SicherUnter(k, std::sin(h), std::cos(h)));
                    ++geprueft;
                }
            }
        }
    }
    EXPECT_EQ(fehler, 0) << "of " << geprueft;
}

TEST_F(AufUntergang, ASolverAtItsLimitReportsAsOftenAsInTheFullScan) {
    // An ellipse with e = 0.9999 in the mean-anomaly mode, within 4e-5 degrees of its
    // perihelion all day: Newton's steps from the far side of the orbit stop at their
    // limit at every minute. The scan computes every minute then, and the reports on
    // the standard output are those of the literal scan.
    TBahnelement e = Polkoerper(30.0L, 2022, 9, 14.5L);
    e.Exzentrizitaet = 0.9999L;
    e.Perihelabstand = 0.1L;
    e.GrosseHalbachse = 1000.0L;
    e.MittlereAnomalie = 1e-5L;
    e.Bahnneigung = 40.0L;
    TBahnDaten bahn;
    BahnVorbereiten(e, bahn);
    const TOrt ort = Ort(50.0L, -10.0L);
    const TEphemeridenZeile zeile = Tag(2022, 9, 14);
    const auto tag = ReferenzTag(zeile, ort);
    TEphemeridenZeile soll = zeile, ist = zeile;
    const std::string sollAusgabe = Ausgabe([&] { ReferenzScan(soll, bahn, ort, tag); });
    const std::string istAusgabe = Ausgabe([&] { KulminationBerechnen(ist, bahn, ort); });
    EXPECT_NE(sollAusgabe.find(" Konvergenzprobleme in ECCANOM"), std::string::npos);
    EXPECT_EQ(istAusgabe, sollAusgabe);
    EXPECT_TRUE(Bitgleich(ist.KulmHoehe, soll.KulmHoehe));
    EXPECT_TRUE(Bitgleich(ist.TOptHoehe, soll.TOptHoehe));
}

TEST_F(AufUntergang, ObjectsScannedOnTheSameDayGetWhatAScanOfTheirOwnGives) {
    // The second object's scan follows one of another object on the same day, the
    // third one's a scan of another day; the repeated scans must agree to the bit.
    TBahnDaten nord, sued;
    BahnVorbereiten(Polkoerper(90.0L, 2024, 6, 1), nord);
    BahnVorbereiten(Polkoerper(270.0L, 2024, 6, 1), sued);
    const TOrt ort = Ort(20.0L, -15.0L);
    auto pruefen = [](const TEphemeridenZeile& a, const TEphemeridenZeile& b) {
        EXPECT_EQ(a.Kulmination, b.Kulmination);
        EXPECT_EQ(a.KulmHoehe, b.KulmHoehe);
        EXPECT_EQ(a.TOpt, b.TOpt);
        EXPECT_EQ(a.TOptHoehe, b.TOptHoehe);
        EXPECT_EQ(a.TOptMond, b.TOptMond);
    };
    TEphemeridenZeile a = Tag(2024, 6, 1), b = Tag(2024, 6, 1), c = Tag(2024, 6, 1);
    TEphemeridenZeile anderer = Tag(2024, 6, 2);
    KulminationBerechnen(a, sued, ort);
    KulminationBerechnen(b, nord, ort);  // the same day again
    KulminationBerechnen(anderer, sued, ort);
    KulminationBerechnen(c, nord, ort);  // after another day
    pruefen(b, c);
    ASSERT_GE(c.TOpt, 0.0L);
    // The same day right after at another location, or in another zone, against a
    // scan after another day.
    TEphemeridenZeile d = Tag(2024, 6, 1), e = Tag(2024, 6, 1);
    KulminationBerechnen(d, nord, Ort(20.0L, 60.0L));
    KulminationBerechnen(anderer, nord, ort);
    KulminationBerechnen(e, nord, Ort(20.0L, 60.0L));
    pruefen(d, e);
    EXPECT_NE(d.TOpt, b.TOpt);
    TEphemeridenZeile f = Tag(2024, 6, 1), g = Tag(2024, 6, 1);
    KulminationBerechnen(b, nord, ort);
    ZonenOffset = 5.0L;
    KulminationBerechnen(f, nord, ort);
    KulminationBerechnen(anderer, nord, ort);
    KulminationBerechnen(g, nord, ort);
    pruefen(f, g);
    EXPECT_NE(f.TOpt, b.TOpt);
}
