/*
 * Turns runtime error numbers into texts and exceptions, and guards arithmetic against NaN
 * results. Every raised error goes through Laufzeitfehler, which builds the standard text (plus an
 * optional detail) and throws ELaufzeitfehler carrying the number. EAFehlerNummer maps
 * operating-system codes onto those numbers, and IstEAFehler sorts them into input/output and
 * computation errors.
 */
#include "astro/Laufzeit.hpp"

#include <cerrno>
#include <cmath>

namespace zenaro {

// The number is kept apart from the text, so a caller can branch on Nummer() while what() gives
// the full message.
ELaufzeitfehler::ELaufzeitfehler(std::int32_t nummer, const std::string& text)
    : std::runtime_error(text), nummer_(nummer) {}

std::string LaufzeitfehlerText(std::int32_t nummer) {
    switch (nummer) {
        case FehlerDateiNichtGefunden:
            return "File not found";
        case FehlerPfadNichtGefunden:
            return "Path not found";
        case FehlerZuVieleDateien:
            return "Too many open files";
        case FehlerZugriffVerweigert:
            return "File access denied";
        case FehlerLesen:
            return "Disk read error";
        case FehlerLesenUeberDateiende:
            return "Read beyond end of file";
        case FehlerSchreiben:
            return "Disk write error";
        case FehlerDatentraegerVoll:
            return "Disk full";
        case FehlerNameZuLang:
            return "File name too long";
        case FehlerVerknuepfungsschleife:
            return "Too many levels of symbolic links";
        case FehlerDivisionDurchNull:
            return "Division by zero";
        case FehlerBereichsueberschreitung:
            return "Range check error";
        case FehlerUngueltigeGleitkommaoperation:
            return "Invalid floating point operation";
        case FehlerArithmetischerUeberlauf:
            return "Arithmetic overflow";
        default:
            // Numbers without a text of their own still get one, e.g. 999 gives "Runtime error
            // 999".
            return "Runtime error " + std::to_string(nummer);
    }
}

bool IstEAFehler(std::int32_t nummer) {
    switch (nummer) {
        case FehlerDateiNichtGefunden:
        case FehlerPfadNichtGefunden:
        case FehlerZuVieleDateien:
        case FehlerZugriffVerweigert:
        case FehlerLesen:
        case FehlerDatentraegerVoll:
        case FehlerNameZuLang:
        case FehlerVerknuepfungsschleife:
            return true;
        default:
            // The range 100 to 106 covers the runtime's own input/output numbers, so 100 and 101
            // count here without a case of their own.
            return nummer >= 100 && nummer <= 106;
    }
}

std::int32_t EAFehlerNummer(int systemfehler, std::int32_t sonst) {
    switch (systemfehler) {
        // A missing file and a missing directory both give 3 (path not found).
        case ENOENT:
        case ENOTDIR:
            return FehlerPfadNichtGefunden;
        case EACCES:
        case EPERM:
        case EROFS:
            return FehlerZugriffVerweigert;
        case EMFILE:
        case ENFILE:
            return FehlerZuVieleDateien;
        case ENOSPC:
        case EDQUOT:
            return FehlerDatentraegerVoll;
        case ENAMETOOLONG:
            return FehlerNameZuLang;
        case ELOOP:
            return FehlerVerknuepfungsschleife;
        default:
            return sonst;
    }
}

void Laufzeitfehler(std::int32_t nummer, const std::string& detail) {
    std::string text = LaufzeitfehlerText(nummer);
    // A detail is appended in parentheses, e.g. 207 with "sqrt" gives "Invalid floating point
    // operation (sqrt)".
    if (!detail.empty()) text += " (" + detail + ")";
    throw ELaufzeitfehler(nummer, text);
}

void GanzzahlFehler(Extended ganz) {
    if (std::isnan(ganz)) Laufzeitfehler(FehlerUngueltigeGleitkommaoperation);
    // Reached only for a number, since Laufzeitfehler does not return.
    Laufzeitfehler(FehlerBereichsueberschreitung);
}

void EndlichPruefen(Extended x, const char* routine) {
    if (!std::isfinite(x)) Laufzeitfehler(FehlerUngueltigeGleitkommaoperation, routine);
}

Extended Sqrt(Extended x) {
    // NaN needs its own test because NaN < 0 is false; -0.0 passes and yields -0.
    if (std::isnan(x) || x < 0.0L) Laufzeitfehler(FehlerUngueltigeGleitkommaoperation, "sqrt");
    return std::sqrt(x);
}

Extended Ln(Extended x) {
    // Zero is refused as well, because log(0) would be -infinity.
    if (std::isnan(x) || x <= 0.0L) Laufzeitfehler(FehlerUngueltigeGleitkommaoperation, "ln");
    return std::log(x);
}

}  // namespace zenaro
