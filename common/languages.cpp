#include "languages.h"

#include <iterator>

// The main program's messages have no French wording yet: French screens
// show them in English.
const LanguageTexts kLanguages[] = {
    {"EN", "Water loss (g)", "Time (min)",
     "Globe: the diameter must be positive", "Globe: no mean radiant temperature for these readings",
     "Engine: {}", "Engine: ended with status {}", "Engine output: {}",
     "Grapher: {}", "Grapher: ended with status {}",
     "Negative duration in sequence {}: nothing was run", "Name refused (a name in this folder, no path): {}",
     "More than 20 sequences: {}", "Not a situation file: {}", "Save failed, the earlier file is kept: {}"},
    {"FR", "Perte hydrique (g)", "Temps (min)",
     "Globe: the diameter must be positive", "Globe: no mean radiant temperature for these readings",
     "Engine: {}", "Engine: ended with status {}", "Engine output: {}",
     "Grapher: {}", "Grapher: ended with status {}",
     "Negative duration in sequence {}: nothing was run", "Name refused (a name in this folder, no path): {}",
     "More than 20 sequences: {}", "Not a situation file: {}", "Save failed, the earlier file is kept: {}"},
};

const size_t kLanguageCount = std::size(kLanguages);

const LanguageTexts& languageTexts(const std::string& code) {
    std::string upper = code;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const LanguageTexts& language : kLanguages)
        if (upper == language.code) return language;
    return kLanguages[0];
}

std::string messageText(const LanguageTexts& language, Message message, const std::string& detail) {
    std::string text = language.*message;
    const size_t at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, detail);
    return text;
}

ProgramError::ProgramError(Message message, const std::string& detail)
    : std::runtime_error(messageText(kLanguages[0], message, detail)), message_(message), detail_(detail) {}
