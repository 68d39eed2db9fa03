/*
 * Assesses two cases one after the other and writes their comparison: two situation files, or one
 * file under two sets of editions. Each case works on its own copy of the caller's session and
 * runs in its own subfolder of the scratch folder, and the two assessments meet in one Compared.
 * The comparison is written only once both exist and the process is back in its starting folder.
 * Notes and errors go to standard error, the answer to standard output; the exit status is 0 or 1.
 */
#include "batch/comparisonRun.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "clock.h"
#include "fileerror.h"
#include "files.h"
#include "font.h"
#include "indices/checks.h"
#include "model/editions.h"
#include "model/fieldEntry.h"
#include "model/situationFiles.h"
#include "outputs/comparison.h"
#include "outputs/comparisonPdf.h"
#include "runs/engineRun.h"

namespace {

constexpr const char* kEditionsSuffix = "-EDITIONS";

// One line of text for the terminal (UTF-8).
void say(FILE* stream, const std::string& text) { std::fprintf(stream, "%s\n", text.c_str()); }

// The name F8 would list the file under: without its folder and ".SUR".
std::string situationNameOf(const std::string& file) {
    // Without a '/' rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept.
    std::string name = file.substr(file.rfind('/') + 1);
    const size_t extension = std::char_traits<char>::length(kSituationExtension);
    // Case is ignored, so "a/site.sur" gives "site"; the strict > keeps a file named just ".SUR"
    // from ending up with an empty name.
    if (name.size() > extension && ::strcasecmp(name.c_str() + name.size() - extension, kSituationExtension) == 0)
        name.resize(name.size() - extension);
    return name;
}

// The folder, made and entered, and left again however the block ends.
class InFolder {
public:
    // back_ is taken before the chdir, so it holds the folder to return to. If the constructor
    // throws, the destructor does not run, and the process has not moved.
    explicit InFolder(const std::string& folder) : back_(std::filesystem::current_path()) {
        std::filesystem::create_directories(folder);
        if (::chdir(folder.c_str()) != 0) throw FileError(std::strerror(errno), folder);
    }
    ~InFolder() { std::filesystem::current_path(back_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path back_;
};

// The assessment of one situation file, as F6 would make it after loading
// it with F8: the limit check (its notes said), both runs in `folder`.
Assessment assessed(const Session& base, const std::string& file, std::optional<Editions> editions,
                    const std::string& folder) {
    // A copy, so that nothing loaded or corrected for one case reaches the other.
    Session s = base;
    const std::string name = situationNameOf(file);
    const LoadedSituation loaded = situationOfFile(file, name, s.situation, s.labels);
    s.situation = loaded.situation;
    // Replaces the editions before the checks and the runs, so that both work under the same ones.
    if (editions) s.situation.editions = *editions;
    if (loaded.titleCleaned) say(stderr, file + ": " + terminalText(languageOf(s.setup), &LanguageTexts::titleCleaned));
    s.lastSituationName = name;
    FieldEntry entry = entryOfSequence(s.situation, 1);
    for (const Correction& c : prepareEverySequence(s.situation, entry))
        say(stderr, file + ": " + utf8OfCp437(correctionNote({c}, 0, s.situation.units, languageOf(s.setup), std::string::npos)));
    // Tested after the corrections and before the engine starts; the exception ends this case
    // without a run.
    if (exceedsMaxMinutes(s.situation))
        throw std::runtime_error(s.labels(lbl::kTooLongFirst) + " " + s.labels(lbl::kTooLongSecond));
    refuseNegativeDurations(s.situation);
    // Entered only now, because a relative file path must be loaded from the command's own folder.
    InFolder in(folder);
    s.results = runWorkers(s.situation, [](int, float) { return ChildWait{{}, kEngineTimeLimitSeconds}; });
    return assessmentOf(s.situation, s.results, name, languageOf(s.setup).code, today());
}

// The comparison's files written and its answer said; the exit status.
int writeComparison(const Session& session, Compared& c) {
    // The same answer goes into the files as it stands and to the terminal converted to UTF-8.
    const LanguageTexts& language = languageOf(session.setup);
    const std::string answer = comparisonAnswer(c, language, session.setup.units);
    const std::vector<std::string> written = writeComparisonFiles(c, session.labels, answer);
    say(stdout, utf8OfCp437(answer));
    say(stdout, terminalText(language, &LanguageTexts::compareWritten, written[0] + ", " + written[1]));
    return 0;
}

// The model's edition as the answer names it: "ISO 7933:2023".
std::string modelEdition(Editions e) { return "ISO 7933:" + std::to_string(editionSet(e).iso7933Year); }

}  // namespace

int runComparison(const Session& session, const std::string& before, const std::string& after,
                  std::optional<Editions> editions, const std::string& scratch) {
    const LanguageTexts& language = languageOf(session.setup);
    Compared c;
    // Follows the case in hand, so that the handlers name the right file; a failure while writing
    // the comparison is reported under the second one.
    const std::string* file = &before;
    try {
        // Separate subfolders keep the runs apart even when both files have the same name.
        c.before = assessed(session, before, editions, scratch + "/before");
        file = &after;
        c.after = assessed(session, after, editions, scratch + "/after");
        c.beforeName = situationNameOf(before);
        c.afterName = situationNameOf(after);
        return writeComparison(session, c);
    } catch (const ProgramError& e) {
        say(stderr, *file + ": " + e.terminalIn(language));
    } catch (const std::exception& e) {
        say(stderr, *file + ": " + e.what());
    }
    return 1;
}

int runEditionsComparison(const Session& session, const std::string& file, const std::string& scratch) {
    const LanguageTexts& language = languageOf(session.setup);
    Compared c;
    try {
        c.before = assessed(session, file, Editions::previous, scratch + "/before");
        c.after = assessed(session, file, Editions::current, scratch + "/after");
        c.beforeName = modelEdition(Editions::previous);
        c.afterName = modelEdition(Editions::current);
        // Names the output after the one file: "SITE.SUR" gives "SITE-EDITIONS".
        c.fileBase = situationNameOf(file) + kEditionsSuffix;
        return writeComparison(session, c);
    } catch (const ProgramError& e) {
        say(stderr, file + ": " + e.terminalIn(language));
    } catch (const std::exception& e) {
        say(stderr, file + ": " + e.what());
    }
    return 1;
}
