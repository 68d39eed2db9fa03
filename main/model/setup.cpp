/*
 * Turns the settings file into a Setup and a Setup into the texts of its language; the order of
 * the reads is the file's format.
 */
#include "model/setup.h"

#include "fileerror.h"
#include "files.h"
#include "listinput.h"

const LanguageTexts& languageOf(const Setup& setup) {
    const std::string& suffix = setup.languageSuffix;
    // substr(1) takes off the dot, so ".FR" looks up "FR"; on an empty suffix it would throw.
    return languageTexts(suffix.empty() ? suffix : suffix.substr(1));
}

Setup readSetup() {
    const std::string name = "SETUP.DAT";
    ListReader in(readDataFile(name), name);
    Setup s;
    s.displayCode = in.readInteger();
    s.secondItem = in.readInteger();
    s.colourOption = in.readInteger();
    s.reportDestination = in.readInteger();
    s.units = in.readInteger();
    s.languageSuffix = "." + in.readText();
    if (!in.atEnd()) {
        const std::string word = in.readText();
        const std::optional<Editions> editions = editionsNamed(word);
        if (!editions) throw FileError("Editions \"" + word + "\" unknown (specified or current)", name);
        s.editions = *editions;
    }
    if (s.secondItem != 1) s.secondItem = 0;
    // Only 1 selects imperial display; any other value is SI.
    if (s.units != 1) s.units = 0;
    return s;
}

const LanguageTexts& setupLanguage() {
    try {
        return languageOf(readSetup());
    } catch (const FileError&) {
        // The try covers languageOf too, so a readable setup whose texts fail to load also ends
        // here.
        return firstLanguage();
    }
}
