/*
 * Sets up the program's data at start: the data directory is derived from the working directory,
 * old leftover temporary files there are removed, and then the settings and each table file are
 * read in a fixed order. Every loader runs through MitDateiname, which adds the file's path to a
 * runtime error that does not yet name it. When the settings loader returns false, defaults dated
 * today are set. A loaded NGC catalogue gets the Messier 45 entry appended.
 */
#include "engine/Programmstart.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/Datendateien.hpp"
#include "engine/Kometenliste.hpp"

namespace zenaro {

std::string DatenVerzeichnisAus(const std::string& arbeitsverzeichnis) {
    // An empty argument becomes "/"; "/data" and "/data/" both give "/data/".
    if (!arbeitsverzeichnis.empty() && arbeitsverzeichnis.back() == '/') return arbeitsverzeichnis;
    return arbeitsverzeichnis + "/";
}

std::string DatumText(int tag, int monat, int jahr) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", tag, monat, jahr);
    // The text is cut to 10 characters, so a five-digit year 12345 on 1 January gives
    // "01.01.1234".
    return std::string(text).substr(0, 10);
}

std::string HeutigesDatum() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm ortszeit{};
    // When the local time cannot be determined, the date falls back to 01.01.2000.
    if (localtime_r(&jetzt, &ortszeit) == nullptr) return DatumText(1, 1, 2000);
    return DatumText(ortszeit.tm_mday, ortszeit.tm_mon + 1, ortszeit.tm_year + 1900);
}

TDeepSkyObjekt Messier45() {
    TDeepSkyObjekt m45;
    m45.Nummer = 0;
    m45.RA = 56.8541666667L;
    m45.Dek = 24.1053L;
    m45.Typ = " OC";
    m45.Hell = 2.5L;
    m45.Groesse = 90.0L;
    m45.Sternbild = "TAU";
    m45.Messier = 45;
    return m45;
}

namespace {

// Runs one loader; an error that does not name the file yet gets its path, so
// the message at start tells the user which file is damaged.
template <typename Lader>
bool MitDateiname(Lader lader, const char* datei) {
    try {
        return lader();
    } catch (const ELaufzeitfehler& fehler) {
        const std::string pfad = DateiFinden(DatenVerzeichnis, datei);
        const std::string text = fehler.what();
        // A message that already contains the path is raised again unchanged; otherwise a new
        // error keeps the number and appends the path.
        if (text.find(pfad) != std::string::npos) throw;
        throw ELaufzeitfehler(fehler.Nummer(), text + " (" + pfad + ")");
    }
}

// Whether `eintrag` is the temporary file of a copy that a rewrite keeps of the
// table file `datei`: its name + ".bak", ".andere-fassung" or ".vor-update", each
// also numbered (".1.bak", ".2.andere-fassung", ".3.vor-update").
bool TemporaereKopie(const std::string& eintrag, const std::string& datei) {
    const std::size_t rest = std::strlen(TemporaerMarke) + 6;
    if (eintrag.size() <= 1 + datei.size() + rest) return false;
    // The copy ending is the text after the first 1 + name-length characters, less the marker and
    // six more characters at the end; IstTemporaereDatei then checks the whole name against it.
    std::string kopie = eintrag.substr(1 + datei.size(), eintrag.size() - 1 - datei.size() - rest);
    if (!IstTemporaereDatei(eintrag, datei + kopie)) return false;
    // The number of a further copy.
    const std::size_t ziffern = kopie.find_first_not_of("0123456789", 1);
    // A numbered ending loses its number: ".2.bak" has its first non-digit after position 1 at
    // index 2, which is a '.', so ".2" is erased, leaving ".bak".
    if (kopie.size() > 1 && kopie[0] == '.' && ziffern > 1 && ziffern != std::string::npos &&
        kopie[ziffern] == '.')
        kopie.erase(0, ziffern);
    return kopie == ".bak" || kopie == EndungAndereFassung || kopie == EndungVorherigeElemente;
}

}  // namespace

void ZurueckgelasseneTemporaerdateienEntfernen(const std::string& verzeichnis) {
    DIR* ordner = ::opendir(verzeichnis.empty() ? "." : verzeichnis.c_str());
    if (ordner == nullptr) return;
    const std::time_t jetzt = std::time(nullptr);
    while (const dirent* eintrag = ::readdir(ordner)) {
        const std::string name = eintrag->d_name;
        bool temporaer = IstTemporaereDatei(name, DateiEinstellungen) ||
                         IstTemporaereDatei(name, DateiKometenliste);
        // Only these three table files are checked for kept copies; the settings and the comet
        // list are checked for plain temporary files only.
        for (const char* datei : {DateiBahnelemente, DateiOrte, DateiHellParameter})
            temporaer =
                temporaer || IstTemporaereDatei(name, datei) || TemporaereKopie(name, datei);
        if (!temporaer) continue;
        const std::string pfad = verzeichnis + name;
        struct stat info {};
        // lstat does not follow symbolic links; only regular files older than the minimum age are
        // removed.
        if (::lstat(pfad.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            jetzt - info.st_mtime > TemporaerdateiMindestalterSekunden)
            ::unlink(pfad.c_str());
    }
    ::closedir(ordner);
}

void StartdatenLaden(const std::string& arbeitsverzeichnis) {
    // With SIGXFSZ ignored, a write beyond the file size limit fails with an error instead of
    // ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    DatenVerzeichnis = DatenVerzeichnisAus(arbeitsverzeichnis);
    UeberzaehligeDateien.clear();
    ZurueckgelasseneTemporaerdateienEntfernen(DatenVerzeichnis);

    if (!MitDateiname(EinstellungenLesen, DateiEinstellungen))
        EinstellungenVorgabenSetzen(HeutigesDatum());

    MitDateiname(ObjekteLesen, DateiBahnelemente);
    MitDateiname(OrteLesen, DateiOrte);
    // Messier 45 is added only when the NGC loader returns true and a slot is still free.
    if (MitDateiname(NGCLesen, DateiNGC) && AnzahlNGC < MaxNGC) {
        // The loader keeps the last slot free for this entry.
        AnzahlNGC = AnzahlNGC + 1;
        NGCKatalog[AnzahlNGC] = Messier45();
    }
    MitDateiname(ICLesen, DateiIC);
    MitDateiname(SterneLesen, DateiSterne);
    MitDateiname(HellParameterLesen, DateiHellParameter);
}

void StartdatenLaden() {
    std::error_code fehler;
    const std::filesystem::path verzeichnis = std::filesystem::current_path(fehler);
    if (fehler) Laufzeitfehler(FehlerPfadNichtGefunden, "current directory");
    StartdatenLaden(verzeichnis.string());
}

}  // namespace zenaro
