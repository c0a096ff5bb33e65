// What must never happen to the data files: a damaged file half loaded, records
// lost beyond a table's capacity, two files of one name in different case, a
// failed write that leaves a broken file, and a save of one window lost to a
// second one saving at the same moment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <functional>
#include <iterator>

#include "Laufzeitfehler.hpp"
#include "engine/DateiTestHilfen.hpp"
#include "engine/Programmstart.hpp"
#include "engine/Schreibsperre.hpp"

namespace {
// A slow disk or network file system: each fsync of this test program waits this
// long first, and announces itself on this pipe.
std::atomic<int> SichernVerzoegerungMs{0};
std::atomic<int> SichernMeldenAn{-1};
}  // namespace

extern "C" int fsync(int fd) {
    if (const int melden = SichernMeldenAn.load(); melden >= 0) {
        const char zeichen = 1;
        (void)!::write(melden, &zeichen, 1);
    }
    if (const int ms = SichernVerzoegerungMs.load(); ms > 0)
        ::usleep(static_cast<useconds_t>(ms) * 1000);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace zenaro {
namespace {

using test::Bytes;
using test::DateiBytes;
using test::DateiSchreiben;
using test::Eintraege;
using test::ExtendedAus;
using test::ExtendedNach;
using test::TextAus;
using test::TextNach;

class DateiSicherheit : public test::DateiTest {};

// n location records named "Ort 1" .. "Ort n" with the longitude equal to k.
Bytes OrtsDatei(int n) {
    Bytes b(88 * static_cast<std::size_t>(n), 0);
    for (int k = 1; k <= n; ++k) {
        const std::size_t o = 88 * static_cast<std::size_t>(k - 1);
        TextNach(b, o, "Ort " + std::to_string(k));
        ExtendedNach(b, o + 64, static_cast<long double>(k));
    }
    return b;
}

// The text of the runtime error that `aktion` raises; empty when it raises none.
std::string FehlerText(auto aktion) {
    try {
        aktion();
    } catch (const ELaufzeitfehler& e) {
        return e.what();
    }
    return {};
}

// While it lives, the file accesses of the test are those of an ordinary user:
// run by the superuser, whom permissions do not bind, it uses the file system as
// the unprivileged user "nobody", to whom the test's directory then belongs.
class AlsGewoehnlicherBenutzer {
public:
    explicit AlsGewoehnlicherBenutzer(const std::filesystem::path& ordner) {
        if (::geteuid() != 0) return;
        EXPECT_EQ(::chown(ordner.c_str(), Niemand, Niemand), 0);
        ::setfsgid(Niemand);
        ::setfsuid(Niemand);
        EXPECT_EQ(::setfsuid(Niemand), static_cast<int>(Niemand));  // returns the one in force
    }
    ~AlsGewoehnlicherBenutzer() {
        if (::geteuid() != 0) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }

private:
    static constexpr uid_t Niemand = 65534;
};

void ErwarteFehler(const std::function<void()>& aktion, std::int32_t nummer) {
    try {
        aktion();
        ADD_FAILURE() << "no runtime error";
    } catch (const ELaufzeitfehler& e) {
        EXPECT_EQ(e.Nummer(), nummer) << e.what();
    }
}

using Lesen = bool (*)();
using Schreiben = std::function<void()>;

TEST_F(DateiSicherheit, FileEndingInsideARecordRaises100AndChangesNothing) {
    DateiSchreiben(ordner / "Orte.dat", OrtsDatei(3));
    ASSERT_TRUE(OrteLesen());
    ASSERT_EQ(AnzahlOrte, 3);

    Bytes kaputt = OrtsDatei(2);
    kaputt.resize(kaputt.size() + 40, 0);
    DateiSchreiben(ordner / "Orte.dat", kaputt);
    try {
        OrteLesen();
        FAIL();
    } catch (const ELaufzeitfehler& e) {
        EXPECT_EQ(e.Nummer(), FehlerLesenUeberDateiende);
        EXPECT_NE(std::string(e.what()).find("Orte.dat"), std::string::npos);  // names the file
    }
    EXPECT_EQ(AnzahlOrte, 3);
    EXPECT_EQ(Orte[3].Name, "Ort 3");
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat"), kaputt);

    for (auto [name, lesen] :
         std::initializer_list<std::pair<const char*, bool (*)()>>{{"Bahnelem.dat", ObjekteLesen},
                                                                   {"hell.dta", HellParameterLesen},
                                                                   {"ngc.dta", NGCLesen},
                                                                   {"ic.dta", ICLesen},
                                                                   {"bsc4.dta", SterneLesen}}) {
        DateiSchreiben(ordner / name, Bytes(1, 0));
        EXPECT_THROW(lesen(), ELaufzeitfehler) << name;
    }
}

TEST_F(DateiSicherheit, SettingsFileShorterThanOneRecordRaises100) {
    Startdatum = "01.01.2026";
    DateiSchreiben(ordner / "ZenaroWin.ini", Bytes(127, 0));
    ErwarteFehler([] { EinstellungenLesen(); }, FehlerLesenUeberDateiende);
    try {
        EinstellungenLesen();
    } catch (const ELaufzeitfehler& e) {
        EXPECT_NE(std::string(e.what()).find("ZenaroWin.ini"), std::string::npos);
    }
    EXPECT_EQ(Startdatum, "01.01.2026");
    DateiSchreiben(ordner / "ZenaroWin.ini", {});
    ErwarteFehler([] { EinstellungenLesen(); }, FehlerLesenUeberDateiende);
}

TEST_F(DateiSicherheit, RecordsBeyondTheCapacityAreKeptInABackup) {
    const Bytes original = OrtsDatei(MaxOrte + 3);
    DateiSchreiben(ordner / "Orte.dat", original);
    ASSERT_TRUE(OrteLesen());
    EXPECT_EQ(AnzahlOrte, MaxOrte);
    EXPECT_EQ(Orte[MaxOrte].Name, "Ort 2000");
    ASSERT_EQ(UeberzaehligeDateien.size(), 1u);
    EXPECT_EQ(UeberzaehligeDateien[0].Datei, (ordner / "Orte.dat").string());
    EXPECT_EQ(UeberzaehligeDateien[0].NichtGeladen, 3);
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat"), original);  // loading changes no file
    // Unchanged, the table has nothing to save: the file stays whole, no backup.
    EXPECT_TRUE(OrteSchreiben().Geschrieben);
    EXPECT_EQ(Eintraege(ordner), std::vector<std::string>{"Orte.dat"});

    // The first rewrite keeps the untouched file; a later one makes no new backup.
    Orte[1].Name = "geaendert";
    OrteSchreiben();
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat.bak"), original);
    const Bytes neu = DateiBytes(ordner / "Orte.dat");
    ASSERT_EQ(neu.size(), 88u * MaxOrte);
    EXPECT_EQ(TextAus(neu, 0), "geaendert");
    AnzahlOrte = 10;
    OrteSchreiben();
    EXPECT_EQ(Eintraege(ordner), (std::vector<std::string>{"Orte.dat", "Orte.dat.bak"}));
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat.bak"), original);
}

TEST_F(DateiSicherheit, AnExistingBackupIsNeverOverwritten) {
    const Bytes alteSicherung = OrtsDatei(1);
    DateiSchreiben(ordner / "Orte.dat.bak", alteSicherung);
    const Bytes original = OrtsDatei(MaxOrte + 1);
    DateiSchreiben(ordner / "Orte.dat", original);
    ASSERT_TRUE(OrteLesen());
    Orte[1].Name = "geaendert";
    OrteSchreiben();
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat.bak"), alteSicherung);
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat.1.bak"), original);
}

// Another writer (a second window of the program, the user restoring a copy) changes
// a table's file between its load and its rewrite: what it put there is never
// replaced unseen, and nothing either side saved is lost.
TEST_F(DateiSicherheit, AnotherWritersVersionOfATableFileIsNeverReplacedUnseen) {
    const AlsGewoehnlicherBenutzer benutzer(ordner);
    struct TFall {
        const char* name;
        std::size_t satz;
        Lesen lesen;
        std::function<TSchreibergebnis()> schreiben;
        std::function<void()> aendern;        // a change of the table: a record added
        std::function<void()> zuruecknehmen;  // the last record taken away
    };
    const std::vector<TFall> faelle{
        {"Orte.dat", 88, OrteLesen, OrteSchreiben, [] { Orte[++AnzahlOrte].Name = "Wien"; },
         [] { --AnzahlOrte; }},
        {"hell.dta", 144, HellParameterLesen, HellParameterSchreiben,
         [] { HellParameterListe[++AnzahlHellParameter].Name = "2P/Encke"; },
         [] { --AnzahlHellParameter; }},
        {"Bahnelem.dat", 304, ObjekteLesen, ObjekteSchreiben,
         [] { Objekte[++AnzahlObjekte].Name = "1P/Halley"; }, [] { --AnzahlObjekte; }}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pfad = DatenVerzeichnis + f.name;
        // The other version of the same size as the program's (one record corrected).
        const Bytes eigene(f.satz * 2, 1), fremde(f.satz * 2, 2), zweite(f.satz, 3);
        DateiSchreiben(pfad, eigene);
        ASSERT_TRUE(f.lesen());
        // Unchanged on disk, and the table unchanged: it holds the table.
        EXPECT_TRUE(f.schreiben().Geschrieben);
        EXPECT_EQ(DateiBytes(pfad), eigene);
        // Changed by another writer, and the table unchanged: left as it is.
        DateiSchreiben(pfad, fremde);
        const TSchreibergebnis belassen = f.schreiben();
        EXPECT_FALSE(belassen.Geschrieben);
        EXPECT_EQ(DateiBytes(pfad), fremde);
        // The table changed too: the other version is kept whole, the table written,
        // and the next such version under a new name.
        f.aendern();
        const TSchreibergebnis behalten = f.schreiben();
        EXPECT_EQ(behalten.Datei, pfad);
        EXPECT_EQ(behalten.AndereFassung, pfad + ".andere-fassung");
        EXPECT_EQ(DateiBytes(pfad + ".andere-fassung"), fremde);
        const Bytes neu = DateiBytes(pfad);
        EXPECT_NE(neu, fremde);
        EXPECT_TRUE(f.schreiben().Geschrieben);  // now the program's own file
        DateiSchreiben(pfad, zweite);
        f.aendern();
        EXPECT_EQ(f.schreiben().AndereFassung, pfad + ".1.andere-fassung");
        EXPECT_EQ(DateiBytes(pfad + ".1.andere-fassung"), zweite);
        EXPECT_EQ(DateiBytes(pfad + ".andere-fassung"), fremde);
        // Missing at the load and created since by another writer: left as it is;
        // deleted since the load: written again.
        std::filesystem::remove(pfad);
        EXPECT_FALSE(f.lesen());
        DateiSchreiben(pfad, fremde);
        EXPECT_FALSE(f.schreiben().Geschrieben);
        std::filesystem::remove(pfad);
        EXPECT_TRUE(f.schreiben().Geschrieben);
        EXPECT_TRUE(std::filesystem::exists(pfad));
        // A version that cannot be read for the comparison counts as another one.
        const Bytes unlesbar(DateiBytes(pfad).size(), 4);
        DateiSchreiben(pfad, unlesbar);
        ::chmod(pfad.c_str(), 0200);
        f.aendern();
        const std::string kopie = f.schreiben().AndereFassung;
        ::chmod(pfad.c_str(), 0600);
        ASSERT_FALSE(kopie.empty());
        EXPECT_EQ(DateiBytes(kopie), unlesbar);
        // A second window saved byte for byte what this table then holds (the
        // same record added): no copy is needed.
        f.aendern();
        f.schreiben();
        const Bytes beide = DateiBytes(pfad);
        f.zuruecknehmen();
        f.schreiben();
        DateiSchreiben(pfad, beide);
        f.aendern();
        const TSchreibergebnis gleich = f.schreiben();
        EXPECT_TRUE(gleich.Geschrieben);
        EXPECT_EQ(gleich.AndereFassung, "");
        EXPECT_EQ(DateiBytes(pfad), beide);
    }
    // An update replaces the elements whatever the table held, and keeps the other
    // version as well as the previous file.
    const std::string elemente = DatenVerzeichnis + "Bahnelem.dat";
    ASSERT_TRUE(ObjekteLesen());
    const Bytes fremde(304, 9);
    DateiSchreiben(elemente, fremde);
    const TSchreibergebnis update = ObjekteSchreibenVorherigeBehalten();
    EXPECT_TRUE(update.Geschrieben);
    EXPECT_EQ(DateiBytes(update.AndereFassung), fremde);
    EXPECT_EQ(DateiBytes(elemente + ".vor-update"), fremde);
    EXPECT_EQ(DateiBytes(elemente).size(), 304u * static_cast<std::size_t>(AnzahlObjekte));
    // The settings file is not looked at: the last one to end wins.
    DateiSchreiben(DatenVerzeichnis + "ZenaroWin.ini", Bytes(128, 5));
    ASSERT_TRUE(EinstellungenLesen());
    DateiSchreiben(DatenVerzeichnis + "ZenaroWin.ini", Bytes(128, 6));
    EinstellungenSchreiben();
    EXPECT_NE(DateiBytes(DatenVerzeichnis + "ZenaroWin.ini"), Bytes(128, 6));
}

// Puts the system call filter `filter` in force for this process.
template <std::size_t N>
void FilterSetzen(sock_filter (&filter)[N]) {
    sock_fprog programm{static_cast<unsigned short>(N), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programm) != 0)
        ::_exit(99);
}

// Makes this process meet a file system without hard links (FAT, many network
// shares): every link() fails as it does there.
void OhneHarteVerknuepfungen() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    };
    FilterSetzen(filter);
}

// Makes this process meet a full disk as a network file system reports it: what
// was written cannot be synced, "no space left on device".
void VollerDatentraeger() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSPC),
    };
    FilterSetzen(filter);
}

TEST_F(DateiSicherheit, WithoutHardLinksTheBackupIsWholeOrNotThere) {
    const Bytes original = OrtsDatei(MaxOrte + 3);
    DateiSchreiben(ordner / "Orte.dat", original);
    // Killed while copying the backup (by the signal of an oversized file): no
    // half backup under its name.
    const auto kind = [&](rlim_t grenze) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            OhneHarteVerknuepfungen();
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit r{grenze, grenze};
            ::setrlimit(RLIMIT_FSIZE, &r);
            OrteLesen();
            Orte[1].Name = "geaendert";
            ::_exit(test::FehlerNummer([] { OrteSchreiben(); }));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    };
    const int getoetet = kind(original.size() / 2);
    ASSERT_TRUE(WIFSIGNALED(getoetet) && WTERMSIG(getoetet) == SIGXFSZ) << getoetet;
    EXPECT_FALSE(std::filesystem::exists(ordner / "Orte.dat.bak"));
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat"), original);
    // Not killed: the backup is the whole file.
    const int fertig = kind(RLIM_INFINITY);
    ASSERT_TRUE(WIFEXITED(fertig) && WEXITSTATUS(fertig) == 0) << fertig;
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat.bak"), original);
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat").size(), 88u * MaxOrte);
}

TEST_F(DateiSicherheit, CataloguesStopAtTheirCapacityAndLeaveTheNgcSlotForTheStart) {
    DateiSchreiben(ordner / "ngc.dta", Bytes(64 * static_cast<std::size_t>(MaxNGC), 0));
    DateiSchreiben(ordner / "hell.dta", Bytes(144 * static_cast<std::size_t>(MaxHellParameter), 0));
    ASSERT_TRUE(NGCLesen());
    EXPECT_EQ(AnzahlNGC, MaxNGC - 1);
    ASSERT_TRUE(HellParameterLesen());
    EXPECT_EQ(AnzahlHellParameter, MaxHellParameter);  // all 1001 fit
    ASSERT_EQ(UeberzaehligeDateien.size(), 1u);
    EXPECT_EQ(UeberzaehligeDateien[0].NichtGeladen, 1);
    // Reading again does not report the same file twice.
    ASSERT_TRUE(NGCLesen());
    EXPECT_EQ(UeberzaehligeDateien.size(), 1u);
}

TEST_F(DateiSicherheit, FileNamesMatchWithoutRegardToCase) {
    Bytes b(304, 0);
    TextNach(b, 0, "2P/Encke");
    DateiSchreiben(ordner / "BAHNELEM.DAT", b);
    ASSERT_TRUE(ObjekteLesen());
    ASSERT_EQ(AnzahlObjekte, 1);
    EXPECT_EQ(Objekte[1].Name, "2P/Encke");
    Objekte[2] = Objekte[1];
    Objekte[2].Name = "1P/Halley";
    AnzahlObjekte = 2;
    ObjekteSchreiben();
    EXPECT_EQ(Eintraege(ordner), std::vector<std::string>{"BAHNELEM.DAT"});
    EXPECT_EQ(DateiBytes(ordner / "BAHNELEM.DAT").size(), 2u * 304);

    // Without any file the documented name is created.
    OrteSchreiben();
    EXPECT_EQ(Eintraege(ordner), (std::vector<std::string>{"BAHNELEM.DAT", "Orte.dat"}));
    DateiSchreiben(ordner / "zenarowin.INI", Bytes(128, 0));
    EXPECT_TRUE(EinstellungenLesen());
    EinstellungenSchreiben();
    EXPECT_EQ(Eintraege(ordner),
              (std::vector<std::string>{"BAHNELEM.DAT", "Orte.dat", "zenarowin.INI"}));
    EXPECT_EQ(DatenVerzeichnis + "Orte.dat", DateiFinden(DatenVerzeichnis, "ORTE.DAT"));
}

TEST_F(DateiSicherheit, TwoSpellingsOfOneFileNameReachTheSameFile) {
    // The list conversion writes "BAHNELEM.DAT" and reads "Bahnelem.dat" back:
    // beside an existing file of either spelling, both names find one entry.
    const std::string& d = DatenVerzeichnis;
    EXPECT_EQ(DateiFinden(d, "BAHNELEM.DAT"), d + "BAHNELEM.DAT");  // none yet: as asked
    DateiSchreiben(ordner / "bahnelem.dat", {});
    EXPECT_EQ(DateiFinden(d, "BAHNELEM.DAT"), d + "bahnelem.dat");
    EXPECT_EQ(DateiFinden(d, "Bahnelem.dat"), d + "bahnelem.dat");
    DateiSchreiben(ordner / "BAHNELEM.DAT", {});
    DateiSchreiben(ordner / "Bahnelem.dat", {});
    EXPECT_EQ(DateiFinden(d, "BAHNELEM.DAT"), d + "Bahnelem.dat");
    EXPECT_EQ(DateiFinden(d, "bahnelem.DAT"), d + "Bahnelem.dat");
    EXPECT_EQ(DateiFinden(d, "Bahnelem.dat"), d + "Bahnelem.dat");
}

TEST_F(DateiSicherheit, AFileThatExistsButCannotBeReadIsReportedByNameAndNeverReplaced) {
    // A file without read permission, as an ordinary user meets it, and a link that
    // leads round in a circle, which no one can open.
    {
        const AlsGewoehnlicherBenutzer benutzer(ordner);
        DateiSchreiben(ordner / "Orte.dat", OrtsDatei(2));
        DateiSchreiben(ordner / "ZenaroWin.ini", Bytes(128, 7));
        ::chmod((ordner / "Orte.dat").c_str(), 0200);
        ::chmod((ordner / "ZenaroWin.ini").c_str(), 0200);
        std::filesystem::create_symlink("hell.dta", ordner / "hell.dta");
        const auto vorher = Eintraege(ordner);
        for (auto [name, lesen, schreiben] :
             {std::tuple<const char*, Lesen, Schreiben>{"Orte.dat", OrteLesen, OrteSchreiben},
              {"ZenaroWin.ini", EinstellungenLesen, EinstellungenSchreiben},
              {"hell.dta", HellParameterLesen, HellParameterSchreiben}}) {
            // Not read as a missing file, and never replaced by the empty table.
            EXPECT_THAT(FehlerText(lesen), testing::HasSubstr(DatenVerzeichnis + name));
            EXPECT_THAT(FehlerText(schreiben), testing::HasSubstr(DatenVerzeichnis + name));
        }
        EXPECT_EQ(Eintraege(ordner), vorher);  // no backup, no temporary
    }
    ::chmod((ordner / "Orte.dat").c_str(), 0600);
    ::chmod((ordner / "ZenaroWin.ini").c_str(), 0600);
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat"), OrtsDatei(2));
    EXPECT_EQ(DateiBytes(ordner / "ZenaroWin.ini"), Bytes(128, 7));
    EXPECT_TRUE(std::filesystem::is_symlink(ordner / "hell.dta"));
}

TEST_F(DateiSicherheit, AFileThatIsNoRegularFileIsRefusedByNameAndLeftAsItIs) {
    // A pipe (which must not hang the loader either), a link to a pipe and a directory.
    ASSERT_EQ(::mkfifo((ordner / "hell.dta").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((ordner / "Rohr").c_str(), 0600), 0);
    std::filesystem::create_symlink("Rohr", ordner / "Orte.dat");
    std::filesystem::create_directory(ordner / "bahnelem.dat");
    DateiSchreiben(ordner / "bahnelem.dat" / "inhalt", {1, 2, 3});
    const auto vorher = Eintraege(ordner);
    AnzahlOrte = AnzahlHellParameter = AnzahlObjekte = 1;
    for (auto [name, lesen, schreiben] :
         {std::tuple<const char*, Lesen, Schreiben>{"hell.dta", HellParameterLesen,
                                                    HellParameterSchreiben},
          {"Orte.dat", OrteLesen, OrteSchreiben},
          {"bahnelem.dat", ObjekteLesen, ObjekteSchreiben}}) {
        // Written before any load, loaded, and written again after the load.
        EXPECT_THAT(FehlerText(schreiben), testing::HasSubstr(DatenVerzeichnis + name));
        EXPECT_THAT(FehlerText(lesen), testing::HasSubstr(DatenVerzeichnis + name));
        EXPECT_THAT(FehlerText(schreiben), testing::HasSubstr(DatenVerzeichnis + name));
    }
    EXPECT_EQ(Eintraege(ordner), vorher);  // nothing renamed, no temporary left
    EXPECT_TRUE(std::filesystem::is_fifo(ordner / "hell.dta"));
    EXPECT_TRUE(std::filesystem::is_fifo(ordner / "Rohr"));
    EXPECT_TRUE(std::filesystem::is_symlink(ordner / "Orte.dat"));
    EXPECT_EQ(DateiBytes(ordner / "bahnelem.dat" / "inhalt"), (Bytes{1, 2, 3}));
}

TEST_F(DateiSicherheit, AFailedAccessRaisesTheErrorOfWhatHappened) {
    AnzahlOrte = 0;
    // A missing directory, a path through a regular file, and a path longer than
    // the system allows.
    DateiSchreiben(ordner / "datei", {});
    for (const auto& [verzeichnis, nummer] :
         {std::pair{ordner / "fehlt", FehlerPfadNichtGefunden},
          std::pair{ordner / "datei", FehlerPfadNichtGefunden},
          std::pair{ordner / std::string(300, 'x'), FehlerNameZuLang}}) {
        DatenVerzeichnis = verzeichnis.string() + "/";
        ErwarteFehler(OrteSchreiben, nummer);
        ErwarteFehler(EinstellungenSchreiben, nummer);
        if (nummer == FehlerNameZuLang) ErwarteFehler([] { EinstellungenLesen(); }, nummer);
    }
    EXPECT_EQ(Eintraege(ordner), std::vector<std::string>{"datei"});
    // A link that leads round in a circle.
    DatenVerzeichnis = ordner.string() + "/";
    std::filesystem::create_symlink("Orte.dat", ordner / "Orte.dat");
    ErwarteFehler([] { OrteLesen(); }, FehlerVerknuepfungsschleife);
}

TEST_F(DateiSicherheit, AFailedWriteRaisesTheErrorOfWhatHappenedAndLeavesThePreviousFileWhole) {
    // A process started as the program starts, with the signal of an oversized file
    // at its default (ending the process), writes beyond its file size limit (the
    // write fails half-way: 101, the system naming no error of its own) and onto a
    // full disk (112); the program goes on.
    Bytes vorher(2 * 304, 0);
    TextNach(vorher, 0, "alt");
    DateiSchreiben(ordner / "Bahnelem.dat", vorher);
    const auto kleineGrenze = [] {
        rlimit klein{};
        ::getrlimit(RLIMIT_FSIZE, &klein);
        klein.rlim_cur = 100000;
        ::setrlimit(RLIMIT_FSIZE, &klein);
    };
    for (const auto& [einschraenken, nummer] :
         {std::pair<std::function<void()>, std::int32_t>{kleineGrenze, FehlerSchreiben},
          {VollerDatentraeger, FehlerDatentraegerVoll}}) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            StartdatenLaden(ordner.string());
            for (std::int32_t i = 1; i <= MaxObjekte; ++i) Objekte[i].Name = "neu";
            AnzahlObjekte = MaxObjekte;
            einschraenken();
            ::_exit(test::FehlerNummer(ObjekteSchreiben));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), nummer);
        EXPECT_EQ(DateiBytes(ordner / "Bahnelem.dat"), vorher);
        EXPECT_EQ(Eintraege(ordner), std::vector<std::string>{"Bahnelem.dat"});
    }
}

// Two windows (two processes, each with its own tables) save different location
// tables at the same instant, on a disk whose every fsync is slow: afterwards each
// one's version is in the file or kept beside it, every round.
TEST_F(DateiSicherheit, TwoWindowsSavingAtTheSameInstantBothKeepTheirVersion) {
    // The location names of the file and of every copy of another version.
    const auto fassungen = [this] {
        std::vector<std::vector<std::string>> alle;
        for (const std::string& name : Eintraege(ordner)) {
            if (name != "Orte.dat" && !name.ends_with(".andere-fassung")) continue;
            const Bytes b = DateiBytes(ordner / name);
            std::vector<std::string> namen;
            for (std::size_t o = 0; o + 88 <= b.size(); o += 88) namen.push_back(TextAus(b, o));
            alle.push_back(namen);
        }
        return alle;
    };
    SichernVerzoegerungMs = 10;
    for (int runde = 1; runde <= 12; ++runde) {
        for (const std::string& name : Eintraege(ordner)) std::filesystem::remove(ordner / name);
        DateiSchreiben(ordner / "Orte.dat", OrtsDatei(2));
        int bereit[2], los[2];
        ASSERT_EQ(::pipe(bereit), 0);
        ASSERT_EQ(::pipe(los), 0);
        std::vector<pid_t> fenster;
        for (const char* ort : {"Wien", "Graz"}) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(los[1]);
                OrteLesen();
                Orte[++AnzahlOrte].Name = ort;
                char zeichen = 1;
                (void)!::write(bereit[1], &zeichen, 1);
                (void)!::read(los[0], &zeichen, 1);  // both go when the pipe closes
                ::_exit(test::FehlerNummer([] { OrteSchreiben(); }));
            }
            fenster.push_back(pid);
        }
        char zeichen[2];
        ASSERT_EQ(::read(bereit[0], zeichen, 1) + ::read(bereit[0], zeichen + 1, 1), 2);
        ::close(los[1]);
        for (const int fd : {bereit[0], bereit[1], los[0]}) ::close(fd);
        for (const pid_t pid : fenster) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        const auto alle = fassungen();
        for (const char* ort : {"Wien", "Graz"})
            EXPECT_THAT(alle, testing::Contains(std::vector<std::string>{"Ort 1", "Ort 2", ort}))
                << "round " << runde;
    }

    // A window ended while it holds the lock (in the middle of its slow write)
    // keeps no later one waiting, and the lock file goes with the next rewrite.
    int gemeldet[2];
    ASSERT_EQ(::pipe(gemeldet), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        OrteLesen();
        Orte[++AnzahlOrte].Name = "Linz";
        SichernMeldenAn = gemeldet[1];
        SichernVerzoegerungMs = 60000;
        ::_exit(test::FehlerNummer([] { OrteSchreiben(); }));
    }
    char zeichen = 0;
    ASSERT_EQ(::read(gemeldet[0], &zeichen, 1), 1);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(gemeldet[0]);
    ::close(gemeldet[1]);
    SichernVerzoegerungMs = 0;
    ASSERT_TRUE(OrteLesen());
    Orte[++AnzahlOrte].Name = "Linz";
    EXPECT_TRUE(OrteSchreiben().Geschrieben);
    EXPECT_EQ(TextAus(DateiBytes(ordner / "Orte.dat"), 88 * (AnzahlOrte - 1)), "Linz");
    EXPECT_FALSE(std::filesystem::exists(ordner / Sperrdatei));
}

TEST_F(DateiSicherheit, WriteProtectedFileRaisesAccessDeniedAndStays) {
    DateiSchreiben(ordner / "Orte.dat", OrtsDatei(2));
    std::filesystem::permissions(ordner / "Orte.dat", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
    AnzahlOrte = 0;
    ErwarteFehler(OrteSchreiben, FehlerZugriffVerweigert);
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat"), OrtsDatei(2));
    EXPECT_EQ(Eintraege(ordner), std::vector<std::string>{"Orte.dat"});  // no temporary left
    std::filesystem::permissions(ordner / "Orte.dat", std::filesystem::perms::owner_all);
}

TEST_F(DateiSicherheit, ReadOnlyDirectoryRaisesAndKeepsTheFile) {
    const AlsGewoehnlicherBenutzer benutzer(ordner);
    DateiSchreiben(ordner / "Orte.dat", OrtsDatei(2));
    std::filesystem::permissions(
        ordner, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    AnzahlOrte = 0;
    EXPECT_THROW(OrteSchreiben(), ELaufzeitfehler);
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_all);
    EXPECT_EQ(DateiBytes(ordner / "Orte.dat"), OrtsDatei(2));
}

}  // namespace
}  // namespace zenaro
