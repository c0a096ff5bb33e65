// The ephemeris text table. Every column has a fixed width so that the table reads
// in a fixed-pitch font; the runs of the dash line begin where the columns begin.

#include "ui/Ephemeridentext.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Hilfen.hpp"
#include "engine/ShortString.hpp"
#include "engine/Zahltext.hpp"
#include "ui/Tabellenformat.hpp"
#include "ui/Texte.hpp"

namespace zenaro {

namespace {

// Dash lines: German and English tables share them, except the English window's
// single-object line without the deep-sky column, which has a shorter run under "Moon".
constexpr const char* StrichAlleDeepSky =
    "------------------------------- --------- ---------  -------  ------- ------ ------- ----- "
    "----- ----- ----- ----- ----- ---- ---- ----- ------- ------- --- "
    "----------------------------";
// The same runs as StrichAlleDeepSky without the final run of the deep-sky column, so the columns
// before it keep their positions.
constexpr const char* StrichAlle =
    "------------------------------- --------- ---------  -------  ------- ------ ------- ----- "
    "----- ----- ----- ----- ----- ---- ---- ----- ------- ------- ---";
// Single-object lines begin with a shorter first run, which sits under the date and time column
// instead of the name column.
constexpr const char* StrichEinzelnDeepSky =
    "-------------------- --------- ---------  -------  ------- ------ ------- ----- ----- ----- "
    "----- ----- ----- ---- ---- ----- ------- ------- --- ----------------------------";
constexpr const char* StrichEinzeln =
    "-------------------- --------- ---------  -------  ------- ------ ------- ----- ----- ----- "
    "----- ----- ----- ---- ---- ----- ------- ------- ---";
// Differs from StrichEinzeln only in the seventh run, where "----" plus blanks takes the same
// eight characters, so every later run still starts where its column starts.
constexpr const char* StrichEinzelnFensterEnglisch =
    "-------------------- --------- ---------  -------  ------- ------ ----    ----- ----- ----- "
    "----- ----- ----- ---- ---- ----- ------- ------- ---";

// Width passed to NamensSpalte for the first column of all-objects rows, so that names end where
// the first dash run of the all-objects lines ends.
constexpr std::size_t NamensBreite = 31;

// F(x:w:d).
std::string F(Extended x, std::int32_t w, std::int32_t d) { return ZahlText(x, w, d); }

// HM(t): a time in hours with a decimal fraction as hh:mm.
std::string HM(Extended t) {
    // StundenMinuten splits t into whole hours and minutes, and both are zero-filled to two
    // places, so 7.5 hours reads 07:30.
    std::int32_t h = 0;
    Extended m = 0.0L;
    StundenMinuten(t, h, m);
    return Nullgefuellt(GanzText(h, 2)) + ":" + Nullgefuellt(F(m, 2, 0));
}

// Alt(x): an altitude rounded to the whole degree (half a degree and more away from
// zero, after the rounding to the minute), at most 90.
std::string Alt(Extended x) {
    // GradMinuten gives whole degrees d and minutes m; a remainder of 30 minutes or more moves n
    // one degree further from zero, so 45.5 becomes 46.
    std::int32_t d = 0;
    Extended m = 0.0L;
    GradMinuten(x, d, m);
    std::int64_t n = d;
    if (m >= 30.0L) n += x < 0.0L ? -1 : 1;
    // Only a d of 90 with at least 30 minutes could reach 91; the cap keeps the column at two
    // digits.
    if (n > 90) n = 90;
    return GanzText(n, 2);
}

// Negative rise times are codes: -2 and -3 take their texts from the table, and any other negative
// value, such as -1, shows the "--:-- " placeholder.
std::string AufgangSpalte(Extended t) {
    if (t >= 0.0L) return HM(t) + " ";
    if (t == -2.0L) return TabellenText(TextNr::EphAufgangZirkum);
    if (t == -3.0L) return TabellenText(TextNr::EphAufgangUnbeob);
    return "--:-- ";
}

// Same codes as the rise column, but -2 and -3 have their own setting texts.
std::string UntergangSpalte(Extended t) {
    if (t >= 0.0L) return HM(t) + " ";
    if (t == -2.0L) return TabellenText(TextNr::EphUntergangPolar);
    if (t == -3.0L) return TabellenText(TextNr::EphUntergangAchtbar);
    return "--:-- ";
}

// Blanks at both ends removed (the English edition's deep-sky label).
std::string Gestutzt(const std::string& s) {
    // A string of blanks only gives an empty string here, so the substring arithmetic below never
    // runs with npos.
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The leading blank separates this column from the constellation; a row without a passage gets
// only that blank.
std::string NaheBeiSpalte(const TEphemeridenZeile& z) {
    std::string s = " ";
    // 999 marks "no passage"; a value that is no number at all is taken the same way.
    if (z.Distanz == 999.0L || !std::isfinite(z.Distanz)) return s;
    // Only the English edition trims blanks from the name; the German one keeps the padded text.
    const std::string name = Englisch ? Gestutzt(z.NaheBei.Text()) : z.NaheBei.Text();
    // Below one degree too: degrees and minutes, "0°45", like the larger distances.
    return s + name + " (" + GradMinutenText(z.Distanz, 1) + "')";
}

// The window's title uses its own opening word; file and print share the other.
std::string GrenzTitel(TAusgabeSenke senke) {
    const TextNr wort =
        senke == TAusgabeSenke::Fenster ? TextNr::EphTitelFenster : TextNr::EphTitel;
    return TabellenText(wort) + Startdatum.Text() + TabellenText(TextNr::EphUm) + Startzeit.Text() +
           TabellenText(TextNr::EphBisHelligkeit) + F(Grenzgroesse, 4, 1);
}

// R(x): a range bound in days relative to the perihelion time.
std::string Bereich(Extended x) {
    // For example, 12.5 gives "T+" followed by " 12.5"; -3 gives "T" followed by " -3.0", the
    // minus coming from the number itself; zero gets no "T".
    const std::string zahl = F(x, 5, 1);
    if (x > 0.0L) return "T+" + zahl;
    if (x < 0.0L) return "T" + zahl;
    return zahl;
}

// One brightness parameter set as a formula line; an extended set adds its shift DT, with "+"
// written only for a positive shift.
std::string SatzText(const THellParameter& p) {
    std::string s = Bereich(p.Von) + TabellenText(TextNr::EphBis) + Bereich(p.Bis) +
                    ": m = " + F(p.H11, 5, 1) + " + " + F(p.N1, 5, 1) + "*log d + 2.5*" +
                    F(p.N2, 5, 1) + "*log r ";
    if (p.Erweitert) s += std::string("(T ") + (p.DT > 0.0L ? "+" : "") + F(p.DT, 5, 1) + ")";
    return s;
}

// Builds the table's lines in order: title block, header and dash line, rows, and a legend only
// when there are rows. Bauen moves the lines out, so each builder serves one call.
class TTextBau {
public:
    explicit TTextBau(TAusgabeSenke senke) : senke_(senke) {}

    std::vector<TTextZeile> Bauen() {
        if (AlleObjekteModus)
            TitelAlle();
        else
            TitelEinzeln();
        KopfUndStrich();
        Zeilen();
        if (AnzahlZeilen > 0) Legende();
        return std::move(zeilen_);
    }

private:
    // nummer carries the ephemeris row index for data rows and 0 for every other line.
    void Neu(std::string text, TZeilenArt art, std::int32_t nummer = 0) {
        zeilen_.push_back(TTextZeile{std::move(text), art, nummer});
    }

    // Ends both title blocks: the zone line, then the twilight altitude in degrees, each followed
    // by an empty line.
    void ZoneUndDaemmerung() {
        Neu(Zonenzeile(), TZeilenArt::Zone);
        Neu("", TZeilenArt::Leer);
        Neu(TabellenText(TextNr::EphDaemmerung) + std::to_string(DaemmerungsHoehe) + GradZeichen,
            TZeilenArt::Daemmerung);
        Neu("", TZeilenArt::Leer);
    }

    void TitelAlle() {
        Neu(GrenzTitel(senke_), TZeilenArt::Titel);
        // Only the window puts an empty line between the all-objects title and the zone line.
        if (senke_ == TAusgabeSenke::Fenster) Neu("", TZeilenArt::Leer);
        ZoneUndDaemmerung();
    }

    void TitelEinzeln() {
        const TBahnelement& o = Objekte[AktObjekt];
        Neu(TabellenText(TextNr::EphTitel) + o.Name.Text(), TZeilenArt::Titel);
        Neu("", TZeilenArt::Leer);
        Neu("T=" + F(o.Perihel[1], 4, 0) + "-" + MonatsText(o.Perihel[2]) + "-" +
                F(o.Perihel[3], 8, 5) + "  e=" + F(o.Exzentrizitaet, 8, 6) +
                "  q=" + F(o.Perihelabstand, 8, 6),
            TZeilenArt::Element);
        Neu("Omega=" + F(o.Knoten, 8, 6) + "  omega=" + F(o.Perihelargument, 8, 6) +
                "  i=" + F(o.Bahnneigung, 8, 6) + "  [" + F(o.Aequinoktium, 6, 1) + "]",
            TZeilenArt::Element);
        Neu("H[1,1]=" + F(o.H11, 5, 1) + "  n=" + F(o.N, 4, 1), TZeilenArt::Element);
        if (HellParameterBenutzen) {
            Neu("", TZeilenArt::HellLeer);
            Neu(TabellenText(TextNr::EphHellKopf), TZeilenArt::HellKopf);
            // n keeps the loop inside HellParameterListe even if the count exceeds
            // MaxHellParameter; only sets named like the current object are listed.
            const std::int32_t n = std::min(AnzahlHellParameter, MaxHellParameter);
            for (std::int32_t i = 1; i <= n; ++i)
                if (HellParameterListe[i].Name == o.Name)
                    Neu(SatzText(HellParameterListe[i]), TZeilenArt::HellSatz);
            Neu("", TZeilenArt::HellLeer);
        }
        ZoneUndDaemmerung();
    }

    // Header and dash line are chosen together from the same flags, so the dashes stay under the
    // header's columns.
    void KopfUndStrich() {
        const char* strich;
        TextNr kopf;
        if (AlleObjekteModus) {
            kopf = DeepSkyAnzeigen ? TextNr::EphKopfAlleDeepSky : TextNr::EphKopfAlle;
            strich = DeepSkyAnzeigen ? StrichAlleDeepSky : StrichAlle;
        } else {
            kopf = DeepSkyAnzeigen ? TextNr::EphKopfEinzelnDeepSky : TextNr::EphKopfEinzeln;
            strich = DeepSkyAnzeigen ? StrichEinzelnDeepSky : StrichEinzeln;
            if (!DeepSkyAnzeigen && Englisch && senke_ == TAusgabeSenke::Fenster)
                strich = StrichEinzelnFensterEnglisch;
        }
        Neu(TabellenText(kopf), TZeilenArt::Kopf);
        Neu(strich, TZeilenArt::Strich);
    }

    // In all-objects mode rows are filtered by ZeileGezeigt and not grouped. In single-object mode
    // every row is shown; gruppe reaches 6 after the fifth row, resets to 1 and adds an empty
    // line, so rows come in groups of five, and a count that is a multiple of five ends with an
    // empty line.
    void Zeilen() {
        const std::int32_t n = std::min(AnzahlZeilen, MaxZeilen);
        std::int32_t gruppe = 1;
        for (std::int32_t i = 1; i <= n; ++i) {
            const TEphemeridenZeile& z = Ephemeride[i];
            if (AlleObjekteModus) {
                if (ZeileGezeigt(z, senke_)) Neu(EphemeridenZeilenText(z), TZeilenArt::Zeile, i);
                continue;
            }
            Neu(EphemeridenZeilenText(z), TZeilenArt::Zeile, i);
            if (++gruppe > 5) {
                gruppe = 1;
                Neu("", TZeilenArt::Gruppe);
            }
        }
    }

    // The legend depends on the sink: the file gets its own optimum-time line, print its own moon
    // line, and the English file skips the transit line.
    void Legende() {
        const bool datei = senke_ == TAusgabeSenke::Datei;
        Neu("", TZeilenArt::LegendenLeer);
        Neu(TabellenText(TextNr::EphLegende), TZeilenArt::LegendenTitel);
        auto zeile = [this](TextNr nr) { Neu(TabellenText(nr), TZeilenArt::Legende); };
        for (TextNr nr : {TextNr::EphLegDatum, TextNr::EphLegRADek, TextNr::EphLegR,
                          TextNr::EphLegDelta, TextNr::EphLegElong, TextNr::EphLegMond,
                          TextNr::EphLegStoerung, TextNr::EphLegPhase, TextNr::EphLegAufUnt})
            zeile(nr);
        // The English text file has no line about the transit.
        if (!(Englisch && datei)) zeile(TextNr::EphLegKulm);
        zeile(datei ? TextNr::EphLegTOptDatei : TextNr::EphLegTOpt);
        zeile(senke_ == TAusgabeSenke::Druck ? TextNr::EphLegMondTOptDruck
                                             : TextNr::EphLegMondTOpt);
        for (TextNr nr : {TextNr::EphLegStoerung, TextNr::EphLegHell, TextNr::EphLegBewegung,
                          TextNr::EphLegStb})
            zeile(nr);
        // The legend line for the nearby column appears only when that column is in the rows.
        if (DeepSkyAnzeigen) zeile(TextNr::EphLegNaheBei);
    }

    TAusgabeSenke senke_;
    std::vector<TTextZeile> zeilen_;
};

}  // namespace

std::vector<TTextZeile> Ephemeridentext(TAusgabeSenke senke) { return TTextBau(senke).Bauen(); }

// The first column follows the same mode as the header: name for all objects, date and time for a
// single object.
std::string EphemeridenZeilenText(const TEphemeridenZeile& z) {
    std::string s = AlleObjekteModus ? NamensSpalte(z.ObjektNr, NamensBreite)
                                     : DatumZeitSpalte(z.Wochentag, z.Tag, z.Monat, z.Jahr, z.Zeit);
    s += RektaszensionText(z.RA) + "  ";
    s += DeklinationText(z.Dek) + "  ";
    s += F(z.R, 7, 4) + "  ";
    s += F(z.Delta, 7, 4) + " ";
    s += F(z.Elongation, 5, 1) + GradZeichen + " ";
    s += F(z.MondAbstand, 3, 0) + GradZeichen + " " + z.MondKlasse.Text() + " ";
    s += GanzText(z.Phase, 4) + "% ";
    s += AufgangSpalte(z.Aufgang);
    s += UntergangSpalte(z.Untergang);
    // A negative transit altitude shows a placeholder instead of the time and altitude.
    if (z.KulmHoehe >= 0.0L)
        s += UhrzeitText(z.Kulmination) + " " + Alt(z.KulmHoehe) + GradZeichen + "   ";
    else
        s += "--:-- --    ";
    // -1 for the optimum time and -90 for its altitude mark that there is no value.
    s += z.TOpt != -1.0L ? UhrzeitText(z.TOpt) + " " : std::string("--:-- ");
    s += z.TOptHoehe != -90.0L ? Alt(z.TOptHoehe) + GradZeichen + "  " : std::string("--   ");
    s += ' ';
    s += z.TOptMond.Text();
    s += "  ";
    // The brightness change shows "+" for zero or rising values and "-" otherwise.
    s += LinksAuffuellen(F(z.Hell, 3, 1), 4, ' ') + (z.HellAenderung >= 0.0L ? "+" : "-") + " ";
    // The motion in right ascension is in minutes of time ("m"), the one in
    // declination in arcminutes.
    s += LinksAuffuellen(F(z.RAproStunde, 5, 2), 6, ' ') + "m ";
    s += LinksAuffuellen(F(z.DekProStunde, 5, 2), 6, ' ') + "' ";
    s += z.Sternbild.Text();
    if (DeepSkyAnzeigen) s += NaheBeiSpalte(z);
    return s;
}

// The negated comparison also drops a brightness that is no number. In the window, rows that are
// bright enough always show unless NurSichtbare is set; file and print always require the rise
// code not to be -3 and an optimum altitude strictly above 0, so an altitude of exactly 0 appears
// only in the window.
bool ZeileGezeigt(const TEphemeridenZeile& z, TAusgabeSenke senke) {
    if (!(z.Hell <= Grenzgroesse)) return false;
    if (senke == TAusgabeSenke::Fenster)
        return !NurSichtbare || (z.Aufgang != -3.0L && z.TOptHoehe >= 0.0L);
    return z.Aufgang != -3.0L && z.TOptHoehe > 0.0L;
}

}  // namespace zenaro
