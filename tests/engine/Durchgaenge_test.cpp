#include "engine/Durchgaenge.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "astro/MATLIB.hpp"
#include "astro/Winkelabstand.hpp"
#include "engine/AbstandAusgeschrieben.hpp"
#include "engine/DateiTestHilfen.hpp"
#include "engine/Datendateien.hpp"
#include "engine/Ephemeride.hpp"
#include "engine/Rechenbereich.hpp"
#include "engine/Startverzeichnis.hpp"
#include "engine/Testort.hpp"
#include "engine/ZenaroDef.hpp"

using namespace zenaro;

namespace {

TDeepSkyObjekt DeepSky(std::int16_t nummer, Extended ra, Extended dek, Extended hell,
                       std::uint8_t messier = 0) {
    TDeepSkyObjekt o;
    o.Nummer = nummer;
    o.RA = ra;
    o.Dek = dek;
    o.Hell = hell;
    o.Messier = messier;
    return o;
}

TStern Stern(std::uint16_t flamsteed, const char* bayer, char index, const char* name,
             const char* sternbild, Extended ra, Extended dek, Extended hell) {
    TStern s;
    s.Flamsteed = flamsteed;
    s.Bayer = bayer;
    s.BayerIndex = index;
    s.Name = name;
    s.Sternbild = sternbild;
    s.RA = ra;
    s.Dek = dek;
    s.Hell = hell;
    return s;
}

class Durchgaenge : public ::testing::Test {
protected:
    void SetUp() override {
        NGCKatalog.Leeren();
        ICKatalog.Leeren();
        Sternkatalog.Leeren();
        AnzahlNGC = 0;
        AnzahlIC = 0;
        AnzahlSterne = 0;
        DeepSkyRadius = 2.0L;
    }

    // A row at right ascension ra (hours) and declination dek in the constellation sb.
    static TEphemeridenZeile Zeile(Extended ra, Extended dek, const char* sb = "Peg") {
        TEphemeridenZeile z;
        z.RA = ra;
        z.Dek = dek;
        z.Sternbild = sb;
        z.Distanz = 999.0L;
        return z;
    }
};

}  // namespace

TEST_F(Durchgaenge, WithoutAnEntryInTheRadiusTheRowKeepsNoPassage) {
    NGCKatalog[1] = DeepSky(7331, 339.267L, 34.416L, 9.5L);
    AnzahlNGC = 1;
    auto z = Zeile(10.0L, 20.0L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.Distanz, 999.0L);
    EXPECT_TRUE(z.NaheBei.Leer());
}

TEST_F(Durchgaenge, TheNearestEntryOfAllCataloguesIsTaken) {
    NGCKatalog[1] = DeepSky(7331, 339.267L, 34.416L, 9.5L);
    NGCKatalog[2] = DeepSky(7332, 339.0L, 34.0L, 11.0L);
    ICKatalog[1] = DeepSky(5217, 339.5L, 34.4L, 12.5L);
    Sternkatalog[1] = Stern(0, "", ' ', "Fernstern", "Peg", 338.0L, 34.0L, 4.0L);
    AnzahlNGC = 2;
    AnzahlIC = 1;
    AnzahlSterne = 1;
    auto z = Zeile(339.25L / 15.0L, 34.4L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.NaheBei, std::string("NGC 7331 [ 9.5]"));
    EXPECT_NEAR(z.Distanz, 0.0222L, 1e-3L);

    // A star nearer than every deep-sky object wins although it is scanned last.
    Sternkatalog[2] = Stern(0, "bet", '1', "", "Peg", 339.25L, 34.405L, 2.4L);
    AnzahlSterne = 2;
    z = Zeile(339.25L / 15.0L, 34.4L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.NaheBei, std::string("bet1 Peg [ 2.4]"));
    EXPECT_NEAR(z.Distanz, 0.005L, 1e-6L);
}

TEST_F(Durchgaenge, OnEqualDistancesTheEarlierEntryStays) {
    // NGC and IC entry at the same place: the NGC entry is kept.
    NGCKatalog[1] = DeepSky(1, 100.0L, 10.0L, 12.0L);
    ICKatalog[1] = DeepSky(2, 100.0L, 10.0L, 13.0L);
    AnzahlNGC = 1;
    AnzahlIC = 1;
    auto z = Zeile(100.5L / 15.0L, 10.0L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.NaheBei, std::string("NGC 1 [12.0]"));
    // Within one catalogue the lower slot stays.
    ICKatalog[2] = DeepSky(3, 100.0L, 10.0L, 13.0L);
    ICKatalog[3] = DeepSky(4, 100.0L, 10.0L, 13.0L);
    AnzahlNGC = 0;
    AnzahlIC = 3;
    z = Zeile(100.5L / 15.0L, 10.0L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.NaheBei, std::string("IC 2 [13.0]"));
}

TEST_F(Durchgaenge, AnEntryAtExactlyTheRadiusIsTaken) {
    NGCKatalog[1] = DeepSky(10, 50.0L, 2.0L, 8.0L);
    NGCKatalog[2] = DeepSky(11, 50.0L, -2.0000001L, 8.0L);
    AnzahlNGC = 2;
    auto z = Zeile(50.0L / 15.0L, 0.0L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.Distanz, 2.0L);
    EXPECT_EQ(z.NaheBei, std::string("NGC 10 [ 8.0]"));
    DeepSkyRadius = 1.9999999L;
    z = Zeile(50.0L / 15.0L, 0.0L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.Distanz, 999.0L);
}

TEST_F(Durchgaenge, DeepSkyLabels) {
    EXPECT_EQ(DeepSkyBezeichnung(DeepSky(224, 10.68L, 41.27L, 3.4L, 31), false), "M 31 [ 3.4]");
    EXPECT_EQ(DeepSkyBezeichnung(DeepSky(7331, 0, 0, 9.5L), false), "NGC 7331 [ 9.5]");
    EXPECT_EQ(DeepSkyBezeichnung(DeepSky(434, 0, 0, 99.0L), true), "IC 434 [??.?]");
    EXPECT_EQ(DeepSkyBezeichnung(DeepSky(5, 0, 0, 12.25L), true), "IC 5 [12.3]");
    // A negative number from a damaged record is written with its sign.
    EXPECT_EQ(DeepSkyBezeichnung(DeepSky(-3, 0, 0, 5.0L), false), "NGC -3 [ 5.0]");
    // A magnitude wider than four characters is cut to four.
    EXPECT_EQ(DeepSkyBezeichnung(DeepSky(9, 0, 0, 123.4L), false), "NGC 9 [123.]");
}

TEST_F(Durchgaenge, StarLabels) {
    EXPECT_EQ(SternBezeichnung(Stern(21, "alf", ' ', "Alpheratz", "And", 0, 0, 2.06L)),
              "alf  And [ 2.1]");
    EXPECT_EQ(SternBezeichnung(Stern(0, "alf", '2', "", "CVn", 0, 0, 2.9L)), "alf2 CVn [ 2.9]");
    // Without a Bayer letter the Flamsteed number, without both the name.
    EXPECT_EQ(SternBezeichnung(Stern(61, "", ' ', "", "Cyg", 0, 0, 5.2L)), "61 Cyg [ 5.2]");
    EXPECT_EQ(SternBezeichnung(Stern(0, "", ' ', " Polaris", "UMi", 0, 0, 99.0L)),
              "Polaris [??.?]");
    // A long Bayer text is cut to eight characters with the index.
    EXPECT_EQ(SternBezeichnung(Stern(0, "abcdefg", 'x', "", "Ori", 0, 0, 1.0L)),
              "abcdefgx Ori [ 1.0]");
    // A record without an index character holds a zero byte: no zero enters the label.
    const std::string ohneIndex = SternBezeichnung(Stern(0, "gam", '\0', "", "Cas", 0, 0, 2.2L));
    EXPECT_EQ(ohneIndex, "gam  Cas [ 2.2]");
    EXPECT_EQ(ohneIndex.find('\0'), std::string::npos);
}

TEST_F(Durchgaenge, AStarWithoutConstellationTakesTheRowsOne) {
    Sternkatalog[1] = Stern(0, "del", ' ', "", "", 200.0L, -20.0L, 3.1L);
    Sternkatalog[2] = Stern(0, "", ' ', "Namenlos", "", 250.0L, -20.0L, 3.1L);
    AnzahlSterne = 2;
    auto z = Zeile(200.3L / 15.0L, -20.0L, "Crv");
    DurchgangSuchen(z);
    EXPECT_EQ(z.NaheBei, std::string("del  Crv [ 3.1]"));
    EXPECT_EQ(Sternkatalog[1].Sternbild, std::string("Crv"));
    // It keeps it for later rows in another constellation; a star that was not taken
    // keeps its empty field.
    z = Zeile(200.3L / 15.0L, -20.0L, "Hya");
    DurchgangSuchen(z);
    EXPECT_EQ(z.NaheBei, std::string("del  Crv [ 3.1]"));
    EXPECT_TRUE(Sternkatalog[2].Sternbild.Leer());
}

TEST_F(Durchgaenge, OnlyTheLoadedEntriesAreScanned) {
    // A short catalogue leaves zero slots at 0 h, 0 degrees; they are not part of it.
    NGCKatalog[1] = DeepSky(7000, 200.0L, 40.0L, 10.0L);
    NGCKatalog[3] = DeepSky(7002, 0.2L, 0.2L, 10.0L);  // stale data above the count
    AnzahlNGC = 1;
    auto z = Zeile(0.0L, 0.0L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.Distanz, 999.0L);
    // A count beyond the capacity (only from a damaged state) is held to it.
    AnzahlNGC = MaxNGC + 5;
    AnzahlSterne = -1;
    z = Zeile(0.0L, 0.0L);
    EXPECT_NO_THROW(DurchgangSuchen(z));
    EXPECT_EQ(z.NaheBei, std::string("NGC 0 [ 0.0]"));  // now the zero slots count
}

TEST_F(Durchgaenge, EntriesAcrossZeroHoursAreFoundAtHighDeclination) {
    NGCKatalog[1] = DeepSky(40, 359.6L, 60.0L, 11.0L);
    AnzahlNGC = 1;
    auto z = Zeile(0.4L / 15.0L, 60.0L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.NaheBei, std::string("NGC 40 [11.0]"));
    EXPECT_NEAR(z.Distanz, 0.4L, 1e-3L);
}

TEST_F(Durchgaenge, DamagedEntriesAreSkipped) {
    NGCKatalog[1] = DeepSky(1, std::numeric_limits<Extended>::quiet_NaN(), 0.0L, 1.0L);
    NGCKatalog[2] = DeepSky(2, 0.0L, std::numeric_limits<Extended>::infinity(), 1.0L);
    AnzahlNGC = 2;
    auto z = Zeile(0.0L, 0.0L);
    EXPECT_NO_THROW(DurchgangSuchen(z));
    EXPECT_EQ(z.Distanz, 999.0L);
    // Places off the sky are passed over: a declination of 300 (measured as -180 from
    // 0 h, 60 N) and a right ascension of 6.8e19, in which every difference loses the
    // row's place (measured as -0.3 from the row below); the entries on the sky are taken.
    NGCKatalog[1] = DeepSky(1, 180.0L, 300.0L, 1.0L);
    NGCKatalog[2] = DeepSky(2, 67559573202542325760.0L, 5.53777270263984888743L, 1.0L);
    NGCKatalog[3] = DeepSky(3, 1.0L, 60.5L, 1.0L);
    NGCKatalog[4] = DeepSky(4, 39.0L, 5.5L, 1.0L);
    AnzahlNGC = 4;
    z = Zeile(0.0L, 60.0L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.NaheBei, std::string("NGC 3 [ 1.0]"));
    z = Zeile(38.9476038836327020931L / 15.0L, 5.14875131370611960335L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.NaheBei, std::string("NGC 4 [ 1.0]"));
}

TEST_F(Durchgaenge, EveryRowMeasuresAsTheFormulaWrittenOut) {
    // Crowded catalogues around a few places, rows at those places; between rows some
    // declinations change (to the other zero, to no number, to a new value), as a
    // reloaded catalogue would: the sines and cosines kept from earlier rows must
    // follow.
    std::mt19937 zufall(1209);
    std::uniform_real_distribution<double> nah(-3.0, 3.0);
    const Extended orte[][2] = {{0.5L, 0.0L}, {359.0L, 45.0L}, {120.0L, -60.0L}, {200.0L, 89.0L}};
    auto platz = [&](Extended& ra, Extended& dek) {
        const auto& o = orte[zufall() % 4];
        ra = std::fmod(o[0] + static_cast<Extended>(nah(zufall)) + 360.0L, 360.0L);
        dek = std::clamp(o[1] + static_cast<Extended>(nah(zufall)), -90.0L, 90.0L);
    };
    AnzahlNGC = 300;
    AnzahlIC = 200;
    AnzahlSterne = 300;
    for (std::int32_t i = 1; i <= AnzahlNGC; ++i) platz(NGCKatalog[i].RA, NGCKatalog[i].Dek);
    for (std::int32_t i = 1; i <= AnzahlIC; ++i) platz(ICKatalog[i].RA, ICKatalog[i].Dek);
    for (std::int32_t i = 1; i <= AnzahlSterne; ++i) platz(Sternkatalog[i].RA, Sternkatalog[i].Dek);
    // Radii from small to beyond 90 degrees: entries far off in declination are
    // passed over unmeasured only where that changes nothing.
    const Extended radien[] = {0.5L, 2.0L, 20.0L, 90.0L, 120.0L};
    int mitDurchgang = 0;
    for (int zeile = 0; zeile < 40; ++zeile) {
        DeepSkyRadius = radien[zeile % 5];
        if (zeile % 10 == 5) {
            NGCKatalog[1 + zufall() % 300].Dek = -0.0L;
            NGCKatalog[1 + zufall() % 300].Dek = 0.0L;
            ICKatalog[1 + zufall() % 200].Dek = std::numeric_limits<Extended>::quiet_NaN();
            for (int k = 0; k < 50; ++k) {
                TStern& stern = Sternkatalog[1 + zufall() % 300];
                platz(stern.RA, stern.Dek);
            }
        }
        Extended ra, dek;
        platz(ra, dek);
        auto z = Zeile(ra / 15.0L, dek);
        DurchgangSuchen(z);
        // The nearest entry by the written-out formula, earlier entries first.
        Extended erwartet = 999.0L;
        auto pruefen = [&](const Extended raC, const Extended dekC) {
            const Extended d = test::AbstandAusgeschrieben(raC, dekC, z.RA * 15.0L, z.Dek);
            if (d <= DeepSkyRadius && d < erwartet) erwartet = d;
        };
        for (std::int32_t i = 1; i <= AnzahlNGC; ++i) pruefen(NGCKatalog[i].RA, NGCKatalog[i].Dek);
        for (std::int32_t i = 1; i <= AnzahlIC; ++i) pruefen(ICKatalog[i].RA, ICKatalog[i].Dek);
        for (std::int32_t i = 1; i <= AnzahlSterne; ++i)
            pruefen(Sternkatalog[i].RA, Sternkatalog[i].Dek);
        ASSERT_EQ(z.Distanz, erwartet) << "row " << zeile;
        mitDurchgang += erwartet < 999.0L;
    }
    EXPECT_GT(mitDurchgang, 30);

    // An entry just inside the radius in any direction (across the pole too) is found
    // at every declination and radius: the search passes over entries by their place
    // only where they are certainly beyond it.
    for (const Extended radius : {0.5L, 2.0L, 10.0L, 17.9L, 18.0L, 20.0L}) {
        for (Extended dek = -87.0L; dek <= 87.0L; dek += 6.0L) {
            for (int richtung = 0; richtung < 360; richtung += 30) {
                SetUp();
                DeepSkyRadius = radius;
                const Extended ra = 359.0L;
                Extended raC, dekC;
                test::OrtInRichtung(ra, dek, 0.98L * radius, richtung, raC, dekC);
                raC = std::fmod(raC + 720.0L, 360.0L);
                NGCKatalog[1] = DeepSky(1, raC, dekC, 5.0L);
                AnzahlNGC = 1;
                auto z = Zeile(ra / 15.0L, dek);
                DurchgangSuchen(z);
                ASSERT_EQ(z.Distanz, test::AbstandAusgeschrieben(raC, dekC, ra, dek))
                    << radius << " " << dek << " " << richtung;
                EXPECT_NEAR(z.Distanz, 0.98L * radius, 1e-12L);
            }
        }
    }

    // Beyond a radius of 90 degrees entries far off in declination are measured: a
    // nearly opposite entry (159 apart in declination) 179 degrees away.
    SetUp();
    NGCKatalog[1] = DeepSky(1, 180.0L, -79.0L, 5.0L);
    AnzahlNGC = 1;
    DeepSkyRadius = 179.5L;
    auto z = Zeile(0.0L, 80.0L);
    DurchgangSuchen(z);
    EXPECT_EQ(z.Distanz, test::AbstandAusgeschrieben(180.0L, -79.0L, 0.0L, 80.0L));
    EXPECT_NEAR(z.Distanz, 179.0L, 1e-12L);
}

// The documented search written out: every loaded slot of NGC, IC and the stars in
// this order, each measured by the written-out formula, taken when within the
// radius and nearer than the nearest so far; a star without a constellation takes
// the row's when it is taken.
void AusgeschriebeneSuche(TEphemeridenZeile& z) {
    const Extended alpha = z.RA * 15.0L;
    auto nimm = [&](Extended d) { return d <= DeepSkyRadius && d < z.Distanz; };
    for (std::int32_t i = 1; i <= AnzahlNGC; ++i) {
        const Extended d =
            test::AbstandAusgeschrieben(NGCKatalog[i].RA, NGCKatalog[i].Dek, alpha, z.Dek);
        if (nimm(d)) {
            z.Distanz = d;
            z.NaheBei = DeepSkyBezeichnung(NGCKatalog[i], false);
        }
    }
    for (std::int32_t i = 1; i <= AnzahlIC; ++i) {
        const Extended d =
            test::AbstandAusgeschrieben(ICKatalog[i].RA, ICKatalog[i].Dek, alpha, z.Dek);
        if (nimm(d)) {
            z.Distanz = d;
            z.NaheBei = DeepSkyBezeichnung(ICKatalog[i], true);
        }
    }
    for (std::int32_t i = 1; i <= AnzahlSterne; ++i) {
        TStern& stern = Sternkatalog[i];
        const Extended d = test::AbstandAusgeschrieben(stern.RA, stern.Dek, alpha, z.Dek);
        if (nimm(d)) {
            z.Distanz = d;
            if (stern.Sternbild.Leer()) stern.Sternbild = z.Sternbild;
            z.NaheBei = SternBezeichnung(stern);
        }
    }
}

TEST_F(Durchgaenge, TheShippedCataloguesGiveWhatTheWrittenOutSearchGives) {
    // Rows near catalogue entries all over the sky (the poles and 0 h included) with
    // radii around the limits of the search's shortcuts (18 degrees for the right
    // ascension, 90 for the declination): the same distance to the bit, the same
    // label and the same constellations written into the stars, the stars without
    // one taking the rows' in the order of the rows. Within a computation (a
    // TDurchgangsRechnung held) the catalogues are checked once; a changed count is
    // still seen.
    DatenVerzeichnis = std::string(ZENARO_SOURCE_DIR) + "/data/";
    ASSERT_TRUE(NGCLesen());
    ASSERT_TRUE(ICLesen());
    ASSERT_TRUE(SterneLesen());
    for (std::int32_t i = 1; i <= AnzahlSterne; i += 5) Sternkatalog[i].Sternbild = "";
    const std::vector<TStern> sterne(Sternkatalog.begin(), Sternkatalog.end());
    const char* sternbilder[] = {"And", "Cep", "Oct", "Ori", "Peg"};
    const Extended radien[] = {0.3L, 2.0L, 5.0L, 17.9L, 18.0L, 18.5L, 20.0L, 95.0L};
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<double> nah(-1.5, 1.5);
    std::vector<TEphemeridenZeile> zeilen;
    for (int i = 0; i < 24; ++i) {
        const TStern& ziel = Sternkatalog[1 + static_cast<std::int32_t>(zufall() % 9000)];
        Extended ra = std::fmod(ziel.RA + static_cast<Extended>(nah(zufall)) + 360.0L, 360.0L);
        Extended dek = std::clamp(ziel.Dek + static_cast<Extended>(nah(zufall)), -90.0L, 90.0L);
        if (i % 2 == 1 && radien[i % 8] <= 20.0L && std::fabs(ziel.Dek) < 80.0L) {
            // The star near the edge of the radius, east or west in right ascension.
            dek = ziel.Dek;
            ra = std::fmod(
                ziel.RA + (i % 4 == 1 ? 0.97L : -0.97L) * radien[i % 8] / COSDEG(ziel.Dek) + 720.0L,
                360.0L);
        }
        if (i == 3) ra = 359.99L, dek = 89.5L;
        if (i == 4) ra = 0.01L, dek = -89.9L;
        if (i == 5) ra = 0.0L, dek = 0.0L;
        zeilen.push_back(Zeile(ra / 15.0L, dek, sternbilder[i % 5]));
    }
    auto vergleichen = [&](bool inRechnung) {
        std::vector<TEphemeridenZeile> ist = zeilen, soll = zeilen;
        std::copy(sterne.begin(), sterne.end(), Sternkatalog.begin());
        {
            std::optional<TDurchgangsRechnung> rechnung;
            if (inRechnung) rechnung.emplace();
            for (std::size_t i = 0; i < ist.size(); ++i) {
                DeepSkyRadius = radien[i % 8];
                DurchgangSuchen(ist[i]);
            }
        }
        const std::vector<TStern> nachher(Sternkatalog.begin(), Sternkatalog.end());
        std::copy(sterne.begin(), sterne.end(), Sternkatalog.begin());
        for (std::size_t i = 0; i < soll.size(); ++i) {
            DeepSkyRadius = radien[i % 8];
            AusgeschriebeneSuche(soll[i]);
        }
        int gefunden = 0;
        for (std::size_t i = 0; i < soll.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::memcmp(&ist[i].Distanz, &soll[i].Distanz, 10), 0);
            EXPECT_EQ(ist[i].NaheBei, soll[i].NaheBei);
            gefunden += soll[i].Distanz < 999.0L;
        }
        EXPECT_GT(gefunden, 20);
        for (std::int32_t i = 1; i <= AnzahlSterne; ++i)
            ASSERT_EQ(nachher[static_cast<std::size_t>(i) - 1].Sternbild, Sternkatalog[i].Sternbild)
                << "star " << i;
    };
    vergleichen(false);
    vergleichen(true);

    // Changed places between searches are seen; within a computation a changed count.
    auto z = Zeile(zeilen[0].RA, zeilen[0].Dek);
    NGCKatalog[7].RA = zeilen[0].RA * 15.0L;
    NGCKatalog[7].Dek = zeilen[0].Dek;
    DeepSkyRadius = 2.0L;
    DurchgangSuchen(z);
    EXPECT_EQ(z.Distanz, 0.0L);
    EXPECT_EQ(z.NaheBei, DeepSkyBezeichnung(NGCKatalog[7], false));
    TDurchgangsRechnung rechnung;
    z = Zeile(zeilen[0].RA, zeilen[0].Dek);
    AnzahlNGC = 6;
    DurchgangSuchen(z);
    EXPECT_GT(z.Distanz, 0.0L);
}

TEST_F(Durchgaenge, ADamagedStarIsPassedOverInTheComputation) {
    // Hale-Bopp at 50 N, 10 E over five days with the shipped catalogues, then again with
    // one flipped bit in star 845's declination (-1e2467, far off the sky): the same
    // passages, no distance that is not a number within the radius.
    test::TStartverzeichnis verzeichnis;
    for (const char* name : {DateiNGC, DateiIC, DateiSterne, DateiBahnelemente})
        std::filesystem::copy_file(std::string(ZENARO_SOURCE_DIR) + "/data/" + name,
                                   verzeichnis.Pfad() + "/" + name);
    DatenVerzeichnis = verzeichnis.Pfad() + "/";
    Orte[1] = test::Ort(50.0L, -10.0L);
    AnzahlOrte = AktOrt = AktObjekt = 1;
    test::Bereich(2024, 3, 1, 1.0L, 2024, 3, 5, 1.0L, 1, 0.0L);
    AlleObjekteModus = false;
    DeepSkyAnzeigen = true;
    std::vector<TEphemeridenZeile> heil;
    for (const bool beschaedigt : {false, true}) {
        if (beschaedigt) {
            std::vector<std::uint8_t> sterne = test::DateiBytes(DatenVerzeichnis + DateiSterne);
            sterne[844 * 96 + 57] ^= 0x20;
            verzeichnis.Schreiben(DateiSterne, sterne);
        }
        ASSERT_TRUE(ObjekteLesen() && NGCLesen() && ICLesen() && SterneLesen());
        AnzahlZeilen = 0;
        EphemerideBerechnen();
        ASSERT_EQ(AnzahlZeilen, 5);
        for (std::int32_t i = 1; i <= AnzahlZeilen; ++i) {
            const TEphemeridenZeile& z = Ephemeride[i];
            ASSERT_TRUE(z.Distanz >= 0.0L && z.Distanz <= DeepSkyRadius) << i << ": " << z.Distanz;
            if (!beschaedigt) heil.push_back(z);
            EXPECT_EQ(z.Distanz, heil[static_cast<std::size_t>(i) - 1].Distanz);
            EXPECT_EQ(z.NaheBei, heil[static_cast<std::size_t>(i) - 1].NaheBei);
        }
    }
}
