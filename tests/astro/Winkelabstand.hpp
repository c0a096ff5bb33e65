// The angle between two directions on the sphere, to compare a computed place with
// an independent one, and the place at a given angle and direction from another.
#pragma once

#include <cmath>

#include "astro/Laufzeit.hpp"

namespace zenaro::test {

// Angle in degrees between two directions given by longitude and latitude (or right
// ascension and declination) in degrees; the atan2 form keeps small angles exact.
inline Extended Winkelabstand(Extended lon1, Extended lat1, Extended lon2, Extended lat2) {
    const Extended g = 3.14159265358979323846264338327950288L / 180;
    const Extended c = std::sin(lat1 * g) * std::sin(lat2 * g) +
                       std::cos(lat1 * g) * std::cos(lat2 * g) * std::cos((lon1 - lon2) * g);
    const Extended s =
        std::hypot(std::cos(lat2 * g) * std::sin((lon1 - lon2) * g),
                   std::cos(lat1 * g) * std::sin(lat2 * g) -
                       std::sin(lat1 * g) * std::cos(lat2 * g) * std::cos((lon1 - lon2) * g));
    return std::atan2(s, c) / g;
}

// The place s degrees from (lon, lat) in the direction richtung (degrees from north
// through east), from the spherical triangle with the pole; the longitude may leave
// 0..360.
inline void OrtInRichtung(Extended lon, Extended lat, Extended s, Extended richtung, Extended& lon2,
                          Extended& lat2) {
    const Extended g = 3.14159265358979323846264338327950288L / 180;
    const Extended sinLat2 = std::sin(lat * g) * std::cos(s * g) +
                             std::cos(lat * g) * std::sin(s * g) * std::cos(richtung * g);
    lat2 = std::asin(sinLat2) / g;
    lon2 = lon + std::atan2(std::sin(richtung * g) * std::sin(s * g) * std::cos(lat * g),
                            std::cos(s * g) - std::sin(lat * g) * sinLat2) /
                     g;
}

}  // namespace zenaro::test
