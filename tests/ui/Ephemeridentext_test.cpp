// The ephemeris text table: title blocks, header and dash lines, every column of a
// row with its markers, the groups of five, the filters of the all-objects mode and
// the legend of each sink, in both editions.
#include "ui/Ephemeridentext.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ausgabeumgebung.hpp"
#include "engine/Ephemeride.hpp"
#include "engine/ZenaroDef.hpp"

namespace zenaro {
namespace {

// The expected texts are built from this single byte so that they match the table's Windows-1252
// bytes; the UTF-8 headings below are converted with Utf8NachWin1252 before they are compared.
const std::string G = "\xB0";  // "°" in Windows-1252

// Each test starts from the environment's setup and then stores one comet with fixed elements in
// Objekte[1], whose values the title-block tests read back as text.
class Ephemeridentext_ : public test::EphemeridenUmgebung {
protected:
    void SetUp() override {
        EphemeridenUmgebung::SetUp();
        TBahnelement o;
        o.Name = "C/2026 A1 (Test)";
        o.Perihel[1] = 2026.0L;
        o.Perihel[2] = 3.0L;
        // Perihel holds year, month and day with its fraction, so the title block shows
        // "T=2026-Mrz-15.12345".
        o.Perihel[3] = 15.12345L;
        o.Exzentrizitaet = 0.987654L;
        o.Perihelabstand = 0.54321L;
        o.Knoten = 12.3456L;
        o.Perihelargument = 123.456L;
        o.Bahnneigung = 45.0L;
        o.Aequinoktium = 2000.0L;
        // H11 6.5 and N 4.0 come out in the title block as "H[1,1]=  6.5  n= 4.0".
        o.H11 = 6.5L;
        o.N = 4.0L;
        // The whole struct is assigned, so no field left by an earlier test stays in the object.
        Objekte[1] = o;
    }

    // A row whose every column is known; single-object and all-objects alike.
    static TEphemeridenZeile Beispiel() {
        // Fields not set below keep the values Startzeile() gives them.
        TEphemeridenZeile z = Startzeile();
        // Zeit is in the h.mm form: 0.05 is 0 h 05 min, shown as "00:05".
        z.Zeit = 0.05L;
        // RA and Dek are decimal: 5.2 h gives " 5h 12.0" (0.2 * 60), and -0.4 degrees gives "-0°
        // 24.0".
        z.RA = 5.2L;
        z.Dek = -0.4L;
        // Distances are shown with four decimals: 1.23456 becomes " 1.2346".
        z.R = 1.23456L;
        z.Delta = 0.5L;
        z.Elongation = 123.44L;
        // Shown rounded to whole degrees: 45.6 becomes " 46°".
        z.MondAbstand = 45.6L;
        z.MondKlasse = "+ ";
        z.Phase = 7;
        // Aufgang is in plain hours, 0.75 h being 45 min, so "05:45"; Untergang -1 prints the
        // "--:--" marker.
        z.Aufgang = 5.75L;
        z.Untergang = -1.0L;
        // Kulmination and TOpt are in the h.mm form like Zeit: 22.30 shows as "22:30", not 22:18.
        z.Kulmination = 22.30L;
        z.KulmHoehe = 45.5L;
        z.TOpt = 22.3L;
        // 95 is above the cap, so the best-time altitude prints as "90°".
        z.TOptHoehe = 95.0L;
        z.TOptMond = "0 ";
        z.Hell = 8.5L;
        // A change of exactly zero still gets the "+" trend, giving " 8.5+".
        z.HellAenderung = 0.0L;
        z.RAproStunde = 0.123L;
        z.DekProStunde = -1.5L;
        z.Sternbild = "Ori";
        z.NaheBei = "M 42 (4.0)";
        z.Distanz = 999.0L;
        return z;
    }

    // Rows are stored from index 1; AnzahlZeilen tells the table how many to read.
    static void Zeilen(const std::vector<TEphemeridenZeile>& zeilen) {
        AnzahlZeilen = static_cast<std::int32_t>(zeilen.size());
        for (std::int32_t i = 1; i <= AnzahlZeilen; ++i) Ephemeride[i] = zeilen[i - 1];
    }

    // Keeps only the text of each line, dropping its kind and number.
    static std::vector<std::string> Texte(TAusgabeSenke senke) {
        std::vector<std::string> t;
        for (const TTextZeile& z : Ephemeridentext(senke)) t.push_back(z.Text);
        return t;
    }

    // The columns at which the runs of dashes begin.
    static std::vector<std::size_t> Laeufe(const std::string& strich) {
        // A run begins at a dash in column 0 or right after a blank, so "--- --" gives {0, 4}; a
        // dash after a dash only continues its run.
        std::vector<std::size_t> anfang;
        for (std::size_t i = 0; i < strich.size(); ++i)
            if (strich[i] == '-' && (i == 0 || strich[i - 1] == ' ')) anfang.push_back(i);
        return anfang;
    }
};

// The part of the row after the date column that Beispiel() gives.
const std::string BeispielRest = std::string(" 5h 12.0  ") + " -0" + G + " 24.0  " + " 1.2346  " +
                                 " 0.5000 " + "123.4" + G + " " + " 46" + G + " +  " + "   7% " +
                                 "05:45 " + "--:-- " + "22:30 46" + G + "   " + "22:30 " + "90" +
                                 G + "  " + " 0   " + " 8.5+ " + "  0.12m " + " -1.50' " + "Ori";

// Eight combinations of mode, deep-sky column and edition, each checked in all three sinks.
TEST_F(Ephemeridentext_, HeaderAndDashLinesOfEveryLayoutInBothEditions) {
    // Start columns of the 19 runs in the single-object layout without the deep-sky column.
    const std::vector<std::size_t> einzeln = {0,  21, 31,  42,  51,  59,  66,  74,  80, 86,
                                              92, 98, 104, 110, 115, 120, 126, 134, 142};
    struct TFall {
        bool alle, deepsky, englisch;
        const char* kopf;
    };
    const TFall faelle[] = {
        {true, true, false,
         "Objekt                          RA        Dek.         r      Delta   Elong. Mond    "
         "Phase Aufg  Untg  Kulm. KHöhe TOpt  Höhe Mond Hell  RA/h    Dek./h  Stb nahe bei [Hell] "
         "(Distanz)"},
        {true, false, false,
         "Objekt                          RA        Dek.         r      Delta   Elong. Mond    "
         "Phase Aufg  Untg  Kulm. KHöhe TOpt  Höhe Mond Hell  RA/h    Dek./h  Stb"},
        {false, true, false,
         "Datum/Uhrzeit        RA        Dek.         r      Delta   Elong. Mond    Phase Aufg  "
         "Untg  Kulm. KHöhe TOpt  Höhe Mond Hell  RA/h    Dek./h  Stb nahe bei [Hell] (Distanz)"},
        {false, false, false,
         "Datum/Uhrzeit        RA        Dek.         r      Delta   Elong. Mond    Phase Aufg  "
         "Untg  Kulm. KHöhe TOpt  Höhe Mond Hell  RA/h    Dek./h  Stb"},
        {true, true, true,
         "Object                          RA        Dec.         r      Delta   Elong. Moon    "
         "Phase Rise  Set   Trans TElev TOpt  Elev Moon Magn  RA/h    Dec./h  Con near to [Magn] "
         "(separation)"},
        {true, false, true,
         "Object                          RA        Dec.         r      Delta   Elong. Moon    "
         "Phase Rise  Set   Trans TElev TOpt  Elev Moon Magn  RA/h    Dec./h  Con"},
        {false, true, true,
         "Date/time            RA        Dec.         r      Delta   Elong. Moon    Phase Rise  "
         "Set   Trans TElev TOpt  Elev Moon Magn  RA/h    Dec./h  Con near to [Magn] "
         "(separation)"},
        {false, false, true,
         "Date/time            RA        Dec.         r      Delta   Elong. Moon    Phase Rise  "
         "Set   Trans TElev TOpt  Elev Moon Magn  RA/h    Dec./h  Con"},
    };
    for (const TFall& f : faelle) {
        AlleObjekteModus = f.alle;
        DeepSkyAnzeigen = f.deepsky;
        Englisch = f.englisch;
        for (TAusgabeSenke senke :
             {TAusgabeSenke::Fenster, TAusgabeSenke::Druck, TAusgabeSenke::Datei}) {
            SCOPED_TRACE(std::string(f.kopf) + " sink " + std::to_string(static_cast<int>(senke)));
            const std::vector<TTextZeile> t = Ephemeridentext(senke);
            // No rows: the table ends with header and dash line, no legend.
            ASSERT_GE(t.size(), 2u);
            // With no rows the header is the second to last line, because the dash line ends the
            // table.
            const TTextZeile& kopf = t[t.size() - 2];
            const TTextZeile& strich = t.back();
            EXPECT_EQ(kopf.Art, TZeilenArt::Kopf);
            EXPECT_EQ(strich.Art, TZeilenArt::Strich);
            EXPECT_EQ(kopf.Text, Utf8NachWin1252(f.kopf));

            std::vector<std::size_t> erwartet = einzeln;
            // The all-objects name column is 32 wide against the 21-wide date column, so every run
            // after the first moves right by 11; the run at column 0 stays.
            const std::size_t versatz = f.alle ? 11 : 0;
            for (std::size_t i = 1; i < erwartet.size(); ++i) erwartet[i] += versatz;
            // The deep-sky run starts one blank after the 145 characters of a row: 146, or 157 in
            // the all-objects mode.
            if (f.deepsky) erwartet.push_back(146 + versatz);
            EXPECT_EQ(Laeufe(strich.Text), erwartet);
            const std::size_t erster = strich.Text.find(' ');
            // The first blank closes the first run: column 20 after the date column, 31 after the
            // name column.
            EXPECT_EQ(erster, f.alle ? 31u : 20u);
            if (f.deepsky) {
                // The deep-sky run is the last one, so the line ends 28 characters after it
                // starts.
                EXPECT_EQ(strich.Text.size() - erwartet.back(), 28u);
            }
            // Only the English window's single-object line without the deep-sky
            // column has the shorter run under "Moon".
            const bool kurz =
                f.englisch && !f.alle && !f.deepsky && senke == TAusgabeSenke::Fenster;
            // Column 66 (77 in the all-objects mode) is the Moon column; only the case named above
            // has four dashes there instead of seven.
            EXPECT_EQ(strich.Text.substr(66 + versatz, 8), kurz ? "----    " : "------- ");
        }
    }
}

TEST_F(Ephemeridentext_, SingleObjectRowEveryColumn) {
    Zeilen({Beispiel()});
    const std::string zeile = "Mi 09.Dez.2026 00:05 " + BeispielRest;
    // 21 characters of date and time plus 124 of the remaining columns.
    EXPECT_EQ(zeile.size(), 145u);
    EXPECT_EQ(EphemeridenZeilenText(Beispiel()), zeile);
    const std::vector<TTextZeile> t = Ephemeridentext(TAusgabeSenke::Fenster);
    // In the window the first row sits at index 11 and carries Nummer 1.
    const TTextZeile& z = t[11];  // after the title block of 11 lines
    EXPECT_EQ(z.Art, TZeilenArt::Zeile);
    EXPECT_EQ(z.Nummer, 1);
    EXPECT_EQ(z.Text, zeile);

    // Deep-sky column: label and distance in degrees and minutes, also below one degree.
    DeepSkyAnzeigen = true;
    TEphemeridenZeile d = Beispiel();
    // 1.5 degrees is 1°30'.
    d.Distanz = 1.5L;
    EXPECT_EQ(EphemeridenZeilenText(d), zeile + " M 42 (4.0) (1" + G + "30')");
    d.Distanz = 0.75L;
    EXPECT_EQ(EphemeridenZeilenText(d), zeile + " M 42 (4.0) (0" + G + "45')");
    // 0.05 degrees is 3 arcminutes, so 12°03'.
    d.Distanz = 12.05L;
    EXPECT_EQ(EphemeridenZeilenText(d), zeile + " M 42 (4.0) (12" + G + "03')");
    // 999 prints neither label nor distance, only the blank.
    d.Distanz = 999.0L;
    EXPECT_EQ(EphemeridenZeilenText(d), zeile + " ");
    // The German edition keeps the label's blanks, the English one trims them.
    d.NaheBei = " NGC 1976 ";
    d.Distanz = 2.0L;
    EXPECT_EQ(EphemeridenZeilenText(d), zeile + "  NGC 1976  (2" + G + "00')");
    // The English edition also changes the month in the date column, Dez to Dec.
    Englisch = true;
    EXPECT_EQ(EphemeridenZeilenText(d),
              "Mi 09.Dec.2026 00:05 " + BeispielRest + " NGC 1976 (2" + G + "00')");
}

TEST_F(Ephemeridentext_, ColumnEdgeCasesAndMarkers) {
    // Cuts a fixed column out of the row; 31 is where the declination starts, after 21 characters
    // of date and 10 of RA.
    auto spalte = [](const TEphemeridenZeile& z, std::size_t anfang, std::size_t breite) {
        return EphemeridenZeilenText(z).substr(anfang, breite);
    };
    TEphemeridenZeile z = Beispiel();
    // Degrees of the declination: always three characters with the sign.
    const std::pair<Extended, const char*> dek[] = {{12.2L, "+12"}, {5.2L, " +5"},
                                                    {0.4L, " +0"},  {-0.4L, " -0"},
                                                    {-5.2L, " -5"}, {-12.2L, "-12"}};
    // The sign is kept even when the whole degrees are zero: 0.4 gives " +0" and -0.4 gives " -0".
    for (const auto& [wert, text] : dek) {
        z.Dek = wert;
        EXPECT_EQ(spalte(z, 31, 3), text) << static_cast<double>(wert);
    }
    z.Dek = 0.4L;
    EXPECT_EQ(spalte(z, 31, 11), " +0" + G + " 24.0  ");
    z.Dek = -89.99L;
    // 0.99 degrees is 59.4 arcminutes, printed as 59.0.
    EXPECT_EQ(spalte(z, 31, 11), "-89" + G + " 59.0  ");

    // Times: the h.mm form and 24.00; plain hours rounded to the minute.
    z.Zeit = 13.3L;
    EXPECT_EQ(spalte(z, 15, 6), "13:30 ");
    // 24.0 stays 24:00 instead of wrapping to 00:00.
    z.Zeit = 24.0L;
    EXPECT_EQ(spalte(z, 15, 6), "24:00 ");
    z.Aufgang = 23.995L;  // rounds to the next minute: 24:00
    // Zero is a real time and prints as 00:00; only the negative values below are markers.
    z.Untergang = 0.0L;
    EXPECT_EQ(spalte(z, 80, 12), "24:00 00:00 ");

    // Rise and set markers, both editions.
    const struct {
        Extended wert;
        const char* deutsch;
        const char* englisch;
    } marken[] = {{-1.0L, "--:-- --:-- ", "--:-- --:-- "},
                  {-2.0L, "zirkumpolar ", "always vis. "},
                  {-3.0L, "unbeobachtb.", "invisible   "}};
    // Each marker fills both 6-wide columns, 80 to 91, in place of two times.
    for (const auto& m : marken) {
        z.Aufgang = z.Untergang = m.wert;
        Englisch = false;
        EXPECT_EQ(spalte(z, 80, 12), m.deutsch);
        Englisch = true;
        EXPECT_EQ(spalte(z, 80, 12), m.englisch);
    }
    Englisch = false;

    // Culmination, best time and altitudes.
    z.KulmHoehe = -0.1L;
    // An altitude below zero replaces the time as well as the altitude with dashes.
    EXPECT_EQ(spalte(z, 92, 12), "--:-- --    ");
    z.KulmHoehe = 0.0L;
    // Zero counts as above the horizon and prints as " 0°"; 3.07 in the h.mm form is 03:07.
    z.Kulmination = 3.07L;
    EXPECT_EQ(spalte(z, 92, 12), "03:07  0" + G + "   ");
    // Altitudes round half up (45.5 to 46, 45.49 to 45) and cap at 90; negatives round away from
    // zero (-0.6 to -1), and -90 prints dashes.
    const std::pair<Extended, std::string> hoehe[] = {
        {45.5L, "46" + G + "  "}, {45.49L, "45" + G + "  "}, {95.0L, "90" + G + "  "},
        {-5.6L, "-6" + G + "  "}, {-0.6L, "-1" + G + "  "},  {-90.0L, "--   "}};
    for (const auto& [wert, text] : hoehe) {
        z.TOptHoehe = wert;
        EXPECT_EQ(spalte(z, 110, 5), text) << static_cast<double>(wert);
    }
    // A best time of -1 prints the dashes, and the blank moon mark leaves its column empty.
    z.TOpt = -1.0L;
    z.TOptMond = "  ";
    EXPECT_EQ(spalte(z, 104, 6), "--:-- ");
    EXPECT_EQ(spalte(z, 115, 5), "     ");

    // Magnitude with its trend, hourly motion padded to six.
    z.Hell = 12.34L;
    // A negative change gives the "-" trend; 12.34 rounds to 12.3.
    z.HellAenderung = -0.01L;
    EXPECT_EQ(spalte(z, 120, 6), "12.3- ");
    // -1.25 comes out as -1.3.
    z.Hell = -1.25L;
    z.HellAenderung = 0.5L;
    EXPECT_EQ(spalte(z, 120, 6), "-1.3+ ");
    // RA/h holds minutes of time ("m"), Dek./h arcminutes.
    z.RAproStunde = 123.456L;
    // Both motions print with two decimals; 123.456 fills "123.46m" up to the column width.
    z.DekProStunde = -12.5L;
    EXPECT_EQ(spalte(z, 126, 16), "123.46m -12.50' ");
}

TEST_F(Ephemeridentext_, SingleObjectTitleBlockWithBrightnessSets) {
    HellParameterBenutzen = true;
    AnzahlHellParameter = 3;
    // Sets 1 and 3 carry the object's exact name and appear as the two formula lines.
    HellParameterListe[1] =
        THellParameter{"C/2026 A1 (Test)", -100.0L, 0.0L, 5.5L, 5.0L, 4.0L, true, 5.0L};
    // This name differs from the object's only in the case of one letter, and no line is printed
    // for it.
    HellParameterListe[2] = THellParameter{"C/2026 A1 (test)", 0.0L, 10.0L, 1, 1, 1, false, 0};
    // 3.25 is printed as 3.3 in the formula line.
    HellParameterListe[3] =
        THellParameter{"C/2026 A1 (Test)", 10.0L, 50.0L, 7.0L, 10.0L, 3.25L, true, -2.0L};
    const std::vector<std::string> erwartet = {
        "Ephemeride f\xFCr C/2026 A1 (Test)",
        "",
        "T=2026-Mrz-15.12345  e=0.987654  q=0.543210",
        "Omega=12.345600  omega=123.456000  i=45.000000  [2000.0]",
        "H[1,1]=  6.5  n= 4.0",
        "",
        "Berechnung der Helligkeit:",
        "T-100.0 bis   0.0: m =   5.5 +   5.0*log d + 2.5*  4.0*log r (T +  5.0)",
        "T+ 10.0 bis T+ 50.0: m =   7.0 +  10.0*log d + 2.5*  3.3*log r (T  -2.0)",
        "",
        "Alle Zeiten sind in MEZ angegeben und gelten f\xFCr Sonneberg",
        "",
        "Die festgelegte Sonnenh\xF6he f\xFCr D\xE4mmerung betr\xE4gt -18" + G,
        "",
    };
    std::vector<std::string> t = Texte(TAusgabeSenke::Fenster);
    // Only the title block is compared; the header and rows that follow are cut off.
    t.resize(erwartet.size());
    EXPECT_EQ(t, erwartet);

    Englisch = true;
    // The English edition is checked in the file sink, whose first lines match the window's
    // layout.
    t = Texte(TAusgabeSenke::Datei);
    EXPECT_EQ(t[0], "Ephemeris for C/2026 A1 (Test)");
    EXPECT_EQ(t[2], "T=2026-Mar-15.12345  e=0.987654  q=0.543210");
    EXPECT_EQ(t[6], "Magnitude calculation terms:");
    EXPECT_EQ(t[7], "T-100.0 until   0.0: m =   5.5 +   5.0*log d + 2.5*  4.0*log r (T +  5.0)");
    EXPECT_EQ(t[10], "All time values are given in MEZ and are valid for location Sonneberg");
    EXPECT_EQ(t[12], "Altitude of the sun for night is set to -18" + G);

    // A month outside 1..12 (damaged elements) is written as its number.
    Objekte[1].Perihel[2] = 13.0L;
    EXPECT_EQ(Texte(TAusgabeSenke::Datei)[2], "T=2026-13-15.12345  e=0.987654  q=0.543210");
    // Restored so that the later checks read the real month.
    Objekte[1].Perihel[2] = 3.0L;

    // Without brightness sets the zone line follows the brightness line directly; no
    // set of the object still gives the heading between two empty lines.
    Englisch = false;
    HellParameterBenutzen = false;
    // Without brightness sets the block is two lines shorter, and the zone line moves up to index
    // 5.
    t = Texte(TAusgabeSenke::Fenster);
    EXPECT_EQ(t[5], "Alle Zeiten sind in MEZ angegeben und gelten f\xFCr Sonneberg");
    HellParameterBenutzen = true;
    AnzahlHellParameter = 1;
    // The only set now belongs to another object.
    HellParameterListe[1].Name = "Anderer";
    t = Texte(TAusgabeSenke::Fenster);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 5, t.begin() + 9),
              (std::vector<std::string>{"", "Berechnung der Helligkeit:", "",
                                        "Alle Zeiten sind in MEZ angegeben und gelten f\xFCr "
                                        "Sonneberg"}));
}

TEST_F(Ephemeridentext_, GroupsOfFiveAndTheLegend) {
    // Ten rows: a group line after the fifth and after the tenth, then the legend.
    std::vector<TEphemeridenZeile> zeilen(10, Beispiel());
    Zeilen(zeilen);
    const std::vector<TTextZeile> t = Ephemeridentext(TAusgabeSenke::Datei);
    std::vector<TZeilenArt> arten;
    // Starts at index 11 to skip the title block and compare only what follows it.
    for (std::size_t i = 11; i < t.size(); ++i) arten.push_back(t[i].Art);
    using A = TZeilenArt;
    std::vector<TZeilenArt> erwartet(5, A::Zeile);
    erwartet.push_back(A::Gruppe);
    erwartet.insert(erwartet.end(), 5, A::Zeile);
    erwartet.push_back(A::Gruppe);
    erwartet.push_back(A::LegendenLeer);
    erwartet.push_back(A::LegendenTitel);
    erwartet.insert(erwartet.end(), 16, A::Legende);
    EXPECT_EQ(arten, erwartet);
    EXPECT_EQ(t[10].Art, A::Strich);
    // The group line is empty text placed after the fifth row.
    EXPECT_EQ(t[11 + 5].Text, "");

    // Seven rows: one empty line, after the fifth.
    Zeilen(std::vector<TEphemeridenZeile>(7, Beispiel()));
    std::size_t gruppen = 0;
    for (const TTextZeile& z : Ephemeridentext(TAusgabeSenke::Fenster))
        gruppen += z.Art == A::Gruppe;
    // Seven rows are not a multiple of five, so no group line follows the last row.
    EXPECT_EQ(gruppen, 1u);
}

TEST_F(Ephemeridentext_, LegendOfEverySinkAndEdition) {
    Zeilen({Beispiel()});
    // Collects the legend's title and lines, leaving out rows and the empty line before the
    // legend.
    auto legende = [this](TAusgabeSenke senke) {
        std::vector<std::string> l;
        for (const TTextZeile& z : Ephemeridentext(senke))
            if (z.Art == TZeilenArt::LegendenTitel || z.Art == TZeilenArt::Legende)
                l.push_back(z.Text);
        return l;
    };
    // "Legende:" and 16 lines; the window and the file agree, the printout has its
    // own line about the Moon at the best time.
    const std::vector<std::string> deutsch = legende(TAusgabeSenke::Fenster);
    ASSERT_EQ(deutsch.size(), 17u);
    EXPECT_EQ(deutsch[0], "Legende:");
    EXPECT_EQ(deutsch[1], "Datum/Uhrzeit = Berechnungsdatum und -uhrzeit");
    EXPECT_EQ(deutsch[7], deutsch[13]);
    EXPECT_EQ(deutsch[12],
              "Mond          = Grad der Mondst\xF6rung zur optimalen Beobachtungszeit");
    EXPECT_EQ(deutsch[15],
              "RA/h, Dek./h  = St\xFCndliche Bewegung: Rekt. in Zeitminuten, Dekl. in "
              "Bogenminuten");
    EXPECT_EQ(deutsch[16], "Stb           = Sternbild zu Rekt. und Dekl.");
    EXPECT_EQ(legende(TAusgabeSenke::Datei), deutsch);
    std::vector<std::string> druck = deutsch;
    // The printout differs from the window only in this one line.
    druck[12] =
        "Mond          = Grad der St\xF6rung durch den Mond zum optimalen Beobachtungszeitpunkt";
    EXPECT_EQ(legende(TAusgabeSenke::Druck), druck);
    DeepSkyAnzeigen = true;
    std::vector<std::string> mitDeepSky = deutsch;
    // The deep-sky column adds an 18th line at the end.
    mitDeepSky.push_back(
        "nahe bei      = Konjunktion mit Deep Sky Objekt, dessen Helligkeit und Distanz dazu");
    EXPECT_EQ(legende(TAusgabeSenke::Fenster), mitDeepSky);

    // English: "Legende:" stays German; the text file has no transit line and its
    // own line about the best time.
    Englisch = true;
    DeepSkyAnzeigen = false;
    const std::vector<std::string> englisch = legende(TAusgabeSenke::Fenster);
    ASSERT_EQ(englisch.size(), 17u);
    EXPECT_EQ(englisch[0], "Legende:");
    EXPECT_EQ(englisch[15],
              "RA/h, Dec./h  = Movement per hour: RA in minutes of time, Dec in arcminutes");
    EXPECT_EQ(englisch[10], "Trans, TElev  = Time of transit and corresponding elevation");
    EXPECT_EQ(englisch[11],
              "TOpt, Elev    = Time for optimal observation and corresponding elevation");
    EXPECT_EQ(legende(TAusgabeSenke::Druck), englisch);
    std::vector<std::string> datei = englisch;
    // The file drops the transit line at index 10, so the best-time line moves up into index 10
    // and gets its own wording.
    datei.erase(datei.begin() + 10);
    datei[10] = "TOpt, Alt.    = Time for optimal observation and corresponding altitude";
    EXPECT_EQ(legende(TAusgabeSenke::Datei), datei);
    DeepSkyAnzeigen = true;
    EXPECT_EQ(legende(TAusgabeSenke::Datei).back(),
              "near to       = Conjunction with Deep Sky object with magnitude and separation");
}

TEST_F(Ephemeridentext_, AllObjectsTitleNamesAndFilters) {
    AlleObjekteModus = true;
    Grenzgroesse = 9.5L;
    NurSichtbare = false;
    // 40 characters, longer than the name column holds.
    Objekte[2].Name = std::string(40, 'x');
    Objekte[3].Name = "Kurz";
    // Exactly 31 characters, the most the column shows.
    Objekte[4].Name = std::string(31, 'y');

    TEphemeridenZeile a = Beispiel();  // shown everywhere
    a.ObjektNr = 3;
    a.TOptHoehe = 20.0L;
    TEphemeridenZeile b = Beispiel();  // best-time altitude exactly 0: window only
    b.ObjektNr = 2;
    b.TOptHoehe = 0.0L;
    TEphemeridenZeile c = Beispiel();  // never rises: window without NurSichtbare only
    c.ObjektNr = 4;
    c.Aufgang = c.Untergang = -3.0L;
    c.TOptHoehe = -90.0L;
    TEphemeridenZeile d = Beispiel();  // fainter than the limit: nowhere
    d.Hell = 9.6L;
    TEphemeridenZeile e = Beispiel();  // rises in daylight only: window without NurSichtbare only
    e.TOpt = -1.0L;
    e.TOptHoehe = -90.0L;
    Zeilen({a, b, c, d, e});

    auto zeilen = [](TAusgabeSenke senke) {
        std::vector<std::int32_t> n;
        for (const TTextZeile& z : Ephemeridentext(senke))
            if (z.Art == TZeilenArt::Zeile) n.push_back(z.Nummer);
        return n;
    };
    using V = std::vector<std::int32_t>;
    // Nummer is the row's place in Ephemeride, not a count of the shown rows, so the window skips
    // 4 and keeps 5.
    EXPECT_EQ(zeilen(TAusgabeSenke::Fenster), (V{1, 2, 3, 5}));
    EXPECT_EQ(zeilen(TAusgabeSenke::Druck), (V{1}));
    EXPECT_EQ(zeilen(TAusgabeSenke::Datei), (V{1}));
    // Only the rows that can be observed stay: c and e drop out.
    NurSichtbare = true;
    EXPECT_EQ(zeilen(TAusgabeSenke::Fenster), (V{1, 2}));

    // The name column is 32 wide: cut after 31 characters, or padded.
    std::string rest = BeispielRest;
    // BeispielRest starts after the 21-character date column, so column 110 of the row is 89 in
    // the rest; the "90" there becomes "20".
    rest.replace(110 - 21, 2, "20");  // its best-time altitude, after the date column
    // "Kurz" is padded to 31 characters, and one more blank completes the 32-wide column.
    EXPECT_EQ(EphemeridenZeilenText(a), "Kurz" + std::string(27, ' ') + " " + rest);
    // After 31 characters the name is cut; the next blank ends the column and the one after it
    // starts the RA text " 5h".
    EXPECT_EQ(EphemeridenZeilenText(b).substr(0, 33), std::string(31, 'x') + "  ");
    EXPECT_EQ(EphemeridenZeilenText(c).substr(0, 33), std::string(31, 'y') + "  ");

    // Title block: the window has an empty line after the title, the file has none.
    const std::string titel = "Ephemeride f\xFCr 09.12.2026 um 22:00 bis Helligkeit  9.5";
    const std::string zone = "Alle Zeiten sind in MEZ angegeben und gelten f\xFCr Sonneberg";
    std::vector<std::string> t = Texte(TAusgabeSenke::Fenster);
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 3),
              (std::vector<std::string>{titel, "", zone}));
    t = Texte(TAusgabeSenke::Datei);
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 2),
              (std::vector<std::string>{titel, zone}));
    EXPECT_EQ(Texte(TAusgabeSenke::Druck)[0], titel);
    Englisch = true;
    // The window says "on", the printout "for".
    EXPECT_EQ(Texte(TAusgabeSenke::Fenster)[0],
              "Ephemeris on 09.12.2026 at 22:00 down to magnitude  9.5");
    EXPECT_EQ(Texte(TAusgabeSenke::Druck)[0],
              "Ephemeris for 09.12.2026 at 22:00 down to magnitude  9.5");
    Englisch = false;

    // Every row filtered out: the legend still follows, as rows were computed.
    Grenzgroesse = 1.0L;
    const std::vector<TTextZeile> leer = Ephemeridentext(TAusgabeSenke::Datei);
    EXPECT_EQ(leer[6].Art, TZeilenArt::Strich);
    EXPECT_EQ(leer[7].Art, TZeilenArt::LegendenLeer);
    // No rows computed: the table ends with the dash line.
    AnzahlZeilen = 0;
    EXPECT_EQ(Ephemeridentext(TAusgabeSenke::Datei).back().Art, TZeilenArt::Strich);
}

TEST_F(Ephemeridentext_, RowsOfTheEngineFitTheColumns) {
    // A short-period comet seen from 50 N 10 E at 23:00 (zone +1) on seven evenings;
    // the first place agrees with PyEphem at RA 14h 38.9m, Dec -13 48.4'.
    TBahnelement k;
    k.Name = "Kurzperiodisch";
    k.Perihel[1] = 2001.0L;
    k.Perihel[2] = 11.0L;
    k.Perihel[3] = 3.4L;
    k.Exzentrizitaet = 0.55L;
    k.Perihelabstand = 1.05L;
    // The semi-major axis is q / (1 - e) = 1.05 / 0.45, about 2.333.
    k.GrosseHalbachse = 1.05L / 0.45L;
    k.Knoten = 75.4L;
    k.Perihelargument = 190.2L;
    k.Bahnneigung = 12.1L;
    k.Aequinoktium = 2000.0L;
    k.H11 = 8.0L;
    k.N = 4.0L;
    Objekte[1] = k;
    AnzahlObjekte = 1;
    Orte[1].Breite = 50.0L;
    // The place is 10 E, so the east longitude is stored as a negative value.
    Orte[1].Laenge = -10.0L;
    ZonenOffset = 1.0L;
    StartJahr = StopJahr = 2001;
    StartMonat = StopMonat = 10;
    StartTag = 12;
    StopTag = 18;
    StartStunde = StopStunde = 23.0L;
    // Steps of one day from the 12th to the 18th give the seven rows.
    SchrittweiteTage = 1;
    SchrittweiteStunden = 0.0L;
    // All three catalogues are empty, so none of their entries comes into the rows.
    AnzahlNGC = AnzahlIC = AnzahlSterne = 0;
    EphemerideBerechnen();
    ASSERT_EQ(AnzahlZeilen, 7);

    const std::vector<TTextZeile> t = Ephemeridentext(TAusgabeSenke::Fenster);
    // The dash line of the single-object table sits at index 10, just before the first row.
    const std::string& strich = t[10].Text;
    std::int32_t reihe = 0;
    for (const TTextZeile& z : t) {
        if (z.Art != TZeilenArt::Zeile) continue;
        ++reihe;
        SCOPED_TRACE(z.Text);
        EXPECT_EQ(z.Nummer, reihe);
        EXPECT_EQ(z.Text.size(), 145u);
        // Each column ends in a blank where the next run of dashes begins (the rise
        // and set markers fill their columns, so those two are left out).
        for (std::size_t i : Laeufe(strich))
            if (i > 0 && i != 86 && i != 92) {
                EXPECT_EQ(z.Text[i - 1], ' ') << i;
            }
    }
    // The place shows whole minutes: 38.9 in RA comes out as 39.0, and -13° 48.4' as 48.0.
    EXPECT_EQ(t[11].Text.substr(0, 42), "Fr 12.Okt.2001 23:00 14h 39.0  -13" + G + " 48.0  ");
    // Rows fill indices 11 to 15, and the group line follows at 16.
    EXPECT_EQ(t[16].Art, TZeilenArt::Gruppe);
}

}  // namespace
}  // namespace zenaro
