// Time of the conjunction search: 300 objects, all bright enough, over 30 days in
// hourly steps (721 instants); the shipped comets of data/Bahnelem.dat in one-minute
// steps over two days and over 200 years (the search stops after the instants a
// table holds); and the pair search of one instant on its own.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "astro/TIMLIB.hpp"
#include "engine/Datendateien.hpp"
#include "engine/Konjunktion.hpp"

namespace zenaro {
namespace {

constexpr std::int32_t Objektzahl = 300;

// The location, zone, radius, limit and start (at 0 h) of a search.
void SucheEinstellen(const char* ort, Extended laenge, Extended breite, Extended zone,
                     Extended radius, Extended grenze, std::int32_t tag, std::int32_t monat,
                     std::int32_t jahr) {
    Orte[1].Name = ort;
    Orte[1].Laenge = laenge;
    Orte[1].Breite = breite;
    AnzahlOrte = 1;
    AktOrt = 1;
    AktObjekt = 1;
    ZonenOffset = zone;
    HellParameterBenutzen = false;
    KonjRadius = radius;
    KonjGrenzgroesse = grenze;
    StartTag = tag;
    StartMonat = monat;
    StartJahr = jahr;
    StartStunde = 0.0L;
}

// 300 objects spread over the sky: elliptic orbits of every orientation, half of
// them propagated from the perihelion time, half by mean anomaly.
void DatenbankAnlegen() {
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    for (std::int32_t i = 1; i <= Objektzahl; ++i) {
        TBahnelement e;
        e.Name = "Objekt " + std::to_string(i);
        e.Perihel[1] = 2024.0L + static_cast<Extended>(i % 3) - 1.0L;
        e.Perihel[2] = 1.0L + static_cast<Extended>(i % 12);
        e.Perihel[3] = 1.0L + static_cast<Extended>(27.0 * gleich(zufall));
        e.Epoche = e.Perihel;
        e.Exzentrizitaet = 0.9L * static_cast<Extended>(gleich(zufall));
        e.Perihelabstand = 0.5L + 3.5L * static_cast<Extended>(gleich(zufall));
        e.GrosseHalbachse = e.Perihelabstand / (1.0L - e.Exzentrizitaet);
        e.MittlereAnomalie = i % 2 == 0 ? 0.0L : 360.0L * static_cast<Extended>(gleich(zufall));
        e.Knoten = 360.0L * static_cast<Extended>(gleich(zufall));
        e.Perihelargument = 360.0L * static_cast<Extended>(gleich(zufall));
        e.Bahnneigung = 180.0L * static_cast<Extended>(gleich(zufall));
        e.Aequinoktium = 2000.0L;
        e.H11 = 5.0L;
        e.N = 4.0L;
        Objekte[i] = e;
    }
    AnzahlObjekte = Objektzahl;
    // One degree: about five pairs per instant, so that the table takes every
    // conjunction of the 721 instants; every object qualifies.
    SucheEinstellen("Sternwarte", -13.4L, 52.5L, 1.0L, 1.0L, 40.0L, 1, 3, 2024);
    StopTag = 31;
    StopMonat = 3;
    StopJahr = 2024;
    StopStunde = 0.0L;
    SchrittweiteTage = 0;
    SchrittweiteStunden = 1.0L;
}

void BM_KonjunktionenSuchen(benchmark::State& state) {
    DatenbankAnlegen();
    for (auto _ : state) {
        KonjunktionenSuchen();
        benchmark::DoNotOptimize(AnzahlKonjunktionen);
    }
    if (AnzahlKonjPositionen != Objektzahl || KonjunktionenVoll)
        state.SkipWithError("not every object qualified, or the table ran full");
    state.counters["Konjunktionen"] = AnzahlKonjunktionen;
}
BENCHMARK(BM_KonjunktionenSuchen)->Unit(benchmark::kMillisecond)->Iterations(1);

// The 952 comets of the shipped data directory seen from Greenwich, limit 12, radius
// 2 degrees, one-minute steps from 24.08.2022 over the number of days given (2, or
// 200 years): a search as the main window runs it with the shipped objects.
void BM_KometenJedeMinute(benchmark::State& state) {
    DatenVerzeichnis = std::string(ZENARO_SOURCE_DIR) + "/data/";
    if (!ObjekteLesen() || AnzahlObjekte != 952) {
        state.SkipWithError("the 952 comets of data/Bahnelem.dat are not there");
        return;
    }
    SucheEinstellen("Greenwich", 0.0L, 51.48L, 0.0L, 2.0L, 12.0L, 24, 8, 2022);
    MJDTODATE(
        DATETOMJD(StartTag, StartMonat, StartJahr, 0.0L) + static_cast<Extended>(state.range(0)),
        StopTag, StopMonat, StopJahr, StopStunde);
    SchrittweiteTage = 0;
    SchrittweiteStunden = 1.0L / 60.0L;
    for (auto _ : state) {
        KonjunktionenSuchen();
        benchmark::DoNotOptimize(AnzahlKonjunktionen);
    }
    state.counters["Konjunktionen"] = AnzahlKonjunktionen;
    state.counters["Gekuerzt"] = KonjunktionenGekuerzt;
}
BENCHMARK(BM_KometenJedeMinute)
    ->Arg(2)
    ->Arg(73048)  // 200 years, to 24.08.2222
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The pair search of the last instant of the search above, again and again.
void BM_KonjPaareSuchen(benchmark::State& state) {
    DatenbankAnlegen();
    StopTag = StartTag;
    KonjunktionenSuchen();
    for (auto _ : state) {
        AnzahlKonjunktionen = 0;
        KonjPaareSuchen();
        benchmark::DoNotOptimize(AnzahlKonjunktionen);
    }
    state.counters["Paare"] = AnzahlKonjunktionen;
}
BENCHMARK(BM_KonjPaareSuchen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenaro
