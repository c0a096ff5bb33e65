// The all-objects table and the conjunction search with the comets of data/Bahnelem.dat
// on the first of every month (0 h, 50 N 10 E, zone +1, passages on) over a range of years,
// as a user would try them one after the other: every runtime error that ends one of
// them is listed with its date, and the lines the two-body solvers write when they stop
// at their iteration limit (" Konvergenzprobleme in ...") are counted per solver.
//
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//         -DZENARO_BENCHMARKS=ON -DZENARO_TESTS=OFF
//   cmake --build build/release --target monatsdurchlauf_bench
//   build/release/monatsdurchlauf_bench [first year, default 1900] [last year, default 2100]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/Ephemeride.hpp"
#include "engine/Konjunktion.hpp"
#include "engine/ZenaroDef.hpp"
#include "messort.hpp"

namespace zenaro {
namespace {

// Takes the standard output's lines, from any thread, and counts the solvers' reports
// by the routine they name; other lines are passed on.
class TMeldungsZaehler : public std::streambuf {
public:
    explicit TMeldungsZaehler(std::streambuf* weiter) : weiter_(weiter) {}

    std::map<std::string, long> Meldungen() {
        std::lock_guard<std::mutex> sperre(mutex_);
        return meldungen_;
    }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char z = traits_type::to_char_type(c);
        std::lock_guard<std::mutex> sperre(mutex_);
        Zeichen(z);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        std::lock_guard<std::mutex> sperre(mutex_);
        for (std::streamsize i = 0; i < n; ++i) Zeichen(s[i]);
        return n;
    }

private:
    void Zeichen(char z) {
        if (z != '\n') {
            zeile_ += z;
            return;
        }
        static const std::string kennung = " Konvergenzprobleme in ";
        if (zeile_.rfind(kennung, 0) == 0)
            ++meldungen_[zeile_.substr(kennung.size())];
        else
            weiter_->sputn((zeile_ + '\n').data(), static_cast<std::streamsize>(zeile_.size() + 1));
        zeile_.clear();
    }

    std::streambuf* weiter_;
    std::mutex mutex_;
    std::string zeile_;
    std::map<std::string, long> meldungen_;
};

// The location of the speed table, the first of the month at 0 h local time, every
// comet in the conjunction search.
void Einstellen(std::int32_t jahr, std::int32_t monat) {
    MessortSetzen();
    AktObjekt = 1;
    KonjRadius = 1.0L;
    KonjGrenzgroesse = 40.0L;
    StartJahr = StopJahr = jahr;
    StartMonat = StopMonat = monat;
    StartTag = StopTag = 1;
    StartStunde = StopStunde = 0.0L;
    SchrittweiteTage = 1;
    SchrittweiteStunden = 0.0L;
}

struct TFehler {
    std::int32_t Jahr, Monat;
    const char* Rechnung;
    std::string Text;
};

}  // namespace
}  // namespace zenaro

int main(int argc, char** argv) {
    using namespace zenaro;
    const std::int32_t von = argc > 1 ? std::atoi(argv[1]) : 1900;
    const std::int32_t bis = argc > 2 ? std::atoi(argv[2]) : 2100;
    MessdatenLesen();
    const std::int32_t kometen = AnzahlObjekte;
    if (kometen == 0) {
        std::fprintf(stderr, "no comets in %sBahnelem.dat\n", DatenVerzeichnis.c_str());
        return 1;
    }

    TMeldungsZaehler zaehler(std::cout.rdbuf());
    std::streambuf* vorher = std::cout.rdbuf(&zaehler);
    std::vector<TFehler> fehler;
    long tabellen = 0;
    const auto anfang = std::chrono::steady_clock::now();
    for (std::int32_t jahr = von; jahr <= bis; ++jahr) {
        for (std::int32_t monat = 1; monat <= 12; ++monat) {
            Einstellen(jahr, monat);
            AlleObjekteModus = true;
            NachHelligkeitSortieren = true;
            AnzahlZeilen = 0;
            AnzahlObjekte = kometen;
            try {
                EphemerideAllerObjekte();
                if (AnzahlZeilen != kometen)
                    fehler.push_back(
                        {jahr, monat, "all objects", std::to_string(AnzahlZeilen) + " rows"});
            } catch (const ELaufzeitfehler& f) {
                fehler.push_back({jahr, monat, "all objects", f.what()});
            }
            AlleObjekteModus = false;
            try {
                KonjunktionenSuchen();
            } catch (const ELaufzeitfehler& f) {
                fehler.push_back({jahr, monat, "conjunctions", f.what()});
            }
            ++tabellen;
        }
    }
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    std::cout.flush();
    const std::map<std::string, long> meldungen = zaehler.Meldungen();
    std::cout.rdbuf(vorher);

    std::printf(
        "%d comets, the first of every month %d-%d: %ld all-objects tables and "
        "conjunction searches in %.1f s\n",
        kometen, von, bis, tabellen, sekunden);
    std::printf("runtime errors: %zu\n", fehler.size());
    for (const TFehler& f : fehler)
        std::printf("  %04d-%02d-01 %s: %s\n", f.Jahr, f.Monat, f.Rechnung, f.Text.c_str());
    long summe = 0;
    for (const auto& [routine, anzahl] : meldungen) summe += anzahl;
    std::printf("convergence lines: %ld\n", summe);
    for (const auto& [routine, anzahl] : meldungen)
        std::printf("  %s: %ld\n", routine.c_str(), anzahl);
    return fehler.empty() && summe == 0 ? 0 : 1;
}
