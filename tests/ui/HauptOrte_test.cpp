// The observing locations editor: showing with the hemisphere lists, the checks
// of every field before anything is stored, new, delete and the list choice.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <filesystem>

#include "HauptUmgebung.hpp"
#include "engine/Datendateien.hpp"

namespace zenaro {
namespace {

// Fixture over the main window environment. Ost gives the text the east/west list shows for east.
// OrteDatei tells whether Orte.dat exists in the test directory, and the tests check it after new,
// after a refused save and after deletes.
class HauptOrte : public test::THauptfensterTest {
protected:
    QString Ost() const { return T("O", "E"); }
    bool OrteDatei() const { return std::filesystem::exists(verzeichnis.Pfad() + "/Orte.dat"); }
};

// The environment starts with two locations. New appends a third, makes it current and fills it
// with default values. Its stored longitude of -10 shows as 10.00 with east, so east longitudes
// are kept below zero.
TEST_P(HauptOrte, NeuerOrtUndVolleTabelle) {
    Form();
    form->OrtNeuButtonClick();
    EXPECT_EQ(AnzahlOrte, 3);
    EXPECT_EQ(AktOrt, 3);
    EXPECT_EQ(Orte[3].Name.Text(), T("Neuer Ort", "new location").toStdString());
    EXPECT_EQ(Orte[3].Laenge, -10.0L);
    EXPECT_EQ(Feld<QGroupBox>("OrtBox")->title(),
              T(" Beobachtungsort (3 von 3) ", " Observing location (3 out of 3) "));
    EXPECT_EQ(Feld<QComboBox>("OrtComboBox")->currentText(), T("Neuer Ort", "new location"));
    EXPECT_EQ(Feld("LambdaEdit")->text(), "10.00");
    EXPECT_EQ(Feld<QComboBox>("OWComboBox")->currentText(), Ost());
    EXPECT_EQ(Feld("PhiEdit")->text(), "53.60");
    EXPECT_EQ(Feld<QComboBox>("NSComboBox")->currentText(), "N");
    // New changes only the table in memory, and no file is written.
    EXPECT_FALSE(OrteDatei());

    // With the table forced full, new is refused. The count and the current location stay, and
    // exactly one error is recorded.
    AnzahlOrte = MaxOrte;
    form->OrtNeuButtonClick();
    EXPECT_EQ(AnzahlOrte, MaxOrte);
    EXPECT_EQ(AktOrt, 3);
    ASSERT_EQ(meldungen.Eintraege().size(), 1u);
    EXPECT_EQ(meldungen.Eintraege()[0].art, TMeldungsart::Fehler);
    EXPECT_TRUE(meldungen.Eintraege()[0].text.contains("2000"));
}

TEST_P(HauptOrte, SpeichernMitHalbkugelnUndZahlen) {
    Form();
    Feld<QComboBox>("OrtComboBox")->setEditText("Kapstadt");
    Feld("PhiEdit")->setText("48,5");
    Feld<QComboBox>("NSComboBox")->setEditText("S");
    Feld("LambdaEdit")->setText("-7");
    Feld<QComboBox>("OWComboBox")->setEditText(Ost());
    // The comma in "48,5" is read as a decimal point, and S makes the stored latitude -48.5. A
    // typed "-7" with east has its sign moved into the hemisphere, so the store holds +7 and the
    // fields show " 7.00" with W.
    form->OrtSpeicherButtonClick();
    EXPECT_TRUE(meldungen.Eintraege().empty());
    EXPECT_EQ(Orte[1].Name.Text(), "Kapstadt");
    EXPECT_EQ(Orte[1].Breite, -48.5L);
    EXPECT_EQ(Orte[1].Laenge, 7.0L);
    EXPECT_EQ(Feld("PhiEdit")->text(), "48.50");
    EXPECT_EQ(Feld<QComboBox>("NSComboBox")->currentText(), "S");
    EXPECT_EQ(Feld("LambdaEdit")->text(), " 7.00");
    EXPECT_EQ(Feld<QComboBox>("OWComboBox")->currentText(), "W");
    EXPECT_EQ(Feld<QComboBox>("OrtComboBox")->itemText(0), "Kapstadt");
    // The file holds one record per location, two here, written by the save.
    EXPECT_EQ(std::filesystem::file_size(verzeichnis.Pfad() + "/Orte.dat"), 2 * SatzgroesseOrt);

    // A typed hemisphere letter is read whatever its case, "E" is east in either
    // edition, and any other text refuses the save with the field's message.
    const QString breiteFalsch = T("Geogr. Breite fehlerhaft", "Invalid latitude");
    const QString laengeFalsch = T("Geogr. Länge fehlerhaft", "Invalid longitude");
    const struct {
        const char* ns;
        const char* ow;
        Extended breite, laenge;  // stored; 0 when refused
        QString meldung;
    } faelle[] = {
        {"s", "E", -0.1f, -7.0L, ""},
        {"n", "e", 0.1f, -7.0L, ""},
        {"N", "w", 0.1f, 7.0L, ""},
        // "O" is east in the German edition only.
        {"S", "o", GetParam() ? 0.0L : -0.1f, GetParam() ? 0.0L : -7.0L,
         GetParam() ? laengeFalsch : QString()},
        {"x", "W", 0.0L, 0.0L, breiteFalsch},
        {"", "W", 0.0L, 0.0L, breiteFalsch},
        {"N", "x", 0.0L, 0.0L, laengeFalsch},
        {"N", "EW", 0.0L, 0.0L, laengeFalsch},
    };
    // The latitude 0.1 passes through a 32-bit float, hence the expected 0.1f and -0.1f.
    Feld("PhiEdit")->setText("0.1");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.ns) + " " + fall.ow);
        meldungen.Leeren();
        // Each case starts from a location at 1 and 1, so a refusal shows by those values
        // surviving. The longitude 7 becomes -7 with east and 7 with west.
        Orte[1] = test::Ort("Kapstadt", 1.0L, 1.0L);
        Feld("LambdaEdit")->setText("7");
        Feld<QComboBox>("NSComboBox")->setEditText(fall.ns);
        Feld<QComboBox>("OWComboBox")->setEditText(fall.ow);
        bool fehler = false;
        // OrtUebernehmen checks the fields and takes them into the location it is given, here
        // location 1.
        form->OrtUebernehmen(fehler, 1);
        if (fall.meldung.isEmpty()) {
            EXPECT_TRUE(meldungen.Eintraege().empty());
            EXPECT_EQ(Orte[1].Breite, fall.breite);
            EXPECT_EQ(Orte[1].Laenge, fall.laenge);
        } else {
            EXPECT_EQ(meldungen.Texte(), std::vector<QString>{fall.meldung});
            EXPECT_EQ(Orte[1].Breite, 1.0L);
            EXPECT_EQ(Orte[1].Laenge, 1.0L);
        }
    }
}

TEST_P(HauptOrte, AbgelehntesSpeichernLaesstTabelleUndFelder) {
    // test::Ort takes the longitude before the latitude, as the assertions below show.
    Orte[1] = test::Ort("Berlin", -13.4L, 52.5L);
    Form();
    // Over Berlin: a new name and a southern latitude, the longitude left empty.
    Feld<QComboBox>("OrtComboBox")->setEditText("Sydney");
    Feld("PhiEdit")->setText("33.87");
    Feld<QComboBox>("NSComboBox")->setEditText("S");
    Feld("LambdaEdit")->clear();
    // The empty longitude is refused with its own message before anything reaches the table or the
    // file.
    form->OrtSpeicherButtonClick();
    EXPECT_EQ(meldungen.Texte(),
              std::vector<QString>{T("Geogr. Länge eingeben", "Enter longitude")});
    EXPECT_EQ(Orte[1].Name.Text(), "Berlin");
    EXPECT_EQ(Orte[1].Breite, 52.5L);
    EXPECT_EQ(Orte[1].Laenge, -13.4L);
    EXPECT_FALSE(OrteDatei());
    // Every typed text stays in its field, to be mended there.
    EXPECT_EQ(Feld<QComboBox>("OrtComboBox")->currentText(), "Sydney");
    // The list still carries the stored name, and only its edit text shows the typed one.
    EXPECT_EQ(Feld<QComboBox>("OrtComboBox")->itemText(0), "Berlin");
    EXPECT_EQ(Feld("PhiEdit")->text(), "33.87");
    EXPECT_EQ(Feld<QComboBox>("NSComboBox")->currentText(), "S");
    EXPECT_EQ(Feld("LambdaEdit")->text(), "");
    EXPECT_EQ(Feld<QComboBox>("OWComboBox")->currentText(), Ost());

    const struct {
        const char* phi;
        const char* lambda;
        QString meldung;
    } faelle[] = {
        {"", "1", T("Geogr. Breite eingeben", "Enter latitude")},
        {"5x", "1", T("Geogr. Breite fehlerhaft", "Invalid latitude")},
        {"5", "1..", T("Geogr. Länge fehlerhaft", "Invalid longitude")},
    };
    // Each case sets both fields afresh, so only its one fault is reported. A refusal keeps the
    // typed text and the stored name.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.phi);
        meldungen.Leeren();
        Feld("PhiEdit")->setText(fall.phi);
        Feld("LambdaEdit")->setText(fall.lambda);
        form->OrtSpeicherButtonClick();
        EXPECT_EQ(meldungen.Texte(), std::vector<QString>{fall.meldung});
        EXPECT_EQ(Feld("PhiEdit")->text(), fall.phi);
        EXPECT_EQ(Feld("LambdaEdit")->text(), fall.lambda);
        EXPECT_EQ(Orte[1].Name.Text(), "Berlin");
    }
    meldungen.Leeren();
    // The longitude is still "1.." from the last case, yet only the name message appears, so the
    // name is checked before the longitude.
    Feld<QComboBox>("OrtComboBox")->setEditText("");
    form->OrtSpeicherButtonClick();
    EXPECT_EQ(meldungen.Texte(),
              std::vector<QString>{T("Bezeichnung des Beobachtungsortes eingeben",
                                     "Enter name of observing location")});
    EXPECT_EQ(Orte[1].Name.Text(), "Berlin");
    EXPECT_FALSE(OrteDatei());
}

TEST_P(HauptOrte, LoeschenUndListenwahl) {
    Form();
    auto* liste = Feld<QComboBox>("OrtComboBox");
    // The list closed: no switch; opened: the chosen location.
    liste->setCurrentIndex(1);
    form->OrtComboBoxChange();
    EXPECT_EQ(AktOrt, 1);
    liste->showPopup();
    liste->hidePopup();
    // The list counts from 0 and the locations from 1, so index 1 opens location 2.
    liste->setCurrentIndex(1);
    form->OrtComboBoxChange();
    EXPECT_EQ(AktOrt, 2);
    // A switch uses up the opened flag, so the next change needs the list opened again.
    EXPECT_FALSE(OrtListeGeoeffnet);

    // The recorder answers the confirmation question. With no, nothing is deleted and the question
    // is the only message.
    meldungen.SetzeAntwort(false);
    form->OrtLoeschButtonClick();
    EXPECT_EQ(AnzahlOrte, 2);
    EXPECT_EQ(meldungen.Texte(),
              std::vector<QString>{T("Soll dieser Beobachtungsort wirklich gelöscht werden?",
                                     "Do you really want to delete this observing location?")});
    meldungen.SetzeAntwort(true);
    // The last by position: the new last one is current.
    form->OrtLoeschButtonClick();
    EXPECT_EQ(AnzahlOrte, 1);
    EXPECT_EQ(AktOrt, 1);
    EXPECT_EQ(liste->currentText(), "Hamburg");
    EXPECT_EQ(liste->count(), 1);
    // The only one: none is current, the fields are empty.
    form->OrtLoeschButtonClick();
    EXPECT_EQ(AnzahlOrte, 0);
    EXPECT_EQ(AktOrt, 0);
    EXPECT_TRUE(Feld("PhiEdit")->text().isEmpty());
    // With no location left, the save button is off.
    EXPECT_FALSE(Feld<QPushButton>("OrtSpeicherButton")->isEnabled());
    EXPECT_FALSE(OrteDatei());
}

// A name longer than the field stands there from its beginning, as chosen from
// the list and after a save.
TEST_P(HauptOrte, LangerNameZeigtSeinenAnfang) {
    // This name is longer than the field, so a cursor left at its end would hide the name's start.
    Orte[2] = test::Ort("South African Astronomical Observatory, Sutherland", -20.81L, -32.38L);
    Form();
    auto* liste = Feld<QComboBox>("OrtComboBox");
    liste->showPopup();
    liste->hidePopup();
    liste->setCurrentIndex(1);
    form->OrtComboBoxChange();
    ASSERT_EQ(AktOrt, 2);
    EXPECT_EQ(liste->lineEdit()->cursorPosition(), 0);
    form->OrtSpeicherButtonClick();
    EXPECT_EQ(liste->lineEdit()->cursorPosition(), 0);
}

// Each test runs once per edition. GetParam() true is the English one, as the "o" case shows.
INSTANTIATE_TEST_SUITE_P(Ausgaben, HauptOrte, ::testing::Bool());

}  // namespace
}  // namespace zenaro
