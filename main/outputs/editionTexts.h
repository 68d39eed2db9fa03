#pragma once
// What the outputs say of the editions and of the worker when a situation
// does not follow ISO 7933:2004 and ISO 7243:1989 for the standard worker:
// the standards cited with their years, the worker, the water-loss limit of
// that edition and worker, and the WBGT of ISO 7243:2017 with its hour.
// A situation of the editions the suite has always computed, for the
// standard worker, is reported exactly as before, without any of these.
// The words are the language's named texts (the editions* group), as
// code-page-437 bytes like every text of a language.
#include <string>
#include <vector>

#include "indices/pmv.h"
#include "indices/wbgt2017.h"
#include "languages.h"
#include "model/situation.h"
#include "runs/engineRun.h"

// True when the outputs name the editions and the worker: the current
// editions, or a worker other than the standard one.
bool namesEditions(const Situation& s);

// The language of the words, how their numbers are written (the PDF writes
// the language's decimal separator, the text report and the screens a
// point) and the display unit system of their temperatures.
struct Wording {
    const LanguageTexts& language;
    char decimal;
    int16_t units;
};

struct EditionWords {
    std::string citations;  // "ISO 7933:2023, ISO 7243:2017, ISO 7730:2005, ISO 7726:1998"
    std::string standards;  // "PMV and PPD after ISO 7730:2005, WBGT after ISO 7243:2017, ..."
    std::string worker;     // "Worker: 60 kg, 165 cm, drinking not allowed, simulated minute by minute, ..."
    std::string limits;     // "Limits: rectal temperature 38 °C; water loss 3 % of body mass (1800 g)."
};
EditionWords editionWords(const Situation& s, const ResultValues& results, const Wording& w);

// The water-loss limits of the edition for the worker, as percentages of
// body mass: two (7.5 and 5) under ISO 7933:2004, one (5, or 3 without
// drinking) under ISO 7933:2023.
std::vector<float> lossLimitPercents(const Situation& s);

// The one limit of ISO 7933:2023 in a results block: "Water-loss limit (3 %
// of body mass):", the caption after its grams "g  (this worker)", and the
// rule of the allowable exposure "Shorter of Tre 38 °C and 3 % water loss".
std::string oneLossLimitHeading(const Situation& s, const Wording& w);
std::string oneLossLimitCaption(const Wording& w);
std::string allowableRuleText(const Situation& s, const Wording& w);

// The WBGT lines of a sequence under ISO 7243:2017:
//   "WBGT (ISO 7243:2017, solar load) = 29.8   CAV = 3   WBGTeff = 32.8"
//   "References at M 350 W: acclimatised 27.5, unacclimatised 24.1"
// temperatures to 0.1 degree in the display unit system.
std::vector<std::string> wbgt2017Lines(const HeatStress2017& h, float M, const Wording& w);

// The hour of clause 9 for each worker:
//   "Time-weighted hour of ISO 7243:2017, minutes 0 to 60: WBGTeff 28.3, M 238 W"
//   "  Acclimatised: reference 29.4, below" (the hour again before the second
//   worker when his differs).
std::vector<std::string> hourLines(const HourlyAssessment& a, const Wording& w);

// Captions of the PDF under the current editions: its heading's row of the
// editions, the columns of the indices table of ISO 7243:2017 and the
// chart's one water-loss limit "3 % of body mass (1800 g)".
struct EditionCaptions {
    std::string editions, wbgtEffective, acclimatised, unacclimatised, lossLimit;
};
EditionCaptions editionCaptions(const Situation& s, const ResultValues& results, const Wording& w);

// The editions and the worker in one line, for the CSV's first line:
// "ISO 7933:2023, ISO 7243:2017, ISO 7730:2005, ISO 7726:1998; worker 60 kg, 165 cm, drinking not allowed".
std::string editionsNote(const Situation& s, const Wording& w);
// The same for the heat-strain results alone: "ISO 7933:2023; worker 60 kg, 165 cm, drinking not allowed".
std::string heatStrainNote(const Situation& s, const Wording& w);

// A plan's answer (one paragraph an entry) with, when the situation names
// its editions and worker, a last paragraph of its heatStrainNote.
std::vector<std::string> withHeatStrainNote(std::vector<std::string> answer, const Situation& s, const Wording& w);

// F3's status line under ISO 7243:2017: "PMV = 1.76  PPD = 65 %  WBGTeff =
// 24.3  ref. accl. 30.3, unaccl. 27.7", PMV to 0.01, PPD in whole %, the
// temperatures to 0.1 degree in the display unit system.
std::string indexLine2017(const Comfort& c, const HeatStress2017& h, const Wording& w);

// Three short lines for the data-entry screen, at most 25 columns each:
// "ISO 7933:2023", "ISO 7243:2017", "60 kg 165 cm no drinking".
std::vector<std::string> entryScreenNote(const Situation& s, const Wording& w);
