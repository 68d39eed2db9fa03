/*
 * Gives a fixed set of messages in English or French, with one optional argument put in place of
 * "%1". The table is indexed directly by the enumeration value, and a check at compile time holds
 * its rows to that order. A language that isFrench does not recognise gets the English text.
 */
#include "messages.h"

#include <array>
#include <cstddef>

namespace {

struct Texts {
    Message message;
    const char* english;
    const char* french;  // code page 437
};

// One row per message, in the order of the enumeration.
constexpr std::array<Texts, 11> kTexts = {{
    {Message::NoDisplay, "No display: %1 needs a graphical session (DISPLAY is not set)",
     "Pas d'\x82""cran : %1 demande une session graphique (DISPLAY n'est pas d\x82""fini)"},
    {Message::FolderBusy, "Another ZEL is working in this folder", "Un autre ZEL travaille dans ce dossier"},
    {Message::PressKeyToEnd, "Press a key to end.", "Appuyer sur une touche pour terminer."},
    {Message::Simulating, "Simulating %1 minutes ...", "Simulation de %1 minutes ..."},
    {Message::EscCancels, "Esc cancels the run", "\x90""chap annule la simulation"},
    {Message::RunCancelled, "Run cancelled", "Simulation annul\x82""e"},
    {Message::EngineTimedOut, "Engine did not finish within 60 s", "Le moteur n'a pas termin\x82 en 60 s"},
    {Message::PrintingCancelled, "Printing cancelled", "Impression annul\x82""e"},
    {Message::PrinterTimedOut, "Printer did not finish within 60 s", "L'imprimante n'a pas termin\x82 en 60 s"},
    {Message::RecoveryWritten, "Unsaved changes written to RECOVER.SUR",
     "Modifications non enregistr\x82""es \x82""crites dans RECOVER.SUR"},
    {Message::RecoveryFailed, "Unsaved changes lost, RECOVER.SUR not written: %1",
     "Modifications non enregistr\x82""es perdues, RECOVER.SUR non \x82""crit : %1"},
}};

// A row in the wrong place stops the build instead of showing the wrong message. A row left out at
// the end is filled with zeros and fails as well.
constexpr bool inOrder() {
    for (size_t i = 0; i < kTexts.size(); ++i)
        if (static_cast<size_t>(kTexts[i].message) != i) return false;
    return true;
}
static_assert(inOrder(), "one row per message, in the order of the enumeration");

// Accepts the code with or without a leading point and in either case: "FR", "fr" and ".Fr" pass,
// "FRA" does not. The length is tested before the letters are indexed.
bool isFrench(const std::string& language) {
    size_t start = !language.empty() && language[0] == '.' ? 1 : 0;
    if (language.size() != start + 2) return false;
    return (language[start] | 0x20) == 'f' && (language[start + 1] | 0x20) == 'r';
}

}  // namespace

std::string messageText(Message message, const std::string& language, const std::string& argument) {
    // at() throws std::out_of_range for a value that has no row.
    const Texts& t = kTexts.at(static_cast<size_t>(message));
    std::string text = isFrench(language) ? t.french : t.english;
    size_t at = text.find("%1");
    // Replaces the first "%1" only; a text without one ignores the argument.
    if (at != std::string::npos) text.replace(at, 2, argument);
    return text;
}
