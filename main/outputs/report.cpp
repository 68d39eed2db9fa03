/*
 * Turns a simulated situation and its run results into the bytes of a paginated column-printer
 * report, and delivers such bytes to a file or the printer. The report text is built in one pass:
 * the heading, then a block for each sequence, then the hourly assessment under the current
 * editions. The helpers write to one shared Paper, whose cursor decides where the next text lands,
 * so they must run in print order and each must leave its last line ended. Values pass through the
 * unit conversion before they are laid out. Delivery is a separate step that knows nothing of the
 * content and turns file and printer failures into program errors in the user's language.
 */
#include "outputs/report.h"

#include <cstdio>

#include "fileerror.h"
#include "files.h"
#include "indices/pmv.h"
#include "indices/recompute.h"
#include "indices/wbgt.h"
#include "languages.h"
#include "model/situationFiles.h"
#include "console.h"
#include "model/units.h"
#include "outputs/editionTexts.h"
#include "outputs/resultsBlock.h"
#include "physics.h"
#include "printer.h"
#include "printform.h"
#include "runs/engineRun.h"
#include "single.h"

namespace {

constexpr int kLineWidth = 140;
// Ten zones fill a line, starting at columns 1, 15, 29 and so on up to 127.
constexpr int kZoneWidth = 14;
// A spooler takes a job in a moment; one still busy after this long hangs.
constexpr int kPrinterTimeLimitSeconds = 60;

// Text laid out in columns as on a line printer of 140 columns: a line
// that would pass the last column goes on at the start of the next one.
class Paper {
public:
    // Each byte counts as one column, so the text must be in a single-byte code page; multi-byte
    // characters would shift every later column. The break comes before the byte that doesn't fit,
    // not after the last one that does: a text ending exactly in column 140 followed by newLine()
    // leaves no blank line.
    void text(const std::string& bytes) {
        for (char c : bytes) {
            if (column_ > kLineWidth) newLine();
            out_ += c;
            ++column_;
        }
    }
    void newLine() {
        out_ += "\r\n";
        column_ = 1;
    }
    void line(const std::string& bytes) {
        text(bytes);
        newLine();
    }
    // To column n; a new line first when the line is already past it.
    void column(int n) {
        // The new line keeps the count of spaces below from going negative, which the cast would
        // turn into a huge size. At column n already, nothing is added.
        if (column_ > n) newLine();
        out_.append(static_cast<size_t>(n - column_), ' ');
        column_ = n;
    }
    // To the next column 14k + 1.
    void zone() {
        // Moves on even from the start of a zone: column 1 goes to 15, 14 to 15, and 15 to 29.
        // From 127 or later the next zone would be 141, so the cursor goes to column 1 of a new
        // line instead.
        int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
        if (next > kLineWidth)
            newLine();
        else
            column(next);
    }
    // Leaves the column count alone, so it belongs after a finished line, when the cursor is at
    // column 1.
    void formFeed() { out_ += '\f'; }
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
    // The column the next byte will take, counted from 1; it reaches 141 when a line is full.
    int column_ = 1;
};

std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Month first: month 7 and day 3 give "07-03-" and then the four-digit year.
std::string dateText(const Date& date) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", date.year);
    return twoDigits(date.month) + "-" + twoDigits(date.day) + "-" + year;
}

// The labels' own lines of the heading on the worker and the two limits
// (65 … 68), replaced when the situation names its editions and worker.
constexpr int kIntroWorkerLast = lbl::kIntroBodyFirst + 3;
// Starting at column 15, 76 characters end at column 90.
constexpr size_t kHeadingWidth = 76;

// Lines of text from column 15, wrapped within the heading's width.
void wrappedLines(Paper& p, const std::string& text) {
    for (const std::string& l : linesOfWidth(text, kHeadingWidth)) {
        p.zone();
        p.line(l);
    }
}

void heading(Paper& p, const Situation& s, const LabelTable& label, const Date& date, const RunResults& r,
             const std::string& language) {
    const bool named = namesEditions(s);
    // The separator is fixed as a point whatever the language, here and in the other wordings of
    // this report.
    const EditionWords words = editionWords(s, r.runResults[0], {languageTexts(language), '.', s.units});
    p.zone();
    p.line(label(lbl::kIntroTitle));
    p.newLine();
    p.zone();
    p.line(label(lbl::kIntroSubtitle));
    p.newLine();
    if (named) {
        wrappedLines(p, words.standards);
    } else {
        p.zone();
        p.line(label(lbl::kIntroStandards1));
        p.zone();
        p.line(label(lbl::kIntroStandards2));
    }
    p.newLine();
    if (named) {
        wrappedLines(p, words.worker);
        wrappedLines(p, words.limits);
    }
    // Label 71 speaks of the standard worker.
    const bool standardWorker = s.worker == Worker{};
    // With named editions the loop skips the first four labels, which the wrapped worker and
    // limits texts above have replaced. The swap of the last label depends on the worker alone, so
    // it also applies when no editions are named.
    for (int n = named ? kIntroWorkerLast + 1 : lbl::kIntroBodyFirst; n <= lbl::kIntroBodyLast; ++n) {
        p.zone();
        p.line(n == lbl::kIntroBodyLast && !standardWorker ? languageTexts(language).editionsPrediction : label(n));
    }
    p.newLine();
    p.text(label(lbl::kReportDate));
    p.zone();
    p.line(dateText(date));
    p.text(label(lbl::kReportTitle) + s.situationTitle);
    // Two zones keep at least 15 spaces between title and file label when both fit on the line; a
    // longer title sends the label to a later line.
    p.zone();
    p.zone();
    p.line(s.fileLabel);
    p.newLine();
}

// One value line of a block: caption, value at column 52, unit at column 60.
void valueLine(Paper& p, const std::string& caption, float value, const std::string& unit) {
    // The caption starts at column 15, so up to 37 characters fit before column 52. A longer one
    // pushes the value to column 52 of the next line, and a value of more than 8 characters does
    // the same to the unit.
    p.zone();
    p.text(caption);
    p.column(52);
    p.text(printForm(value));
    p.column(60);
    p.line(unit);
}

// A line of the results block from the first zone: the workers' columns at
// 64 and 72, one worker's text at 49.
void resultsLine(Paper& p, const ResultsLine& line) {
    p.zone();
    // Each case must end its line. A new kind without a case would leave the cursor at column 15
    // and the next block would continue there.
    switch (line.kind) {
        case ResultsLine::Kind::kColumns:
            p.text(line.caption);
            p.column(64);
            p.text(line.first);
            p.column(72);
            p.line(line.second);
            break;
        case ResultsLine::Kind::kHeading: p.line(line.caption); break;
        case ResultsLine::Kind::kWorker:
            p.text(line.caption);
            p.column(49);
            p.line(line.first + ": " + line.second);
            break;
    }
}

void sequenceBlock(Paper& p, const Situation& s, int q, int last, const LabelTable& label, const RunResults& r,
                   const SequenceIndices& indices, const std::string& language) {
    const Comfort& comfort = indices.comfort;
    const HeatStress& stress = indices.stress;
    const bool imperial = isImperial(s.units);
    auto unit = [&s](Unit u) { return std::string(unitName(u, s.units)); };
    auto temperature = [imperial](float x) { return imperial ? cToF(x) : x; };
    auto value = [&](int field) { return reportedValue(s, q, field, comfort); };
    const float posture = s.value(kPosture, q);

    p.newLine();
    p.line(label(lbl::kSequence) + stringForm(static_cast<float>(q)) + label(lbl::kSequenceOf) + printForm(static_cast<float>(last)) + label(lbl::kSequenceEnd));
    valueLine(p, label(lbl::kDuration), value(kDuration), unit(kMinutes));
    valueLine(p, label(lbl::kAirTemperature), value(kTa), unit(kTemperature));
    valueLine(p, label(lbl::kAirVelocity), value(kVa), unit(kAirVelocity));
    valueLine(p, label(lbl::kGlobeTemperatureCaption), value(kTg), unit(kTemperature));
    valueLine(p, label(lbl::kMeanRadiant), value(kTr), unit(kTemperature));
    valueLine(p, label(lbl::kWetBulb), value(kTw), unit(kTemperature));
    valueLine(p, label(lbl::kVapourPressure), value(kPa), unit(kVapourPressure));
    valueLine(p, label(lbl::kRelativeHumidity), value(kRH), unit(kPercent));
    valueLine(p, label(lbl::kMetabolicRate), value(kM), unit(kPower));
    valueLine(p, label(lbl::kExternalWork), value(kW), unit(kPower));
    p.zone();
    p.text(label(lbl::kPosture));
    p.column(52);
    // Any posture other than 1 or 2 prints as eight spaces.
    p.line(posture == 1 ? label.fixed(lbl::kSeated) : posture == 2 ? label.fixed(lbl::kStanding) : std::string(8, ' '));
    valueLine(p, label(lbl::kClothing), value(kIcl), unit(kClothing));

    p.zone();
    p.text(" PMV =" + stringForm(round2(comfort.PMV)));
    p.column(34);
    p.line("PPD =" + stringForm(round0(comfort.PPD)) + " %");
    if (s.editions == Editions::current) {
        // Takes the metabolic rate as stored, not the converted value printed above, since the
        // units go along separately in the wording.
        for (const std::string& line : wbgt2017Lines(indices.stress2017, s.value(kM, q), {languageTexts(language), '.', s.units})) {
            p.zone();
            p.line(" " + line);
        }
    } else {
        p.zone();
        // Converts first and rounds afterwards: 25.04 °C gives 77.07 and prints as 77.1 °F, where
        // rounding first would give 77.0.
        p.text(" WBGT =" + stringForm(round1(temperature(stress.WBGT))));
        p.column(34);
        p.line(label(lbl::kWbgtReference) + stringForm(round1(temperature(stress.WBGTref))));
    }

    for (const ResultsLine& line : resultsBlock(r, q, label, s, language)) resultsLine(p, line);
}

}  // namespace

float reportedValue(const Situation& s, int q, int field, const Comfort& comfort) {
    const bool imperial = isImperial(s.units);
    const float x = s.value(field, q);
    // Multiplies in double and narrows once to float, so rounding to the printed decimals starts
    // from the closest float product.
    auto times = [](float v, float factor) { return static_cast<float>(v * static_cast<double>(factor)); };
    switch (field) {
        case kTa:
        case kTg:
        case kTr:
        case kTw: return imperial ? cToF(x) : x;
        case kVa: return imperial ? round1(times(x, kFpmPerMs)) : x;
        case kPa: return round3(imperial ? times(x, kPsiPerKPa) : x);
        // Rates per m² of the standard surface, multiplied back for SI.
        case kM:
        case kW: {
            // The stored value x is not used for these two fields; they come from the indices of
            // the same sequence, so the caller must pass matching q and comfort. Imperial output
            // stays a rate per area, rounded to 0.1, while SI output is scaled to the whole
            // standard surface and not rounded.
            const float perArea = field == kM ? comfort.Marea : comfort.Warea;
            return imperial ? round1(times(perArea, kBtuPerW)) : times(perArea, kStandardBodySurface);
        }
        default: return x;
    }
}

std::string reportText(const Situation& s, const LabelTable& labels, const RunResults& results, const Date& date,
                       const std::string& language) {
    const int last = lastSequenceOf(s);
    if (last == 0) return "";
    const ReportedSituation reported = reportedSituation(s);
    Paper p;
    heading(p, reported.situation, labels, date, results, language);
    for (int q = 1; q <= last; ++q) {
        // Sequences count from 1 and the indices from 0; at() throws if there are fewer indices
        // than sequences.
        const SequenceIndices& indices = reported.indices.at(static_cast<size_t>(q - 1));
        sequenceBlock(p, reported.situation, q, last, labels, results, indices, language);
        // Odd sequences close a page, so an even last one needs the extra feed after the loop.
        // With 4 sequences the feeds follow 1, 3 and 4; with 3 they follow 1 and 3 only, which
        // avoids a blank page.
        if (q % 2 == 1) p.formFeed();
    }
    if (last % 2 == 0) p.formFeed();
    // The hourly assessment gets a page of its own, as the page before it has already been ended.
    if (s.editions == Editions::current) {
        p.newLine();
        for (const std::string& line :
             hourLines(hourlyAssessmentOf(reported.situation, reported.indices), {languageTexts(language), '.', s.units})) {
            p.zone();
            p.line(line);
        }
        p.formFeed();
    }
    return p.bytes();
}

void sendReport(const std::string& bytes, const Setup& setup, const std::string& reportFile,
                const std::function<bool()>& stopRequested) {
    try {
        if (setup.reportDestination == kReportToFile) {
            appendToFile(reportFile, bytes);
        } else {
            // Built inside the try block, so a printer error is translated whether it comes from
            // opening, writing or closing.
            Printer printer;
            printer.write(bytes);
            printer.close(ChildWait{stopRequested, kPrinterTimeLimitSeconds});
        }
    } catch (const FileError& e) {
        throw ProgramError(&LanguageTexts::reportNotWritten, e.what());
    } catch (const PrinterError& e) {
        throw ProgramError(&LanguageTexts::printerFailed, e.what());
    } catch (const ChildStopped& stop) {
        // Any stop reason other than a cancellation is reported as a timeout.
        throw ProgramError(stop.reason == StopReason::Cancelled ? &LanguageTexts::printingCancelled
                                                                : &LanguageTexts::printerTimedOut);
    }
}
