// A recorder of the progress window and of the processing of window messages, for
// the computations that drive them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Fortschritt.hpp"

namespace zenaro::test {

// Records every call on the progress window and every processing of messages;
// BeiSchritt (when set) runs at each step of the bar, as a user's action would.
class Protokoll final : public IFortschrittsanzeige, public INachrichtenverarbeitung {
public:
    std::vector<std::string> Ereignisse;
    std::function<void()> BeiSchritt;

    void SetzeBereich(std::int32_t mi, std::int32_t ma, std::int32_t s) override {
        Ereignisse.push_back("Bereich " + std::to_string(mi) + " " + std::to_string(ma) + " " +
                             std::to_string(s));
    }
    void SetzePosition(std::int32_t p) override {
        Ereignisse.push_back("Position " + std::to_string(p));
    }
    void SetzeFarbe(std::uint32_t f) override {
        Ereignisse.push_back("Farbe " + std::to_string(f));
    }
    void Zeigen() override { Ereignisse.push_back("Zeigen"); }
    void Schritt() override {
        Ereignisse.push_back("Schritt");
        if (BeiSchritt) BeiSchritt();
    }
    void Verbergen() override { Ereignisse.push_back("Verbergen"); }
    void NachrichtenVerarbeiten() override { Ereignisse.push_back("Nachrichten"); }

    // The events without the processings of messages while a row was awaited (those
    // not directly after a step), whose number depends on the threads' speed.
    std::vector<std::string> Folge() const {
        std::vector<std::string> folge;
        for (const std::string& e : Ereignisse)
            if (e != "Nachrichten" || (!folge.empty() && folge.back() == "Schritt"))
                folge.push_back(e);
        return folge;
    }

    // The first and the last event ("" when there is none).
    std::string Erstes() const { return Ereignisse.empty() ? "" : Ereignisse.front(); }
    std::string Letztes() const { return Ereignisse.empty() ? "" : Ereignisse.back(); }

    // How often `ereignis` stands in Folge().
    std::int32_t Anzahl(const std::string& ereignis) const {
        std::int32_t n = 0;
        for (const std::string& e : Folge()) n += e == ereignis;
        return n;
    }
};

}  // namespace zenaro::test
