/*
 * Shows the program's modal boxes through one replaceable implementation: each helper picks a kind
 * and a title and calls Zeigen on whatever Meldungen() returns. By default that is the
 * QMessageBox-based object held in this file. SetzeMeldungen swaps it, and the test recorder
 * installs itself for its lifetime, records each box and answers questions from a queue or a
 * preset.
 */
#include "ui/Plattform/Meldungen.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "ui/Texte.hpp"

namespace zenaro {

namespace {

class TQtMeldungen final : public IMeldungen {
public:
    bool Zeigen(TMeldungsart art, const QString& titel, const QString& text) override {
        // Parented to the active window, the box sits over it; with no active window it has no
        // parent.
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(titel);
        // Shown exactly as written: a file or object name holding "<" must not
        // be taken for markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        switch (art) {
            case TMeldungsart::Fehler:
                box.setIcon(QMessageBox::Critical);
                break;
            case TMeldungsart::Information:
                box.setIcon(QMessageBox::Information);
                break;
            case TMeldungsart::Schlicht:
                box.setIcon(QMessageBox::NoIcon);
                break;
            case TMeldungsart::Frage:
                box.setIcon(QMessageBox::Question);
                break;
        }
        // Questions get Yes and No buttons worded by the current edition's texts, with Yes as the
        // default; any result of exec other than Yes counts as No.
        if (art == TMeldungsart::Frage) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.button(QMessageBox::Yes)->setText(Text(TextNr::Ja));
            box.button(QMessageBox::No)->setText(Text(TextNr::Nein));
            return box.exec() == QMessageBox::Yes;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return true;
    }
};

TQtMeldungen qtMeldungen;
IMeldungen* installiert = &qtMeldungen;

}  // namespace

IMeldungen& Meldungen() { return *installiert; }

void SetzeMeldungen(IMeldungen* meldungen) {
    // A null pointer falls back to the built-in implementation, so installiert is never null and
    // Meldungen() always has an object to return.
    installiert = meldungen != nullptr ? meldungen : &qtMeldungen;
}

QString Meldungstitel(TMeldungsart art) {
    switch (art) {
        case TMeldungsart::Fehler:
            return Text(TextNr::TitelFehler);
        case TMeldungsart::Information:
            return Text(TextNr::TitelInformation);
        case TMeldungsart::Frage:
            return Text(TextNr::TitelFrage);
        case TMeldungsart::Schlicht:
            break;
    }
    // Plain boxes, and any value outside the four kinds, get the program's name as their title.
    return Text(TextNr::TitelProgramm);
}

void FehlerMeldung(const QString& text) {
    Meldungen().Zeigen(TMeldungsart::Fehler, Meldungstitel(TMeldungsart::Fehler), text);
}

void FehlerMeldung(const QString& titel, const QString& text) {
    Meldungen().Zeigen(TMeldungsart::Fehler, titel, text);
}

void InfoMeldung(const QString& text) {
    Meldungen().Zeigen(TMeldungsart::Information, Meldungstitel(TMeldungsart::Information), text);
}

void SchlichteMeldung(const QString& text) {
    Meldungen().Zeigen(TMeldungsart::Schlicht, Meldungstitel(TMeldungsart::Schlicht), text);
}

bool JaNeinFrage(const QString& text) {
    return Meldungen().Zeigen(TMeldungsart::Frage, Meldungstitel(TMeldungsart::Frage), text);
}

// The implementation installed at construction is kept and put back by the destructor, so
// recorders nested in scopes restore in turn.
TMeldungsRekorder::TMeldungsRekorder(bool antwort) : antwort_(antwort), vorher_(&Meldungen()) {
    SetzeMeldungen(this);
}

TMeldungsRekorder::~TMeldungsRekorder() { SetzeMeldungen(vorher_); }

bool TMeldungsRekorder::Zeigen(TMeldungsart art, const QString& titel, const QString& text) {
    eintraege_.push_back({art, titel, text});
    if (art != TMeldungsart::Frage) return true;
    // Queued answers are used up first. For example, SetzeAntworten({false}) with a preset of true
    // answers the first question No and every later one Yes.
    if (antworten_.empty()) return antwort_;
    const bool antwort = antworten_.front();
    antworten_.pop_front();
    return antwort;
}

std::vector<QString> TMeldungsRekorder::Texte() const {
    std::vector<QString> texte;
    texte.reserve(eintraege_.size());
    for (const auto& e : eintraege_) texte.push_back(e.text);
    return texte;
}

}  // namespace zenaro
