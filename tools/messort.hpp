// Set-up shared by the measuring programs of tools/: the data directory of the
// checkout and the observing situation of their ephemerides.
#pragma once

#include <string>

#include "engine/Datendateien.hpp"
#include "engine/ZenaroDef.hpp"

namespace zenaro {

// The catalogues and the comets of the checkout's data/.
inline void MessdatenLesen() {
    DatenVerzeichnis = std::string(ZENARO_SOURCE_DIR) + "/data/";
    NGCLesen();
    ICLesen();
    SterneLesen();
    ObjekteLesen();
}

// 50 N, 10 E, zone +1, night at -18 degrees, passages within 2 degrees, one object.
inline void MessortSetzen() {
    Orte[1].Name = "50 N";
    Orte[1].Breite = 50.0L;
    Orte[1].Laenge = -10.0L;
    AnzahlOrte = 1;
    AktOrt = 1;
    ZonenOffset = 1.0L;
    DaemmerungsHoehe = -18;
    DeepSkyAnzeigen = true;
    DeepSkyRadius = 2.0L;
    HellParameterBenutzen = false;
    AnzahlHellParameter = 0;
    AlleObjekteModus = false;
    NachHelligkeitSortieren = false;
}

}  // namespace zenaro
