#pragma once
// A main program on the scripted screen, in a fresh working folder that
// holds a small setup file, label file and help files of the language "XX"
// (no installed text has that suffix, so only these are found).
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>

#include "scriptedProgram.h"

namespace uirig {

using rig::readFile;
using rig::writeFile;

// Label n reads "Ln" except where a test needs a known text.
inline std::string labelText(int n) {
    switch (n) {
        case 7: return "Sequence";
        case 8: return "Time  (min)";
        case 9: return "ta  (C)";
        case 22: return "ta  (F)";
        case 33: return "seated";
        case 34: return "standing";
        case 35: return "THE BANNER";
        case 36: return "First title";
        case 37: return "File    :";
        case 38: return "F1 Help  F2 Compute  F3 Indices";
        case 39: return "F10 End";
        case 40: return "F1 PMV help";
        case 41: return "F2 WBGT help";
        case 44: return "Title: ";
        case 45: return "New title";
        case 89: return "WBGTref =";
        default: return "L" + std::to_string(n);
    }
}

inline std::string labelFile() {
    std::string text;
    for (int n = 1; n <= 108; ++n) text += std::to_string(n) + ",\"" + labelText(n) + "\"\r\n";
    return text;
}

// Field help: "Help n a" and "Help n b" for field n.
inline std::string fieldHelpFile() {
    std::string text;
    for (int n = 1; n <= 12; ++n)
        text += "\"Help " + std::to_string(n) + " a\",\"Help " + std::to_string(n) + " b\"\r\n";
    return text;
}

// A help file of two header lines and one page of body.
inline std::string onePageHelp(const std::string& title) {
    return title + " head 1\r\n" + title + " head 2\r\n" + title + " body\r\n\r\n";
}

// displayCode, colourOption and units of SETUP.DAT; language XX.
inline void writeTexts(int displayCode = 3, int colourOption = 1, int units = 0) {
    writeFile("SETUP.DAT", std::to_string(displayCode) + ",0," + std::to_string(colourOption) + ",177\r\n" +
                               std::to_string(units) + "\r\nXX\r\n");
    writeFile("nom.XX", labelFile());
    writeFile("AIDE.XX", fieldHelpFile());
    for (const char* base : {"AIDEINTR", "AIDE1", "AIDE2", "AIDE3", "AIDE4", "AIDEPMV", "AIDEWBGT"})
        writeFile(std::string(base) + ".XX", onePageHelp(base));
    writeFile("AIDE5.XX", "AIDE5 head 1\r\nAIDE5 head 2\r\nAIDE5 head 3\r\nAIDE5 body\r\n\r\n");
}

// The program with its scripted screen and keyboard in a scratch folder; the
// screen is kept as each key is read.
struct Rig : rig::ScriptedProgram {
    rig::ScratchFolder folder;

    Rig() { watchScreen(); }

    // Start-up with the texts written: one key leaves the introduction, one
    // the single page of AIDEINTR.
    void start(int displayCode = 3, int colourOption = 1, int units = 0) {
        writeTexts(displayCode, colourOption, units);
        startWithTextsAsTheyAre();
    }
    void startWithTextsAsTheyAre() { ScriptedProgram::start("  "); }

    void keys(std::initializer_list<Key> list) {
        for (const Key& k : list) backend.add(k);
        run();
    }
    // Queues typed characters for a line entry or a help viewer.
    void queue(const std::string& text) { backend.type(text); }

    std::string row(int r) const { return display.rowText(r); }
    // Row r as it stood when the k-th key (from 0) of the last run was read.
    std::string rowWhenKey(size_t k, int r) const { return backend.seen.at(k).at(static_cast<size_t>(r - 1)); }
    // The 8 columns of field i's value on the screen.
    std::string shownValue(int field) const {
        const FieldPlace& p = app.profile->fields.at(static_cast<size_t>(field));
        return row(p.valueRow).substr(static_cast<size_t>(p.valueColumn - 1), 8);
    }
    std::string status1() const { return row(app.profile->status1Row); }
    std::string status2() const { return row(app.profile->status2Row); }
    const std::string& text(int field) const { return app.screen.entry.texts.at(static_cast<size_t>(field)); }
};

using rig::ch;
using rig::F;

// The key, then the lines typed after it, on the data-entry screen.
inline void keyThenTyped(Rig& rig, const Key& key, const std::string& typed) {
    rig.backend.add(key);
    rig.queue(typed);
    rig.run();
}

// Whether a screen seen while the keys were read held the text.
inline bool seen(const Rig& rig, const std::string& text) {
    for (const auto& screen : rig.backend.seen)
        for (const std::string& row : screen)
            if (row.find(text) != std::string::npos) return true;
    return false;
}

// Text of a row without its trailing blanks.
inline std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace uirig
