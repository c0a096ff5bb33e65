// The platform layer: recorded message boxes, the hourglass, the processing of
// pending messages and the input left waiting, and the application's error box
// for runtime errors of event handlers.
#include "ui/Plattform/Plattform.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <tuple>
#include <vector>

#include "Anwendungsumgebung.hpp"
#include "engine/ZenaroDef.hpp"
#include "ui/Anwendung.hpp"

namespace zenaro {
namespace {

class Plattform : public ::testing::Test {
protected:
    void SetUp() override { test::Anwendung(); }
    // Resets the language switch after each test, so a test that turns English on cannot change
    // the titles and texts of the tests after it.
    void TearDown() override { Englisch = false; }
};

TEST_F(Plattform, RekorderHaeltArtTitelUndTextFest) {
    // A recorder built with false answers each question with no until SetzeAntwort changes the
    // answer; the later JaNeinFrage shows it then answers yes.
    TMeldungsRekorder rekorder(false);
    FehlerMeldung("falsch");
    InfoMeldung("gespeichert");
    SchlichteMeldung("12 Objekte");
    EXPECT_FALSE(JaNeinFrage("Wirklich?"));
    rekorder.SetzeAntwort(true);
    EXPECT_TRUE(JaNeinFrage("Sicher?"));
    FehlerMeldung("Eigener Titel", "mit Titel");

    const auto& e = rekorder.Eintraege();
    // Each call, the questions included, adds exactly one entry: three messages, two questions and
    // the titled error make six, with the second question at index 4.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].art, TMeldungsart::Fehler);
    EXPECT_EQ(e[0].titel, "Fehler");
    EXPECT_EQ(e[1].art, TMeldungsart::Information);
    EXPECT_EQ(e[1].titel, "Information");
    EXPECT_EQ(e[2].art, TMeldungsart::Schlicht);
    // A plain message has no kind of its own to name, so its title is the program's name.
    EXPECT_EQ(e[2].titel, "ZenaroWin");
    EXPECT_EQ(e[3].art, TMeldungsart::Frage);
    EXPECT_EQ(e[3].titel, QString::fromUtf8("Bestätigen"));
    EXPECT_EQ(e[3].text, "Wirklich?");
    // With two arguments FehlerMeldung takes the title first and the text second.
    EXPECT_EQ(e[5].titel, "Eigener Titel");
    EXPECT_EQ(e[5].text, "mit Titel");

    // The titles follow the language switch; TearDown sets it back.
    Englisch = true;
    EXPECT_EQ(Meldungstitel(TMeldungsart::Fehler), "Error");
    EXPECT_EQ(Meldungstitel(TMeldungsart::Frage), "Confirm");
}

// The real boxes: sign, title, text and buttons of each kind, and the answer
// of the question. A timer answers the modal box as a user would.
QMessageBox* OffeneBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// What the timer read from the open box; the defaults stay when no modal box was found.
struct TGesehen {
    QMessageBox::Icon zeichen = QMessageBox::NoIcon;
    QString titel, text;
    QMessageBox::StandardButtons knoepfe;
    Qt::TextFormat format = Qt::AutoText;
};

TEST_F(Plattform, EchteMeldungsboxen) {
    // The zero-delay timer is queued before the call, so it fires inside the modal box's own event
    // loop, reads the box and clicks the given button, which ends the box and lets the call
    // return. The shared pointer keeps the record alive for the timer even if it fires after
    // zeigen has returned.
    auto zeigen = [](auto aufruf, QMessageBox::StandardButton knopf, bool& antwort) {
        auto gesehen = std::make_shared<TGesehen>();
        QTimer::singleShot(0, [gesehen, knopf] {
            QMessageBox* box = OffeneBox();
            // Without a modal box nothing is clicked, and the record keeps its defaults.
            if (box == nullptr) return;
            *gesehen = {box->icon(), box->windowTitle(), box->text(), box->standardButtons(),
                        box->textFormat()};
            box->button(knopf)->click();
        });
        // The message lambdas return true, so `antwort` only means something for the questions.
        antwort = aufruf();
        return *gesehen;
    };
    bool antwort = false;
    auto fehler = zeigen(
        [] {
            FehlerMeldung("kaputt: /daten/<b>neu</b>/Orte.dat");
            return true;
        },
        QMessageBox::Ok, antwort);
    EXPECT_EQ(fehler.zeichen, QMessageBox::Critical);
    EXPECT_EQ(fehler.titel, "Fehler");
    EXPECT_EQ(fehler.text, "kaputt: /daten/<b>neu</b>/Orte.dat");
    // A name that looks like markup is shown as it stands.
    EXPECT_EQ(fehler.format, Qt::PlainText);
    EXPECT_EQ(fehler.knoepfe, QMessageBox::Ok);
    auto info = zeigen(
        [] {
            InfoMeldung("gut");
            return true;
        },
        QMessageBox::Ok, antwort);
    EXPECT_EQ(info.zeichen, QMessageBox::Information);
    auto schlicht = zeigen(
        [] {
            SchlichteMeldung("12");
            return true;
        },
        QMessageBox::Ok, antwort);
    EXPECT_EQ(schlicht.zeichen, QMessageBox::NoIcon);
    EXPECT_EQ(schlicht.knoepfe, QMessageBox::Ok);

    // Clicking No must make JaNeinFrage return false; the next call clicks Yes and expects true.
    auto frage = zeigen([] { return JaNeinFrage("Beenden?"); }, QMessageBox::No, antwort);
    EXPECT_EQ(frage.zeichen, QMessageBox::Question);
    EXPECT_EQ(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_FALSE(antwort);
    zeigen([] { return JaNeinFrage("Beenden?"); }, QMessageBox::Yes, antwort);
    EXPECT_TRUE(antwort);
}

// While the inner recorder lives it takes every message; when it ends the outer one receives them
// again, and "innen" never reaches it.
TEST_F(Plattform, RekorderStelltDenVorigenWiederHer) {
    TMeldungsRekorder aussen;
    {
        TMeldungsRekorder innen;
        FehlerMeldung("innen");
        EXPECT_EQ(innen.Eintraege().size(), 1u);
    }
    FehlerMeldung("aussen");
    ASSERT_EQ(aussen.Eintraege().size(), 1u);
    EXPECT_EQ(aussen.Eintraege()[0].text, "aussen");
}

// Showing the hourglass twice does not stack it: a single NormalerCursor removes the override
// cursor, and a second call with none set changes nothing.
TEST_F(Plattform, SanduhrVerschachteltNicht) {
    SanduhrZeigen();
    SanduhrZeigen();
    EXPECT_TRUE(SanduhrAktiv());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    NormalerCursor();
    EXPECT_FALSE(SanduhrAktiv());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    NormalerCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The runtime error leaves the block by an exception, and the TSanduhr's end must still take
    // the hourglass away.
    try {
        TSanduhr sanduhr;
        Laufzeitfehler(FehlerUngueltigeGleitkommaoperation);
    } catch (const ELaufzeitfehler&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The user's input of every kind, posted to `ziel` as if it waited in the queue of
// the window system, and the program's own event of type User after it.
const std::vector<QEvent::Type> Eingabearten{QEvent::MouseButtonPress,
                                             QEvent::MouseButtonRelease,
                                             QEvent::MouseButtonDblClick,
                                             QEvent::KeyPress,
                                             QEvent::KeyRelease,
                                             QEvent::Wheel,
                                             QEvent::Close,
                                             QEvent::User};

// One heap event per kind; postEvent takes ownership and queues the event for `ziel` instead of
// delivering it at once.
void EingabenEinreihen(QObject* ziel) {
    for (const QEvent::Type art : Eingabearten) {
        QEvent* ereignis = nullptr;
        // Keys use Return, the wheel turns one notch of 120 upward, the mouse events press the
        // left button at (1, 1).
        if (art == QEvent::KeyPress || art == QEvent::KeyRelease)
            ereignis = new QKeyEvent(art, Qt::Key_Return, Qt::NoModifier);
        else if (art == QEvent::Wheel)
            ereignis = new QWheelEvent({1, 1}, {1, 1}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                                       Qt::NoScrollPhase, false);
        else if (art == QEvent::Close)
            ereignis = new QCloseEvent;
        else if (art == QEvent::User)
            ereignis = new QEvent(art);
        else
            ereignis = new QMouseEvent(art, {1, 1}, {1, 1}, Qt::LeftButton, Qt::LeftButton,
                                       Qt::NoModifier);
        QCoreApplication::postEvent(ziel, ereignis);
    }
}

// Notes the events of those kinds that reach an object.
class TEreignisse final : public QObject {
public:
    // Returns false so that every event still reaches its target; only the kinds in Eingabearten
    // are noted, in the order they arrive.
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (std::find(Eingabearten.begin(), Eingabearten.end(), ereignis->type()) !=
            Eingabearten.end())
            arten.push_back(ereignis->type());
        return false;
    }
    std::vector<QEvent::Type> arten;
};

// Pending messages are processed during a computation. At its end the input left
// waiting is dropped and everything else carried out; input given afterwards
// arrives again.
TEST_F(Plattform, NachrichtenWerdenVerarbeitetUndLiegengebliebeneEingabenVerworfen) {
    // The processing object lives on this stack, so it is unset again right after the one call
    // that uses it.
    TQtNachrichtenverarbeitung verarbeitung;
    SetzeNachrichtenverarbeitung(&verarbeitung);
    bool gelaufen = false;
    QTimer::singleShot(0, [&] { gelaufen = true; });
    NachrichtenVerarbeiten();
    SetzeNachrichtenverarbeitung(nullptr);
    EXPECT_TRUE(gelaufen);

    QWidget fenster;
    TEreignisse ereignisse;
    fenster.installEventFilter(&ereignisse);
    EingabenEinreihen(&fenster);
    gelaufen = false;
    QTimer::singleShot(0, [&] { gelaufen = true; });
    // Of the queued input only the program's User event gets through, and the pending timer still
    // runs.
    EingabenVerwerfen();
    EXPECT_EQ(ereignisse.arten, std::vector<QEvent::Type>{QEvent::User});
    EXPECT_TRUE(gelaufen);

    // The same input posted after the drop arrives in full and in posting order, so nothing stays
    // blocked.
    ereignisse.arten.clear();
    EingabenEinreihen(&fenster);
    QCoreApplication::processEvents();
    EXPECT_EQ(ereignisse.arten, Eingabearten);
}

TEST_F(Plattform, LaufzeitfehlerTextBeiderAusgaben) {
    try {
        Laufzeitfehler(FehlerLesenUeberDateiende, "/daten/Orte.dat");
    } catch (const ELaufzeitfehler& fehler) {
        EXPECT_EQ(LaufzeitfehlerMeldung(fehler),
                  QString::fromUtf8(
                      "E/A-Fehler 100: Lesen über das Dateiende hinaus\n(/daten/Orte.dat)"));
        Englisch = true;
        EXPECT_EQ(LaufzeitfehlerMeldung(fehler),
                  "I/O error 100: Read beyond end of file\n(/daten/Orte.dat)");
        Englisch = false;
    }
    // The second argument does not show here; the text comes from the number 201, and the headline
    // says Laufzeitfehler, not E/A-Fehler.
    EXPECT_EQ(LaufzeitfehlerMeldung(ELaufzeitfehler(201, "Range check error")),
              QString::fromUtf8("Laufzeitfehler 201: Bereichsüberschreitung"));
    // For 101 the extra text stands on the second line without the parentheses the file name got
    // above.
    EXPECT_EQ(LaufzeitfehlerMeldung(ELaufzeitfehler(101, "Platte voll")),
              QString::fromUtf8(
                  "E/A-Fehler 101: Fehler beim Schreiben auf den Datenträger\nPlatte voll"));
    // Each error of the system says in its headline what happened.
    for (const auto& [systemfehler, deutsch, englisch] :
         {std::tuple{ENAMETOOLONG, "E/A-Fehler 206: Dateiname zu lang",
                     "I/O error 206: File name too long"},
          {ELOOP, "E/A-Fehler 1921: Zu viele verkettete symbolische Verknüpfungen",
           "I/O error 1921: Too many levels of symbolic links"},
          {ENOSPC, "E/A-Fehler 112: Datenträger voll", "I/O error 112: Disk full"},
          {EMFILE, "E/A-Fehler 4: Zu viele geöffnete Dateien", "I/O error 4: Too many open files"},
          {EIO, "E/A-Fehler 30: Fehler beim Lesen vom Datenträger",
           "I/O error 30: Disk read error"},
          {EROFS, "E/A-Fehler 5: Zugriff verweigert", "I/O error 5: File access denied"}}) {
        // EAFehlerNummer turns the system's errno for a read into the error number of the
        // headline, e.g. ENOSPC to 112; "d" must follow on the second line in both languages.
        const ELaufzeitfehler fehler(EAFehlerNummer(systemfehler, FehlerLesen), "d");
        EXPECT_EQ(LaufzeitfehlerMeldung(fehler), QString::fromUtf8(deutsch) + "\nd");
        Englisch = true;
        EXPECT_EQ(LaufzeitfehlerMeldung(fehler), QString::fromUtf8(englisch) + "\nd");
        Englisch = false;
    }
}

// An object whose event handler raises a runtime error, as a button click would.
class TFehlerhafterEmpfaenger : public QObject {
public:
    // A number of 0 makes the handler throw a standard exception instead of a runtime error.
    explicit TFehlerhafterEmpfaenger(std::int32_t nummer) : nummer_(nummer) {}
    bool event(QEvent* ereignis) override {
        if (ereignis->type() == QEvent::User) {
            // The hourglass is shown before the error, so the test can check that handling the
            // error removes it.
            SanduhrZeigen();
            if (nummer_ == 0) throw std::out_of_range("Tabellenindex");
            Laufzeitfehler(nummer_, "/daten/hell.dta");
        }
        // Every other event goes on to QObject's own handling.
        return QObject::event(ereignis);
    }

private:
    std::int32_t nummer_;
};

TEST_F(Plattform, AnwendungZeigtLaufzeitfehlerDerEreignisseAlsFehlerbox) {
    TMeldungsRekorder rekorder;
    TFehlerhafterEmpfaenger empfaenger(FehlerSchreiben);
    QEvent ereignis(QEvent::User);
    // sendEvent delivers at once through the application, which catches the error of the handler
    // and shows it as an error box; the recorder takes that box, so nothing waits for a user.
    QCoreApplication::sendEvent(&empfaenger, &ereignis);
    ASSERT_EQ(rekorder.Eintraege().size(), 1u);
    EXPECT_EQ(rekorder.Eintraege()[0].art, TMeldungsart::Fehler);
    // FehlerSchreiben gives the headline of I/O error 101, and the file name named in the error
    // appears in the text.
    EXPECT_TRUE(rekorder.Eintraege()[0].text.startsWith("E/A-Fehler 101"));
    EXPECT_TRUE(rekorder.Eintraege()[0].text.contains("/daten/hell.dta"));
    // The operation ends, the hourglass goes, the application carries on.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    TFehlerhafterEmpfaenger anderer(0);
    // A standard exception from a handler also becomes one error box, and its text is the
    // exception's own text.
    QCoreApplication::sendEvent(&anderer, &ereignis);
    ASSERT_EQ(rekorder.Eintraege().size(), 2u);
    EXPECT_EQ(rekorder.Eintraege()[1].text, "Tabellenindex");
}

}  // namespace
}  // namespace zenaro
