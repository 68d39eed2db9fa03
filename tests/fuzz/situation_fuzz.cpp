// A damaged situation file loaded (F8) in either display unit system, then
// printed (F6): the report recomputes every sequence and takes its indices
// from the values as loaded. Loading gives a situation of 1 ... 20 sequences,
// or a named file error, or the refusal of a file that is no situation file.
// In SI, a situation that loads saves to a file that loads as the same
// situation: saving that one again writes the same bytes. (Imperial files
// hold the screen's rounded texts, whose conversion to SI rounds once more:
// 371 fpm loads as 1.89 m/s and shows as 372 fpm.)
#include <cstdint>
#include <string>

#include "fuzzfolder.h"
#include "model/situationFiles.h"
#include "outputs/report.h"
#include "screens/app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static const LabelTable labels;
    static const RunResults results;
    for (int16_t units : {kUnitsSI, kUnitsImperial}) {
        Situation current;
        current.units = units;
        try {
            Situation s = situationFromText(bytes, "FUZZ.SUR", current);
            fuzz::require(s.sequenceCount >= 1 && s.sequenceCount <= kMaxSequences, "sequence count outside 1 ... 20");
            fuzz::require(s.units == units, "loading changed the unit system");
            if (units == kUnitsSI) {
                const std::string saved = situationFileText(s, s.units);
                const Situation again = situationFromText(saved, "FUZZ.SUR", current);
                fuzz::require(again.sequenceCount == s.sequenceCount, "a saved situation loads another sequence count");
                fuzz::require(situationFileText(again, again.units) == saved, "a saved situation loads as another one");
            }
            reportText(s, labels, results, Date{6, 15, 2024});
        } catch (const FileError& e) {
            fuzz::expectNamed(e);
        } catch (const SituationFileError&) {
        }
    }
    return 0;
}
