// The small platform layer between the program and the window system: message
// boxes, the hourglass cursor, the processing of pending messages, the input
// left waiting by a long operation and the placement of windows.
#pragma once

#include "ui/Plattform/Eingaben.hpp"
#include "ui/Plattform/Fenster.hpp"
#include "ui/Plattform/Meldungen.hpp"
#include "ui/Plattform/Sanduhr.hpp"
