/*
 * Copies the engine state into the two output layouts without computing anything: a row for each
 * minute, filled by position, and the final values, filled by index.
 */
#include "outputs.h"

// The order of this list is the column order, so inserting or removing an entry shifts each later
// column.
SeriesRow minuteSeriesRow(const EngineState& s, int t, float sweatOutput, float waterLoss) {
    // The five columns that are always 0 keep their places.
    return {
        static_cast<float>(t), s.ta.v, s.Pa.v, s.tr.v, s.Va.v, s.metabolicWatts.v, s.Ardu.v, s.Icl.v,
        s.weight.v, s.height.v, s.acclimate.v, s.Adu.v, s.Tskeq.v, s.Tsk.v,
        s.SWmax.v, s.Wmax.v, s.Iclst.v, s.fcl.v, 0, s.IAst.v, s.Itotst.v, s.Vaux.v, s.Waux.v, s.CORcl.v, s.CORia.v,
        s.CORtot.v, s.Itotdyn.v, s.IAdyn.v, s.Icldyn.v, s.CORe.v, s.imdyn.v, s.Rtdyn.v, s.hcdyn.v, s.hrdyn.v, s.Cres.v,
        s.Eres.v, s.tcl.v, 0, 0, s.Conv.v, s.Rad.v, s.Emax.v, s.Ereq.v, s.wreq.v, s.Eveff.v, s.SWreq.v, s.SWp.v,
        s.Ep.v, s.wp.v, s.dStorage.v, 0, 0, s.TskTcrwg0.v, s.Tcr.v, s.Tre.v,
        sweatOutput, waterLoss,
    };
}

// Duration limits are copied as they stand; simulate replaces those still 0 before it calls this.
ResultValues resultValues(const EngineState& s, float totalWaterLoss) {
    ResultValues values{};
    values[kFinalTre] = s.Tre.v;
    values[kTotalSweatLoss] = totalWaterLoss;
    values[kDlimtre] = s.Dlimtre.v;
    values[kDlimloss50] = s.Dlimloss50.v;
    values[kDlimloss95] = s.Dlimloss95.v;
    values[kDmax50] = s.Dmax50.v;
    values[kDmax95] = s.Dmax95.v;
    return values;
}
