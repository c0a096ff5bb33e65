// The main window's creation from the tables and settings and its exit with the
// four files written through the data model.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "HauptUmgebung.hpp"
#include "engine/Datendateien.hpp"
#include "ui/DatumUnit.hpp"
#include "ui/HellUnit.hpp"

namespace zenaro {
namespace {

using test::THauptfensterTest;

// A file's modification time set to a local date and time.
void ZeitSetzen(const std::string& pfad, int jahr, int monat, int tag, int h, int m, int s) {
    std::tm zeit{};
    zeit.tm_year = jahr - 1900;
    zeit.tm_mon = monat - 1;
    zeit.tm_mday = tag;
    zeit.tm_hour = h;
    zeit.tm_min = m;
    zeit.tm_sec = s;
    zeit.tm_isdst = -1;
    const utimbuf zeiten{std::mktime(&zeit), std::mktime(&zeit)};
    ASSERT_EQ(utime(pfad.c_str(), &zeiten), 0);
}

std::string Inhalt(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

// The contrast ratio of two colours as the web accessibility guidelines define it:
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances, the lighter one first.
double Kontrast(const QColor& a, const QColor& b) {
    auto leuchtdichte = [](const QColor& c) {
        auto linear = [](double k) {
            return k <= 0.04045 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text of a label, check box, group caption, edit or button reads at 4.5:1 or
// more against its background, in an active and an inactive window alike;
// disabled, at 3:1 or more and plainly lighter (at most 2/3 of the enabled
// contrast).
void LesbarAuchGesperrt(const QWidget* w) {
    QPalette::ColorRole schrift = QPalette::WindowText, grund = QPalette::Window;
    const QWidget* flaeche = w;
    if (qobject_cast<const QLineEdit*>(w)) {
        schrift = QPalette::Text;
        grund = QPalette::Base;
    } else if (qobject_cast<const QPushButton*>(w)) {
        schrift = QPalette::ButtonText;
        grund = QPalette::Button;
    } else if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) ||
               qobject_cast<const QGroupBox*>(w)) {
        while (!flaeche->autoFillBackground()) flaeche = flaeche->parentWidget();
        grund = flaeche->backgroundRole();
    } else {
        return;
    }
    auto kontrast = [&](QPalette::ColorGroup gruppe) {
        return Kontrast(w->palette().color(gruppe, schrift),
                        flaeche->palette().color(gruppe, grund));
    };
    const double aus = kontrast(QPalette::Disabled);
    std::string name = w->metaObject()->className();
    name += ' ' + w->objectName().toStdString();
    EXPECT_GE(aus, 3.0) << name;
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_GE(kontrast(gruppe), 4.5) << name << " group " << gruppe;
        EXPECT_LE(aus * 1.5, kontrast(gruppe)) << name << " group " << gruppe;
    }
}

using Hauptfenster = THauptfensterTest;

TEST_P(Hauptfenster, ErzeugungFuelltDieFelderAusTabellenUndEinstellungen) {
    Startdatum = "01/02/2026";
    Stopdatum = "03/04/2026";
    SchrittTage = 3;
    SchrittStunden = 0.0L;
    DaemmerungsHoehe = -12;
    ZonenIndex = 28;
    DeepSkyAnzeigen = false;
    DeepSkyRadius = 2.5L;
    AlleObjekte = true;
    NurSichtbare = false;
    Grenzgroesse = 9.5L;
    KonjRadius = 2.0L;
    KonjGrenzgroesse = 12.0L;
    ElementeGeaendert = true;
    // The elements file is found whatever the case of its name.
    verzeichnis.Schreiben("bahnelem.DAT", 0);
    ZeitSetzen(verzeichnis.Pfad() + "/bahnelem.DAT", 2026, 12, 7, 18, 5, 9);

    Form();
    EXPECT_TRUE(meldungen.Eintraege().empty());
    EXPECT_FALSE(ElementeGeaendert);

    EXPECT_EQ(AktOrt, 1);
    EXPECT_EQ(Feld<QComboBox>("OrtComboBox")->count(), 2);
    EXPECT_EQ(Feld<QComboBox>("OrtComboBox")->currentText(), "Hamburg");
    EXPECT_EQ(AktObjekt, 3);
    EXPECT_EQ(Feld<QComboBox>("NameCombobox")->count(), 3);
    EXPECT_EQ(Feld<QComboBox>("NameCombobox")->currentText(), "2P/Encke");
    // The file time, not the object counter.
    EXPECT_EQ(
        Feld<QGroupBox>("ObjektBox")->title(),
        T(" Kometen - Stand: 07.12.2026 18:05:09 ", " Comets - file date: 07.12.2026 18:05:09 "));

    // Only the English edition writes its stored dates with dots.
    const std::string start = GetParam() ? "01.02.2026" : "01/02/2026";
    EXPECT_EQ(Startdatum.Text(), start);
    EXPECT_EQ(Stopdatum.Text(), GetParam() ? "03.04.2026" : "03/04/2026");
    EXPECT_EQ(Feld("StartdatumEdit")->text().toStdString(), start);
    EXPECT_EQ(Feld("Startzeitedit")->text(), "01:00");

    EXPECT_EQ(Feld("TageEdit")->text(), "3");
    EXPECT_EQ(Feld("SonnenHoeheEdit")->text(), "-12");
    EXPECT_EQ(Feld("StundenEdit")->text(), "0.0");
    EXPECT_EQ(Feld("RadiusEdit")->text(), "2.5");
    EXPECT_EQ(Feld("LimitEdit")->text(), " 9.5");
    EXPECT_EQ(Feld("KRadiusEdit")->text(), "2.0");
    EXPECT_EQ(Feld("KLimitEdit")->text(), "12.0");
    EXPECT_EQ(Feld<QComboBox>("ZoneComboBox")->count(), 52);
    EXPECT_EQ(Feld<QComboBox>("ZoneComboBox")->currentText(), "MESZ");

    EXPECT_FALSE(Feld<QCheckBox>("NGCCheckBox")->isChecked());
    EXPECT_FALSE(Feld("RadiusEdit")->isEnabled());
    EXPECT_TRUE(Feld<QCheckBox>("AllCheckBox")->isChecked());
    EXPECT_TRUE(Feld<QCheckBox>("SortCheckBox")->isEnabled());
    EXPECT_TRUE(Feld<QCheckBox>("SichtbareCheckBox")->isEnabled());
    EXPECT_FALSE(Feld<QCheckBox>("SichtbareCheckBox")->isChecked());
    EXPECT_FALSE(Feld<QCheckBox>("KonjCheckBox")->isChecked());
    EXPECT_FALSE(Feld("KRadiusEdit")->isEnabled());
    EXPECT_FALSE(Feld("KLimitEdit")->isEnabled());
    EXPECT_FALSE(Feld<QPushButton>("HellButton")->isEnabled());
    EXPECT_FALSE(Feld("GrohaEdit")->isEnabled());

    // A data directory whose name is no UTF-8 (a Latin-1 "ä"): its bytes are the path.
    const std::string latin1 = verzeichnis.Pfad() + "/Daten\xe4/";
    ASSERT_TRUE(std::filesystem::create_directory(latin1));
    std::ofstream(latin1 + "Bahnelem.dat").put('x');
    ZeitSetzen(latin1 + "Bahnelem.dat", 2025, 1, 2, 3, 4, 5);
    DatenVerzeichnis = latin1;
    form.reset();
    EXPECT_EQ(
        Feld<QGroupBox>("ObjektBox")->title(),
        T(" Kometen - Stand: 02.01.2025 03:04:05 ", " Comets - file date: 02.01.2025 03:04:05 "));
}

TEST_P(Hauptfenster, LeereTabellenOhneElementdateiUndFremderZonenindex) {
    AnzahlObjekte = 0;
    AnzahlOrte = 0;
    ZonenIndex = 60;
    Form();
    EXPECT_TRUE(meldungen.Eintraege().empty());
    EXPECT_EQ(AktObjekt, 0);
    EXPECT_EQ(AktOrt, 0);
    // Without an elements file the object counter stays.
    EXPECT_EQ(Feld<QGroupBox>("ObjektBox")->title(),
              T(" Bahnelemente (0 von 0) ", " Orbital elements (0 out of 0) "));
    EXPECT_TRUE(Feld("PeriduEdit")->text().isEmpty());
    EXPECT_TRUE(Feld("PhiEdit")->text().isEmpty());
    EXPECT_EQ(Feld<QComboBox>("ZoneComboBox")->currentIndex(), -1);
    EXPECT_TRUE(Feld<QComboBox>("ZoneComboBox")->currentText().isEmpty());

    // The buttons that need an entry are disabled, and their handlers do nothing.
    for (const char* knopf :
         {"ObjektSpeicherButton", "ObjektLoeschButton", "OrtSpeicherButton", "OrtLoeschButton"})
        EXPECT_FALSE(Feld<QPushButton>(knopf)->isEnabled()) << knopf;
    const auto vorher = verzeichnis.Inhalt();
    form->ObjektSpeicherButtonClick();
    form->ObjektLoeschButtonClick();
    form->OrtSpeicherButtonClick();
    form->OrtLoeschButtonClick();
    EXPECT_TRUE(meldungen.Eintraege().empty());
    EXPECT_EQ(verzeichnis.Inhalt(), vorher);
    EXPECT_EQ(AnzahlObjekte, 0);
    EXPECT_EQ(AnzahlOrte, 0);
    EXPECT_FALSE(ElementeGeaendert);

    // New entries make the buttons usable.
    form->ObjektNeuButtonClick();
    form->OrtNeuButtonClick();
    EXPECT_EQ(AktObjekt, 1);
    EXPECT_EQ(AktOrt, 1);
    EXPECT_TRUE(Feld<QPushButton>("ObjektSpeicherButton")->isEnabled());
    EXPECT_TRUE(Feld<QPushButton>("OrtLoeschButton")->isEnabled());
}

TEST_P(Hauptfenster, EndeMitNeinSchreibtNichtsUndLaesstDasFensterOffen) {
    meldungen.SetzeAntwort(false);
    Form().show();
    const auto vorher = verzeichnis.Inhalt();
    Feld<QPushButton>("EndeButton")->click();
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(verzeichnis.Inhalt(), vorher);
    ASSERT_EQ(meldungen.Eintraege().size(), 2u);
    EXPECT_EQ(meldungen.Eintraege()[0].art, TMeldungsart::Frage);
    EXPECT_EQ(meldungen.Eintraege()[0].text,
              T("Soll das Programm wirklich beendet werden?", "Do you really want to quit?"));
}

TEST_P(Hauptfenster, EndeSchreibtDieElementeNurNachAenderungen) {
    Startdatum = "01/02/2026";
    verzeichnis.Schreiben("Bahnelem.dat", 7);
    Form();

    TCloseAction aktion = TCloseAction::caNone;
    form->FormClose(aktion);
    EXPECT_EQ(aktion, TCloseAction::caFree);
    EXPECT_EQ(meldungen.Eintraege().size(), 1u);
    // Unchanged objects: the elements file stays as it was.
    EXPECT_EQ(Inhalt(verzeichnis.Pfad() + "/Bahnelem.dat").size(), 7u);
    EXPECT_EQ(Inhalt(verzeichnis.Pfad() + "/Orte.dat").size(), 2 * SatzgroesseOrt);
    EXPECT_EQ(Inhalt(verzeichnis.Pfad() + "/hell.dta").size(), 0u);
    const std::string ini = Inhalt(verzeichnis.Pfad() + "/ZenaroWin.ini");
    EXPECT_EQ(ini.size(), SatzgroesseEinstellungen);
    EXPECT_EQ(ini.substr(1, 10), GetParam() ? "01.02.2026" : "01/02/2026");

    // A changed object table is written too.
    form.reset();
    Form();
    ElementeGeaendert = true;
    TCloseAction zweite = TCloseAction::caNone;
    form->FormClose(zweite);
    EXPECT_EQ(zweite, TCloseAction::caFree);
    EXPECT_EQ(Inhalt(verzeichnis.Pfad() + "/Bahnelem.dat").size(), 3 * SatzgroesseBahnelement);
}

TEST_P(Hauptfenster, EineNichtSchreibbareDateiHaeltDasEndeNichtAuf) {
    const std::string d = verzeichnis.Pfad() + "/";
    verzeichnis.Schreiben("Orte.dat", SatzgroesseOrt, 7);
    ::chmod((d + "Orte.dat").c_str(), 0444);
    Form().show();
    // No: every other file is written, and the window stays open to mend the file.
    meldungen.SetzeAntworten({true, false});
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(meldungen.Eintraege().size(), 2u);
    const QString frage = meldungen.Eintraege()[1].text;
    EXPECT_EQ(meldungen.Eintraege()[1].art, TMeldungsart::Frage);
    EXPECT_TRUE(
        frage.startsWith(T("Diese Dateien konnten nicht geschrieben werden:\n\nE/A-Fehler "
                           "5: Zugriff verweigert\n",
                           "These files could not be written:\n\nI/O error 5: File "
                           "access denied\n")))
        << frage.toStdString();
    EXPECT_TRUE(frage.contains(QString::fromStdString(d + "Orte.dat: write-protected")));
    EXPECT_FALSE(frage.contains("hell.dta") || frage.contains("ZenaroWin.ini"));
    EXPECT_EQ(Inhalt(d + "Orte.dat"), std::string(SatzgroesseOrt, 7));
    EXPECT_TRUE(std::filesystem::is_regular_file(d + "hell.dta"));
    EXPECT_EQ(Inhalt(d + "ZenaroWin.ini").size(), SatzgroesseEinstellungen);
    // Yes: the program ends without that file; the button ends it too.
    meldungen.SetzeAntworten({true, true});
    EXPECT_TRUE(form->close());
    form.reset();
    Form().show();
    meldungen.SetzeAntworten({true, true});
    form->EndeButtonClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Inhalt(d + "Orte.dat"), std::string(SatzgroesseOrt, 7));

    // Without the data directory, every file is named in the one message.
    meldungen.Leeren();
    form.reset();
    Form().show();
    DatenVerzeichnis = verzeichnis.Pfad() + "/fehlt/";
    ElementeGeaendert = true;
    meldungen.SetzeAntworten({true, false});
    EXPECT_FALSE(form->close());
    ASSERT_EQ(meldungen.Eintraege().size(), 2u);
    for (const char* datei : {"Bahnelem.dat", "Orte.dat", "hell.dta", "ZenaroWin.ini"})
        EXPECT_TRUE(meldungen.Eintraege()[1].text.contains(datei)) << datei;
    ::chmod((d + "Orte.dat").c_str(), 0644);

    // A protected file that holds what this window would write: nothing would be
    // lost, so the exit asks nothing more.
    DatenVerzeichnis = d;
    ElementeGeaendert = false;
    OrteSchreiben();
    ::chmod((d + "Orte.dat").c_str(), 0444);
    meldungen.Leeren();
    form.reset();
    Form().show();
    meldungen.SetzeAntworten({true});
    EXPECT_TRUE(form->close());
    EXPECT_EQ(meldungen.Eintraege().size(), 1u);
    ::chmod((d + "Orte.dat").c_str(), 0644);
}

TEST_P(Hauptfenster, WasEinAndererSchriebBleibtErhalten) {
    // The files as this window read them at its start.
    const std::string d = verzeichnis.Pfad() + "/";
    OrteSchreiben();
    HellParameterSchreiben();
    ObjekteSchreiben();
    Form();
    // Meanwhile a second window saved a location, and the user put a brightness
    // file in place: this window, changed in nothing, ends and leaves both.
    const std::string orte = std::string(3 * SatzgroesseOrt, 1);
    const std::string hell = std::string(2 * SatzgroesseHellParameter, 2);
    verzeichnis.Schreiben("Orte.dat", 3 * SatzgroesseOrt, 1);
    verzeichnis.Schreiben("hell.dta", 2 * SatzgroesseHellParameter, 2);
    TCloseAction aktion = TCloseAction::caNone;
    form->FormClose(aktion);
    EXPECT_EQ(aktion, TCloseAction::caFree);
    EXPECT_EQ(meldungen.Eintraege().size(), 1u);
    EXPECT_EQ(Inhalt(d + "Orte.dat"), orte);
    EXPECT_EQ(Inhalt(d + "hell.dta"), hell);

    // A location saved over the other version keeps that version beside it, and
    // the user is told where.
    form.reset();
    Form();
    meldungen.Leeren();
    form->OrtNeuButtonClick();
    form->OrtSpeicherButtonClick();
    ASSERT_EQ(meldungen.Eintraege().size(), 1u);
    EXPECT_EQ(meldungen.Eintraege()[0].art, TMeldungsart::Information);
    EXPECT_EQ(meldungen.Eintraege()[0].text,
              T("Die Datei %1Orte.dat wurde geändert, seit dieses Fenster sie gelesen oder "
                "geschrieben hat (von einem zweiten Fenster des Programms oder einem anderen "
                "Programm). Diese Fassung bleibt vollständig als %1Orte.dat.andere-fassung "
                "erhalten; %1Orte.dat enthält jetzt die Daten dieses Fensters.",
                "The file %1Orte.dat was changed since this window last read or wrote it (by a "
                "second window of the program or by another program). That version is kept "
                "whole as %1Orte.dat.andere-fassung; %1Orte.dat now holds the data of this "
                "window.")
                  .arg(QString::fromStdString(d)));
    EXPECT_EQ(Inhalt(d + "Orte.dat.andere-fassung"), orte);
    EXPECT_EQ(Inhalt(d + "Orte.dat").size(), 3 * SatzgroesseOrt);
    EXPECT_NE(Inhalt(d + "Orte.dat"), orte);
}

// Every caption is readable: its text fits its control, every label keeps clear of
// its neighbours, and every control lies inside its group or the window.
TEST_P(Hauptfenster, JedeBeschriftungPasstInIhrSteuerelement) {
    Objekte[3].Name = "C/2022 E3 (ZTF)";
    // A desktop theme that greys the texts of an inactive window (one behind a
    // message box) and of disabled controls.
    const QPalette vorher = QApplication::palette();
    QPalette thema = vorher;
    for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        for (const auto gruppe : {QPalette::Inactive, QPalette::Disabled})
            thema.setColor(gruppe, rolle, QColor(190, 190, 190));
    QApplication::setPalette(thema);
    Form();
    auto breite = [](const QWidget* w, const QString& text) {
        return QFontMetrics(w->font()).horizontalAdvance(text);
    };
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        const QWidget* eltern = w->parentWidget();
        if (w->isWindow() || !w->isVisibleTo(form.get()) ||
            (eltern != form.get() && !qobject_cast<const QGroupBox*>(eltern)))
            continue;
        EXPECT_TRUE(eltern->rect().contains(w->geometry()))
            << w->metaObject()->className() << " " << w->objectName().toStdString();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            EXPECT_LE(breite(label, label->text()), label->width()) << label->text().toStdString();
            // Clear space between the label and its neighbours: it covers none of
            // them, and its text keeps at least 4 pixels from each.
            const QRect text(label->x(), label->y(), breite(label, label->text()), label->height());
            for (const QWidget* nachbar :
                 eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (nachbar != label && nachbar->isVisibleTo(form.get())) {
                    EXPECT_FALSE(label->geometry().intersects(nachbar->geometry()) ||
                                 text.adjusted(-4, 0, 4, 0).intersects(nachbar->geometry()))
                        << label->text().toStdString() << " and "
                        << nachbar->metaObject()->className() << " "
                        << nachbar->objectName().toStdString();
                }
        }
        if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
        }
        if (const auto* knopf = qobject_cast<const QPushButton*>(w)) {
            EXPECT_LE(breite(knopf, knopf->text()) + 8, knopf->width())
                << knopf->text().toStdString();
        }
        if (const auto* gruppe = qobject_cast<const QGroupBox*>(w)) {
            EXPECT_LE(breite(gruppe, gruppe->title()) + 16, gruppe->width())
                << gruppe->title().toStdString();
        }
    }
    // Every caption, edit and button of the main window, the brightness editor
    // and the date picker is readable, disabled too, in an active and an inactive
    // window.
    Feld<QPushButton>("StartdatumChangeButton")->click();
    THellForm hell;
    for (const QWidget* fenster : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(&hell)})
        for (const QWidget* w : fenster->findChildren<QWidget*>()) LesbarAuchGesperrt(w);
    QApplication::setPalette(vorher);
}

INSTANTIATE_TEST_SUITE_P(Ausgaben, Hauptfenster, ::testing::Bool());

}  // namespace
}  // namespace zenaro
