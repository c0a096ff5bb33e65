// The one window application of a ui test program, created on first use.
#pragma once

#include <QInputDevice>

#include "ui/Anwendung.hpp"

namespace zenaro::test {

inline TAnwendung& Anwendung() {
    // The application lives until the program ends and then deletes the input
    // devices it owns (the mouse Qt makes up when an event needs one), which
    // takes them out of Qt's list of devices: the list is made first, so that
    // it is still there then.
    static const bool geraeteliste = (QInputDevice::devices(), true);
    (void)geraeteliste;
    static int anzahl = 1;
    static char name[] = "zenaro_test";
    static char* argumente[] = {name, nullptr};
    static TAnwendung anwendung(anzahl, argumente);
    return anwendung;
}

}  // namespace zenaro::test
