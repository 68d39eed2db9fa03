#pragma once
#include <cstdint>
#include <string>

#include "languages.h"
#include "model/editions.h"

// Installation choices from "SETUP.DAT": display adapter, colours, report
// destination, unit system and language; after them, on a line of its own
// when there is one, the editions of a new situation ("specified" or
// "current"), which the grapher does not read.
struct Setup {
    int16_t displayCode = 3;         // 0 Hercules, 3 VGA, anything else CGA
    int16_t secondItem = 0;          // kept as 1, any other value becomes 0
    int16_t colourOption = 0;        // 1: draw in palette attribute 3 (VGA) and let +/- cycle it
    int16_t reportDestination = 0;   // 177: append to "OUTPUT.PRN"; otherwise the printer
    int16_t units = 0;               // 0 SI, 1 imperial (any other value: SI)
    std::string languageSuffix;      // with its dot: ".FR", ".EN"
    Editions editions = Editions::previous;
};

inline constexpr int16_t kReportToFile = 177;

// The texts of the setup's language (its suffix without the dot); FileError
// when they cannot be read.
const LanguageTexts& languageOf(const Setup& setup);

// Reads "SETUP.DAT" (current folder first, then the installed one).
// FileError when it is missing or ends before its six items, or when a
// seventh names no editions.
Setup readSetup();

// The texts of the language of "SETUP.DAT", for a message said before the
// program has read its setup; the first language when the setup cannot be
// read. FileError when the texts cannot be read.
const LanguageTexts& setupLanguage();
