/*
 * Holds the help texts of the three programs and answers the command lines that ask for help or
 * the version, or that are wrong. A usage function builds a Usage; answerArguments takes it with
 * the arguments and either returns nullopt, so that the program goes on with its work, or prints
 * and returns an exit status. The help goes through usageText, the version through versionText and
 * a refusal through refuseCommandLine. Nothing here ends the process: the caller has to act on the
 * returned status.
 */
#include "commandline.h"

#include <algorithm>
#include <cstdio>

#include "files.h"

#ifndef ZEL_VERSION
// A fallback that lets the file compile when the build does not define the version.
#define ZEL_VERSION ""
#endif
#ifndef ZEL_DATADIR
#define ZEL_DATADIR ""
#endif

namespace {

// usageText adds these after a program's own options. answerArguments compares with the two names
// literally, so a new entry here is listed in the help but not answered until it is handled there
// too.
const Option kStandardOptions[] = {
    {"--help", "print this help and exit"},
    {"--version", "print the version and exit"},
};

// The lines that name the read-only texts and end "... then from", followed
// by the folders searched after the current one.
std::vector<std::string> textFolderLines(std::vector<std::string> lines) {
    // Asked anew at each call, so the help shows the folders as they are when it is built.
    std::vector<std::string> folders = dataFolders();
    // With no folder to list, the paragraph would break off after "then from"; the built-in folder
    // is named instead, marked as missing.
    if (folders.empty()) lines.push_back(std::string("  ") + ZEL_DATADIR + " (missing)");
    for (const std::string& folder : folders) lines.push_back("  " + folder);
    return lines;
}

}  // namespace

Usage zelUsage() {
    // The members are filled by position, in the order of struct Usage. The single "" synopsis
    // stands for the form without arguments; an empty list would leave that form out. The empty
    // braces after the purpose mean no options beyond the standard ones.
    return Usage{
        "zel",
        {""},
        {"Evaluates hot and moderate working environments: PMV and PPD (ISO 7730),",
         "WBGT (ISO 7243), mean radiant temperature (ISO 7726) and the heat strain",
         "of a standard worker (ISO 7933), in a window on the situation's sequences."},
        {},
        {{"Works in the current folder. Reads and writes the situation files name.SUR",
          "(F8 load, F9 save). For a simulation (F4, F5, F6) writes ZEL.ASC, runs the",
          "zelcalc beside it twice and reads back ZEL-N.ASC, ZEL-Y.ASC and the minute",
          "series ZEL-N.G57, ZEL-Y.G57; for a chart (F5) writes QQ.TMP and runs",
          "grafzel. The report (F6) is appended to OUTPUT.PRN or sent to lp."},
         textFolderLines({"Reads SETUP.DAT, the language list LANGUAGE.DAT, the texts TEXTS.EN or",
                          "TEXTS.FR, the labels nom.EN or nom.FR and the help files AIDE*.EN or",
                          "AIDE*.FR from the current folder first, then from"}),
         {"Example situations: " + examplesFolder()},
         {"One zel works in a folder at a time. On SIGINT, SIGTERM or SIGHUP it writes",
          "a situation changed since it was loaded or saved to RECOVER.SUR and ends",
          "by that signal."},
         {"Exit status: 0 after F10 or closing the window; 1 when it cannot start",
          "(no display, another zel in the folder, a missing or damaged text), with",
          "the message on standard error; 2 for an argument it does not know."}},
    };
}

// These options are only described here. answerArguments does not know them and would refuse
// "--edition 2023" as an unknown argument, so they have to be taken before it is called. The
// ranges and defaults are plain text: a change to what the engine accepts has to be repeated here.
Usage zelcalcUsage() {
    return Usage{
        "zelcalc",
        {"", "[--edition 2004|2023] [--mass KG] [--height M] [--no-drinking] [--walking FILE]"},
        {"The heat-strain engine of ISO 7933, started by zel: simulates, minute by",
         "minute, a worker in the work sequence of the current folder. Without",
         "options: the model of ISO 7933:2004 and its standard worker (75 kg, 180 cm,",
         "drinking allowed)."},
        {{"--edition 2004|2023", "the edition of ISO 7933 whose model runs (2004)"},
         {"--mass KG", "the worker's body mass, 30 to 200 kg (75)"},
         {"--height M", "the worker's body height, 1.2 to 2.2 m (1.8)"},
         {"--no-drinking", "the worker cannot drink freely: lower water-loss limits"},
         {"--walking FILE", "walking speed and angle to the air, for the minutes in FILE"}},
        {{"Reads ZEL.ASC (line 1: minutes and acclimatisation flag N or Y; then one",
          "row of 11 values a minute) and, with --walking, FILE (a line a walking",
          "minute: minute, speed m/s, angle in degrees). Writes the results ZEL-N.ASC",
          "or ZEL-Y.ASC and the minute series ZEL-N.G57 or ZEL-Y.G57, after the flag.",
          "The results have 7 lines; when an option changes the edition or the worker,",
          "4 more lines name them. Under 2023 both water-loss lines carry its one",
          "limit (5 % of body mass, 3 % without drinking)."},
         {"Exit status: 0 when both files are written; 1 when ZEL.ASC or the walking",
          "file is missing or damaged, with the message on standard error (earlier",
          "output files stay as they were); 2 for an argument it does not know or a",
          "value it refuses."}},
    };
}

// File names and exit statuses are written out as text, not taken from constants such as
// kHandOffFile, so a renamed file has to be changed here as well.
Usage grafzelUsage() {
    return Usage{
        "grafzel",
        {""},
        {"The grapher of the suite, started by zel (F5): plots the rectal",
         "temperature, the sweat rate and the water loss of a simulation in a window."},
        {},
        {{"Works in the current folder. Reads SETUP.DAT (its language), the hand-off",
          "file QQ.TMP (the minute series to plot and its minutes) and that minute",
          "series, ZEL-N.G57 or ZEL-Y.G57. The print key F10 writes GRAF0001.PDF (the",
          "next free number) and sends it to lp when there is one."},
         textFolderLines({"Reads SETUP.DAT, LANGUAGE.DAT and the texts of the language (TEXTS.EN or",
                          "TEXTS.FR) from the current folder first, then from"}),
         {"Exit status: 0 after F12 or closing the window; 1 when it cannot start",
          "(no display, a missing or damaged file), with the message on standard",
          "error; 2 for an argument it does not know. SIGINT, SIGTERM and SIGHUP end",
          "it by that signal."}},
    };
}

std::string usageText(const Usage& usage) {
    std::string text;
    const std::string indent(usage.program.size() + 1, ' ');
    std::vector<std::string> synopses = usage.synopses;
    // Added last, so the form each program shares closes the usage lines: zel gives "Usage: zel",
    // then "zel --help | --version" beneath it.
    synopses.push_back("--help | --version");
    for (size_t i = 0; i < synopses.size(); ++i) {
        // Seven blanks, the width of "Usage: ", keep the program names in one column.
        text += i == 0 ? "Usage: " : "       ";
        text += usage.program;
        if (!synopses[i].empty()) text += " " + synopses[i];
        text += "\n";
    }
    text += "\n";
    for (const std::string& line : usage.purpose) text += line + "\n";
    std::vector<Option> options = usage.options;
    options.insert(options.end(), std::begin(kStandardOptions), std::end(kStandardOptions));
    // The longest option name sets where the descriptions start. For zelcalc that is "--edition
    // 2004|2023", 19 characters, so "--help" is followed by 19 - 6 + 2 = 15 blanks. The standard
    // options must be in the list before this is measured.
    size_t width = 0;
    for (const Option& o : options) width = std::max(width, o.name.size());
    text += "\nOptions:\n";
    for (const Option& o : options) text += "  " + o.name + std::string(width - o.name.size() + 2, ' ') + o.what + "\n";
    for (const std::vector<std::string>& paragraph : usage.paragraphs) {
        text += "\n";
        // Lines are printed as they stand, with no wrapping, so their length is settled where the
        // Usage is written.
        for (const std::string& line : paragraph) text += line + "\n";
    }
    return text;
}

std::string versionText(const std::string& program) { return program + " " + ZEL_VERSION + "\n"; }

// Ends without a line break; refuseCommandLine adds it.
std::string tryHelpLine(const std::string& program) {
    return "Try '" + program + " --help' for more information.";
}

int refuseCommandLine(const std::string& program, const std::string& reason) {
    // The reason may quote what the user typed, so it is passed as an operand and never as the
    // format: a "%" in it prints as itself.
    std::fprintf(stderr, "%s: %s\n%s\n", program.c_str(), reason.c_str(), tryHelpLine(program).c_str());
    return 2;
}

std::optional<int> answerArguments(int argc, char** argv, const Usage& usage) {
    // Needs argc of at least 1, since the range starts after the program's name.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // nullopt and status 0 mean different things: the caller must test whether there is a value,
    // not whether it is zero.
    if (arguments.empty() || arguments == std::vector<std::string>{"--"}) return std::nullopt;
    // Answered only when it stands alone; "--help x" falls through to the refusal below.
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::fputs(usageText(usage).c_str(), stdout);
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::fputs(versionText(usage.program).c_str(), stdout);
        return 0;
    }
    // The first argument that makes the line wrong: the one after a lone
    // --help, --version or "--", else the first.
    const bool firstIsFine = arguments[0] == "--help" || arguments[0] == "--version" || arguments[0] == "--";
    // Index 1 exists here: a lone "--help", "--version" or "--" has already returned, so a fine
    // first argument has another after it. Both "--help x" and "x --help" name x.
    const std::string& refused = firstIsFine ? arguments[1] : arguments[0];
    return refuseCommandLine(usage.program, "unknown argument: " + refused);
}
