#include "outputs.h"

#include <iterator>

#include "printform.h"

namespace {

const char* const kColumnNames[57] = {
    "temps (min)", "ta (C)", "Pa (kPa)", "tr (C)", "Va (m/s)", "M (W)", "Ardu", "Icl (clo)",
    "poids (Kg)", "taille (cm)", "acclimate (%)", "Adu (m2)", "Tskeq", "Temperature cutanee tsk (C)",
    "SWmax", "Wmax", "Iclst", "fcl", "HCRst", "IAst", "Itotst", "Vaux", "Waux", "CORcl", "CORia",
    "CORtot", "Itotdyn", "IAdyn", "Icldyn", "CORe", "imdyn", "Rtdyn", "hcdyn", "hrdyn", "Cres",
    "Eres", "tcl", "NONE", "dry", "Conv", "Rad", "Emax", "Ereq", "wreq", "Eveff", "SWreq", "SWp",
    "Ep", "wp", "dStorage", "NONE", "NONE", "TskTcrwg0", "Tcr", "Temperature rectale tre (C)",
    "Sudation predite SW (W/m2)", "Perte hydrique cumulee (g)",
};

}  // namespace

void appendMinuteSeriesHeader(std::string& out) {
    for (size_t i = 0; i < std::size(kColumnNames); ++i) {
        if (i > 0) out += ',';
        out += '"';
        out += kColumnNames[i];
        out += '"';
    }
    out += "\r\n";
}

void appendMinuteSeriesRow(std::string& out, const EngineState& s, int t, float sweatOutput, float waterLoss) {
    // The five columns that are always 0 keep their places.
    const float values[57] = {
        static_cast<float>(t), s.ta.v, s.Pa.v, s.tr.v, s.Va.v, s.metabolicWatts.v, s.Ardu.v, s.Icl.v,
        s.weight.v, s.height.v, s.acclimate.v, s.Adu.v, s.Tskeq.v, s.Tsk.v,
        s.SWmax.v, s.Wmax.v, s.Iclst.v, s.fcl.v, 0, s.IAst.v, s.Itotst.v, s.Vaux.v, s.Waux.v, s.CORcl.v, s.CORia.v,
        s.CORtot.v, s.Itotdyn.v, s.IAdyn.v, s.Icldyn.v, s.CORe.v, s.imdyn.v, s.Rtdyn.v, s.hcdyn.v, s.hrdyn.v, s.Cres.v,
        s.Eres.v, s.tcl.v, 0, 0, s.Conv.v, s.Rad.v, s.Emax.v, s.Ereq.v, s.wreq.v, s.Eveff.v, s.SWreq.v, s.SWp.v,
        s.Ep.v, s.wp.v, s.dStorage.v, 0, 0, s.TskTcrwg0.v, s.Tcr.v, s.Tre.v,
        sweatOutput, waterLoss,
    };
    for (size_t i = 0; i < std::size(values); ++i) {
        if (i > 0) out += ',';
        appendPrintForm(out, values[i]);
    }
    out += "\r\n";
}

std::string resultsText(const EngineState& s, float totalWaterLoss) {
    struct Line {
        const char* label;
        float value;
    };
    const Line lines[] = {
        {"Final Tre value (\xF8" "C)", s.Tre.v}, {"Total sweat loss (g)", totalWaterLoss},
        {"Dlimtre (min)", s.Dlimtre.v},          {"Dlimloss50 (min)", s.Dlimloss50.v},
        {"Dlimloss95 (min)", s.Dlimloss95.v},    {"Dmax50 (g)", s.Dmax50.v},
        {"Dmax95 (g)", s.Dmax95.v},
    };
    std::string out;
    for (const Line& line : lines) {
        out += line.label;
        out += ',';
        appendPrintForm(out, line.value);
        out += "\r\n";
    }
    return out;
}
